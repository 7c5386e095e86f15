<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Symulator obwodu
prądu stałego</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Brak miejsca na dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyczerpany przydział miejsca na dysku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plik przekroczyłby rozmiar, na jaki system pozwala.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa pliku jest za długa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak uprawnień do zapisu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dysk jest tylko do odczytu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder nie istnieje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To jest folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd wejścia/wyjścia urządzenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To nie jest zwykły plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Poprzednia zawartość pliku nie została zmieniona.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Poprzednia zawartość pliku mogła zostać uszkodzona.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Połączenie: prosty odcinek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie: skrzyżowanie bez połączenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie: węzeł</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie: rozgałęzienie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie: narożnik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <source>Wykryto brak połączeń w schemacie (zaznaczone pole).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W schemacie nie występuje element zasilania!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma schematu obwodu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schemat ma zbyt wiele węzłów: numer węzła przekracza 255.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>plik nie istnieje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to jest folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest zwykły plik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>     WP WK      I          U          P          PZ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterWindow</name>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Otworz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wpisz wartość od %1 do %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchematicFile</name>
    <message>
        <source>wiersz jest dłuższy niż %1 KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik kończy się przed znacznikiem END.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole %1 jest za długie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole %1 („%2”) nie jest liczbą całkowitą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole %1 („%2”) nie jest liczbą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odczyt z urządzenia nie powiódł się.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wartość %1 nie może być parametrem elementu (dozwolone są 0 oraz wartości od 1E-15 do 1E+15).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zakres miernika musi być większy od zera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole (%1, %2) leży poza planszą.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznany kod elementu %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pole (%1, %2) jest już zajęte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to już %1. element tego rodzaju, a numerów jest %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elementu nie da się tu umieścić.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytywany plik nie jest prawidłowym plikiem z danymi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas odczytu pliku.
<byte value="xd"/>Wczytanie danych zostanie przerwane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otwarcie pliku &apos;%1&apos; nie powiodło się.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wystąpił błąd wejścia/wyjścia podczas zapisu pliku &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Analizowany schemat nie jest poprawny.<byte value="xd"/>
Możliwe że zawiera dwa lub więcej niezależnych obwodów.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schemat zawiera zbyt wiele elementów: %1 gałęzi, a można obliczyć najwyżej %2.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schemat ma zbyt wiele węzłów: numer węzła przekracza %1.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schemat zawiera zbyt wiele węzłów: %1 poza węzłem odniesienia, a można obliczyć najwyżej %2.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element %1 ma rezystancję równą zeru, a obliczenie wymaga rezystancji większej od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element %1 ma ujemną rezystancję, a obliczenie wymaga rezystancji większej od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element %1 ma moc lub napięcie znamionowe równe zeru, a obliczenie wymaga wartości różnych od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element %1 ma ujemną moc lub ujemne napięcie znamionowe, a obliczenie wymaga wartości większych od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyliczenie danych dla schematu jest niemożliwe.
<byte value="xd"/>Proszę usunąć element nieliniowy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumvar-cli</name>
    <message>
        <source>Użycie: lumvar-cli [--help] [--version]
       lumvar-cli POLECENIE PLIK.smt [opcje]
       lumvar-cli plot TABELA.uis --x KOLUMNA --y KOLUMNA [opcje]

Lumvar: symulator obwodów prądu stałego dla szkoły, uruchamiany bez okna.

Polecenia:
  check      sprawdza, czy obwód można obliczyć
  solve      oblicza obwód i wypisuje wskazania mierników
  render     rysuje planszę do pliku PNG
  upgrade    zapisuje plik schematu w wersji 1.4
  plot       rysuje wykres z tabeli pomiarów (.uis) i dopasowuje prostą

