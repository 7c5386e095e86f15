<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Symulator obwodu
prądu stałego</source>
        <translation>Симулятор кола
постійного струму</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Brak miejsca na dysku.</source>
        <translation>На диску немає вільного місця.</translation>
    </message>
    <message>
        <source>Wyczerpany przydział miejsca na dysku.</source>
        <translation>Вичерпано квоту дискового простору.</translation>
    </message>
    <message>
        <source>Plik przekroczyłby rozmiar, na jaki system pozwala.</source>
        <translation>Файл перевищив би розмір, дозволений системою.</translation>
    </message>
    <message>
        <source>Nazwa pliku jest za długa.</source>
        <translation>Ім’я файлу задовге.</translation>
    </message>
    <message>
        <source>Brak uprawnień do zapisu.</source>
        <translation>Немає дозволу на запис.</translation>
    </message>
    <message>
        <source>Dysk jest tylko do odczytu.</source>
        <translation>Диск доступний лише для читання.</translation>
    </message>
    <message>
        <source>Folder nie istnieje.</source>
        <translation>Тека не існує.</translation>
    </message>
    <message>
        <source>To jest folder.</source>
        <translation>Це тека.</translation>
    </message>
    <message>
        <source>Błąd wejścia/wyjścia urządzenia.</source>
        <translation>Помилка введення/виведення пристрою.</translation>
    </message>
    <message>
        <source>To nie jest zwykły plik.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>
Poprzednia zawartość pliku nie została zmieniona.</source>
        <translation>
Попередній вміст файлу не змінено.</translation>
    </message>
    <message>
        <source>
Poprzednia zawartość pliku mogła zostać uszkodzona.</source>
        <translation>
Попередній вміст файлу міг бути пошкоджений.</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>lewo</source>
        <translation>ліво</translation>
    </message>
    <message>
        <source>góra</source>
        <translation>верх</translation>
    </message>
    <message>
        <source>prawo</source>
        <translation>право</translation>
    </message>
    <message>
        <source>dół</source>
        <translation>низ</translation>
    </message>
    <message>
        <source>przewód poziomy</source>
        <translation>горизонтальний провід</translation>
    </message>
    <message>
        <source>przewód pionowy</source>
        <translation>вертикальний провід</translation>
    </message>
    <message>
        <source>skrzyżowanie bez połączenia</source>
        <translation>перехрещення без з’єднання</translation>
    </message>
    <message>
        <source>węzeł</source>
        <translation>вузол</translation>
    </message>
    <message>
        <source>rozgałęzienie </source>
        <translation>розгалуження </translation>
    </message>
    <message>
        <source>narożnik </source>
        <translation>кут </translation>
    </message>
    <message>
        <source>brak odczytu</source>
        <translation>немає показу</translation>
    </message>
    <message>
        <source>poza zakresem</source>
        <translation>поза діапазоном</translation>
    </message>
    <message>
        <source>odczyt </source>
        <translation>показ </translation>
    </message>
    <message>
        <source>zamknięty</source>
        <translation>замкнена</translation>
    </message>
    <message>
        <source>otwarty</source>
        <translation>розімкнена</translation>
    </message>
    <message>
        <source>zakres </source>
        <translation>діапазон </translation>
    </message>
    <message>
        <source>puste</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>, wiersz %1, kolumna %2</source>
        <translation>, рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>рядок %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Połączenie: prosty odcinek</source>
        <translation>З’єднання: прямий відрізок</translation>
    </message>
    <message>
        <source>Połączenie: skrzyżowanie bez połączenia</source>
        <translation>З’єднання: перехрещення без з’єднання</translation>
    </message>
    <message>
        <source>Połączenie: węzeł</source>
        <translation>З’єднання: вузол</translation>
    </message>
    <message>
        <source>Połączenie: rozgałęzienie</source>
        <translation>З’єднання: розгалуження</translation>
    </message>
    <message>
        <source>Połączenie: narożnik</source>
        <translation>З’єднання: кут</translation>
    </message>
</context>
<context>
    <name>Circuit</name>
    <message>
        <source>Na planszy jest już 255 elementów tego rodzaju.
Nie można dodać kolejnego.</source>
        <translation>На дошці вже є 255 елементів цього виду.
Додати ще один неможливо.</translation>
    </message>
</context>
<context>
    <name>CircuitDescription</name>
    <message>
        <source> i </source>
        <translation> і </translation>
    </message>
    <message>
        <source> w szeregu z </source>
        <translation> послідовно з </translation>
    </message>
    <message>
        <source> równolegle do </source>
        <translation> паралельно до </translation>
    </message>
