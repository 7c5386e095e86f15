<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Symulator obwodu
prądu stałego</source>
        <translation>DC circuit
simulator</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Brak miejsca na dysku.</source>
        <translation>No space left on the disk.</translation>
    </message>
    <message>
        <source>Wyczerpany przydział miejsca na dysku.</source>
        <translation>The disk quota is exhausted.</translation>
    </message>
    <message>
        <source>Plik przekroczyłby rozmiar, na jaki system pozwala.</source>
        <translation>The file would exceed the size the system allows.</translation>
    </message>
    <message>
        <source>Nazwa pliku jest za długa.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Brak uprawnień do zapisu.</source>
        <translation>No permission to write.</translation>
    </message>
    <message>
        <source>Dysk jest tylko do odczytu.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Folder nie istnieje.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>To jest folder.</source>
        <translation>This is a folder.</translation>
    </message>
    <message>
        <source>Błąd wejścia/wyjścia urządzenia.</source>
        <translation>Device input/output error.</translation>
    </message>
    <message>
        <source>To nie jest zwykły plik.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>
Poprzednia zawartość pliku nie została zmieniona.</source>
        <translation>
The previous contents of the file were not changed.</translation>
    </message>
    <message>
        <source>
Poprzednia zawartość pliku mogła zostać uszkodzona.</source>
        <translation>
The previous contents of the file may have been damaged.</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>lewo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>góra</source>
        <translation>top</translation>
    </message>
    <message>
        <source>prawo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>dół</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>przewód poziomy</source>
        <translation>horizontal wire</translation>
    </message>
    <message>
        <source>przewód pionowy</source>
        <translation>vertical wire</translation>
    </message>
    <message>
        <source>skrzyżowanie bez połączenia</source>
        <translation>crossing without a connection</translation>
    </message>
    <message>
        <source>węzeł</source>
        <translation>junction</translation>
    </message>
    <message>
        <source>rozgałęzienie </source>
        <translation>branch </translation>
    </message>
    <message>
        <source>narożnik </source>
        <translation>corner </translation>
    </message>
    <message>
        <source>brak odczytu</source>
        <translation>no reading</translation>
    </message>
    <message>
        <source>poza zakresem</source>
        <translation>over range</translation>
    </message>
    <message>
        <source>odczyt </source>
        <translation>reading </translation>
    </message>
    <message>
        <source>zamknięty</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>otwarty</source>
        <translation>open</translation>
    </message>
    <message>
        <source>zakres </source>
        <translation>range </translation>
    </message>
    <message>
        <source>puste</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>, wiersz %1, kolumna %2</source>
        <translation>, row %1, column %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>row %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Połączenie: prosty odcinek</source>
        <translation>Wire: straight piece</translation>
    </message>
    <message>
        <source>Połączenie: skrzyżowanie bez połączenia</source>
        <translation>Wire: crossing without a connection</translation>
    </message>
    <message>
        <source>Połączenie: węzeł</source>
        <translation>Wire: node</translation>
    </message>
    <message>
        <source>Połączenie: rozgałęzienie</source>
        <translation>Wire: branching</translation>
    </message>
    <message>
        <source>Połączenie: narożnik</source>
        <translation>Wire: corner</translation>
    </message>
</context>
<context>
    <name>Circuit</name>
    <message>
        <source>Na planszy jest już 255 elementów tego rodzaju.
Nie można dodać kolejnego.</source>
        <translation>The board already holds 255 elements of this kind.
No more can be added.</translation>
    </message>
</context>
<context>
    <name>CircuitDescription</name>
    <message>
        <source> i </source>
        <translation> and </translation>
    </message>
    <message>
        <source> w szeregu z </source>
        <translation> in series with </translation>
    </message>
    <message>
        <source> równolegle do </source>
        <translation> in parallel with </translation>
    </message>
</context>
<context>
    <name>ColumnTable</name>
    <message>
        <source>Kolumn „%1” jest kilka: podaj ją z jednostką albo numerem. Kolumny tabeli: %2.</source>
        <translation>There are several columns “%1”: give it with its unit or by its number. The table&apos;s columns: %2.</translation>
    </message>
    <message>
        <source>Tabela nie ma żadnej kolumny pomiarów.</source>
        <translation>The table has no measurement column.</translation>
    </message>
    <message>
        <source>Nie ma kolumny „%1”. Kolumny tabeli: %2.</source>
        <translation>There is no column “%1”. The table&apos;s columns: %2.</translation>
    </message>
    <message>
        <source>%1 „%2”</source>
        <translation>%1 “%2”</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>punkt|punkty|punktów</source>
        <translation>point|points|points</translation>
    </message>
    <message>
        <source>punktu|punktów|punktów</source>
        <translation>point|points|points</translation>
    </message>
    <message>
        <source>wiersz|wiersze|wierszy</source>
        <translation>row|rows|rows</translation>
    </message>
</context>
<context>
    <name>DialogService</name>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Opornik-</source>
        <translation>Resistor-</translation>
    </message>
    <message>
        <source>Źródło-</source>
        <translation>Source-</translation>
    </message>
    <message>
        <source>Żarówka-</source>
        <translation>Bulb-</translation>
    </message>
    <message>
        <source>Amperomierz-</source>
        <translation>Ammeter-</translation>
    </message>
    <message>
        <source>Woltomierz-</source>
        <translation>Voltmeter-</translation>
    </message>
    <message>
        <source>Przycisk-</source>
        <translation>Push-button-</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <source>Wykryto brak połączeń w schemacie (zaznaczone pole).</source>
        <translation>A missing connection was found in the circuit (the marked cell).</translation>
    </message>
    <message>
        <source>W schemacie nie występuje element zasilania!</source>
        <translation>The circuit has no power source!</translation>
    </message>
    <message>
        <source>Nie ma schematu obwodu.</source>
        <translation>There is no circuit.</translation>
    </message>
    <message>
        <source>Schemat ma zbyt wiele węzłów: numer węzła przekracza 255.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>The circuit has too many nodes: a node number exceeds 255.<byte value="xd"/>
Simplify the circuit.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Zapisz jako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>Fit</name>
    <message>
        <source>Brak punktów: w wybranych kolumnach nie ma jeszcze żadnej pary liczb.</source>
        <translation>No points: the chosen columns hold no pair of numbers yet.</translation>
    </message>
    <message>
        <source>Tylko jeden punkt: prostą wyznaczają co najmniej dwa punkty.</source>
        <translation>Only one point: a straight line needs at least two points.</translation>
    </message>
    <message>
        <source>Wszystkie punkty mają ten sam x: leżą na prostej pionowej, a takiej nie opisuje żaden wzór y = f(x). Między pomiarami zmieniaj wielkość z osi X.</source>
        <translation>All the points have the same x: they lie on a vertical line, and no formula y = f(x) describes one. Change the quantity on the X axis between measurements.</translation>
    </message>
    <message>
        <source>Liczby są zbyt duże lub zbyt małe, by dopasować do nich prostą.</source>
        <translation>The numbers are too large or too small to fit a straight line to them.</translation>
    </message>
    <message>
        <source>Zależność potęgową y = c·xⁿ wyznaczają co najmniej dwa punkty o dodatnich x i y</source>
        <translation>A power law y = c·xⁿ needs at least two points with positive x and y</translation>
    </message>
    <message>
        <source> (pominięto %1 z x ≤ 0 lub y ≤ 0: nie mają logarytmu)</source>
        <translation> (left out %1 with x ≤ 0 or y ≤ 0: they have no logarithm)</translation>
    </message>
