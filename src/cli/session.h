// What lumvar-cli's commands share: their options, and a circuit read and measured as the
// program reads and measures it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <optional>

#include "analysis/measurement.h"
#include "analysis/solver.h"
#include "cli/commands.h"
#include "model/circuit.h"
#include "model/noise.h"
#include "model/problem.h"

namespace lumvar::cli {

// --- Options --------------------------------------------------------------------------------

struct Command {
    const char* name;
    const char* help;                  // untranslated: translate("lumvar-cli", help)
    std::array<const char*, 2> flags;  // options without a value
    bool takesSeed = false;            // --seed N
    bool takesOutput = false;          // -o FILE
    bool outputRequired = true;        // (when it takes one)
    const char* fileKind = QT_TRANSLATE_NOOP("lumvar-cli", "schematu");  // "brak pliku schematu"
    std::array<const char*, 3> valued{};  // other options with a value ("--x COLUMN")

    bool takes(const QString& flag) const { return listed(flags, flag); }
    bool takesValue(const QString& option) const { return listed(valued, option); }

  private:
    template <size_t N>
    static bool listed(const std::array<const char*, N>& list, const QString& option) {
        return std::any_of(list.begin(), list.end(),
                           [&](const char* f) { return f && option == QLatin1String(f); });
    }
};

inline constexpr Command CheckCommand{
    "check",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli check PLIK.smt\n"
        "\n"
        "Sprawdza obwód tak jak przycisk \"Pomiary\": czy każde połączenie jest zamknięte, czy\n"
        "plansza nie jest pusta i czy jest na niej źródło. Wypisuje komunikat sprawdzenia.\n"
        "\n"
        "Kod wyjścia: 0 obwód można obliczyć, 1 nie można, 2 złe opcje, 3 pliku nie można "
        "odczytać.\n"),
    {}};

inline constexpr Command SolveCommand{
    "solve",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli solve PLIK.smt [--exact | --seed N] [--json]\n"
        "\n"
        "Oblicza obwód tak jak tryb pomiarów i wypisuje wydruk wyników oraz, dla każdego\n"
        "miernika i źródła, jego nazwę i wartości.\n"
        "\n"
        "Opcje:\n"
        "  --exact     bez błędu pomiaru (szumu)\n"
        "  --seed N    stałe ziarno błędu pomiaru, N = 0..999999 (domyślnie losowe)\n"
        "  --json      jeden obiekt JSON: status, messages, meters, sources\n"
        "\n"
        "Kod wyjścia: 0 obliczono, 1 obwodu nie można obliczyć lub obliczenie się nie powiodło,\n"
        "2 złe opcje, 3 pliku nie można odczytać.\n"),
    {"--exact", "--json"},
    true};

inline constexpr Command RenderCommand{
    "render",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli render PLIK.smt -o OBRAZ.png [--measure [--exact | --seed N]]\n"
        "\n"
        "Rysuje planszę tak, jak pokazuje ją program (1229 x 1229 pikseli), do pliku PNG.\n"
        "\n"
        "Opcje:\n"
        "  -o OBRAZ.png  plik wynikowy (wymagany); \"-\" lub /dev/stdout: standardowe wyjście\n"
        "  --measure     oblicza obwód i dorysowuje obok planszy obie tarcze każdego miernika\n"
        "  --exact       bez błędu pomiaru (z --measure)\n"
        "  --seed N      stałe ziarno błędu pomiaru (z --measure)\n"
        "\n"
        "Kod wyjścia: 0 zapisano, 1 obwodu nie można obliczyć (z --measure), 2 złe opcje,\n"
        "3 pliku nie można odczytać lub zapisać.\n"),
    {"--measure", "--exact"},
    true,
    true};

inline constexpr Command UpgradeCommand{
    "upgrade",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli upgrade PLIK.smt -o NOWY.smt\n"
        "\n"
        "Odczytuje plik schematu w dowolnej wersji (1.0, 1.2, 1.4, 1.5) i zapisuje go w wersji\n"
        "1.4 (zadanie: w wersji 1.5, z ukrytymi wartościami nadal ukrytymi), dokładnie tak jak\n"
        "polecenie \"Zapisz\" programu. Tak jak ono, nie zapisuje położeń okien\n"
        "elementów, których okna nie były otwarte (tu: żadnych). \"-o -\" lub \"-o /dev/stdout\"\n"
        "pisze na standardowe wyjście.\n"
        "\n"
        "Kod wyjścia: 0 zapisano, 2 złe opcje, 3 pliku nie można odczytać lub zapisać.\n"),
    {},
    false,
    true};