</context>
<context>
    <name>ColumnTable</name>
    <message>
        <source>Kolumn „%1” jest kilka: podaj ją z jednostką albo numerem. Kolumny tabeli: %2.</source>
        <translation>Стовпців «%1» кілька: вкажи його з одиницею або номером. Стовпці таблиці: %2.</translation>
    </message>
    <message>
        <source>Tabela nie ma żadnej kolumny pomiarów.</source>
        <translation>Таблиця не має жодного стовпця вимірювань.</translation>
    </message>
    <message>
        <source>Nie ma kolumny „%1”. Kolumny tabeli: %2.</source>
        <translation>Немає стовпця «%1». Стовпці таблиці: %2.</translation>
    </message>
    <message>
        <source>%1 „%2”</source>
        <translation>%1 «%2»</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>punkt|punkty|punktów</source>
        <translation>точку|точки|точок|точку</translation>
    </message>
    <message>
        <source>punktu|punktów|punktów</source>
        <translation>точкою|точками|точками|точкою</translation>
    </message>
    <message>
        <source>wiersz|wiersze|wierszy</source>
        <translation>рядок|рядки|рядків|рядок</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Opornik-</source>
        <translation>Резистор-</translation>
    </message>
    <message>
        <source>Źródło-</source>
        <translation>Джерело-</translation>
    </message>
    <message>
        <source>Żarówka-</source>
        <translation>Лампа-</translation>
    </message>
    <message>
        <source>Amperomierz-</source>
        <translation>Амперметр-</translation>
    </message>
    <message>
        <source>Woltomierz-</source>
        <translation>Вольтметр-</translation>
    </message>
    <message>
        <source>Przycisk-</source>
        <translation>Кнопка-</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <source>Wykryto brak połączeń w schemacie (zaznaczone pole).</source>
        <translation>У схемі виявлено відсутнє з’єднання (позначене поле).</translation>
    </message>
    <message>
        <source>W schemacie nie występuje element zasilania!</source>
        <translation>У схемі немає джерела живлення!</translation>
    </message>
    <message>
        <source>Nie ma schematu obwodu.</source>
        <translation>Схеми кола немає.</translation>
    </message>
    <message>
        <source>Schemat ma zbyt wiele węzłów: numer węzła przekracza 255.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>Схема має забагато вузлів: номер вузла перевищує 255.<byte value="xd"/>
Спростіть схему з’єднань.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Zapisz jako</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Відкрити</translation>
    </message>
</context>
<context>
    <name>Fit</name>
    <message>
        <source>Brak punktów: w wybranych kolumnach nie ma jeszcze żadnej pary liczb.</source>
        <translation>Немає точок: у вибраних стовпцях ще немає жодної пари чисел.</translation>
    </message>
    <message>
        <source>Tylko jeden punkt: prostą wyznaczają co najmniej dwa punkty.</source>
        <translation>Лише одна точка: пряму визначають щонайменше дві точки.</translation>
    </message>
    <message>
        <source>Wszystkie punkty mają ten sam x: leżą na prostej pionowej, a takiej nie opisuje żaden wzór y = f(x). Między pomiarami zmieniaj wielkość z osi X.</source>
        <translation>Усі точки мають той самий x: вони лежать на вертикальній прямій, а таку не описує жодна формула y = f(x). Між вимірюваннями змінюй величину з осі X.</translation>
    </message>
    <message>
        <source>Liczby są zbyt duże lub zbyt małe, by dopasować do nich prostą.</source>
        <translation>Числа завеликі або замалі, щоб апроксимувати їх прямою.</translation>
    </message>
    <message>
        <source>Zależność potęgową y = c·xⁿ wyznaczają co najmniej dwa punkty o dodatnich x i y</source>
        <translation>Степеневу залежність y = c·xⁿ визначають щонайменше дві точки з додатними x і y</translation>
    </message>
    <message>
        <source> (pominięto %1 z x ≤ 0 lub y ≤ 0: nie mają logarytmu)</source>
        <translation> (пропущено %1 з x ≤ 0 або y ≤ 0: вони не мають логарифма)</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>plik nie istnieje.</source>
        <translation>файл не існує.</translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu.</source>
        <translation>немає дозволу на читання.</translation>
    </message>
    <message>
        <source>to jest folder.</source>
        <translation>це тека.</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik.</source>
        <translation>це не звичайний файл.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku &apos;%1&apos;: %2</source>
        <translation>Не вдається відкрити файл &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>     WP WK      I          U          P          PZ</source>
        <translation>     ПВ КВ      I          U          P          PД</translation>
    </message>
</context>
<context>
    <name>MeasurementTable</name>
    <message>
        <source>Lp.</source>
        <translation>№</translation>
    </message>
</context>
<context>
    <name>ParameterWindow</name>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Замкнути</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Розімкнути</translation>
    </message>
    <message>
        <source>&amp;Otworz</source>
        <translation>&amp;Розімкнути</translation>
    </message>
    <message>
        <source>Wpisz wartość od %1 do %2.</source>
        <translation>Введіть значення від %1 до %2.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Prosta y = a·x + b dopasowana do %1</source>
        <translation>Пряма y = a·x + b, апроксимована за %1</translation>
    </message>
    <message>
        <source>R² nieokreślone: wszystkie y są równe</source>
        <translation>R² не визначено: усі y рівні</translation>
    </message>
    <message>
        <source>; z dwóch punktów nie da się oszacować niepewności</source>
        <translation>; за двома точками похибку оцінити неможливо</translation>
    </message>
    <message>
        <source>Zależność potęgowa y = c·xⁿ dopasowana do %1 (osie logarytmiczne)</source>
        <translation>Степенева залежність y = c·xⁿ, апроксимована за %1 (логарифмічні осі)</translation>
    </message>
    <message>
        <source>  (x w %1, y w %2)</source>
        <translation>  (x у %1, y у %2)</translation>
    </message>
    <message>
        <source> (prostej przez logarytmy)</source>
        <translation> (прямої через логарифми)</translation>
    </message>
    <message>
        <source>Tabela nie ma jeszcze kolumn: zaznacz „Zapisuj pomiary do tabeli” w oknach elementów i zapisz pomiary.</source>
        <translation>Таблиця ще не має стовпців: познач «Записувати вимірювання в таблицю» у вікнах елементів і запиши вимірювання.</translation>
    </message>
    <message>
        <source>Pominięto %1 bez liczby w jednej z kolumn (miernik poza zakresem).</source>
        <translation>Пропущено %1 без числа в одному зі стовпців (прилад за межею вимірювання).</translation>
    </message>
    <message>
        <source>Pominięto %1 z x ≤ 0 lub y ≤ 0: nie mają logarytmu.</source>
        <translation>Пропущено %1 з x ≤ 0 або y ≤ 0: вони не мають логарифма.</translation>
    </message>