</context>
<context>
    <name>FitAnswer</name>
    <message>
        <source>Wartości znamionowych żarówki nie odczyta się z prostej.</source>
        <translation>A bulb&apos;s rated values cannot be read off a straight line.</translation>
    </message>
    <message>
        <source>Dopasuj prostą y = a·x + b.</source>
        <translation>Fit the straight line y = a·x + b.</translation>
    </message>
    <message>
        <source>Na osiach muszą być natężenie prądu i napięcie.</source>
        <translation>The axes must hold a current and a voltage.</translation>
    </message>
    <message>
        <source>Prosta jest pozioma: z niej nie odczyta się wartości.</source>
        <translation>The line is flat: no value can be read off it.</translation>
    </message>
    <message>
        <source>Źródło odczytuje się z wykresu napięcia od natężenia prądu.</source>
        <translation>A source is read off the plot of the voltage against the current.</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>dobrze</source>
        <translation>right</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>pliku nie można odczytać</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>odpowiedź do innego zadania</source>
        <translation>an answer for another task</translation>
    </message>
    <message>
        <source>mniej niż %1 pomiary w tabeli</source>
        <translation>fewer than %1 rows in the table</translation>
    </message>
    <message>
        <source>odpowiedź bez pomiarów w tabeli, które by ją dały</source>
        <translation>an answer no measurement in the table could give</translation>
    </message>
    <message>
        <source>jednostki pomylone o czynnik 1000</source>
        <translation>units off by a factor of 1000</translation>
    </message>
    <message>
        <source>nieznana jednostka</source>
        <translation>unknown unit</translation>
    </message>
    <message>
        <source>brak odpowiedzi na niewiadomą</source>
        <translation>an unknown not answered</translation>
    </message>
    <message>
        <source>bez pomiarów</source>
        <translation>not measured</translation>
    </message>
    <message>
        <source>opór</source>
        <translation>resistance</translation>
    </message>
    <message>
        <source>SEM</source>
        <translation>EMF</translation>
    </message>
    <message>
        <source>opór wewnętrzny</source>
        <translation>internal resistance</translation>
    </message>
    <message>
        <source>moc znamionowa</source>
        <translation>rated power</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>rated voltage</translation>
    </message>
    <message>
        <source>niepewność zgodna z błędem</source>
        <translation>uncertainty consistent with the error</translation>
    </message>
    <message>
        <source>niepewność za mała: nie obejmuje błędu</source>
        <translation>uncertainty too small: it does not cover the error</translation>
    </message>
    <message>
        <source>niepewność za duża: ponad %1 tolerancje zadania</source>
        <translation>uncertainty too wide: over %1 of the task&apos;s tolerances</translation>
    </message>
    <message>
        <source>niepewność nieprawidłowa: ujemna albo zero</source>
        <translation>invalid uncertainty: negative or zero</translation>
    </message>
    <message>
        <source>brak niepewności</source>
        <translation>no uncertainty</translation>
    </message>
    <message>
        <source>brak pomiarów w tabeli</source>
        <translation>no measurements in the table</translation>
    </message>
    <message>
        <source>ta sama tabela pomiarów co w innym pliku</source>
        <translation>the same table of measurements as in another file</translation>
    </message>
    <message>
        <source>jednostka zapisana nietypowo</source>
        <translation>a unit written unusually</translation>
    </message>
    <message>
        <source>odpowiedź do innego zadania: plik nie podaje zadania</source>
        <translation>an answer for another task: the file names no task</translation>
    </message>
    <message>
        <source>odpowiedź do innego zadania: klucz nie ma zadania %1</source>
        <translation>an answer for another task: the key has no task %1</translation>
    </message>
    <message>
        <source>ta sama tabela pomiarów co w pliku %1</source>
        <translation>the same table of measurements as in the file %1</translation>
    </message>
    <message>
        <source>brak jednostki</source>
        <translation>no unit</translation>
    </message>
    <message>
        <source>jednostka zapisana nietypowo: %1</source>
        <translation>a unit written unusually: %1</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>plik nie istnieje.</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu.</source>
        <translation>no permission to read.</translation>
    </message>
    <message>
        <source>to jest folder.</source>
        <translation>this is a folder.</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik.</source>
        <translation>this is not a regular file.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku &apos;%1&apos;: %2</source>
        <translation>Cannot open the file &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>     WP WK      I          U          P          PZ</source>
        <translation>     SN EN      I          U          P          PS</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>Lp.</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>OpenedTable</name>
    <message>
        <source>Na planszy nie ma elementu %1, którego pomiary są w tabeli. Aby dopisywać pomiary, otwórz najpierw obwód, w którym je zmierzono, a potem tabelę.</source>
        <translation>The board has no element %1, whose measurements are in the table. To add measurements, open the circuit they were measured in first, then the table.</translation>
    </message>
    <message>
        <source>Wartości elementu %1 są w tym obwodzie ukryte, więc nie można dopisywać jego pomiarów.</source>
        <translation>The values of %1 are hidden in this circuit, so its measurements cannot be added.</translation>
    </message>
    <message>
        <source>Kolumny tabeli nie odpowiadają elementom obwodu na planszy (ich kolejności lub rodzajom), więc nie można dopisywać pomiarów.</source>
        <translation>The table&apos;s columns do not match the circuit&apos;s elements on the board (their order or kinds), so measurements cannot be added.</translation>
    </message>
    <message>
        <source>Żaden zakres miernika %1 nie daje jednostki [%2] z tabeli, więc nie można dopisywać pomiarów.</source>
        <translation>No range of the meter %1 gives the table&apos;s unit [%2], so measurements cannot be added.</translation>
    </message>
</context>
<context>
    <name>ParameterWindow</name>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Otworz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Wpisz wartość od %1 do %2.</source>
        <translation>Enter a value from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Prosta y = a·x + b dopasowana do %1</source>
        <translation>Straight line y = a·x + b fitted to %1</translation>
    </message>
    <message>
        <source>R² nieokreślone: wszystkie y są równe</source>
        <translation>R² undefined: all the y are equal</translation>
    </message>
    <message>
        <source>; z dwóch punktów nie da się oszacować niepewności</source>
        <translation>; two points give no estimate of the uncertainty</translation>
    </message>
    <message>
        <source>Zależność potęgowa y = c·xⁿ dopasowana do %1 (osie logarytmiczne)</source>
        <translation>Power law y = c·xⁿ fitted to %1 (logarithmic axes)</translation>
    </message>
    <message>
        <source>  (x w %1, y w %2)</source>
        <translation>  (x in %1, y in %2)</translation>
    </message>
    <message>
        <source> (prostej przez logarytmy)</source>
        <translation> (of the line through the logarithms)</translation>
    </message>
    <message>
        <source>Tabela nie ma jeszcze kolumn: zaznacz „Zapisuj pomiary do tabeli” w oknach elementów i zapisz pomiary.</source>
        <translation>The table has no columns yet: tick “Record measurements in table” in the elements&apos; windows and record measurements.</translation>
    </message>
    <message>
        <source>Pominięto %1 bez liczby w jednej z kolumn (miernik poza zakresem).</source>
        <translation>Left out %1 without a number in one of the columns (meter over range).</translation>
    </message>
    <message>
        <source>Pominięto %1 z x ≤ 0 lub y ≤ 0: nie mają logarytmu.</source>
        <translation>Left out %1 with x ≤ 0 or y ≤ 0: they have no logarithm.</translation>
    </message>
</context>
<context>
    <name>PlotChart</name>
    <message>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Wykres: %1 od %2</source>
        <translation>Plot: %1 against %2</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message>
        <source>Uwaga!</source>
        <translation>Warning!</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Nie można odczytać pliku %1.</source>
        <translation>Cannot read the file %1.</translation>
    </message>
    <message>
        <source>Plik stanu kopii jest uszkodzony.</source>
        <translation>The copy&apos;s state file is damaged.</translation>
    </message>
    <message>
        <source>W kopii brakuje obwodu.</source>
        <translation>The copy lacks the circuit.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>opór</source>
        <translation>resistance</translation>
    </message>
    <message>
        <source>siła elektromotoryczna</source>
        <translation>electromotive force</translation>
    </message>
    <message>
        <source>opór wewnętrzny</source>
        <translation>internal resistance</translation>
    </message>
    <message>
        <source>moc znamionowa</source>
        <translation>rated power</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>rated voltage</translation>
    </message>
    <message>
        <source>Sprawozdanie</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Strona %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Klasa: %1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Title: %1</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Plansza jest pusta.</source>
        <translation>The board is empty.</translation>
    </message>
    <message>
        <source>Tabela pomiarów</source>
        <translation>Table of measurements</translation>
    </message>
    <message>
        <source>Tabela nie ma zapisanych pomiarów.</source>
        <translation>The table holds no recorded measurements.</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Wykres nie ma punktów.</source>
        <translation>The plot has no points.</translation>
    </message>
    <message>
        <source>Wyniki dopasowania</source>
        <translation>Results of the fit</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Wnioski</source>
        <translation>Conclusions</translation>
    </message>
</context>
<context>
    <name>SchematicFile</name>
    <message>
        <source>wiersz jest dłuższy niż %1 KB.</source>
        <translation>the line is longer than %1 KB.</translation>
    </message>
    <message>
        <source>plik kończy się przed znacznikiem END.</source>
        <translation>the file ends before the END mark.</translation>
    </message>
    <message>
        <source>pole %1 jest za długie.</source>
        <translation>field %1 is too long.</translation>
    </message>
    <message>
        <source>pole %1 („%2”) nie jest liczbą całkowitą.</source>
        <translation>field %1 (“%2”) is not a whole number.</translation>
    </message>
    <message>
        <source>pole %1 („%2”) nie jest liczbą.</source>
        <translation>field %1 (“%2”) is not a number.</translation>
    </message>
    <message>
        <source>odczyt z urządzenia nie powiódł się.</source>
        <translation>reading from the device failed.</translation>
    </message>
    <message>
        <source>wartość %1 nie może być parametrem elementu (dozwolone są 0 oraz wartości od 1E-15 do 1E+15).</source>
        <translation>the value %1 cannot be a parameter of an element (0 and values from 1E-15 to 1E+15 are allowed).</translation>
    </message>
    <message>
        <source>zakres miernika musi być większy od zera.</source>
        <translation>the range of a meter must be greater than zero.</translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>pole (%1, %2) leży poza planszą.</source>
        <translation>cell (%1, %2) lies outside the board.</translation>
    </message>
    <message>
        <source>nieznany kod elementu %1.</source>
        <translation>unknown element code %1.</translation>
    </message>
    <message>
        <source>pole (%1, %2) jest już zajęte.</source>
        <translation>cell (%1, %2) is already taken.</translation>
    </message>
    <message>
        <source>to już %1. element tego rodzaju, a numerów jest %2.</source>
        <translation>this is element no. %1 of this kind, and there are only %2 numbers.</translation>
    </message>
    <message>
        <source>elementu nie da się tu umieścić.</source>
        <translation>the element cannot be placed here.</translation>
    </message>
    <message>
        <source>Odczytywany plik nie jest prawidłowym plikiem z danymi.</source>
        <translation>The file being read is not a valid data file.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas odczytu pliku.
<byte value="xd"/>Wczytanie danych zostanie przerwane</source>
        <translation>An error occurred while reading the file.