inline constexpr Command PlotCommand{
    "plot",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli plot TABELA.uis --x KOLUMNA --y KOLUMNA (-o WYKRES.png|.svg | --json)\n"
        "                        [--fit line|power]\n"
        "\n"
        "Rysuje wykres dwóch kolumn tabeli pomiarów (pliku zapisanego przyciskiem \"Zapisz\" na\n"
        "stronie \"Pomiary\") z dopasowaną prostą, tak jak strona \"Wykres\" programu, i wypisuje\n"
        "dopasowanie: współczynniki z niepewnościami standardowymi i R².\n"
        "\n"
        "KOLUMNA to tytuł kolumny z jednostką, tak jak w tabeli (\"Woltomierz-1 [V]\"), sam "
        "tytuł,\n"
        "gdy tylko jedna kolumna go ma, albo numer kolumny (1 to pierwsza kolumna po \"Lp.\").\n"
        "\n"
        "Opcje:\n"
        "  --x KOLUMNA    kolumna osi X (wymagana)\n"
        "  --y KOLUMNA    kolumna osi Y (wymagana)\n"
        "  --fit line     prosta y = a·x + b metodą najmniejszych kwadratów (domyślnie)\n"
        "  --fit power    zależność potęgowa y = c·x^n na osiach logarytmicznych\n"
        "  -o WYKRES      zapisuje wykres jako PNG albo SVG, według rozszerzenia pliku\n"
        "  --json         wypisuje dopasowanie jako jeden obiekt JSON; bez -o nic nie rysuje\n"
        "\n"
        "Kod wyjścia: 0 dopasowano, 1 dopasowania nie da się wyznaczyć (za mało punktów, "
        "wszystkie\n"
        "x równe; wykres z punktami i tak powstaje), 2 złe opcje lub nieznana kolumna, 3 pliku "
        "nie\n"
        "można odczytać lub zapisać.\n"),
    {"--json"},
    false,
    true,
    false,
    QT_TRANSLATE_NOOP("lumvar-cli", "tabeli"),
    {"--x", "--y", "--fit"}};

inline constexpr Command TaskCommand{
    "task",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli task OBWÓD.smt -o ZADANIE.smt --key KLUCZ.json [--hide NAZWA]...\n"
        "                        [--lock NAZWA]... [--lock-all] [--text TREŚĆ] [--title TYTUŁ]\n"
        "                        [--tolerance PROCENT] [--variants N [--spread PROCENT]\n"
        "                        [--no-e24]]\n"
        "\n"
        "Robi z obwodu zadanie dla uczniów: ukryte wartości widać w programie jako \"?\",\n"
        "zablokowanych elementów nie da się przesunąć, usunąć ani zmienić. Obok zadania zapisuje\n"
        "klucz odpowiedzi (JSON) z prawdziwymi wartościami ukrytych elementów; zadanie dostaje\n"
        "nowy, losowy identyfikator, który łączy je z kluczem i z odpowiedziami uczniów.\n"
        "Z --variants N zapisuje N zadań (ZADANIE-01.smt, ZADANIE-02.smt, ...), każde z innymi\n"
        "ukrytymi wartościami i własnym identyfikatorem, oraz jeden klucz ze wszystkimi\n"
        "wariantami: każdy uczeń dostaje inny wariant, więc wyniki sąsiada mu się nie przydadzą.\n"
        "\n"
        "Klucz można zrobić tylko z obwodu, którego wartości widać: z pliku zadania, w którym\n"
        "wartości już są ukryte, nie da się zrobić klucza ani nowego zadania.\n"
        "\n"
        "NAZWA to nazwa elementu taka, jaką widzi uczeń (\"Opornik-1\", \"Źródło-1\"), w dowolnym\n"
        "języku programu.\n"
        "\n"
        "Opcje:\n"
        "  -o ZADANIE.smt      plik zadania (wymagany)\n"
        "  --key KLUCZ.json    plik klucza odpowiedzi (wymagany)\n"
        "  --hide NAZWA        ukrywa wartości elementu: opór opornika, SEM i opór wewnętrzny\n"
        "                      źródła, moc i napięcie znamionowe żarówki (nie blokuje go)\n"
        "  --hide NAZWA:WIELKOŚĆ  ukrywa tylko jedną wartość: resistance, emf,\n"
        "                      internal_resistance, rated_power albo rated_voltage\n"
        "  --lock NAZWA        blokuje element\n"
        "  --lock-all          blokuje wszystkie elementy i przewody\n"
        "  --text TREŚĆ        treść zadania (najwyżej 5000 znaków)\n"
        "  --title TYTUŁ       tytuł zadania (najwyżej 200 znaków)\n"
        "  --tolerance PROCENT dopuszczalny błąd odpowiedzi w procentach (domyślnie 5)\n"
        "  --variants N        N wariantów zadania (1 do 100)\n"
        "  --spread PROCENT    o ile ukryte wartości wariantów mogą się różnić od wartości\n"
        "                      obwodu, w procentach (domyślnie 30, najwyżej 90)\n"
        "  --no-e24            opory oporników bez zaokrąglania do szeregu E24\n"
        "\n"
        "Ukrycie nie jest szyfrowaniem: chroni przed podejrzeniem wartości, nie przed kimś,\n"
        "kto zna format pliku.\n"
        "\n"
        "Kod wyjścia: 0 zapisano, 2 złe opcje, nieznana nazwa elementu albo obwód z już\n"
        "ukrytymi wartościami, 3 pliku nie można odczytać lub zapisać (wtedy nie zapisano\n"
        "żadnego pliku).\n"),
    {}};