</context>
<context>
    <name>PlotChart</name>
    <message>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Wykres: %1 od %2</source>
        <translation>Графік: %1 від %2</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message>
        <source>Uwaga!</source>
        <translation>Увага!</translation>
    </message>
</context>
<context>
    <name>SchematicFile</name>
    <message>
        <source>wiersz jest dłuższy niż %1 KB.</source>
        <translation>рядок довший за %1 КБ.</translation>
    </message>
    <message>
        <source>plik kończy się przed znacznikiem END.</source>
        <translation>файл закінчується перед позначкою END.</translation>
    </message>
    <message>
        <source>pole %1 jest za długie.</source>
        <translation>поле %1 задовге.</translation>
    </message>
    <message>
        <source>pole %1 („%2”) nie jest liczbą całkowitą.</source>
        <translation>поле %1 («%2») не є цілим числом.</translation>
    </message>
    <message>
        <source>pole %1 („%2”) nie jest liczbą.</source>
        <translation>поле %1 («%2») не є числом.</translation>
    </message>
    <message>
        <source>odczyt z urządzenia nie powiódł się.</source>
        <translation>не вдалося прочитати з пристрою.</translation>
    </message>
    <message>
        <source>wartość %1 nie może być parametrem elementu (dozwolone są 0 oraz wartości od 1E-15 do 1E+15).</source>
        <translation>значення %1 не може бути параметром елемента (дозволені 0 та значення від 1E-15 до 1E+15).</translation>
    </message>
    <message>
        <source>zakres miernika musi być większy od zera.</source>
        <translation>межа вимірювання приладу має бути більшою за нуль.</translation>
    </message>
    <message>
        <source>Wiersz %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>pole (%1, %2) leży poza planszą.</source>
        <translation>поле (%1, %2) лежить поза дошкою.</translation>
    </message>
    <message>
        <source>nieznany kod elementu %1.</source>
        <translation>невідомий код елемента %1.</translation>
    </message>
    <message>
        <source>pole (%1, %2) jest już zajęte.</source>
        <translation>поле (%1, %2) вже зайняте.</translation>
    </message>
    <message>
        <source>to już %1. element tego rodzaju, a numerów jest %2.</source>
        <translation>це вже %1-й елемент цього виду, а номерів лише %2.</translation>
    </message>
    <message>
        <source>elementu nie da się tu umieścić.</source>
        <translation>елемент не можна тут розмістити.</translation>
    </message>
    <message>
        <source>Odczytywany plik nie jest prawidłowym plikiem z danymi.</source>
        <translation>Файл, що читається, не є правильним файлом даних.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas odczytu pliku.
<byte value="xd"/>Wczytanie danych zostanie przerwane</source>
        <translation>Під час читання файлу сталася помилка.
<byte value="xd"/>Завантаження даних буде перервано</translation>
    </message>
    <message>
        <source>Otwarcie pliku &apos;%1&apos; nie powiodło się.</source>
        <translation>Не вдалося відкрити файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Wystąpił błąd wejścia/wyjścia podczas zapisu pliku &apos;%1&apos;.</source>
        <translation>Під час запису файлу &apos;%1&apos; сталася помилка введення/виведення.</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>Analizowany schemat nie jest poprawny.<byte value="xd"/>
Możliwe że zawiera dwa lub więcej niezależnych obwodów.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>Схема, що аналізується, неправильна.<byte value="xd"/>
Можливо, вона містить два або більше незалежних кола.<byte value="xd"/>
Спростіть схему з’єднань.</translation>
    </message>
    <message>
        <source>Schemat zawiera zbyt wiele elementów: %1 gałęzi, a można obliczyć najwyżej %2.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>Схема містить забагато елементів: %1 віток, а обчислити можна щонайбільше %2.<byte value="xd"/>
Спростіть схему з’єднань.</translation>
    </message>
    <message>
        <source>Schemat ma zbyt wiele węzłów: numer węzła przekracza %1.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>Схема має забагато вузлів: номер вузла перевищує %1.<byte value="xd"/>
Спростіть схему з’єднань.</translation>
    </message>
    <message>
        <source>Schemat zawiera zbyt wiele węzłów: %1 poza węzłem odniesienia, a można obliczyć najwyżej %2.<byte value="xd"/>
Uprość schemat połączeń.</source>
        <translation>Схема містить забагато вузлів: %1, крім опорного вузла, а обчислити можна щонайбільше %2.<byte value="xd"/>