<byte value="xd"/>Loading of the data will be stopped</translation>
    </message>
    <message>
        <source>Otwarcie pliku &apos;%1&apos; nie powiodło się.</source>
        <translation>Opening the file &apos;%1&apos; failed.</translation>
    </message>
    <message>
        <source>Wystąpił błąd wejścia/wyjścia podczas zapisu pliku &apos;%1&apos;.</source>
        <translation>An input/output error occurred while writing the file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>opis zadania jest nieprawidłowy.</source>
        <translation>the task description is invalid.</translation>
    </message>
    <message>
        <source>ukryta liczba jest nieprawidłowa.</source>
        <translation>a hidden number is invalid.</translation>
    </message>
    <message>
        <source>element z ukrytą wartością, a plik nie opisuje zadania.</source>
        <translation>an element with a hidden value, but the file describes no task.</translation>
    </message>
    <message>
        <source>ten element nie ma wartości, którą można ukryć.</source>
        <translation>this element has no value that can be hidden.</translation>
    </message>
    <message>
        <source>ukryty element nie ma żadnej ukrytej liczby.</source>
        <translation>a hidden element has no hidden number.</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Analizowany schemat nie jest poprawny.<byte value="xd"/>
Możliwe że zawiera dwa lub więcej niezależnych obwodów.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>The circuit being analysed is not correct.<byte value="xd"/>
It may contain two or more separate circuits.<byte value="xd"/>
Simplify the circuit.</translation>
    </message>
    <message>
        <source>Schemat zawiera zbyt wiele elementów: %1 gałęzi, a można obliczyć najwyżej %2.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>The circuit has too many elements: %1 branches, and at most %2 can be computed.<byte value="xd"/>
Simplify the circuit.</translation>
    </message>
    <message>
        <source>Schemat ma zbyt wiele węzłów: numer węzła przekracza %1.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>The circuit has too many nodes: a node number exceeds %1.<byte value="xd"/>
Simplify the circuit.</translation>
    </message>
    <message>
        <source>Schemat zawiera zbyt wiele węzłów: %1 poza węzłem odniesienia, a można obliczyć najwyżej %2.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>The circuit has too many nodes: %1 besides the reference node, and at most %2 can be computed.<byte value="xd"/>
Simplify the circuit.</translation>
    </message>
    <message>
        <source>Element %1 ma rezystancję równą zeru, a obliczenie wymaga rezystancji większej od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Element %1 has a resistance of zero, and the computation needs a resistance greater than zero.<byte value="xd"/>
Change the element&apos;s parameters.</translation>
    </message>
    <message>
        <source>Element %1 ma ujemną rezystancję, a obliczenie wymaga rezystancji większej od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Element %1 has a negative resistance, and the computation needs a resistance greater than zero.<byte value="xd"/>
Change the element&apos;s parameters.</translation>
    </message>
    <message>
        <source>Element %1 ma moc lub napięcie znamionowe równe zeru, a obliczenie wymaga wartości różnych od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Element %1 has a rated power or rated voltage of zero, and the computation needs values other than zero.<byte value="xd"/>
Change the element&apos;s parameters.</translation>
    </message>
    <message>
        <source>Element %1 ma ujemną moc lub ujemne napięcie znamionowe, a obliczenie wymaga wartości większych od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Element %1 has a negative rated power or rated voltage, and the computation needs values greater than zero.<byte value="xd"/>
Change the element&apos;s parameters.</translation>
    </message>
    <message>
        <source>Wyliczenie danych dla schematu jest niemożliwe.
<byte value="xd"/>Proszę usunąć element nieliniowy.</source>
        <translation>The circuit cannot be computed.
<byte value="xd"/>Please remove the non-linear element.</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Linia %1 pliku: %2</source>
        <translation>Line %1 of the file: %2</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na tabelę pomiarów (ponad %1 MB).</source>
        <translation>The file is too large for a measurement table (over %1 MB).</translation>
    </message>
    <message>
        <source>To nie jest plik tekstowy: zawiera bajty zerowe.</source>
        <translation>This is not a text file: it contains zero bytes.</translation>
    </message>
    <message>
        <source>Pliku nie da się odczytać ani jako tekstu Windows-1250, ani UTF-8.</source>
        <translation>The file cannot be read as Windows-1250 text or as UTF-8.</translation>
    </message>
    <message>
        <source>jest dłuższa niż %1 KB.</source>
        <translation>is longer than %1 KB.</translation>
    </message>
    <message>
        <source>brak tytułów kolumn; pierwszy z nich powinien brzmieć „%1”.</source>
        <translation>the column titles are missing; the first of them should read “%1”.</translation>
    </message>
    <message>
        <source>kolumna %1 nie ma tytułu.</source>
        <translation>column %1 has no title.</translation>
    </message>
    <message>
        <source>ma %1 pól, a tytułów kolumn jest %2.</source>
        <translation>has %1 fields, and there are %2 column titles.</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem pomiaru.</source>
        <translation>“%1” is not a measurement number.</translation>
    </message>
    <message>
        <source>w kolumnie „%1” „%2” nie jest liczbą.</source>
        <translation>in column “%1”, “%2” is not a number.</translation>
    </message>
    <message>
        <source>w kolumnie „%1” „%2” nie może być wynikiem pomiaru (dozwolone są 0 oraz wartości od 1E-30 do 1E+30).</source>
        <translation>in column “%1”, “%2” cannot be a measurement (0 and values from 1E-30 to 1E+30 are allowed).</translation>
    </message>
    <message>
        <source>pomiary po pustej linii; tabela kończy się na pierwszej pustej linii.</source>
        <translation>measurements after an empty line; the table ends at the first empty line.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas odczytu pliku: %1.</source>
        <translation>An error occurred while reading the file: %1.</translation>
    </message>
    <message>
        <source>tabela miałaby za dużo pustych komórek: wiersze są dużo krótsze niż %1 kolumn.</source>
        <translation>the table would have too many empty cells: the rows are much shorter than its %1 columns.</translation>
    </message>
    <message>
        <source>tabela może mieć najwyżej %1 kolumn.</source>
        <translation>a table may have at most %1 columns.</translation>
    </message>
    <message>
        <source>tabela może mieć najwyżej %1 pomiarów.</source>
        <translation>a table may have at most %1 measurements.</translation>
    </message>
    <message>
        <source>tabela może mieć najwyżej %1 komórek.</source>
        <translation>a table may have at most %1 cells.</translation>
    </message>
</context>
<context>
    <name>TablePage</name>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Eksportuj CSV</source>
        <translation>Export CSV</translation>
    </message>
</context>
<context>
    <name>TaskFiles</name>
    <message>
        <source>Błąd JSON w znaku %1: %2.</source>
        <translation>JSON error at character %1: %2.</translation>
    </message>
    <message>
        <source>Pole „%1” jest nieprawidłowe albo go brak.</source>
        <translation>The field &quot;%1&quot; is invalid or missing.</translation>
    </message>
    <message>
        <source>Plik nie jest kluczem odpowiedzi zadania programu Lumvar.</source>
        <translation>The file is no answer key of a Lumvar task.</translation>
    </message>
    <message>
        <source>Otwarcie pliku &apos;%1&apos; nie powiodło się.</source>
        <translation>Opening the file &apos;%1&apos; failed.</translation>
    </message>
    <message>
        <source>Wystąpił błąd wejścia/wyjścia podczas zapisu pliku &apos;%1&apos;.</source>
        <translation>An input/output error occurred while writing the file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Plik nie jest plikiem odpowiedzi programu Lumvar.</source>
        <translation>The file is no Lumvar answer file.</translation>
    </message>
    <message>
        <source>Plik odpowiedzi zapisała nowsza wersja programu Lumvar (wersja formatu %1).</source>
        <translation>The answer file was written by a newer version of Lumvar (format version %1).</translation>
    </message>
    <message>
        <source>Pole „%1” występuje dwa razy w jednym obiekcie: nie wiadomo, która wartość jest prawdziwa.</source>
        <translation>The field &quot;%1&quot; appears twice in one object: there is no telling which value is true.</translation>
    </message>
    <message>
        <source>Klucz odpowiedzi nie podaje wersji formatu (pole „version”).</source>
        <translation>The answer key gives no format version (the field &quot;version&quot;).</translation>
    </message>
    <message>
        <source>Wersja formatu klucza odpowiedzi (pole „version”) jest nieprawidłowa.</source>
        <translation>The answer key&apos;s format version (the field &quot;version&quot;) is invalid.</translation>
    </message>
    <message>
        <source>Klucz odpowiedzi zapisała nowsza wersja programu Lumvar (wersja formatu %1).</source>
        <translation>The answer key was written by a newer version of Lumvar (format version %1).</translation>
    </message>
    <message>
        <source>Identyfikator zadania (pole „task”) ma więcej niż %1 znaków: to nie jest identyfikator zadania programu Lumvar.</source>
        <translation>The task id (the field &quot;task&quot;) has more than %1 characters: it is no Lumvar task id.</translation>
    </message>
    <message>
        <source>Zadanie %1 ma w kluczu dwa warianty: nie wiadomo, którym oceniać.</source>
        <translation>The task %1 has two variants in the key: there is no telling which to grade by.</translation>
    </message>
    <message>
        <source>Plik odpowiedzi nie podaje wersji formatu (pole „version”).</source>
        <translation>The answer file gives no format version (the field &quot;version&quot;).</translation>
    </message>
    <message>
        <source>Wersja formatu pliku odpowiedzi (pole „version”) jest nieprawidłowa.</source>
        <translation>The answer file&apos;s format version (the field &quot;version&quot;) is invalid.</translation>
    </message>
    <message>
        <source>Plik jest większy niż %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>Wariant zadania może mieć najwyżej %1 niewiadomych.</source>
        <translation>A variant of a task may have at most %1 unknowns.</translation>
    </message>
    <message>
        <source>Klucz może mieć najwyżej %1 wariantów.</source>
        <translation>A key may have at most %1 variants.</translation>
    </message>
    <message>
        <source>Plik może mieć najwyżej %1 odpowiedzi.</source>
        <translation>The file may have at most %1 answers.</translation>
    </message>
    <message>
        <source>Tabela pomiarów może mieć najwyżej %1 pomiarów.</source>
        <translation>The measurement table may have at most %1 measurements.</translation>
    </message>
    <message>
        <source>Tabela pomiarów może mieć najwyżej %1 kolumn.</source>
        <translation>The measurement table may have at most %1 columns.</translation>
    </message>
    <message>
        <source>Tabela pomiarów może mieć najwyżej %1 komórek.</source>
        <translation>The measurement table may have at most %1 cells.</translation>
    </message>