inline constexpr Command GradeCommand{
    "grade",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli grade KLUCZ.json ODPOWIEDŹ.odp.json... [--json]\n"
        "\n"
        "Ocenia odpowiedzi uczniów (pliki zapisane przyciskiem \"Zapisz odpowiedź\") według\n"
        "klucza, każdą według wariantu zadania, do którego jest. Dla każdego pliku odpowiedzi\n"
        "wypisuje jeden wiersz (pola oddzielone tabulatorem): plik, imię i nazwisko, klasę,\n"
        "każdą odpowiedź z niepewnością, prawdziwą wartość, błąd względny, ocenę niepewności\n"
        "i ocenę, a na końcu uwagi. Tabulator, koniec wiersza i inne znaki sterujące w polach\n"
        "są zapisane jako \\t, \\n, \\xNN, a ukośnik wsteczny jako \\\\.\n"
        "\n"
        "Odpowiedź jest dobra, gdy różni się od prawdziwej wartości najwyżej o tolerancję\n"
        "zadania. Podana niepewność tej granicy nie poszerza, jest oceniana osobno: zgodna\n"
        "z błędem (błąd nie większy niż dwie niepewności), za mała, za duża (ponad trzy\n"
        "tolerancje) albo nieprawidłowa (ujemna, zero albo jej brak). Odpowiedź bez żadnego\n"
        "pomiaru w tabeli dostaje ocenę \"bez pomiarów\". Jednostki są przeliczane według\n"
        "przedrostka (mΩ, kΩ, mV, mW ...); \"KΩ\", \"kohm\" i \"Ohm\" też, z uwagą.\n"
        "\n"
        "Uwagi: brak pomiarów w tabeli; mniej niż 3 pomiary w tabeli; odpowiedź bez pomiarów\n"
        "w tabeli, które by ją dały (opór: kolumny woltomierza i amperomierza; SEM, opór\n"
        "wewnętrzny i dane żarówki: także co najmniej dwa różne prądy); ta sama tabela pomiarów\n"
        "co w innym pliku (podanym z nazwy); jednostki pomylone o czynnik 1000; jednostka\n"
        "zapisana nietypowo; odpowiedź do innego zadania (klucz nie ma jego wariantu: każda\n"
        "odpowiedź jest zła); brak odpowiedzi na niewiadomą; nieznana jednostka; pliku nie można\n"
        "odczytać.\n"
        "\n"
        "Opcje:\n"
        "  --json      jeden obiekt JSON: tasks, title, tolerance_percent, pupils\n"
        "\n"
        "Kod wyjścia: 0 oceniono każdy plik odpowiedzi (także gdy odpowiedzi są złe), 2 złe\n"
        "opcje, 3 klucza nie można odczytać, 4 któregoś pliku odpowiedzi nie można odczytać\n"
        "(pozostałe są ocenione, a jego wiersz mówi, co jest nie tak).\n"),
    {"--json"}};

// A message of lumvar-cli in the user's language.
inline QString translated(const char* text) {
    return QCoreApplication::translate("lumvar-cli", text);
}

// Reads a command's arguments; nothing, after the usage error on `err`, when they are wrong
// (`status` then holds the exit status).
std::optional<Options> parse(const Command& c, const QStringList& args, QTextStream& err,
                             int& status);
// parse() for a command about to run: with --help, prints the command's help and gives
// nothing with `status` ExitOk.
std::optional<Options> optionsToRun(const Command& c, const QStringList& args, QTextStream& out,
                                    QTextStream& err, int& status);
// The plot command's options: parse() and what they must hold together (both columns, a
// known fit, a picture or JSON, a picture of a known kind).
std::optional<Options> parsePlot(const QStringList& args, QTextStream& err, int& status);
// Tells a usage error of the command; returns ExitUsage.
int usageError(const Command& c, const QString& problem, QTextStream& err);

// --- A circuit loaded from a file -----------------------------------------------------------

// The messages the pupil would see, one per line: the file's texts hold "\n\r" breaks.
QString oneLine(QString text);

// What a command works on: the circuit read from the file, the noise, and the messages the
// program would have shown, in order.
struct Session {
    Circuit circuit;
    NoiseModel noise = NoiseModel::exact();
    QStringList messages;
    bool errorShown = false;  // an error was among them
    void tell(const Problem& p) {
        messages << p.text;
        errorShown = errorShown || p.severity == Severity::Error;
    }
};

// The noise the options ask for: none, a fixed seed, or the clock's.
NoiseModel noiseFor(const Options& o);

// Reads the file as Open does; false (with the reason on `err`) when it was not read whole.
bool load(Session& s, const QString& path, QTextStream& err);

enum class Outcome { Ok, CheckFailed, Error };

// Measurement mode as the "Pomiary" button enters it: the check, then the analysis. The
// solver's notices leave the readings delivered, but they, like an error message, make the
// outcome an error.
// A circuit that hides a task's values has no exact results: true, with the message given,
// when --exact asks for them.
bool refusesExact(const Command& c, const Session& s, QTextStream& err);
Outcome measure(Session& s, Measurement& measurement);

// The label the analysis gave an element.
QString labelOf(const Solution& solution, ElementId id);

}  // namespace lumvar::cli