Спростіть схему з’єднань.</translation>
    </message>
    <message>
        <source>Element %1 ma rezystancję równą zeru, a obliczenie wymaga rezystancji większej od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Елемент %1 має опір, що дорівнює нулю, а для обчислення потрібен опір, більший за нуль.<byte value="xd"/>
Змініть параметри елемента.</translation>
    </message>
    <message>
        <source>Element %1 ma ujemną rezystancję, a obliczenie wymaga rezystancji większej od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Елемент %1 має від’ємний опір, а для обчислення потрібен опір, більший за нуль.<byte value="xd"/>
Змініть параметри елемента.</translation>
    </message>
    <message>
        <source>Element %1 ma moc lub napięcie znamionowe równe zeru, a obliczenie wymaga wartości różnych od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Елемент %1 має номінальну потужність або номінальну напругу, що дорівнює нулю, а для обчислення потрібні значення, відмінні від нуля.<byte value="xd"/>
Змініть параметри елемента.</translation>
    </message>
    <message>
        <source>Element %1 ma ujemną moc lub ujemne napięcie znamionowe, a obliczenie wymaga wartości większych od zera.<byte value="xd"/>
Zmień parametry elementu.</source>
        <translation>Елемент %1 має від’ємну номінальну потужність або напругу, а для обчислення потрібні значення, більші за нуль.<byte value="xd"/>
Змініть параметри елемента.</translation>
    </message>
    <message>
        <source>Wyliczenie danych dla schematu jest niemożliwe.
<byte value="xd"/>Proszę usunąć element nieliniowy.</source>
        <translation>Обчислити дані для схеми неможливо.
<byte value="xd"/>Видаліть, будь ласка, нелінійний елемент.</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Linia %1 pliku: %2</source>
        <translation>Рядок %1 файлу: %2</translation>
    </message>
    <message>
        <source>Plik jest za duży jak na tabelę pomiarów (ponad %1 MB).</source>
        <translation>Файл завеликий для таблиці вимірювань (понад %1 МБ).</translation>
    </message>
    <message>
        <source>To nie jest plik tekstowy: zawiera bajty zerowe.</source>
        <translation>Це не текстовий файл: він містить нульові байти.</translation>
    </message>
    <message>
        <source>Pliku nie da się odczytać ani jako tekstu Windows-1250, ani UTF-8.</source>
        <translation>Файл не вдається прочитати ні як текст Windows-1250, ні як UTF-8.</translation>
    </message>
    <message>
        <source>jest dłuższa niż %1 KB.</source>
        <translation>довший за %1 КБ.</translation>
    </message>
    <message>
        <source>brak tytułów kolumn; pierwszy z nich powinien brzmieć „%1”.</source>
        <translation>немає заголовків стовпців; перший із них має бути «%1».</translation>
    </message>
    <message>
        <source>kolumna %1 nie ma tytułu.</source>
        <translation>стовпець %1 не має заголовка.</translation>
    </message>
    <message>
        <source>ma %1 pól, a tytułów kolumn jest %2.</source>
        <translation>має %1 полів, а заголовків стовпців %2.</translation>
    </message>
    <message>
        <source>„%1” nie jest numerem pomiaru.</source>
        <translation>«%1» не є номером вимірювання.</translation>
    </message>
    <message>
        <source>w kolumnie „%1” „%2” nie jest liczbą.</source>
        <translation>у стовпці «%1» «%2» не є числом.</translation>
    </message>
    <message>
        <source>w kolumnie „%1” „%2” nie może być wynikiem pomiaru (dozwolone są 0 oraz wartości od 1E-30 do 1E+30).</source>
        <translation>у стовпці «%1» «%2» не може бути результатом вимірювання (дозволені 0 та значення від 1E-30 до 1E+30).</translation>
    </message>
    <message>
        <source>pomiary po pustej linii; tabela kończy się na pierwszej pustej linii.</source>
        <translation>вимірювання після порожнього рядка; таблиця закінчується на першому порожньому рядку.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas odczytu pliku: %1.</source>
        <translation>Під час читання файлу сталася помилка: %1.</translation>
    </message>
</context>
<context>
    <name>TablePage</name>
    <message>
        <source>Kopiuj</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Eksportuj CSV</source>
        <translation>Експорт CSV</translation>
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
        <translation>Використання: lumvar-cli [--help] [--version]
       lumvar-cli КОМАНДА ФАЙЛ.smt [параметри]
       lumvar-cli plot ТАБЛИЦЯ.uis --x СТОВПЕЦЬ --y СТОВПЕЦЬ [параметри]

Lumvar: симулятор кіл постійного струму для школи, що працює без вікна.

Команди:
  check      перевіряє, чи можна обчислити коло
  solve      обчислює коло і виводить покази вимірювальних приладів
  render     малює дошку у файл PNG
  upgrade    зберігає файл схеми у версії 1.4
  plot       малює графік за таблицею вимірів (.uis) і підбирає пряму

Параметри:
  --help       показує цей опис (з командою: опис команди)
  --version    показує версію програми
