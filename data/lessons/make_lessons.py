#!/usr/bin/env python3
# Makes the lesson pack: each lesson's circuit with its title and text, its locked elements
# marked (the pupil may still change what the lesson needs), written by lumvar-cli upgrade.
# These are templates, with every value in plain sight and no answer key: a teacher makes the
# class's tasks from one with lumvar-cli task (the command below each lesson, in the manual),
# whose variants give every pupil other hidden values.
# Usage: make_lessons.py PATH/TO/lumvar-cli   (run from anywhere; writes beside this script)
import os
import subprocess
import sys
import tempfile
import urllib.parse

HEADER = "Lumvar v1.5 - program do obliczania układów prądu stałego."

def real(v):
    return format(v, ".14E").replace("E+", "E+00").replace("E-", "E-00")

# (row, column, code, orientation, first, second, record, locked)
def token(text):
    # A task's text in the file: UTF-8, percent-encoded, after a "~".
    return "~" + urllib.parse.quote(text.encode("utf-8"), safe="")

def circuit(records, name, title, text):
    lines = [HEADER, "", f"ZAD {token('lekcja-' + name)} {real(5)} {token(title)} {token(text)}"]
    for r, c, code, turn, a, b, rec, lock in records:
        lines.append(f"WZN {r} {c} {code} {turn} {real(a)} {real(b)} {rec} -1 -1 {lock}")
    lines.append("END")
    return ("\r\n".join(lines) + "\r\n").encode("cp1250")

W = 0  # no parameters
L = 1  # locked

def wire(r, c, code, lock=L):
    return (r, c, code, 0, W, W, 0, lock)