</context>
<context>
    <name>TaskRules</name>
    <message>
        <source>Ten obwód zawiera wartości ukryte w otwartym pliku zadania. Klucz odpowiedzi i nowe zadanie można zrobić tylko z obwodu, którego wartości widać.</source>
        <translation>This circuit holds values hidden in the task file that was opened. An answer key and a new task can be made only of a circuit whose values are in sight.</translation>
    </message>
</context>
<context>
    <name>lumvar-cli</name>
    <message>
        <source>lumvar-cli: nieznane polecenie: %1</source>
        <translation>lumvar-cli: unknown command: %1</translation>
    </message>
    <message>
        <source>Spróbuj: lumvar-cli --help</source>
        <translation>Try: lumvar-cli --help</translation>
    </message>
    <message>
        <source>%1 (%2), wiersz %3, kolumna %4: odczyt %5 %6, zakres %7 %6, wyświetlacz &quot;%8&quot;</source>
        <translation>%1 (%2), row %3, column %4: reading %5 %6, range %7 %6, display &quot;%8&quot;</translation>
    </message>
    <message>
        <source>%1 (%2), wiersz %3, kolumna %4: napięcie na oporze wewnętrznym %5 V, prąd %6 A</source>
        <translation>%1 (%2), row %3, column %4: voltage across the internal resistance %5 V, current %6 A</translation>
    </message>
    <message>
        <source>Obwód jest kompletny: można go obliczyć.</source>
        <translation>The circuit is complete: it can be computed.</translation>
    </message>
    <message>
        <source>lumvar-cli %1: nie można wczytać modułu rysowania: %2</source>
        <translation>lumvar-cli %1: cannot load the drawing module: %2</translation>
    </message>
    <message>
        <source>brak kolumny osi X (--x KOLUMNA)</source>
        <translation>no column for the X axis (--x COLUMN)</translation>
    </message>
    <message>
        <source>brak kolumny osi Y (--y KOLUMNA)</source>
        <translation>no column for the Y axis (--y COLUMN)</translation>
    </message>
    <message>
        <source>--fit przyjmuje line albo power, a nie: %1</source>
        <translation>--fit takes line or power, not: %1</translation>
    </message>
    <message>
        <source>brak pliku wykresu (-o WYKRES.png|.svg) ani --json</source>
        <translation>no plot file (-o PLOT.png|.svg) and no --json</translation>
    </message>
    <message>
        <source>plik wykresu musi mieć rozszerzenie .png albo .svg: %1</source>
        <translation>the plot file must end in .png or .svg: %1</translation>
    </message>
    <message>
        <source>lumvar-cli plot: nie można odczytać tabeli %1:</source>
        <translation>lumvar-cli plot: cannot read the table %1:</translation>
    </message>
    <message>
        <source>Nie udało się narysować wykresu.</source>
        <translation>The plot could not be drawn.</translation>
    </message>
    <message>
        <source>lumvar-cli plot: nie można zapisać wykresu: %1 (%2)</source>
        <translation>lumvar-cli plot: cannot save the plot: %1 (%2)</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć obrazu.</source>
        <translation>The image could not be made.</translation>
    </message>
    <message>
        <source>lumvar-cli render: nie można zapisać obrazu: %1 (%2)</source>
        <translation>lumvar-cli render: cannot save the image: %1 (%2)</translation>
    </message>
    <message>
        <source>Spróbuj: lumvar-cli %1 --help</source>
        <translation>Try: lumvar-cli %1 --help</translation>
    </message>
    <message>
        <source>--seed wymaga liczby całkowitej 0..999999</source>
        <translation>--seed needs a whole number 0..999999</translation>
    </message>
    <message>
        <source>%1 wymaga wartości</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>-o wymaga nazwy pliku</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>nieznana opcja: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>podano więcej niż jeden plik %1: %2</source>
        <translation>more than one %1 file given: %2</translation>
    </message>
    <message>
        <source>brak pliku %1</source>
        <translation>no %1 file</translation>
    </message>
    <message>
        <source>brak pliku wynikowego (-o PLIK)</source>
        <translation>no output file (-o FILE)</translation>
    </message>
    <message>
        <source>--exact i --seed wykluczają się</source>
        <translation>--exact and --seed exclude each other</translation>
    </message>
    <message>
        <source>--exact i --seed działają tylko z --measure</source>
        <translation>--exact and --seed work only with --measure</translation>
    </message>
    <message>
        <source>lumvar-cli: nie ma pliku: %1</source>
        <translation>lumvar-cli: no such file: %1</translation>
    </message>
    <message>
        <source>lumvar-cli: to jest folder, a nie plik: %1</source>
        <translation>lumvar-cli: this is a folder, not a file: %1</translation>
    </message>
    <message>
        <source>lumvar-cli: nie można odczytać pliku %1:</source>
        <translation>lumvar-cli: cannot read the file %1:</translation>
    </message>
    <message>
        <source>schematu</source>
        <translation>schematic</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli check PLIK.smt

Sprawdza obwód tak jak przycisk &quot;Pomiary&quot;: czy każde połączenie jest zamknięte, czy
plansza nie jest pusta i czy jest na niej źródło. Wypisuje komunikat sprawdzenia.

Kod wyjścia: 0 obwód można obliczyć, 1 nie można, 2 złe opcje, 3 pliku nie można odczytać.
</source>
        <translation>Usage: lumvar-cli check FILE.smt

Checks the circuit as the &quot;Measurements&quot; button does: whether every connection is closed,
whether the board is not empty and whether there is a source on it. Prints the check&apos;s message.

Exit status: 0 the circuit can be computed, 1 it cannot, 2 wrong options, 3 the file cannot be read.
</translation>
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
        <translation>Usage: lumvar-cli solve FILE.smt [--exact | --seed N] [--json]

Computes the circuit as measurement mode does and prints the listing of results and,
for every meter and source, its name and values.

Options:
  --exact     no measurement error (noise)
  --seed N    a fixed seed of the measurement error, N = 0..999999 (random by default)
  --json      one JSON object: status, messages, meters, sources

Exit status: 0 computed, 1 the circuit cannot be computed or the computation failed,
2 wrong options, 3 the file cannot be read.
</translation>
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
        <translation>Usage: lumvar-cli render FILE.smt -o IMAGE.png [--measure [--exact | --seed N]]

Draws the board as the program shows it (1229 x 1229 pixels) into a PNG file.

Options:
  -o IMAGE.png  the output file (required); &quot;-&quot; or /dev/stdout: standard output
  --measure     computes the circuit and draws both faces of every meter beside the board
  --exact       no measurement error (with --measure)
  --seed N      a fixed seed of the measurement error (with --measure)

Exit status: 0 saved, 1 the circuit cannot be computed (with --measure), 2 wrong options,
3 a file cannot be read or written.
</translation>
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
        <translation>Usage: lumvar-cli plot TABLE.uis --x COLUMN --y COLUMN (-o PLOT.png|.svg | --json)
                        [--fit line|power]

Plots two columns of a measurement table (a file saved with the &quot;Save&quot; button on the
&quot;Measurements&quot; page) with a fitted line, as the program&apos;s &quot;Plot&quot; page does, and prints
the fit: the coefficients with their standard uncertainties, and R².

COLUMN is a column&apos;s title with its unit, as in the table (&quot;Voltmeter-1 [V]&quot;), the title
alone when only one column has it, or the column&apos;s number (1 is the first column after &quot;No.&quot;).

Options:
  --x COLUMN     the column of the X axis (required)
  --y COLUMN     the column of the Y axis (required)
  --fit line     a line y = a·x + b by least squares (the default)
  --fit power    a power law y = c·x^n on logarithmic axes
  -o PLOT        saves the plot as PNG or SVG, after the file&apos;s extension
  --json         prints the fit as one JSON object; without -o draws nothing

Exit status: 0 fitted, 1 no fit can be made (too few points, all x equal; the plot
with its points is made all the same), 2 wrong options or an unknown column, 3 a file
cannot be read or written.
</translation>
    </message>
    <message>
        <source>tabeli</source>
        <translation>table</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli upgrade PLIK.smt -o NOWY.smt

Odczytuje plik schematu w dowolnej wersji (1.0, 1.2, 1.4, 1.5) i zapisuje go w wersji
1.4 (zadanie: w wersji 1.5, z ukrytymi wartościami nadal ukrytymi), dokładnie tak jak
polecenie &quot;Zapisz&quot; programu. Tak jak ono, nie zapisuje położeń okien
elementów, których okna nie były otwarte (tu: żadnych). &quot;-o -&quot; lub &quot;-o /dev/stdout&quot;
pisze na standardowe wyjście.

Kod wyjścia: 0 zapisano, 2 złe opcje, 3 pliku nie można odczytać lub zapisać.
</source>
        <translation>Usage: lumvar-cli upgrade FILE.smt -o NEW.smt