</translation>
    </message>
    <message>
        <source>lumvar-cli: nieznane polecenie: %1</source>
        <translation>lumvar-cli: невідома команда: %1</translation>
    </message>
    <message>
        <source>Spróbuj: lumvar-cli --help</source>
        <translation>Спробуйте: lumvar-cli --help</translation>
    </message>
    <message>
        <source>%1 (%2), wiersz %3, kolumna %4: odczyt %5 %6, zakres %7 %6, wyświetlacz &quot;%8&quot;</source>
        <translation>%1 (%2), рядок %3, стовпець %4: показ %5 %6, межа вимірювання %7 %6, дисплей &quot;%8&quot;</translation>
    </message>
    <message>
        <source>%1 (%2), wiersz %3, kolumna %4: napięcie na oporze wewnętrznym %5 V, prąd %6 A</source>
        <translation>%1 (%2), рядок %3, стовпець %4: напруга на внутрішньому опорі %5 V, струм %6 A</translation>
    </message>
    <message>
        <source>Obwód jest kompletny: można go obliczyć.</source>
        <translation>Коло повне: його можна обчислити.</translation>
    </message>
    <message>
        <source>lumvar-cli %1: nie można wczytać modułu rysowania: %2</source>
        <translation>lumvar-cli %1: не вдається завантажити модуль малювання: %2</translation>
    </message>
    <message>
        <source>brak kolumny osi X (--x KOLUMNA)</source>
        <translation>немає стовпця осі X (--x СТОВПЕЦЬ)</translation>
    </message>
    <message>
        <source>brak kolumny osi Y (--y KOLUMNA)</source>
        <translation>немає стовпця осі Y (--y СТОВПЕЦЬ)</translation>
    </message>
    <message>
        <source>--fit przyjmuje line albo power, a nie: %1</source>
        <translation>--fit приймає line або power, а не: %1</translation>
    </message>
    <message>
        <source>brak pliku wykresu (-o WYKRES.png|.svg) ani --json</source>
        <translation>немає файлу графіка (-o ГРАФІК.png|.svg) і немає --json</translation>
    </message>
    <message>
        <source>plik wykresu musi mieć rozszerzenie .png albo .svg: %1</source>
        <translation>файл графіка повинен мати розширення .png або .svg: %1</translation>
    </message>
    <message>
        <source>lumvar-cli plot: nie można odczytać tabeli %1:</source>
        <translation>lumvar-cli plot: не вдається прочитати таблицю %1:</translation>
    </message>
    <message>
        <source>Nie udało się narysować wykresu.</source>
        <translation>Не вдалося намалювати графік.</translation>
    </message>
    <message>
        <source>lumvar-cli plot: nie można zapisać wykresu: %1 (%2)</source>
        <translation>lumvar-cli plot: не вдається зберегти графік: %1 (%2)</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć obrazu.</source>
        <translation>Не вдалося створити зображення.</translation>
    </message>
    <message>
        <source>lumvar-cli render: nie można zapisać obrazu: %1 (%2)</source>
        <translation>lumvar-cli render: не вдається зберегти зображення: %1 (%2)</translation>
    </message>
    <message>
        <source>Spróbuj: lumvar-cli %1 --help</source>
        <translation>Спробуйте: lumvar-cli %1 --help</translation>
    </message>
    <message>
        <source>--seed wymaga liczby całkowitej 0..999999</source>
        <translation>--seed потребує цілого числа 0..999999</translation>
    </message>
    <message>
        <source>%1 wymaga wartości</source>
        <translation>%1 потребує значення</translation>
    </message>
    <message>
        <source>-o wymaga nazwy pliku</source>
        <translation>-o потребує імені файлу</translation>
    </message>
    <message>
        <source>nieznana opcja: %1</source>
        <translation>невідомий параметр: %1</translation>
    </message>
    <message>
        <source>podano więcej niż jeden plik %1: %2</source>
        <translation>вказано більше ніж один файл %1: %2</translation>
    </message>
    <message>
        <source>brak pliku %1</source>
        <translation>немає файлу %1</translation>
    </message>
    <message>
        <source>brak pliku wynikowego (-o PLIK)</source>
        <translation>немає вихідного файлу (-o ФАЙЛ)</translation>
    </message>
    <message>
        <source>--exact i --seed wykluczają się</source>
        <translation>--exact і --seed взаємно виключаються</translation>
    </message>
    <message>
        <source>--exact i --seed działają tylko z --measure</source>
        <translation>--exact і --seed діють лише з --measure</translation>
    </message>
    <message>
        <source>lumvar-cli: nie ma pliku: %1</source>
        <translation>lumvar-cli: немає файлу: %1</translation>
    </message>
    <message>
        <source>lumvar-cli: to jest folder, a nie plik: %1</source>
        <translation>lumvar-cli: це тека, а не файл: %1</translation>
    </message>
    <message>
        <source>lumvar-cli: nie można odczytać pliku %1:</source>
        <translation>lumvar-cli: не вдається прочитати файл %1:</translation>
    </message>
    <message>
        <source>schematu</source>
        <translation>схеми</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli check PLIK.smt

Sprawdza obwód tak jak przycisk &quot;Pomiary&quot;: czy każde połączenie jest zamknięte, czy
plansza nie jest pusta i czy jest na niej źródło. Wypisuje komunikat sprawdzenia.

Kod wyjścia: 0 obwód można obliczyć, 1 nie można, 2 złe opcje, 3 pliku nie można odczytać.
</source>
        <translation>Використання: lumvar-cli check ФАЙЛ.smt

Перевіряє коло так само, як кнопка &quot;Вимірювання&quot;: чи кожне з’єднання замкнене, чи
дошка не порожня і чи є на ній джерело. Виводить повідомлення перевірки.