Opcje:
  --help       pokazuje ten opis (z poleceniem: opis polecenia)
  --version    pokazuje wersję programu
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli: nieznane polecenie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spróbuj: lumvar-cli --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2), wiersz %3, kolumna %4: odczyt %5 %6, zakres %7 %6, wyświetlacz &quot;%8&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2), wiersz %3, kolumna %4: napięcie na oporze wewnętrznym %5 V, prąd %6 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obwód jest kompletny: można go obliczyć.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli %1: nie można wczytać modułu rysowania: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak kolumny osi X (--x KOLUMNA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak kolumny osi Y (--y KOLUMNA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fit przyjmuje line albo power, a nie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak pliku wykresu (-o WYKRES.png|.svg) ani --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik wykresu musi mieć rozszerzenie .png albo .svg: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli plot: nie można odczytać tabeli %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się narysować wykresu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli plot: nie można zapisać wykresu: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie udało się utworzyć obrazu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli render: nie można zapisać obrazu: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spróbuj: lumvar-cli %1 --help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed wymaga liczby całkowitej 0..999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wymaga wartości</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o wymaga nazwy pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nieznana opcja: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>podano więcej niż jeden plik %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak pliku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak pliku wynikowego (-o PLIK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--exact i --seed wykluczają się</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--exact i --seed działają tylko z --measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli: nie ma pliku: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli: to jest folder, a nie plik: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumvar-cli: nie można odczytać pliku %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schematu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli check PLIK.smt

Sprawdza obwód tak jak przycisk &quot;Pomiary&quot;: czy każde połączenie jest zamknięte, czy
plansza nie jest pusta i czy jest na niej źródło. Wypisuje komunikat sprawdzenia.

Kod wyjścia: 0 obwód można obliczyć, 1 nie można, 2 złe opcje, 3 pliku nie można odczytać.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli solve PLIK.smt [--exact | --seed N] [--json]

Oblicza obwód tak jak tryb pomiarów i wypisuje wydruk wyników oraz, dla każdego
miernika i źródła, jego nazwę i wartości.

Opcje:
  --exact     bez błędu pomiaru (szumu)
  --seed N    stałe ziarno błędu pomiaru, N = 0..999999 (domyślnie losowe)
  --json      jeden obiekt JSON: status, messages, meters, sources

Kod wyjścia: 0 obliczono, 1 obwodu nie można obliczyć lub obliczenie się nie powiodło,
2 złe opcje, 3 pliku nie można odczytać.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli render PLIK.smt -o OBRAZ.png [--measure [--exact | --seed N]]

Rysuje planszę tak, jak pokazuje ją program (1229 x 1229 pikseli), do pliku PNG.

Opcje:
  -o OBRAZ.png  plik wynikowy (wymagany); &quot;-&quot; lub /dev/stdout: standardowe wyjście
  --measure     oblicza obwód i dorysowuje obok planszy obie tarcze każdego miernika
  --exact       bez błędu pomiaru (z --measure)
  --seed N      stałe ziarno błędu pomiaru (z --measure)

Kod wyjścia: 0 zapisano, 1 obwodu nie można obliczyć (z --measure), 2 złe opcje,
3 pliku nie można odczytać lub zapisać.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli upgrade PLIK.smt -o NOWY.smt

Odczytuje plik schematu w dowolnej wersji (1.0, 1.2, 1.4) i zapisuje go w wersji 1.4,
dokładnie tak jak polecenie &quot;Zapisz&quot; programu. Tak jak ono, nie zapisuje położeń okien
elementów, których okna nie były otwarte (tu: żadnych). &quot;-o -&quot; lub &quot;-o /dev/stdout&quot;
pisze na standardowe wyjście.

Kod wyjścia: 0 zapisano, 2 złe opcje, 3 pliku nie można odczytać lub zapisać.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli plot TABELA.uis --x KOLUMNA --y KOLUMNA (-o WYKRES.png|.svg | --json)
                        [--fit line|power]

Rysuje wykres dwóch kolumn tabeli pomiarów (pliku zapisanego przyciskiem &quot;Zapisz&quot; na
stronie &quot;Pomiary&quot;) z dopasowaną prostą, tak jak strona &quot;Wykres&quot; programu, i wypisuje
dopasowanie: współczynniki z niepewnościami standardowymi i R².

KOLUMNA to tytuł kolumny z jednostką, tak jak w tabeli (&quot;Woltomierz-1 [V]&quot;), sam tytuł,
gdy tylko jedna kolumna go ma, albo numer kolumny (1 to pierwsza kolumna po &quot;Lp.&quot;).

Opcje:
  --x KOLUMNA    kolumna osi X (wymagana)
  --y KOLUMNA    kolumna osi Y (wymagana)
  --fit line     prosta y = a·x + b metodą najmniejszych kwadratów (domyślnie)
  --fit power    zależność potęgowa y = c·x^n na osiach logarytmicznych
  -o WYKRES      zapisuje wykres jako PNG albo SVG, według rozszerzenia pliku
  --json         wypisuje dopasowanie jako jeden obiekt JSON; bez -o nic nie rysuje

Kod wyjścia: 0 dopasowano, 1 dopasowania nie da się wyznaczyć (za mało punktów, wszystkie
x równe; wykres z punktami i tak powstaje), 2 złe opcje lub nieznana kolumna, 3 pliku nie
można odczytać lub zapisać.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabeli</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumvar::AboutDialog</name>
    <message>
        <source>O programie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program LUMVAR  w. 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomysł i opracowanie dydaktyczne:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zespół nauczycieli fizyki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zespół programistów Lumvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testy w szkole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uczniowie i nauczyciele pracowni fizycznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimalne wymagania systemowe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>procesor 64-bitowy 1 GHz, 2 GB pamięci RAM, 50 MB wolnego miejsca na dysku, ekran 1024 × 768 w kolorze 24-bitowym, Debian 12 lub inny system Linux z biblioteką Qt 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zalecane wymagania systemowe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>procesor dwurdzeniowy 2 GHz, 4 GB pamięci RAM, 100 MB wolnego miejsca na dysku, ekran 1280 × 1024 lub większy, Debian 12 z biblioteką Qt 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Język:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nowy język obowiązuje od następnego uruchomienia programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumvar::MeterWindow</name>
    <message>
        <source>Analogowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyfrowy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opór wewnętrzny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuj pomiary do tablicy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumvar::NumberEdit</name>
    <message>
        <source>Min-Value miusi byc mniejsze lub równe Max-Value !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max-Value musi być większe lub równe Min-Value !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumvar::ParameterWindow</name>
    <message>
        <source>Parametry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zatwierdź zmiany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odśwież automatycznie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisuj pomiary do tabeli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opór wew. [0-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEM V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moc znamionowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napięcie znam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[V]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumvar::PlotPage</name>
    <message>
        <source>prosta y = a·x + b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potęgowa y = c·xⁿ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zależność potęgowa rysuje się na osiach logarytmicznych.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oś &amp;X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oś &amp;Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dopasowanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wynik dopasowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)|*.png|Rysunek SVG (*.svg)|*.svg|Wszystkie pliki (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumvar::ResultsWindow</name>
    <message>
        <source>Okno z wynikami</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