Reads a schematic file of any version (1.0, 1.2, 1.4, 1.5) and saves it in version
1.4 (a task: in version 1.5, its hidden values still hidden), exactly as the program&apos;s
&quot;Save&quot; command does. Like it, it saves no window positions of
elements whose windows were not open (here: none). &quot;-o -&quot; or &quot;-o /dev/stdout&quot;
writes to standard output.

Exit status: 0 saved, 2 wrong options, 3 a file cannot be read or written.
</translation>
    </message>
    <message>
        <source>--tolerance wymaga liczby procent większej od 0 i nie większej niż 100: %1</source>
        <translation>--tolerance needs a per cent above 0 and not above 100: %1</translation>
    </message>
    <message>
        <source>brak pliku klucza odpowiedzi (--key PLIK)</source>
        <translation>no answer key file (--key FILE)</translation>
    </message>
    <message>
        <source>zadanie i klucz nie mogą być tym samym plikiem</source>
        <translation>the task and the key cannot be the same file</translation>
    </message>
    <message>
        <source>na planszy nie ma elementu %1</source>
        <translation>the board has no element %1</translation>
    </message>
    <message>
        <source>%1 nie ma wartości do ukrycia (ukryć można opornik, źródło i żarówkę)</source>
        <translation>%1 has no value to hide (a resistor, a source and a bulb can be hidden)</translation>
    </message>
    <message>
        <source>lumvar-cli task: zadanie nie ma ukrytych wartości (--hide NAZWA)</source>
        <translation>lumvar-cli task: the task has no hidden values (--hide NAME)</translation>
    </message>
    <message>
        <source>Zapisano zadanie %1 i klucz odpowiedzi %2 (zadanie %3, niewiadomych: %4).</source>
        <translation>Saved the task %1 and the answer key %2 (task %3, unknowns: %4).</translation>
    </message>
    <message>
        <source>Odczyt pliku %1 nie powiódł się.</source>
        <translation>Reading the file %1 failed.</translation>
    </message>
    <message>
        <source>prawdziwa %1 %2</source>
        <translation>true %1 %2</translation>
    </message>
    <message>
        <source>; błąd %1 %</source>
        <translation>; error %1 %</translation>
    </message>
    <message>
        <source>brak pliku klucza odpowiedzi</source>
        <translation>no answer key file</translation>
    </message>
    <message>
        <source>brak plików odpowiedzi</source>
        <translation>no answer files</translation>
    </message>
    <message>
        <source>lumvar-cli grade: nie można odczytać klucza %1:</source>
        <translation>lumvar-cli grade: cannot read the key %1:</translation>
    </message>
    <message>
        <source>uwagi: %1</source>
        <translation>remarks: %1</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli [--help] [--version]
       lumvar-cli POLECENIE PLIK.smt [opcje]
       lumvar-cli plot TABELA.uis --x KOLUMNA --y KOLUMNA [opcje]
       lumvar-cli report PLIK.smt TABELA.uis... -o WYJŚCIE [opcje]
       lumvar-cli task OBWÓD.smt -o ZADANIE.smt --key KLUCZ.json [opcje]
       lumvar-cli grade KLUCZ.json ODPOWIEDŹ.odp.json... [--json]

Lumvar: symulator obwodów prądu stałego dla szkoły, uruchamiany bez okna.

Polecenia:
  check      sprawdza, czy obwód można obliczyć
  solve      oblicza obwód i wypisuje wskazania mierników
  render     rysuje planszę do pliku PNG
  upgrade    zapisuje plik schematu w wersji 1.4 (zadanie: 1.5)
  plot       rysuje wykres z tabeli pomiarów (.uis) i dopasowuje prostą
  report     zapisuje sprawozdanie (PDF): plansza, tabela, wykres, wyniki
  task       robi z obwodu zadanie z ukrytymi wartościami i klucz odpowiedzi
  grade      ocenia odpowiedzi uczniów według klucza

Opcje:
  --help       pokazuje ten opis (z poleceniem: opis polecenia)
  --version    pokazuje wersję programu
</source>
        <translation>Usage: lumvar-cli [--help] [--version]
       lumvar-cli COMMAND FILE.smt [options]
       lumvar-cli plot TABLE.uis --x COLUMN --y COLUMN [options]
       lumvar-cli report FILE.smt TABLE.uis... -o OUTPUT [options]
       lumvar-cli task CIRCUIT.smt -o TASK.smt --key KEY.json [options]
       lumvar-cli grade KEY.json ANSWER.odp.json... [--json]

Lumvar: a direct-current circuit simulator for school, run without a window.

Commands:
  check      checks whether the circuit can be computed
  solve      computes the circuit and prints the readings of the meters
  render     draws the board into a PNG file
  upgrade    saves the schematic file in version 1.4 (a task: 1.5)
  plot       plots a measurement table (.uis) and fits a line
  report     saves a lab report (PDF): board, table, plot, results
  task       makes a task with hidden values of a circuit, and its answer key
  grade      grades the pupils&apos; answers by the key

Options:
  --help       shows this description (with a command: the command&apos;s description)
  --version    shows the program&apos;s version
</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli report PLIK.smt TABELA.uis [TABELA.uis ...] -o WYJŚCIE
                          [--x KOLUMNA --y KOLUMNA] [--fit line|power]
                          [--name IMIĘ] [--class KLASA] [--title TEMAT] [--date DATA]

Zapisuje sprawozdanie z ćwiczenia jako PDF (A4), tak jak przycisk &quot;Sprawozdanie&quot;
programu: nagłówek, planszę obwodu, tabelę pomiarów, wykres z dopasowaną prostą i
wyniki dopasowania. Tekst w pliku PDF można wyszukiwać i kopiować.

Z jedną tabelą WYJŚCIE to plik .pdf. Z kilkoma tabelami (cała klasa) WYJŚCIE to
folder (tworzony, gdy go nie ma): każda tabela daje w nim własne sprawozdanie o
nazwie tabeli z rozszerzeniem .pdf (jan.uis -&gt; WYJŚCIE/jan.pdf).

Opcje:
  -o WYJŚCIE     plik .pdf albo folder (wymagane)
  --x KOLUMNA    kolumna osi X, tak jak w poleceniu plot; bez --x i --y wykres
  --y KOLUMNA    pokazuje pierwszy miernik na osi X i następny na osi Y
  --fit line     prosta y = a·x + b (domyślnie); --fit power: y = c·x^n
  --name IMIĘ    imię i nazwisko ucznia
  --class KLASA  klasa
  --title TEMAT  temat (domyślnie tytuł zadania zapisanego w obwodzie)
  --date DATA    data (domyślnie dzisiejsza)

Kod wyjścia: 0 zapisano, 1 w którejś tabeli nie da się dopasować prostej
(sprawozdanie i tak powstaje), 2 złe opcje lub nieznana kolumna, 3 pliku nie można
odczytać lub zapisać. Z kilkoma tabelami błąd jednej nie wstrzymuje pozostałych.
</source>
        <translation>Usage: lumvar-cli report FILE.smt TABLE.uis [TABLE.uis ...] -o OUTPUT
                          [--x COLUMN --y COLUMN] [--fit line|power]
                          [--name NAME] [--class CLASS] [--title TITLE] [--date DATE]

Saves a lab report as PDF (A4), as the program&apos;s &quot;Sprawozdanie&quot; button does: the header,
the circuit&apos;s board, the table of measurements, the plot with the fitted line and the
results of the fit. The text in the PDF file can be searched and copied.

With one table OUTPUT is a .pdf file. With several tables (a whole class) OUTPUT is a
folder (created when missing): each table gives its own report in it, named after the
table with the extension .pdf (jan.uis -&gt; OUTPUT/jan.pdf).

Options:
  -o OUTPUT      a .pdf file or a folder (required)
  --x COLUMN     the column of the X axis, as in the plot command; without --x and --y
  --y COLUMN     the plot shows the first meter along X and the next one along Y
  --fit line     a straight line y = a·x + b (default); --fit power: y = c·x^n
  --name NAME    the pupil&apos;s name
  --class CLASS  the class
  --title TITLE  the title (by default the title of the task saved in the circuit)
  --date DATE    the date (by default today&apos;s)

Exit status: 0 saved, 1 a line cannot be fitted in some table (the report is made
anyway), 2 wrong options or an unknown column, 3 a file cannot be read or written.
With several tables a failure of one does not stop the others.
</translation>
    </message>
    <message>
        <source>podaj obie kolumny wykresu (--x i --y) albo żadnej</source>
        <translation>give both columns of the plot (--x and --y) or neither</translation>
    </message>
    <message>
        <source>plik sprawozdania musi mieć rozszerzenie .pdf: %1</source>
        <translation>the report file must have the extension .pdf: %1</translation>
    </message>
    <message>
        <source>dwie tabele dałyby sprawozdanie o tej samej nazwie: %1</source>
        <translation>two tables would give reports of the same name: %1</translation>
    </message>
    <message>
        <source>lumvar-cli report: nie można utworzyć folderu %1</source>
        <translation>lumvar-cli report: cannot create the folder %1</translation>
    </message>
    <message>
        <source>lumvar-cli report: nie można odczytać tabeli %1:</source>
        <translation>lumvar-cli report: cannot read the table %1:</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć sprawozdania.</source>
        <translation>The lab report could not be made.</translation>
    </message>
    <message>
        <source>lumvar-cli report: nie można zapisać sprawozdania: %1 (%2)</source>
        <translation>lumvar-cli report: cannot write the report: %1 (%2)</translation>
    </message>
    <message>
        <source>%1, wiersz %2, kolumna %3: zakres %4 %5, wyświetlacz &quot;%6&quot;</source>
        <translation>%1, row %2, column %3: range %4 %5, display &quot;%6&quot;</translation>
    </message>
    <message>
        <source>obwód ukrywa wartości zadania, więc nie ma dla niego wyników dokładnych (--exact); mierniki pokazują to, co pokazałyby uczniowi</source>
        <translation>the circuit hides a task&apos;s values, so it has no exact results (--exact); the meters show what they would show a pupil</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli grade KLUCZ.json ODPOWIEDŹ.odp.json... [--json]