Код виходу: 0 коло можна обчислити, 1 не можна, 2 хибні параметри, 3 файл не вдається прочитати.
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
        <translation>Використання: lumvar-cli solve ФАЙЛ.smt [--exact | --seed N] [--json]

Обчислює коло так само, як режим вимірювань, і виводить таблицю результатів, а також
для кожного вимірювального приладу і джерела його назву та значення.

Параметри:
  --exact     без похибки вимірювання (шуму)
  --seed N    стале зерно похибки вимірювання, N = 0..999999 (типово випадкове)
  --json      один об’єкт JSON: status, messages, meters, sources

Код виходу: 0 обчислено, 1 коло не можна обчислити або обчислення не вдалося,
2 хибні параметри, 3 файл не вдається прочитати.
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
        <translation>Використання: lumvar-cli render ФАЙЛ.smt -o ЗОБРАЖЕННЯ.png [--measure [--exact | --seed N]]

Малює дошку так, як її показує програма (1229 x 1229 пікселів), у файл PNG.

Параметри:
  -o ЗОБРАЖЕННЯ.png  вихідний файл (обов’язковий); &quot;-&quot; або /dev/stdout: стандартний вивід
  --measure     обчислює коло і домальовує біля дошки обидві шкали кожного приладу
  --exact       без похибки вимірювання (з --measure)
  --seed N      стале зерно похибки вимірювання (з --measure)

Код виходу: 0 збережено, 1 коло не можна обчислити (з --measure), 2 хибні параметри,
3 файл не вдається прочитати або записати.
</translation>
    </message>
    <message>
        <source>Użycie: lumvar-cli upgrade PLIK.smt -o NOWY.smt

Odczytuje plik schematu w dowolnej wersji (1.0, 1.2, 1.4) i zapisuje go w wersji 1.4,
dokładnie tak jak polecenie &quot;Zapisz&quot; programu. Tak jak ono, nie zapisuje położeń okien
elementów, których okna nie były otwarte (tu: żadnych). &quot;-o -&quot; lub &quot;-o /dev/stdout&quot;
pisze na standardowe wyjście.

Kod wyjścia: 0 zapisano, 2 złe opcje, 3 pliku nie można odczytać lub zapisać.
</source>
        <translation>Використання: lumvar-cli upgrade ФАЙЛ.smt -o НОВИЙ.smt

Читає файл схеми будь-якої версії (1.0, 1.2, 1.4) і зберігає його у версії 1.4,
саме так, як команда &quot;Зберегти&quot; програми. Як і вона, не зберігає положень вікон
елементів, вікна яких не були відкриті (тут: жодних). &quot;-o -&quot; або &quot;-o /dev/stdout&quot;
пише у стандартний вивід.

Код виходу: 0 збережено, 2 хибні параметри, 3 файл не вдається прочитати або записати.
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
        <translation>Використання: lumvar-cli plot ТАБЛИЦЯ.uis --x СТОВПЕЦЬ --y СТОВПЕЦЬ (-o ГРАФІК.png|.svg | --json)
                        [--fit line|power]

Малює графік двох стовпців таблиці вимірів (файлу, збереженого кнопкою &quot;Зберегти&quot; на
сторінці &quot;Вимірювання&quot;) з підібраною прямою, так само як сторінка &quot;Графік&quot; програми, і
виводить апроксимацію: коефіцієнти зі стандартними невизначеностями та R².

СТОВПЕЦЬ — це заголовок стовпця з одиницею, як у таблиці (&quot;Вольтметр-1 [V]&quot;), сам
заголовок, якщо лише один стовпець його має, або номер стовпця (1 — перший стовпець після &quot;№&quot;).

Параметри:
  --x СТОВПЕЦЬ   стовпець осі X (обов’язковий)
  --y СТОВПЕЦЬ   стовпець осі Y (обов’язковий)
  --fit line     пряма y = a·x + b методом найменших квадратів (типово)
  --fit power    степенева залежність y = c·x^n на логарифмічних осях
  -o ГРАФІК      зберігає графік як PNG або SVG, залежно від розширення файлу
  --json         виводить апроксимацію як один об’єкт JSON; без -o нічого не малює

Код виходу: 0 апроксимовано, 1 апроксимацію не вдається визначити (замало точок, усі
x рівні; графік із точками все одно створюється), 2 хибні параметри або невідомий
стовпець, 3 файл не вдається прочитати або записати.
</translation>
    </message>
    <message>
        <source>tabeli</source>
        <translation>таблиці</translation>
    </message>