LESSONS = [
    (
        "1_prawo_ohma",
        "Prawo Ohma: nieznany opornik",
        "Opór opornika „Opornik-1” jest nieznany. Zmieniaj SEM źródła „Źródło-1” od 1 V do 12 V "
        "i dla co najmniej pięciu wartości zapisz w tabeli wskazania amperomierza i woltomierza. "
        "Narysuj wykres zależności napięcia od natężenia prądu, dopasuj prostą i podaj opór "
        "opornika z niepewnością. Czy opornik spełnia prawo Ohma?",
        ["Opornik-1"],
        [
            wire(2, 2, 20), (2, 3, 41, 0, 0.01, 12, 0, 0), wire(2, 4, 22),
            (2, 5, 43, 0, 0.001, 0.2, 1, L), wire(2, 6, 22), wire(2, 7, 21),
            wire(3, 2, 25), wire(3, 7, 25), wire(4, 2, 23), wire(4, 3, 22), wire(4, 4, 29),
            (4, 5, 40, 0, 68, 0, 0, L), wire(4, 6, 29), wire(4, 7, 24), wire(5, 4, 25),
            wire(5, 6, 25), wire(6, 4, 23), (6, 5, 44, 2, 1e7, 20, 1, L), wire(6, 6, 24),
        ],
    ),
    (
        "2_oporniki_szeregowo_i_rownolegle",
        "Oporniki połączone szeregowo i równolegle",
        "Opornik „Opornik-3” jest połączony równolegle z „Opornik-2”, a oba szeregowo z "
        "„Opornik-1”; jego opór jest nieznany. Zmieniaj SEM źródła i zapisuj w tabeli wskazania "
        "obu amperomierzy i woltomierza. Z praw Kirchhoffa wyznacz natężenie prądu płynącego "
        "przez „Opornik-3”, a z prawa Ohma jego opór z niepewnością. Sprawdź wynik, obliczając "
        "opór zastępczy całego układu.",
        ["Opornik-3"],
        [
            wire(1, 1, 20), (1, 2, 41, 0, 0.01, 12, 0, 0), (1, 3, 43, 0, 0.001, 0.2, 1, L),
            (1, 4, 40, 0, 100, 0, 0, L), wire(1, 5, 29), (1, 6, 40, 0, 150, 0, 0, L),
            (1, 7, 43, 0, 0.001, 0.2, 1, L), wire(1, 8, 21), wire(2, 1, 25), wire(2, 5, 26),
            (2, 6, 40, 0, 220, 0, 0, L), wire(2, 7, 22), wire(2, 8, 27), wire(3, 1, 25),
            wire(3, 5, 23), (3, 6, 44, 0, 1e7, 20, 1, L), wire(3, 7, 22), wire(3, 8, 27),
            wire(4, 1, 23), wire(4, 2, 22), wire(4, 3, 22), wire(4, 4, 22), wire(4, 5, 22),
            wire(4, 6, 22), wire(4, 7, 22), wire(4, 8, 24),
        ],
    ),
    (
        "3_sem_i_opor_wewnetrzny",
        "Siła elektromotoryczna i opór wewnętrzny źródła",
        "SEM i opór wewnętrzny źródła „Źródło-1” są nieznane. Zmieniaj opór opornika "
        "„Opornik-1” (np. od 1 Ω do 50 Ω) i zapisuj w tabeli napięcie na zaciskach źródła oraz "
        "natężenie prądu. Narysuj wykres U(I) i dopasuj prostą: z punktu przecięcia z osią "
        "napięcia odczytaj SEM, a z nachylenia opór wewnętrzny, oba z niepewnościami.",
        ["Źródło-1"],
        [
            wire(1, 1, 20), (1, 2, 41, 0, 2.4, 6.2, 0, L), wire(1, 3, 29),
            (1, 4, 43, 0, 0.001, 2, 1, L), (1, 5, 40, 0, 10, 0, 0, 0), wire(1, 6, 21),
            wire(2, 1, 26), (2, 2, 44, 2, 1e7, 20, 1, L), wire(2, 3, 24), wire(2, 6, 25),
            wire(3, 1, 23), wire(3, 2, 22), wire(3, 3, 22), wire(3, 4, 22), wire(3, 5, 22),
            wire(3, 6, 24),
        ],
    ),
    (
        "4_charakterystyka_zarowki",
        "Charakterystyka prądowo-napięciowa żarówki",
        "Moc znamionowa żarówki „Żarówka-1” jest nieznana; jej napięcie znamionowe wynosi 6 V. "
        "Zmieniaj SEM źródła od 0,5 V do 12 V i zapisuj w tabeli napięcie na żarówce i natężenie "
        "prądu. Narysuj wykres I(U). Czy żarówka spełnia prawo Ohma? Wyznacz jej moc znamionową "
        "(moc przy napięciu 6 V) z niepewnością.",
        ["Żarówka-1:rated_power"],
        [
            wire(2, 2, 20), (2, 3, 41, 0, 0.01, 6, 0, 0), (2, 4, 40, 0, 2, 0, 0, L),
            (2, 5, 43, 0, 0.001, 2, 1, L), wire(2, 6, 22), wire(2, 7, 21), wire(3, 2, 25),
            wire(3, 7, 25), wire(4, 2, 23), wire(4, 3, 22), wire(4, 4, 29),
            (4, 5, 42, 0, 2.4, 6, 0, L), wire(4, 6, 29), wire(4, 7, 24), wire(5, 4, 25),
            wire(5, 6, 25), wire(6, 4, 23), (6, 5, 44, 2, 1e7, 20, 1, L), wire(6, 6, 24),
        ],
    ),
    (
        "5_polozenie_miernikow",
        "Błąd wynikający z położenia mierników",
        "Opór opornika „Opornik-1” jest nieznany. Woltomierz ma opór wewnętrzny 100 kΩ, a "
        "amperomierz 10 Ω. Zmierz opór w tym układzie (amperomierz przed woltomierzem: "
        "amperomierz mierzy też prąd woltomierza), a potem przełącz woltomierz tak, by mierzył "
        "napięcie na oporniku i amperomierzu razem (amperomierz za woltomierzem). W którym układzie "
        "błąd jest mniejszy i dlaczego? Podaj opór z niepewnością z lepszego układu.",
        ["Opornik-1"],
        [
            wire(2, 2, 20, 0), (2, 3, 41, 0, 0.01, 12, 0, 0), wire(2, 4, 22, 0),
            (2, 5, 43, 0, 10, 0.002, 1, 0), wire(2, 6, 22, 0), wire(2, 7, 21, 0),
            wire(3, 2, 25, 0), wire(3, 7, 25, 0), wire(4, 2, 23, 0), wire(4, 3, 22, 0),
            wire(4, 4, 29, 0), (4, 5, 40, 0, 8200, 0, 0, L), wire(4, 6, 29, 0),
            wire(4, 7, 24, 0), wire(5, 4, 25, 0), wire(5, 6, 25, 0), wire(6, 4, 23, 0),
            (6, 5, 44, 2, 1e5, 20, 1, 0), wire(6, 6, 24, 0),
        ],
    ),
]

def main():
    cli = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as tmp:
        for name, title, text, hide, records in LESSONS:
            source = os.path.join(tmp, name + ".smt")
            with open(source, "wb") as f:
                f.write(circuit(records, name, title, text))
            target = os.path.join(here, f"zadanie_{name}.smt")
            subprocess.run([cli, "upgrade", source, "-o", target], check=True)
            print(f"{target}: lumvar-cli task {os.path.basename(target)} -o zadanie.smt "
                  f"--key klucz.json " + " ".join(f"--hide {h}" for h in hide) +
                  " --variants 30")

main()