Ocenia odpowiedzi uczniów (pliki zapisane przyciskiem &quot;Zapisz odpowiedź&quot;) według
klucza, każdą według wariantu zadania, do którego jest. Dla każdego pliku odpowiedzi
wypisuje jeden wiersz (pola oddzielone tabulatorem): plik, imię i nazwisko, klasę,
każdą odpowiedź z niepewnością, prawdziwą wartość, błąd względny, ocenę niepewności
i ocenę, a na końcu uwagi. Tabulator, koniec wiersza i inne znaki sterujące w polach
są zapisane jako \t, \n, \xNN, a ukośnik wsteczny jako \\.

Odpowiedź jest dobra, gdy różni się od prawdziwej wartości najwyżej o tolerancję
zadania. Podana niepewność tej granicy nie poszerza, jest oceniana osobno: zgodna
z błędem (błąd nie większy niż dwie niepewności), za mała, za duża (ponad trzy
tolerancje) albo nieprawidłowa (ujemna, zero albo jej brak). Odpowiedź bez żadnego
pomiaru w tabeli dostaje ocenę &quot;bez pomiarów&quot;. Jednostki są przeliczane według
przedrostka (mΩ, kΩ, mV, mW ...); &quot;KΩ&quot;, &quot;kohm&quot; i &quot;Ohm&quot; też, z uwagą.

Uwagi: brak pomiarów w tabeli; mniej niż 3 pomiary w tabeli; odpowiedź bez pomiarów
w tabeli, które by ją dały (opór: kolumny woltomierza i amperomierza; SEM, opór
wewnętrzny i dane żarówki: także co najmniej dwa różne prądy); ta sama tabela pomiarów
co w innym pliku (podanym z nazwy); jednostki pomylone o czynnik 1000; jednostka
zapisana nietypowo; odpowiedź do innego zadania (klucz nie ma jego wariantu: każda
odpowiedź jest zła); brak odpowiedzi na niewiadomą; nieznana jednostka; pliku nie można
odczytać.

Opcje:
  --json      jeden obiekt JSON: tasks, title, tolerance_percent, pupils

Kod wyjścia: 0 oceniono każdy plik odpowiedzi (także gdy odpowiedzi są złe), 2 złe
opcje, 3 klucza nie można odczytać, 4 któregoś pliku odpowiedzi nie można odczytać
(pozostałe są ocenione, a jego wiersz mówi, co jest nie tak).
</source>
        <translation>Usage: lumvar-cli grade KEY.json ANSWER.odp.json... [--json]

Grades the pupils&apos; answers (files saved with the &quot;Zapisz odpowiedź&quot; button) by the key,
each by the variant of the task it is for. Prints one line per answer file (fields apart
by tabs): the file, the name, the class, each answer with its uncertainty, the true value,
the relative error, the judgement of the uncertainty and the verdict, and the remarks last.
A tab, a line break and other control characters in a field are written as \t, \n, \xNN,
and a backslash as \\.

An answer is right when it differs from the true value by at most the task&apos;s tolerance.
A stated uncertainty does not widen that bound; it is judged on its own: consistent with
the error (the error no more than two uncertainties), too small, too wide (over three
tolerances) or invalid (negative, zero or missing). An answer without a single measurement
in the table gets the verdict &quot;not measured&quot;. Units are converted by their prefix (mΩ, kΩ,
mV, mW ...); &quot;KΩ&quot;, &quot;kohm&quot; and &quot;Ohm&quot; too, with a remark.

Remarks: no measurements in the table; fewer than 3 rows in the table; an answer no
measurement in the table could give (a resistance: a voltmeter&apos;s and an ammeter&apos;s column;
an EMF, an internal resistance and a bulb&apos;s rating: also at least two different currents);
the same table of measurements as in another file (named); units off by a factor of 1000;
a unit written unusually; an answer for another task (the key has no variant of it: every
answer is wrong); an unknown not answered; an unknown unit; a file that cannot be read.

Options:
  --json      one JSON object: tasks, title, tolerance_percent, pupils

Exit status: 0 every answer file graded (also when answers are wrong), 2 wrong options,
3 the key cannot be read, 4 some answer file cannot be read (the others are graded, and
its line says what is wrong).
</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli task OBWÓD.smt -o ZADANIE.smt --key KLUCZ.json [--hide NAZWA]...
                        [--lock NAZWA]... [--lock-all] [--text TREŚĆ] [--title TYTUŁ]
                        [--tolerance PROCENT] [--variants N [--spread PROCENT]
                        [--no-e24]]

Robi z obwodu zadanie dla uczniów: ukryte wartości widać w programie jako &quot;?&quot;,
zablokowanych elementów nie da się przesunąć, usunąć ani zmienić. Obok zadania zapisuje
klucz odpowiedzi (JSON) z prawdziwymi wartościami ukrytych elementów; zadanie dostaje
nowy, losowy identyfikator, który łączy je z kluczem i z odpowiedziami uczniów.
Z --variants N zapisuje N zadań (ZADANIE-01.smt, ZADANIE-02.smt, ...), każde z innymi
ukrytymi wartościami i własnym identyfikatorem, oraz jeden klucz ze wszystkimi
wariantami: każdy uczeń dostaje inny wariant, więc wyniki sąsiada mu się nie przydadzą.

Klucz można zrobić tylko z obwodu, którego wartości widać: z pliku zadania, w którym
wartości już są ukryte, nie da się zrobić klucza ani nowego zadania.

NAZWA to nazwa elementu taka, jaką widzi uczeń (&quot;Opornik-1&quot;, &quot;Źródło-1&quot;), w dowolnym
języku programu.

Opcje:
  -o ZADANIE.smt      plik zadania (wymagany)
  --key KLUCZ.json    plik klucza odpowiedzi (wymagany)
  --hide NAZWA        ukrywa wartości elementu: opór opornika, SEM i opór wewnętrzny
                      źródła, moc i napięcie znamionowe żarówki (nie blokuje go)
  --hide NAZWA:WIELKOŚĆ  ukrywa tylko jedną wartość: resistance, emf,
                      internal_resistance, rated_power albo rated_voltage
  --lock NAZWA        blokuje element
  --lock-all          blokuje wszystkie elementy i przewody
  --text TREŚĆ        treść zadania (najwyżej 5000 znaków)
  --title TYTUŁ       tytuł zadania (najwyżej 200 znaków)
  --tolerance PROCENT dopuszczalny błąd odpowiedzi w procentach (domyślnie 5)
  --variants N        N wariantów zadania (1 do 100)
  --spread PROCENT    o ile ukryte wartości wariantów mogą się różnić od wartości
                      obwodu, w procentach (domyślnie 30, najwyżej 90)
  --no-e24            opory oporników bez zaokrąglania do szeregu E24

Ukrycie nie jest szyfrowaniem: chroni przed podejrzeniem wartości, nie przed kimś,
kto zna format pliku.

Kod wyjścia: 0 zapisano, 2 złe opcje, nieznana nazwa elementu albo obwód z już
ukrytymi wartościami, 3 pliku nie można odczytać lub zapisać (wtedy nie zapisano
żadnego pliku).
</source>
        <translation>Usage: lumvar-cli task CIRCUIT.smt -o TASK.smt --key KEY.json [--hide NAME]...
                        [--lock NAME]... [--lock-all] [--text TEXT] [--title TITLE]
                        [--tolerance PERCENT] [--variants N [--spread PERCENT]
                        [--no-e24]]

Makes a task for pupils of a circuit: hidden values show in the program as &quot;?&quot;,
locked elements cannot be moved, removed or changed. Beside the task it writes the answer
key (JSON) with the true values of the hidden elements; the task gets a new random id that
ties it to the key and to the pupils&apos; answers.
With --variants N it writes N tasks (TASK-01.smt, TASK-02.smt, ...), each with other
hidden values and its own id, and one key with every variant: every pupil gets another
variant, so a neighbour&apos;s results are of no use.

A key can be made only of a circuit whose values are in sight: a task file whose values are
already hidden gives neither a key nor a new task.

NAME is the element&apos;s name as the pupil sees it (&quot;Opornik-1&quot;, &quot;Źródło-1&quot;), in any
language of the program.

Options:
  -o TASK.smt         the task file (required)
  --key KEY.json      the answer key file (required)
  --hide NAME         hides the element&apos;s values: a resistor&apos;s resistance, a source&apos;s EMF
                      and internal resistance, a bulb&apos;s rated power and voltage (does not
                      lock it)
  --hide NAME:QUANTITY  hides one value only: resistance, emf,
                      internal_resistance, rated_power or rated_voltage
  --lock NAME         locks the element
  --lock-all          locks every element and wire
  --text TEXT         the task&apos;s text (at most 5000 characters)
  --title TITLE       the task&apos;s title (at most 200 characters)
  --tolerance PERCENT how far an answer may be off, in per cent (5 by default)
  --variants N        N variants of the task (1 to 100)
  --spread PERCENT    how far the variants&apos; hidden values may lie from the circuit&apos;s,
                      in per cent (30 by default, at most 90)
  --no-e24            resistors&apos; values not rounded to the E24 series

Hiding is not encryption: it keeps the values from being looked up, not from someone who
knows the file format.