</context>
<context>
    <name>lumvar::AboutDialog</name>
    <message>
        <source>O programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Program LUMVAR  w. 1.1</source>
        <translation>Програма LUMVAR  в. 1.1</translation>
    </message>
    <message>
        <source>Pomysł i opracowanie dydaktyczne:</source>
        <translation>Ідея та дидактична розробка:</translation>
    </message>
    <message>
        <source>zespół nauczycieli fizyki</source>
        <translation>колектив учителів фізики</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Програма:</translation>
    </message>
    <message>
        <source>zespół programistów Lumvar</source>
        <translation>колектив програмістів Lumvar</translation>
    </message>
    <message>
        <source>Testy w szkole:</source>
        <translation>Випробування в школі:</translation>
    </message>
    <message>
        <source>uczniowie i nauczyciele pracowni fizycznych</source>
        <translation>учні та вчителі фізичних кабінетів</translation>
    </message>
    <message>
        <source>Minimalne wymagania systemowe:</source>
        <translation>Мінімальні системні вимоги:</translation>
    </message>
    <message>
        <source>procesor 64-bitowy 1 GHz, 2 GB pamięci RAM, 50 MB wolnego miejsca na dysku, ekran 1024 × 768 w kolorze 24-bitowym, Debian 12 lub inny system Linux z biblioteką Qt 6.</source>
        <translation>64-бітний процесор 1 ГГц, 2 ГБ оперативної пам’яті, 50 МБ вільного місця на диску, екран 1024 × 768 з 24-бітним кольором, Debian 12 або інша система Linux з бібліотекою Qt 6.</translation>
    </message>
    <message>
        <source>Zalecane wymagania systemowe:</source>
        <translation>Рекомендовані системні вимоги:</translation>
    </message>
    <message>
        <source>procesor dwurdzeniowy 2 GHz, 4 GB pamięci RAM, 100 MB wolnego miejsca na dysku, ekran 1280 × 1024 lub większy, Debian 12 z biblioteką Qt 6.</source>
        <translation>двоядерний процесор 2 ГГц, 4 ГБ оперативної пам’яті, 100 МБ вільного місця на диску, екран 1280 × 1024 або більший, Debian 12 з бібліотекою Qt 6.</translation>
    </message>
    <message>
        <source>Język:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Nowy język obowiązuje od następnego uruchomienia programu.</source>
        <translation>Нова мова діятиме після наступного запуску програми.</translation>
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
        <translation>Дошка</translation>
    </message>
</context>
<context>
    <name>lumvar::Document</name>
    <message>
        <source>Pola parametrów elementu nie mogą być puste.</source>
        <translation>Поля параметрів елемента не можуть бути порожніми.</translation>
    </message>
    <message>
        <source>zastąpienie elementu</source>
        <translation>заміну елемента</translation>
    </message>
    <message>
        <source>wstawienie elementu</source>
        <translation>вставлення елемента</translation>
    </message>
    <message>
        <source>przeniesienie elementu</source>
        <translation>перенесення елемента</translation>
    </message>
    <message>
        <source>usunięcie elementu</source>
        <translation>видалення елемента</translation>
    </message>
    <message>
        <source>usunięcie zaznaczonych elementów</source>
        <translation>видалення вибраних елементів</translation>
    </message>
    <message>
        <source>obrót elementu</source>
        <translation>поворот елемента</translation>
    </message>
    <message>
        <source>Czy na pewno chcesz wyczyścić planszę?</source>
        <translation>Ви справді хочете очистити дошку?</translation>
    </message>
    <message>
        <source>wyczyszczenie planszy</source>
        <translation>очищення дошки</translation>
    </message>
    <message>
        <source>zmiana parametrów</source>
        <translation>зміну параметрів</translation>
    </message>
    <message>
        <source>przełączenie wyłącznika</source>
        <translation>перемикання кнопки</translation>
    </message>
    <message>
        <source>zapisywanie do tabeli</source>
        <translation>записування в таблицю</translation>
    </message>
    <message>
        <source>Zakresu miernika nie można zmieniać po wprowadzeniu danych do tabeli.
<byte value="xd"/>Zmiana zakresu jest możliwa po wyczyszczeniu tabeli.</source>
        <translation>Межу вимірювання приладу не можна змінювати після внесення даних до таблиці.
<byte value="xd"/>Змінити межу можна після очищення таблиці.</translation>
    </message>
    <message>
        <source>zmiana zakresu</source>
        <translation>зміну межі вимірювання</translation>
    </message>
    <message>
        <source>zmiana oporu wewnętrznego</source>
        <translation>зміну внутрішнього опору</translation>
    </message>
    <message>
        <source>zapis do tabeli</source>
        <translation>запис у таблицю</translation>
    </message>
    <message>
        <source>wyczyszczenie tabeli</source>
        <translation>очищення таблиці</translation>
    </message>
    <message>
        <source>otwarcie pliku</source>
        <translation>відкриття файлу</translation>
    </message>