Exit status: 0 written, 2 wrong options, an unknown element name or a circuit with values
already hidden, 3 a file cannot be read or written (then no file was written).
</translation>
    </message>
    <message>
        <source>treść zadania może mieć najwyżej %1 znaków</source>
        <translation>a task&apos;s text may have at most %1 characters</translation>
    </message>
    <message>
        <source>tytuł zadania może mieć najwyżej %1 znaków</source>
        <translation>a task&apos;s title may have at most %1 characters</translation>
    </message>
    <message>
        <source>--variants wymaga liczby od 1 do %1: %2</source>
        <translation>--variants needs a number from 1 to %1: %2</translation>
    </message>
    <message>
        <source>--spread wymaga liczby procent większej od 0 i nie większej niż %1: %2</source>
        <translation>--spread needs a per cent above 0 and at most %1: %2</translation>
    </message>
    <message>
        <source>zadanie i klucz zapisuje się do plików, nie na standardowe wyjście</source>
        <translation>the task and the key are written to files, not to the standard output</translation>
    </message>
    <message>
        <source>--spread i --no-e24 działają tylko z --variants</source>
        <translation>--spread and --no-e24 work only with --variants</translation>
    </message>
    <message>
        <source>nieznana wielkość %1 (resistance, emf, internal_resistance, rated_power, rated_voltage)</source>
        <translation>unknown quantity %1 (resistance, emf, internal_resistance, rated_power, rated_voltage)</translation>
    </message>
    <message>
        <source>%1 nie ma wielkości %2</source>
        <translation>%1 has no quantity %2</translation>
    </message>
    <message>
        <source>zadanie i klucz nie mogą zastąpić pliku obwodu %1</source>
        <translation>the task and the key may not replace the circuit file %1</translation>
    </message>
    <message>
        <source>lumvar-cli task: nie zapisano żadnego pliku.</source>
        <translation>lumvar-cli task: no file was written.</translation>
    </message>
    <message>
        <source>Zapisano %1 wariantów zadania (%2 … %3) i klucz odpowiedzi %4 (niewiadomych w każdym: %5).</source>
        <translation>Saved %1 variants of the task (%2 … %3) and the answer key %4 (unknowns in each: %5).</translation>
    </message>
</context>
<context>
    <name>lumvar::AboutDialog</name>
    <message>
        <source>O programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Program LUMVAR  w. 1.1</source>
        <translation>LUMVAR  v. 1.1</translation>
    </message>
    <message>
        <source>Pomysł i opracowanie dydaktyczne:</source>
        <translation>Idea and teaching design:</translation>
    </message>
    <message>
        <source>zespół nauczycieli fizyki</source>
        <translation>a team of physics teachers</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>zespół programistów Lumvar</source>
        <translation>the Lumvar programmers</translation>
    </message>
    <message>
        <source>Testy w szkole:</source>
        <translation>Tested at school by:</translation>
    </message>
    <message>
        <source>uczniowie i nauczyciele pracowni fizycznych</source>
        <translation>pupils and teachers of physics labs</translation>
    </message>
    <message>
        <source>Minimalne wymagania systemowe:</source>
        <translation>Minimum system requirements:</translation>
    </message>
    <message>
        <source>procesor 64-bitowy 1 GHz, 2 GB pamięci RAM, 50 MB wolnego miejsca na dysku, ekran 1024 × 768 w kolorze 24-bitowym, Debian 12 lub inny system Linux z biblioteką Qt 6.</source>
        <translation>64-bit 1 GHz processor, 2 GB of RAM, 50 MB of free disk space, a 1024 × 768 screen in 24-bit colour, Debian 12 or another Linux system with the Qt 6 library.</translation>
    </message>
    <message>
        <source>Zalecane wymagania systemowe:</source>
        <translation>Recommended system requirements:</translation>
    </message>
    <message>
        <source>procesor dwurdzeniowy 2 GHz, 4 GB pamięci RAM, 100 MB wolnego miejsca na dysku, ekran 1280 × 1024 lub większy, Debian 12 z biblioteką Qt 6.</source>
        <translation>dual-core 2 GHz processor, 4 GB of RAM, 100 MB of free disk space, a 1280 × 1024 or larger screen, Debian 12 with the Qt 6 library.</translation>
    </message>
    <message>
        <source>Język:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Nowy język obowiązuje od następnego uruchomienia programu.</source>
        <translation>A new language takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lumvar::BoardView</name>
    <message>
        <source>Plansza</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>lumvar::Document</name>
    <message>
        <source>Pola parametrów elementu nie mogą być puste.</source>
        <translation>The element&apos;s parameter fields must not be empty.</translation>
    </message>
    <message>
        <source>zastąpienie elementu</source>
        <translation>replacing an element</translation>
    </message>
    <message>
        <source>wstawienie elementu</source>
        <translation>placing an element</translation>
    </message>
    <message>
        <source>przeniesienie elementu</source>
        <translation>moving an element</translation>
    </message>
    <message>
        <source>usunięcie elementu</source>
        <translation>deleting an element</translation>
    </message>
    <message>
        <source>usunięcie zaznaczonych elementów</source>
        <translation>deleting the selected elements</translation>
    </message>
    <message>
        <source>obrót elementu</source>
        <translation>rotating an element</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wyczyścić planszę?</source>
        <translation>Do you really want to clear the board?</translation>
    </message>
    <message>
        <source>wyczyszczenie planszy</source>
        <translation>clearing the board</translation>
    </message>
    <message>
        <source>zmiana parametrów</source>
        <translation>changing the parameters</translation>
    </message>
    <message>
        <source>przełączenie wyłącznika</source>
        <translation>switching the push-button</translation>
    </message>
    <message>
        <source>zapisywanie do tabeli</source>
        <translation>recording in the table</translation>
    </message>
    <message>
        <source>Zakresu miernika nie można zmieniać po wprowadzeniu danych do tabeli.
<byte value="xd"/>Zmiana zakresu jest możliwa po wyczyszczeniu tabeli.</source>
        <translation>A meter&apos;s range cannot be changed once data are in the table.
<byte value="xd"/>The range can be changed after the table is cleared.</translation>
    </message>
    <message>
        <source>zmiana zakresu</source>
        <translation>changing the range</translation>
    </message>
    <message>
        <source>zmiana oporu wewnętrznego</source>
        <translation>changing the internal resistance</translation>
    </message>
    <message>
        <source>zapis do tabeli</source>
        <translation>adding to the table</translation>
    </message>
    <message>
        <source>wyczyszczenie tabeli</source>
        <translation>clearing the table</translation>
    </message>
    <message>
        <source>otwarcie pliku</source>
        <translation>opening a file</translation>
    </message>
    <message>
        <source>ukrycie wartości</source>
        <translation>hiding a value</translation>
    </message>
    <message>
        <source>odkrycie wartości</source>
        <translation>showing a value</translation>
    </message>
    <message>
        <source>zablokowanie elementu</source>
        <translation>locking an element</translation>
    </message>
    <message>
        <source>odblokowanie elementu</source>
        <translation>unlocking an element</translation>
    </message>
    <message>
        <source>zmiana treści zadania</source>
        <translation>change of the task text</translation>
    </message>
    <message>
        <source>otwarcie tabeli</source>
        <translation>opening a table</translation>
    </message>
    <message>
        <source>Tabela ma już %1 wierszy, najwięcej, ile zmieści plik tabeli. Zapisz ją i wyczyść, aby mierzyć dalej.</source>
        <translation>The table already has %1 rows, the most a table file holds. Save it and clear it to go on measuring.</translation>
    </message>