</context>
<context>
    <name>lumvar::DocumentFiles</name>
    <message>
        <source>Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*</source>
        <translation>Файли схем (*.smt)|*.smt|Текстові файли (*.txt)|*.txt|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Czy chcesz zapisać zmiany do pliku?</source>
        <translation>Бажаєте зберегти зміни у файл?</translation>
    </message>
    <message>
        <source>Uwaga !</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Brak dostępu do pliku pomocy: %1 w folderze: %2</source>
        <translation>Немає доступу до файлу довідки: %1 у папці: %2</translation>
    </message>
    <message>
        <source>Błąd uruchomienia pliku pomocy: %1 w folderze: %2</source>
        <translation>Не вдалося відкрити файл довідки: %1 у папці: %2</translation>
    </message>
    <message>
        <source>Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*</source>
        <translation>Файли таблиць вимірювань (*.uis)|*.uis|Текстові файли (*.txt)|*.txt|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Pliki CSV arkusza kalkulacyjnego (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*</source>
        <translation>Файли CSV для електронних таблиць (*.csv)|*.csv|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku &quot;%1&quot;.
</source>
        <translation>Не вдається зберегти файл &quot;%1&quot;.
</translation>
    </message>
</context>
<context>
    <name>lumvar::MainWindow</name>
    <message>
        <source>Czyść &amp;plansze</source>
        <translation>Очистити &amp;дошку</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>&amp;Usuń element</source>
        <translation>&amp;Видалити елемент</translation>
    </message>
    <message>
        <source>&amp;Obróć element</source>
        <translation>&amp;Повернути елемент</translation>
    </message>
    <message>
        <source>&amp;Pokaż parametry</source>
        <translation>&amp;Показати параметри</translation>
    </message>
    <message>
        <source>Informacje o programie</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Instrukcja</source>
        <translation>Інструкція</translation>
    </message>
    <message>
        <source>Symulator obwodu prądu stałego</source>
        <translation>Симулятор кола постійного струму</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Elementy obwodu</source>
        <translation>Елементи кола</translation>
    </message>
    <message>
        <source>Połączenia</source>
        <translation>З’єднання</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Pomiary</source>
        <translation>&amp;Вимірювання</translation>
    </message>
    <message>
        <source>&amp;Zapisz do tabeli</source>
        <translation>&amp;Записати в таблицю</translation>
    </message>
    <message>
        <source>Pokarz okno z wynikami</source>
        <translation>Показати вікно з результатами</translation>
    </message>
    <message>
        <source>&amp;Czyść</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>&amp;Informacje</source>
        <translation>&amp;Інформація</translation>
    </message>
    <message>
        <source>Strony okna</source>
        <translation>Сторінки вікна</translation>
    </message>
    <message>
        <source>Opis obwodu</source>
        <translation>Опис кола</translation>
    </message>
    <message>
        <source>Powiększ planszę</source>
        <translation>Збільшити дошку</translation>
    </message>
    <message>
        <source>Pomniejsz planszę</source>
        <translation>Зменшити дошку</translation>
    </message>
    <message>
        <source>Plansza w rzeczywistej wielkości</source>
        <translation>Дошка у справжньому розмірі</translation>
    </message>
    <message>
        <source>Tablica pomiarów</source>
        <translation>Таблиця вимірювань</translation>
    </message>
</context>
<context>
    <name>lumvar::MeterWindow</name>
    <message>
        <source>Analogowy</source>
        <translation>Аналоговий</translation>
    </message>
    <message>
        <source>Cyfrowy</source>
        <translation>Цифровий</translation>
    </message>
    <message>
        <source>Opór wewnętrzny:</source>
        <translation>Внутрішній опір:</translation>
    </message>
    <message>
        <source>Zapisuj pomiary do tablicy</source>
        <translation>Записувати в таблицю</translation>
    </message>
    <message>
        <source>Wskaźnik</source>
        <translation>Шкала</translation>
    </message>
</context>
<context>
    <name>lumvar::NumberEdit</name>
    <message>
        <source>Min-Value miusi byc mniejsze lub równe Max-Value !</source>
        <translation>Min-Value має бути меншим або рівним Max-Value!</translation>
    </message>
    <message>
        <source>Max-Value musi być większe lub równe Min-Value !</source>
        <translation>Max-Value має бути більшим або рівним Min-Value!</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Увага!</translation>
    </message>
</context>
<context>
    <name>lumvar::ParameterWindow</name>
    <message>
        <source>Parametry</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>&amp;Zatwierdź zmiany</source>
        <translation>&amp;Застосувати</translation>
    </message>
    <message>
        <source>Odśwież automatycznie</source>
        <translation>Оновлювати автоматично</translation>
    </message>
    <message>
        <source>Zapisuj pomiary do tabeli</source>
        <translation>Записувати в таблицю</translation>
    </message>
    <message>
        <source>Opór wew. [0-1]</source>
        <translation>Внутр. опір [0-1]</translation>
    </message>
    <message>
        <source>SEM V</source>
        <translation>ЕРС V</translation>
    </message>
    <message>
        <source>Moc znamionowa</source>
        <translation>Номінальна потужність</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[W]</translation>
    </message>
    <message>
        <source>Napięcie znam.</source>
        <translation>Номін. напруга</translation>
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
        <translation>пряма y = a·x + b</translation>
    </message>
    <message>
        <source>potęgowa y = c·xⁿ</source>
        <translation>степенева y = c·xⁿ</translation>
    </message>
    <message>
        <source>Zależność potęgowa rysuje się na osiach logarytmicznych.</source>
        <translation>Степенева залежність малюється на логарифмічних осях.</translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>Oś &amp;X:</source>
        <translation>Вісь &amp;X:</translation>
    </message>
    <message>
        <source>Oś &amp;Y:</source>
        <translation>Вісь &amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Dopasowanie:</source>
        <translation>&amp;Апроксимація:</translation>
    </message>
    <message>
        <source>Wynik dopasowania</source>
        <translation>Результат апроксимації</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)|*.png|Rysunek SVG (*.svg)|*.svg|Wszystkie pliki (*.*)|*.*</source>
        <translation>Зображення PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nie można wczytać modułu wykresu: </source>
        <translation>Не вдається завантажити модуль графіка: </translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Графік</translation>
    </message>
</context>
<context>
    <name>lumvar::ResultsWindow</name>
    <message>
        <source>Okno z wynikami</source>
        <translation>Вікно з результатами</translation>
    </message>
</context>
</TS>