</context>
<context>
    <name>lumvar::DocumentFiles</name>
    <message>
        <source>Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*</source>
        <translation>Circuit files (*.smt)|*.smt|Text files (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Czy chcesz zapisać zmiany do pliku?</source>
        <translation>Do you want to save the changes to a file?</translation>
    </message>
    <message>
        <source>Uwaga !</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku pomocy: %1 w folderze: %2</source>
        <translation>No access to the help file: %1 in the folder: %2</translation>
    </message>
    <message>
        <source>Błąd uruchomienia pliku pomocy: %1 w folderze: %2</source>
        <translation>Could not open the help file: %1 in the folder: %2</translation>
    </message>
    <message>
        <source>Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*</source>
        <translation>Measurement table files (*.uis)|*.uis|Text files (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Pliki CSV arkusza kalkulacyjnego (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*</source>
        <translation>Spreadsheet CSV files (*.csv)|*.csv|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku &quot;%1&quot;.
</source>
        <translation>Cannot save the file &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>Odpowiedzi do zadania (*%1)|*%1|Wszystkie pliki (*.*)|*.*</source>
        <translation>Task answers (*%1)|*%1|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>obwód</source>
        <translation>the circuit</translation>
    </message>
    <message>
        <source>tabela pomiarów (zapisanych wierszy: %1)</source>
        <translation>the measurement table (recorded rows: %1)</translation>
    </message>
    <message>
        <source>odpowiedź do zadania</source>
        <translation>the task&apos;s answer</translation>
    </message>
    <message>
        <source>Niezapisane: %1.</source>
        <translation>Not saved: %1.</translation>
    </message>
    <message>
        <source>Nie zapisano żadnego pliku zadania.</source>
        <translation>No task file was saved.</translation>
    </message>
    <message>
        <source>Pliki tabeli pomiarów (*.uis)|*.uis</source>
        <translation>Measurement table files (*.uis)|*.uis</translation>
    </message>
    <message>
        <source>Nie można otworzyć tabeli pomiarów &quot;%1&quot;.
%2</source>
        <translation>Cannot open the measurement table &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>lumvar::MainWindow</name>
    <message>
        <source>Czyść &amp;plansze</source>
        <translation>Clear &amp;board</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Usuń element</source>
        <translation>&amp;Delete element</translation>
    </message>
    <message>
        <source>&amp;Obróć element</source>
        <translation>&amp;Rotate element</translation>
    </message>
    <message>
        <source>&amp;Pokaż parametry</source>
        <translation>&amp;Show parameters</translation>
    </message>
    <message>
        <source>Informacje o programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Instrukcja</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Symulator obwodu prądu stałego</source>
        <translation>DC circuit simulator</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Elementy obwodu</source>
        <translation>Circuit elements</translation>
    </message>
    <message>
        <source>Połączenia</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Pomiary</source>
        <translation>&amp;Measurements</translation>
    </message>
    <message>
        <source>&amp;Zapisz do tabeli</source>
        <translation>&amp;Add to table</translation>
    </message>
    <message>
        <source>Pokarz okno z wynikami</source>
        <translation>Show the results window</translation>
    </message>
    <message>
        <source>&amp;Czyść</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Informacje</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>Tryb &amp;nauczyciela</source>
        <translation>&amp;Teacher mode</translation>
    </message>
    <message>
        <source>&amp;Zadanie…</source>
        <translation>T&amp;ask…</translation>
    </message>
    <message>
        <source>Zapisz jako &amp;zadanie…</source>
        <translation>Save as ta&amp;sk…</translation>
    </message>
    <message>
        <source>Ukryj &amp;wartość</source>
        <translation>&amp;Hide value</translation>
    </message>
    <message>
        <source>&amp;Zablokuj</source>
        <translation>&amp;Lock</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>&amp;Tytuł:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>T&amp;reść:</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Strony okna</source>
        <translation>Window pages</translation>
    </message>
    <message>
        <source>Opis obwodu</source>
        <translation>Circuit description</translation>
    </message>
    <message>
        <source>Tablica pomiarów</source>
        <translation>Measurement table</translation>
    </message>
    <message>
        <source>Powiększ planszę</source>
        <translation>Zoom in on the board</translation>
    </message>
    <message>
        <source>Pomniejsz planszę</source>
        <translation>Zoom out of the board</translation>
    </message>
    <message>
        <source>Plansza w rzeczywistej wielkości</source>
        <translation>Board at actual size</translation>
    </message>
    <message>
        <source>Zapisz jako zadanie</source>
        <translation>Save as task</translation>
    </message>
    <message>
        <source>Opory oporników z szeregu &amp;E24</source>
        <translation>Resistors&apos; values from the &amp;E24 series</translation>
    </message>
    <message>
        <source>Każdy wariant ma inne ukryte wartości i własny plik (NAZWA-01.smt, NAZWA-02.smt, …); jeden klucz odpowiedzi obejmuje wszystkie.</source>
        <translation>Each variant has other hidden values and its own file (NAME-01.smt, NAME-02.smt, …); one answer key holds them all.</translation>
    </message>
    <message>
        <source>&amp;Liczba wariantów:</source>
        <translation>&amp;Number of variants:</translation>
    </message>
    <message>
        <source>&amp;Rozrzut wartości:</source>
        <translation>&amp;Spread of values:</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Treść zadania może mieć najwyżej %1 znaków; ma %2.</source>
        <translation>A task&apos;s text may have at most %1 characters; this one has %2.</translation>
    </message>
    <message>
        <source>Niezapisana praca</source>
        <translation>Unsaved work</translation>
    </message>
    <message>
        <source>Obwodu z kopii nie da się odczytać.</source>
        <translation>The copy&apos;s circuit cannot be read.</translation>
    </message>
    <message>
        <source>Kopii niezapisanej pracy z poprzedniego uruchomienia nie da się odczytać: %1
Odłożono ją do folderu: %2</source>
        <translation>The copy of unsaved work from the previous run cannot be read: %1
It was set aside in the folder: %2</translation>
    </message>
    <message>
        <source>obwód bez nazwy</source>
        <translation>an unnamed circuit</translation>
    </message>
    <message>
        <source>obwód „%1”</source>
        <translation>the circuit “%1”</translation>
    </message>
    <message>
        <source>tabela pomiarów (zapisanych wierszy: %1)</source>
        <translation>the measurement table (recorded rows: %1)</translation>
    </message>
    <message>
        <source>odpowiedź do zadania</source>
        <translation>the task&apos;s answer</translation>
    </message>
    <message>
        <source>Program nie został poprawnie zamknięty. Zostało po nim: %1.

Przywrócić tę pracę?</source>
        <translation>The program was not closed properly. It left: %1.

Restore this work?</translation>
    </message>
</context>
<context>
    <name>lumvar::MeterWindow</name>
    <message>
        <source>Analogowy</source>
        <translation>Analogue</translation>
    </message>
    <message>
        <source>Cyfrowy</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Opór wewnętrzny:</source>
        <translation>Internal resistance:</translation>
    </message>
    <message>
        <source>Zapisuj pomiary do tablicy</source>
        <translation>Record readings in the table</translation>
    </message>
    <message>
        <source>Wskaźnik</source>
        <translation>Meter face</translation>
    </message>
</context>
<context>
    <name>lumvar::NumberEdit</name>
    <message>
        <source>Min-Value miusi byc mniejsze lub równe Max-Value !</source>
        <translation>Min-Value must be less than or equal to Max-Value!</translation>
    </message>
    <message>
        <source>Max-Value musi być większe lub równe Min-Value !</source>
        <translation>Max-Value must be greater than or equal to Min-Value!</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Warning!</translation>
    </message>
</context>
<context>
    <name>lumvar::ParameterWindow</name>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>&amp;Zatwierdź zmiany</source>
        <translation>&amp;Apply changes</translation>
    </message>
    <message>
        <source>Odśwież automatycznie</source>
        <translation>Refresh automatically</translation>
    </message>
    <message>
        <source>Zapisuj pomiary do tabeli</source>
        <translation>Record readings in the table</translation>
    </message>
    <message>
        <source>Opór wew. [0-1]</source>
        <translation>Internal res. [0-1]</translation>
    </message>
    <message>
        <source>SEM V</source>
        <translation>EMF V</translation>
    </message>
    <message>
        <source>Moc znamionowa</source>
        <translation>Rated power</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[W]</translation>
    </message>
    <message>
        <source>Napięcie znam.</source>
        <translation>Rated voltage</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
</context>
<context>
    <name>lumvar::PlotPage</name>
    <message>
        <source>prosta y = a·x + b</source>
        <translation>line y = a·x + b</translation>
    </message>
    <message>
        <source>potęgowa y = c·xⁿ</source>
        <translation>power y = c·xⁿ</translation>
    </message>
    <message>
        <source>Zależność potęgowa rysuje się na osiach logarytmicznych.</source>
        <translation>A power law is drawn on logarithmic axes.</translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>Oś &amp;X:</source>
        <translation>&amp;X axis:</translation>
    </message>
    <message>
        <source>Oś &amp;Y:</source>
        <translation>&amp;Y axis:</translation>
    </message>
    <message>
        <source>&amp;Dopasowanie:</source>
        <translation>&amp;Fit:</translation>
    </message>
    <message>
        <source>Wynik dopasowania</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)|*.png|Rysunek SVG (*.svg)|*.svg|Wszystkie pliki (*.*)|*.*</source>
        <translation>PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nie można wczytać modułu wykresu: </source>
        <translation>Cannot load the plot module: </translation>
    </message>
    <message>
        <source>&amp;Wstaw do odpowiedzi</source>
        <translation>&amp;Put into the answer</translation>
    </message>
    <message>
        <source>Sprawozdanie…</source>
        <translation>Lab report…</translation>
    </message>
    <message>
        <source>Sprawozdanie z planszą, tabelą, wykresem i wynikami: do druku albo jako PDF</source>
        <translation>A lab report with the board, the table, the plot and the results: printed or as PDF</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>lumvar::ReportDialog</name>
    <message>
        <source>Sprawozdanie</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>&amp;Imię i nazwisko:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Klasa:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>&amp;Data:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>&amp;Temat:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Wnioski (niewymagane):</source>
        <translation>&amp;Conclusions (optional):</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zapisz PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*</source>
        <translation>PDF document (*.pdf)|*.pdf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nie udało się wydrukować sprawozdania.</source>
        <translation>The lab report could not be printed.</translation>
    </message>
    <message>
        <source>Drukuj sprawozdanie</source>
        <translation>Print the lab report</translation>
    </message>
</context>
<context>
    <name>lumvar::ResultsWindow</name>
    <message>
        <source>Okno z wynikami</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>lumvar::TaskPanel</name>
    <message>
        <source>opór</source>
        <translation>resistance</translation>
    </message>
    <message>
        <source>SEM</source>
        <translation>EMF</translation>
    </message>
    <message>
        <source>opór wewnętrzny</source>
        <translation>internal resistance</translation>
    </message>
    <message>
        <source>moc znamionowa</source>
        <translation>rated power</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>rated voltage</translation>
    </message>
    <message>
        <source>&amp;Imię i nazwisko:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Klasa:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, niepewność</source>
        <translation>%1, uncertainty</translation>
    </message>
    <message>
        <source>%1, jednostka</source>
        <translation>%1, unit</translation>
    </message>
    <message>
        <source>Wpisz swoje imię i nazwisko.</source>
        <translation>Type your name.</translation>
    </message>
    <message>
        <source>Z&amp;apisz odpowiedź</source>
        <translation>Save the &amp;answer</translation>
    </message>
</context>
</TS>
