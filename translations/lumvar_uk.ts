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
    <name>DialogService</name>
    <message>
        <source>Przywróć</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Odrzuć</source>
        <translation>Відкинути</translation>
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
    <name>FitAnswer</name>
    <message>
        <source>Wartości znamionowych żarówki nie odczyta się z prostej.</source>
        <translation>Номінальні значення лампи не визначити з прямої.</translation>
    </message>
    <message>
        <source>Dopasuj prostą y = a·x + b.</source>
        <translation>Підберіть пряму y = a·x + b.</translation>
    </message>
    <message>
        <source>Na osiach muszą być natężenie prądu i napięcie.</source>
        <translation>На осях мають бути сила струму й напруга.</translation>
    </message>
    <message>
        <source>Prosta jest pozioma: z niej nie odczyta się wartości.</source>
        <translation>Пряма горизонтальна: з неї значення не визначити.</translation>
    </message>
    <message>
        <source>Źródło odczytuje się z wykresu napięcia od natężenia prądu.</source>
        <translation>Джерело визначають із графіка напруги від сили струму.</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>dobrze</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>немає відповіді</translation>
    </message>
    <message>
        <source>pliku nie można odczytać</source>
        <translation>файл не вдається прочитати</translation>
    </message>
    <message>
        <source>odpowiedź do innego zadania</source>
        <translation>відповідь до іншого завдання</translation>
    </message>
    <message>
        <source>mniej niż %1 pomiary w tabeli</source>
        <translation>менше ніж %1 вимірювання в таблиці</translation>
    </message>
    <message>
        <source>odpowiedź bez pomiarów w tabeli, które by ją dały</source>
        <translation>відповідь без вимірювань у таблиці, які б її дали</translation>
    </message>
    <message>
        <source>jednostki pomylone o czynnik 1000</source>
        <translation>одиниці переплутано в 1000 разів</translation>
    </message>
    <message>
        <source>nieznana jednostka</source>
        <translation>невідома одиниця</translation>
    </message>
    <message>
        <source>brak odpowiedzi na niewiadomą</source>
        <translation>немає відповіді на невідому</translation>
    </message>
    <message>
        <source>bez pomiarów</source>
        <translation>без вимірювань</translation>
    </message>
    <message>
        <source>opór</source>
        <translation>опір</translation>
    </message>
    <message>
        <source>SEM</source>
        <translation>ЕРС</translation>
    </message>
    <message>
        <source>opór wewnętrzny</source>
        <translation>внутрішній опір</translation>
    </message>
    <message>
        <source>moc znamionowa</source>
        <translation>номінальна потужність</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>номінальна напруга</translation>
    </message>
    <message>
        <source>niepewność zgodna z błędem</source>
        <translation>невизначеність узгоджується з похибкою</translation>
    </message>
    <message>
        <source>niepewność za mała: nie obejmuje błędu</source>
        <translation>невизначеність замала: не охоплює похибки</translation>
    </message>
    <message>
        <source>niepewność za duża: ponad %1 tolerancje zadania</source>
        <translation>невизначеність завелика: понад %1 допуски завдання</translation>
    </message>
    <message>
        <source>niepewność nieprawidłowa: ujemna albo zero</source>
        <translation>неправильна невизначеність: від&apos;ємна або нуль</translation>
    </message>
    <message>
        <source>brak niepewności</source>
        <translation>немає невизначеності</translation>
    </message>
    <message>
        <source>brak pomiarów w tabeli</source>
        <translation>немає вимірювань у таблиці</translation>
    </message>
    <message>
        <source>ta sama tabela pomiarów co w innym pliku</source>
        <translation>та сама таблиця вимірювань, що й в іншому файлі</translation>
    </message>
    <message>
        <source>jednostka zapisana nietypowo</source>
        <translation>одиницю записано незвично</translation>
    </message>
    <message>
        <source>odpowiedź do innego zadania: plik nie podaje zadania</source>
        <translation>відповідь до іншого завдання: файл не вказує завдання</translation>
    </message>
    <message>
        <source>odpowiedź do innego zadania: klucz nie ma zadania %1</source>
        <translation>відповідь до іншого завдання: у ключі немає завдання %1</translation>
    </message>
    <message>
        <source>ta sama tabela pomiarów co w pliku %1</source>
        <translation>та сама таблиця вимірювань, що й у файлі %1</translation>
    </message>
    <message>
        <source>brak jednostki</source>
        <translation>немає одиниці</translation>
    </message>
    <message>
        <source>jednostka zapisana nietypowo: %1</source>
        <translation>одиницю записано незвично: %1</translation>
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
    <name>OpenedTable</name>
    <message>
        <source>Na planszy nie ma elementu %1, którego pomiary są w tabeli. Aby dopisywać pomiary, otwórz najpierw obwód, w którym je zmierzono, a potem tabelę.</source>
        <translation>На дошці немає елемента %1, вимірювання якого є в таблиці. Щоб дописувати вимірювання, спочатку відкрийте коло, у якому їх виміряно, а потім таблицю.</translation>
    </message>
    <message>
        <source>Wartości elementu %1 są w tym obwodzie ukryte, więc nie można dopisywać jego pomiarów.</source>
        <translation>Значення елемента %1 у цьому колі приховано, тому його вимірювання не можна дописувати.</translation>
    </message>
    <message>
        <source>Kolumny tabeli nie odpowiadają elementom obwodu na planszy (ich kolejności lub rodzajom), więc nie można dopisywać pomiarów.</source>
        <translation>Стовпці таблиці не відповідають елементам кола на дошці (їхньому порядку або видам), тому вимірювання не можна дописувати.</translation>
    </message>
    <message>
        <source>Żaden zakres miernika %1 nie daje jednostki [%2] z tabeli, więc nie można dopisywać pomiarów.</source>
        <translation>Жодна межа вимірювання приладу %1 не дає одиниці [%2] з таблиці, тому вимірювання не можна дописувати.</translation>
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
    <name>Recovery</name>
    <message>
        <source>Nie można odczytać pliku %1.</source>
        <translation>Не вдається прочитати файл %1.</translation>
    </message>
    <message>
        <source>Plik stanu kopii jest uszkodzony.</source>
        <translation>Файл стану копії пошкоджено.</translation>
    </message>
    <message>
        <source>W kopii brakuje obwodu.</source>
        <translation>У копії бракує кола.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>opór</source>
        <translation>опір</translation>
    </message>
    <message>
        <source>siła elektromotoryczna</source>
        <translation>електрорушійна сила</translation>
    </message>
    <message>
        <source>opór wewnętrzny</source>
        <translation>внутрішній опір</translation>
    </message>
    <message>
        <source>moc znamionowa</source>
        <translation>номінальна потужність</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>номінальна напруга</translation>
    </message>
    <message>
        <source>Sprawozdanie</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>Strona %1</source>
        <translation>Сторінка %1</translation>
    </message>
    <message>
        <source>Imię i nazwisko: %1</source>
        <translation>Ім’я та прізвище: %1</translation>
    </message>
    <message>
        <source>Klasa: %1</source>
        <translation>Клас: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Temat: %1</source>
        <translation>Тема: %1</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Plansza jest pusta.</source>
        <translation>Дошка порожня.</translation>
    </message>
    <message>
        <source>Tabela pomiarów</source>
        <translation>Таблиця вимірів</translation>
    </message>
    <message>
        <source>Tabela nie ma zapisanych pomiarów.</source>
        <translation>У таблиці немає записаних вимірів.</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Wykres nie ma punktów.</source>
        <translation>На графіку немає точок.</translation>
    </message>
    <message>
        <source>Wyniki dopasowania</source>
        <translation>Результати підбору</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Wnioski</source>
        <translation>Висновки</translation>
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
    <message>
        <source>opis zadania jest nieprawidłowy.</source>
        <translation>опис завдання неправильний.</translation>
    </message>
    <message>
        <source>ukryta liczba jest nieprawidłowa.</source>
        <translation>приховане число неправильне.</translation>
    </message>
    <message>
        <source>element z ukrytą wartością, a plik nie opisuje zadania.</source>
        <translation>елемент із прихованим значенням, а файл не описує завдання.</translation>
    </message>
    <message>
        <source>ten element nie ma wartości, którą można ukryć.</source>
        <translation>цей елемент не має значення, яке можна приховати.</translation>
    </message>
    <message>
        <source>ukryty element nie ma żadnej ukrytej liczby.</source>
        <translation>прихований елемент не має жодного прихованого числа.</translation>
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
    <message>
        <source>tabela miałaby za dużo pustych komórek: wiersze są dużo krótsze niż %1 kolumn.</source>
        <translation>таблиця мала б забагато порожніх клітинок: рядки набагато коротші за її %1 стовпців.</translation>
    </message>
    <message>
        <source>tabela może mieć najwyżej %1 kolumn.</source>
        <translation>таблиця може мати щонайбільше %1 стовпців.</translation>
    </message>
    <message>
        <source>tabela może mieć najwyżej %1 pomiarów.</source>
        <translation>таблиця може мати щонайбільше %1 вимірювань.</translation>
    </message>
    <message>
        <source>tabela może mieć najwyżej %1 komórek.</source>
        <translation>таблиця може мати щонайбільше %1 клітинок.</translation>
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
    <name>TaskFiles</name>
    <message>
        <source>Błąd JSON w znaku %1: %2.</source>
        <translation>Помилка JSON у символі %1: %2.</translation>
    </message>
    <message>
        <source>Pole „%1” jest nieprawidłowe albo go brak.</source>
        <translation>Поле «%1» неправильне або його немає.</translation>
    </message>
    <message>
        <source>Plik nie jest kluczem odpowiedzi zadania programu Lumvar.</source>
        <translation>Файл не є ключем відповідей завдання програми Lumvar.</translation>
    </message>
    <message>
        <source>Otwarcie pliku &apos;%1&apos; nie powiodło się.</source>
        <translation>Не вдалося відкрити файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Wystąpił błąd wejścia/wyjścia podczas zapisu pliku &apos;%1&apos;.</source>
        <translation>Під час запису файлу &apos;%1&apos; сталася помилка введення/виведення.</translation>
    </message>
    <message>
        <source>Plik nie jest plikiem odpowiedzi programu Lumvar.</source>
        <translation>Файл не є файлом відповіді програми Lumvar.</translation>
    </message>
    <message>
        <source>Plik odpowiedzi zapisała nowsza wersja programu Lumvar (wersja formatu %1).</source>
        <translation>Файл відповіді записала новіша версія програми Lumvar (версія формату %1).</translation>
    </message>
    <message>
        <source>Pole „%1” występuje dwa razy w jednym obiekcie: nie wiadomo, która wartość jest prawdziwa.</source>
        <translation>Поле «%1» трапляється двічі в одному об&apos;єкті: невідомо, яке значення справжнє.</translation>
    </message>
    <message>
        <source>Klucz odpowiedzi nie podaje wersji formatu (pole „version”).</source>
        <translation>Ключ відповідей не вказує версії формату (поле «version»).</translation>
    </message>
    <message>
        <source>Wersja formatu klucza odpowiedzi (pole „version”) jest nieprawidłowa.</source>
        <translation>Версія формату ключа відповідей (поле «version») неправильна.</translation>
    </message>
    <message>
        <source>Klucz odpowiedzi zapisała nowsza wersja programu Lumvar (wersja formatu %1).</source>
        <translation>Ключ відповідей записала новіша версія програми Lumvar (версія формату %1).</translation>
    </message>
    <message>
        <source>Identyfikator zadania (pole „task”) ma więcej niż %1 znaków: to nie jest identyfikator zadania programu Lumvar.</source>
        <translation>Ідентифікатор завдання (поле «task») має понад %1 символів: це не ідентифікатор завдання програми Lumvar.</translation>
    </message>
    <message>
        <source>Zadanie %1 ma w kluczu dwa warianty: nie wiadomo, którym oceniać.</source>
        <translation>Завдання %1 має в ключі два варіанти: невідомо, за яким оцінювати.</translation>
    </message>
    <message>
        <source>Plik odpowiedzi nie podaje wersji formatu (pole „version”).</source>
        <translation>Файл відповіді не вказує версії формату (поле «version»).</translation>
    </message>
    <message>
        <source>Wersja formatu pliku odpowiedzi (pole „version”) jest nieprawidłowa.</source>
        <translation>Версія формату файлу відповіді (поле «version») неправильна.</translation>
    </message>
    <message>
        <source>Plik jest większy niż %1 MB.</source>
        <translation>Файл більший за %1 МБ.</translation>
    </message>
    <message>
        <source>Wariant zadania może mieć najwyżej %1 niewiadomych.</source>
        <translation>Варіант завдання може мати щонайбільше %1 невідомих.</translation>
    </message>
    <message>
        <source>Klucz może mieć najwyżej %1 wariantów.</source>
        <translation>Ключ може мати щонайбільше %1 варіантів.</translation>
    </message>
    <message>
        <source>Plik może mieć najwyżej %1 odpowiedzi.</source>
        <translation>Файл може мати щонайбільше %1 відповідей.</translation>
    </message>
    <message>
        <source>Tabela pomiarów może mieć najwyżej %1 pomiarów.</source>
        <translation>Таблиця вимірювань може мати щонайбільше %1 вимірювань.</translation>
    </message>
    <message>
        <source>Tabela pomiarów może mieć najwyżej %1 kolumn.</source>
        <translation>Таблиця вимірювань може мати щонайбільше %1 стовпців.</translation>
    </message>
    <message>
        <source>Tabela pomiarów może mieć najwyżej %1 komórek.</source>
        <translation>Таблиця вимірювань може мати щонайбільше %1 клітинок.</translation>
    </message>
</context>
<context>
    <name>TaskRules</name>
    <message>
        <source>Ten obwód zawiera wartości ukryte w otwartym pliku zadania. Klucz odpowiedzi i nowe zadanie można zrobić tylko z obwodu, którego wartości widać.</source>
        <translation>Це коло містить значення, приховані у відкритому файлі завдання. Ключ відповідей і нове завдання можна зробити лише з кола, значення якого видно.</translation>
    </message>
</context>
<context>
    <name>lumvar-cli</name>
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
    <message>
        <source>Użycie: lumvar-cli upgrade PLIK.smt -o NOWY.smt

Odczytuje plik schematu w dowolnej wersji (1.0, 1.2, 1.4, 1.5) i zapisuje go w wersji
1.4 (zadanie: w wersji 1.5, z ukrytymi wartościami nadal ukrytymi), dokładnie tak jak
polecenie &quot;Zapisz&quot; programu. Tak jak ono, nie zapisuje położeń okien
elementów, których okna nie były otwarte (tu: żadnych). &quot;-o -&quot; lub &quot;-o /dev/stdout&quot;
pisze na standardowe wyjście.

Kod wyjścia: 0 zapisano, 2 złe opcje, 3 pliku nie można odczytać lub zapisać.
</source>
        <translation>Використання: lumvar-cli upgrade ФАЙЛ.smt -o НОВИЙ.smt

Читає файл схеми будь-якої версії (1.0, 1.2, 1.4, 1.5) і зберігає його у версії 1.4
(завдання: у версії 1.5, з прихованими значеннями, які лишаються прихованими), саме так,
як команда &quot;Зберегти&quot; програми. Як і вона, не зберігає положень вікон
елементів, вікна яких не були відкриті (тут: жодних). &quot;-o -&quot; або &quot;-o /dev/stdout&quot;
пише у стандартний вивід.

Код виходу: 0 збережено, 2 хибні параметри, 3 файл не вдається прочитати або записати.
</translation>
    </message>
    <message>
        <source>--tolerance wymaga liczby procent większej od 0 i nie większej niż 100: %1</source>
        <translation>--tolerance потребує відсотка, більшого за 0 і не більшого за 100: %1</translation>
    </message>
    <message>
        <source>brak pliku klucza odpowiedzi (--key PLIK)</source>
        <translation>немає файлу ключа відповідей (--key ФАЙЛ)</translation>
    </message>
    <message>
        <source>zadanie i klucz nie mogą być tym samym plikiem</source>
        <translation>завдання і ключ не можуть бути тим самим файлом</translation>
    </message>
    <message>
        <source>na planszy nie ma elementu %1</source>
        <translation>на дошці немає елемента %1</translation>
    </message>
    <message>
        <source>%1 nie ma wartości do ukrycia (ukryć można opornik, źródło i żarówkę)</source>
        <translation>%1 не має значень, які можна приховати (приховати можна резистор, джерело і лампу)</translation>
    </message>
    <message>
        <source>lumvar-cli task: zadanie nie ma ukrytych wartości (--hide NAZWA)</source>
        <translation>lumvar-cli task: завдання не має прихованих значень (--hide НАЗВА)</translation>
    </message>
    <message>
        <source>Zapisano zadanie %1 i klucz odpowiedzi %2 (zadanie %3, niewiadomych: %4).</source>
        <translation>Збережено завдання %1 і ключ відповідей %2 (завдання %3, невідомих: %4).</translation>
    </message>
    <message>
        <source>Odczyt pliku %1 nie powiódł się.</source>
        <translation>Не вдалося прочитати файл %1.</translation>
    </message>
    <message>
        <source>prawdziwa %1 %2</source>
        <translation>справжнє %1 %2</translation>
    </message>
    <message>
        <source>; błąd %1 %</source>
        <translation>; похибка %1 %</translation>
    </message>
    <message>
        <source>brak pliku klucza odpowiedzi</source>
        <translation>немає файлу ключа відповідей</translation>
    </message>
    <message>
        <source>brak plików odpowiedzi</source>
        <translation>немає файлів відповідей</translation>
    </message>
    <message>
        <source>lumvar-cli grade: nie można odczytać klucza %1:</source>
        <translation>lumvar-cli grade: не вдається прочитати ключ %1:</translation>
    </message>
    <message>
        <source>uwagi: %1</source>
        <translation>зауваження: %1</translation>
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
        <translation>Використання: lumvar-cli [--help] [--version]
       lumvar-cli КОМАНДА ФАЙЛ.smt [параметри]
       lumvar-cli plot ТАБЛИЦЯ.uis --x СТОВПЕЦЬ --y СТОВПЕЦЬ [параметри]
       lumvar-cli report ФАЙЛ.smt ТАБЛИЦЯ.uis... -o ВИХІД [параметри]
       lumvar-cli task КОЛО.smt -o ЗАВДАННЯ.smt --key КЛЮЧ.json [параметри]
       lumvar-cli grade КЛЮЧ.json ВІДПОВІДЬ.odp.json... [--json]

Lumvar: симулятор кіл постійного струму для школи, що працює без вікна.

Команди:
  check      перевіряє, чи можна обчислити коло
  solve      обчислює коло і виводить покази вимірювальних приладів
  render     малює дошку у файл PNG
  upgrade    зберігає файл схеми у версії 1.4 (завдання: 1.5)
  plot       малює графік за таблицею вимірів (.uis) і підбирає пряму
  report     зберігає звіт (PDF): дошка, таблиця, графік, результати
  task       робить з кола завдання з прихованими значеннями і ключ відповідей
  grade      оцінює відповіді учнів за ключем

Параметри:
  --help       показує цей опис (з командою: опис команди)
  --version    показує версію програми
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
        <translation>Використання: lumvar-cli report ФАЙЛ.smt ТАБЛИЦЯ.uis [ТАБЛИЦЯ.uis ...] -o ВИХІД
                          [--x СТОВПЕЦЬ --y СТОВПЕЦЬ] [--fit line|power]
                          [--name ІМ’Я] [--class КЛАС] [--title ТЕМА] [--date ДАТА]

Зберігає звіт про лабораторну роботу як PDF (A4), як кнопка &quot;Sprawozdanie&quot; програми:
заголовок, дошку кола, таблицю вимірів, графік із підібраною прямою і результати
підбору. Текст у файлі PDF можна шукати й копіювати.

З однією таблицею ВИХІД — це файл .pdf. З кількома таблицями (увесь клас) ВИХІД — це
тека (створюється, якщо її немає): кожна таблиця дає в ній власний звіт із назвою
таблиці та розширенням .pdf (jan.uis -&gt; ВИХІД/jan.pdf).

Параметри:
  -o ВИХІД        файл .pdf або тека (обов’язково)
  --x СТОВПЕЦЬ    стовпець осі X, як у команді plot; без --x і --y графік
  --y СТОВПЕЦЬ    показує перший прилад на осі X і наступний на осі Y
  --fit line      пряма y = a·x + b (типово); --fit power: y = c·x^n
  --name ІМ’Я     ім’я та прізвище учня
  --class КЛАС    клас
  --title ТЕМА    тема (типово назва завдання, збереженого в колі)
  --date ДАТА     дата (типово сьогоднішня)

Код виходу: 0 збережено, 1 у якійсь таблиці не вдається підібрати пряму (звіт усе
одно створюється), 2 неправильні параметри або невідомий стовпець, 3 файл не вдається
прочитати або записати. З кількома таблицями помилка однієї не зупиняє інших.
</translation>
    </message>
    <message>
        <source>podaj obie kolumny wykresu (--x i --y) albo żadnej</source>
        <translation>вкажіть обидва стовпці графіка (--x і --y) або жодного</translation>
    </message>
    <message>
        <source>plik sprawozdania musi mieć rozszerzenie .pdf: %1</source>
        <translation>файл звіту повинен мати розширення .pdf: %1</translation>
    </message>
    <message>
        <source>dwie tabele dałyby sprawozdanie o tej samej nazwie: %1</source>
        <translation>дві таблиці дали б звіти з однаковою назвою: %1</translation>
    </message>
    <message>
        <source>lumvar-cli report: nie można utworzyć folderu %1</source>
        <translation>lumvar-cli report: не вдається створити теку %1</translation>
    </message>
    <message>
        <source>lumvar-cli report: nie można odczytać tabeli %1:</source>
        <translation>lumvar-cli report: не вдається прочитати таблицю %1:</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć sprawozdania.</source>
        <translation>Не вдалося створити звіт.</translation>
    </message>
    <message>
        <source>lumvar-cli report: nie można zapisać sprawozdania: %1 (%2)</source>
        <translation>lumvar-cli report: не вдається записати звіт: %1 (%2)</translation>
    </message>
    <message>
        <source>%1, wiersz %2, kolumna %3: zakres %4 %5, wyświetlacz &quot;%6&quot;</source>
        <translation>%1, рядок %2, стовпець %3: межа вимірювання %4 %5, дисплей &quot;%6&quot;</translation>
    </message>
    <message>
        <source>obwód ukrywa wartości zadania, więc nie ma dla niego wyników dokładnych (--exact); mierniki pokazują to, co pokazałyby uczniowi</source>
        <translation>коло приховує значення завдання, тож для нього немає точних результатів (--exact); прилади показують те, що показали б учневі</translation>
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
        <translation>Використання: lumvar-cli grade КЛЮЧ.json ВІДПОВІДЬ.odp.json... [--json]

Оцінює відповіді учнів (файли, збережені кнопкою &quot;Zapisz odpowiedź&quot;) за ключем, кожну за
варіантом завдання, до якого вона належить. Для кожного файлу відповіді виводить один
рядок (поля розділені табуляцією): файл, ім&apos;я, клас, кожну відповідь із невизначеністю,
справжнє значення, відносну похибку, оцінку невизначеності й оцінку, а в кінці
зауваження. Табуляцію, кінець рядка та інші керівні символи в полях записано як \t, \n,
\xNN, а зворотну скісну риску як \\.

Відповідь правильна, коли відрізняється від справжнього значення не більше ніж на допуск
завдання. Вказана невизначеність цієї межі не розширює, її оцінюють окремо: узгоджується
з похибкою (похибка не більша за дві невизначеності), замала, завелика (понад три
допуски) або неправильна (від&apos;ємна, нуль або її немає). Відповідь без жодного вимірювання
в таблиці отримує оцінку &quot;без вимірювань&quot;. Одиниці перераховуються за префіксом (mΩ, kΩ,
mV, mW ...); &quot;KΩ&quot;, &quot;kohm&quot; і &quot;Ohm&quot; теж, із зауваженням.

Зауваження: немає вимірювань у таблиці; менше ніж 3 вимірювання в таблиці; відповідь без
вимірювань у таблиці, які б її дали (опір: стовпці вольтметра й амперметра; ЕРС,
внутрішній опір і дані лампи: також щонайменше два різні струми); та сама таблиця
вимірювань, що й в іншому файлі (названому); одиниці переплутано в 1000 разів; одиницю
записано незвично; відповідь до іншого завдання (у ключі немає її варіанта: кожна відповідь
неправильна); немає відповіді на невідому; невідома одиниця; файл не вдається прочитати.

Параметри:
  --json      один об&apos;єкт JSON: tasks, title, tolerance_percent, pupils

Код виходу: 0 оцінено кожен файл відповіді (також коли відповіді неправильні), 2 хибні
параметри, 3 ключ не вдається прочитати, 4 якийсь файл відповіді не вдається прочитати
(решту оцінено, а його рядок каже, що не так).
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
        <translation>Використання: lumvar-cli task КОЛО.smt -o ЗАВДАННЯ.smt --key КЛЮЧ.json [--hide НАЗВА]...
                        [--lock НАЗВА]... [--lock-all] [--text ТЕКСТ] [--title НАЗВА]
                        [--tolerance ВІДСОТОК] [--variants N [--spread ВІДСОТОК]
                        [--no-e24]]

Робить із кола завдання для учнів: приховані значення в програмі видно як &quot;?&quot;,
заблоковані елементи не можна пересунути, видалити чи змінити. Поруч із завданням записує
ключ відповідей (JSON) зі справжніми значеннями прихованих елементів; завдання отримує
новий випадковий номер, що пов&apos;язує його з ключем і з відповідями учнів.
З --variants N записує N завдань (ЗАВДАННЯ-01.smt, ЗАВДАННЯ-02.smt, ...), кожне з іншими
прихованими значеннями і власним номером, та один ключ з усіма варіантами: кожен учень
отримує інший варіант, тож результати сусіда йому не знадобляться.

Ключ можна зробити лише з кола, значення якого видно: з файлу завдання, у якому значення
вже приховані, не можна зробити ні ключа, ні нового завдання.

НАЗВА — це назва елемента така, як її бачить учень (&quot;Opornik-1&quot;, &quot;Źródło-1&quot;), будь-якою
мовою програми.

Параметри:
  -o ЗАВДАННЯ.smt     файл завдання (обов&apos;язковий)
  --key КЛЮЧ.json     файл ключа відповідей (обов&apos;язковий)
  --hide НАЗВА        приховує значення елемента: опір резистора, ЕРС і внутрішній опір
                      джерела, номінальні потужність і напругу лампи (не блокує його)
  --hide НАЗВА:ВЕЛИЧИНА  приховує лише одне значення: resistance, emf,
                      internal_resistance, rated_power або rated_voltage
  --lock НАЗВА        блокує елемент
  --lock-all          блокує всі елементи і проводи
  --text ТЕКСТ        текст завдання (щонайбільше 5000 символів)
  --title НАЗВА       назва завдання (щонайбільше 200 символів)
  --tolerance ВІДСОТОК допустима похибка відповіді у відсотках (типово 5)
  --variants N        N варіантів завдання (від 1 до 100)
  --spread ВІДСОТОК   на скільки приховані значення варіантів можуть відрізнятися від
                      значень кола, у відсотках (типово 30, щонайбільше 90)
  --no-e24            опори резисторів без округлення до ряду E24

Приховування — це не шифрування: воно захищає від підглядання значень, а не від того,
хто знає формат файлу.

Код виходу: 0 записано, 2 неправильні параметри, невідома назва елемента або коло з уже
прихованими значеннями, 3 файл не можна прочитати чи записати (тоді жодного файлу не
записано).
</translation>
    </message>
    <message>
        <source>treść zadania może mieć najwyżej %1 znaków</source>
        <translation>текст завдання може мати щонайбільше %1 символів</translation>
    </message>
    <message>
        <source>tytuł zadania może mieć najwyżej %1 znaków</source>
        <translation>назва завдання може мати щонайбільше %1 символів</translation>
    </message>
    <message>
        <source>--variants wymaga liczby od 1 do %1: %2</source>
        <translation>--variants потребує числа від 1 до %1: %2</translation>
    </message>
    <message>
        <source>--spread wymaga liczby procent większej od 0 i nie większej niż %1: %2</source>
        <translation>--spread потребує відсотка більшого за 0 і не більшого за %1: %2</translation>
    </message>
    <message>
        <source>zadanie i klucz zapisuje się do plików, nie na standardowe wyjście</source>
        <translation>завдання і ключ записуються у файли, а не у стандартний вивід</translation>
    </message>
    <message>
        <source>--spread i --no-e24 działają tylko z --variants</source>
        <translation>--spread і --no-e24 діють лише з --variants</translation>
    </message>
    <message>
        <source>nieznana wielkość %1 (resistance, emf, internal_resistance, rated_power, rated_voltage)</source>
        <translation>невідома величина %1 (resistance, emf, internal_resistance, rated_power, rated_voltage)</translation>
    </message>
    <message>
        <source>%1 nie ma wielkości %2</source>
        <translation>%1 не має величини %2</translation>
    </message>
    <message>
        <source>zadanie i klucz nie mogą zastąpić pliku obwodu %1</source>
        <translation>завдання і ключ не можуть замінити файл кола %1</translation>
    </message>
    <message>
        <source>lumvar-cli task: nie zapisano żadnego pliku.</source>
        <translation>lumvar-cli task: жодного файлу не записано.</translation>
    </message>
    <message>
        <source>Zapisano %1 wariantów zadania (%2 … %3) i klucz odpowiedzi %4 (niewiadomych w każdym: %5).</source>
        <translation>Збережено варіантів завдання: %1 (%2 … %3) і ключ відповідей %4 (невідомих у кожному: %5).</translation>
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
    <message>
        <source>ukrycie wartości</source>
        <translation>приховування значення</translation>
    </message>
    <message>
        <source>odkrycie wartości</source>
        <translation>показ значення</translation>
    </message>
    <message>
        <source>zablokowanie elementu</source>
        <translation>блокування елемента</translation>
    </message>
    <message>
        <source>odblokowanie elementu</source>
        <translation>розблокування елемента</translation>
    </message>
    <message>
        <source>zmiana treści zadania</source>
        <translation>зміна тексту завдання</translation>
    </message>
    <message>
        <source>otwarcie tabeli</source>
        <translation>відкриття таблиці</translation>
    </message>
    <message>
        <source>Tabela ma już %1 wierszy, najwięcej, ile zmieści plik tabeli. Zapisz ją i wyczyść, aby mierzyć dalej.</source>
        <translation>Таблиця вже має %1 рядків, найбільше, скільки вміщує файл таблиці. Збережіть її та очистіть, щоб вимірювати далі.</translation>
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
    <message>
        <source>Odpowiedzi do zadania (*%1)|*%1|Wszystkie pliki (*.*)|*.*</source>
        <translation>Відповіді до завдання (*%1)|*%1|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>obwód</source>
        <translation>коло</translation>
    </message>
    <message>
        <source>tabela pomiarów (zapisanych wierszy: %1)</source>
        <translation>таблиця вимірювань (записаних рядків: %1)</translation>
    </message>
    <message>
        <source>odpowiedź do zadania</source>
        <translation>відповідь до завдання</translation>
    </message>
    <message>
        <source>Niezapisane: %1.</source>
        <translation>Не збережено: %1.</translation>
    </message>
    <message>
        <source>Nie zapisano żadnego pliku zadania.</source>
        <translation>Жодного файлу завдання не збережено.</translation>
    </message>
    <message>
        <source>Pliki tabeli pomiarów (*.uis)|*.uis</source>
        <translation>Файли таблиці вимірювань (*.uis)|*.uis</translation>
    </message>
    <message>
        <source>Nie można otworzyć tabeli pomiarów &quot;%1&quot;.
%2</source>
        <translation>Не вдається відкрити таблицю вимірювань &quot;%1&quot;.
%2</translation>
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
        <source>Tryb &amp;nauczyciela</source>
        <translation>Режим &amp;вчителя</translation>
    </message>
    <message>
        <source>&amp;Zadanie…</source>
        <translation>&amp;Завдання…</translation>
    </message>
    <message>
        <source>Zapisz jako &amp;zadanie…</source>
        <translation>Зберегти як за&amp;вдання…</translation>
    </message>
    <message>
        <source>Ukryj &amp;wartość</source>
        <translation>Приховати &amp;значення</translation>
    </message>
    <message>
        <source>&amp;Zablokuj</source>
        <translation>&amp;Заблокувати</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>&amp;Tytuł:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>T&amp;reść:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Скасувати</translation>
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
        <source>Tablica pomiarów</source>
        <translation>Таблиця вимірювань</translation>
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
        <source>Zapisz jako zadanie</source>
        <translation>Зберегти як завдання</translation>
    </message>
    <message>
        <source>Opory oporników z szeregu &amp;E24</source>
        <translation>Опори резисторів із ряду &amp;E24</translation>
    </message>
    <message>
        <source>Każdy wariant ma inne ukryte wartości i własny plik (NAZWA-01.smt, NAZWA-02.smt, …); jeden klucz odpowiedzi obejmuje wszystkie.</source>
        <translation>Кожен варіант має інші приховані значення і власний файл (НАЗВА-01.smt, НАЗВА-02.smt, …); один ключ відповідей містить усі.</translation>
    </message>
    <message>
        <source>&amp;Liczba wariantów:</source>
        <translation>&amp;Кількість варіантів:</translation>
    </message>
    <message>
        <source>&amp;Rozrzut wartości:</source>
        <translation>&amp;Розкид значень:</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <source>Treść zadania może mieć najwyżej %1 znaków; ma %2.</source>
        <translation>Текст завдання може мати щонайбільше %1 символів; цей має %2.</translation>
    </message>
    <message>
        <source>Niezapisana praca</source>
        <translation>Незбережена робота</translation>
    </message>
    <message>
        <source>Obwodu z kopii nie da się odczytać.</source>
        <translation>Коло з копії неможливо прочитати.</translation>
    </message>
    <message>
        <source>Kopii niezapisanej pracy z poprzedniego uruchomienia nie da się odczytać: %1
Odłożono ją do folderu: %2</source>
        <translation>Копію незбереженої роботи з попереднього запуску неможливо прочитати: %1
Її відкладено до теки: %2</translation>
    </message>
    <message>
        <source>obwód bez nazwy</source>
        <translation>коло без назви</translation>
    </message>
    <message>
        <source>obwód „%1”</source>
        <translation>коло «%1»</translation>
    </message>
    <message>
        <source>tabela pomiarów (zapisanych wierszy: %1)</source>
        <translation>таблиця вимірювань (записаних рядків: %1)</translation>
    </message>
    <message>
        <source>odpowiedź do zadania</source>
        <translation>відповідь до завдання</translation>
    </message>
    <message>
        <source>Program nie został poprawnie zamknięty. Zostało po nim: %1.

Przywrócić tę pracę?</source>
        <translation>Програму не було закрито належним чином. Після неї залишилося: %1.

Відновити цю роботу?</translation>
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
        <source>&amp;Wstaw do odpowiedzi</source>
        <translation>&amp;Вставити у відповідь</translation>
    </message>
    <message>
        <source>Sprawozdanie…</source>
        <translation>Звіт…</translation>
    </message>
    <message>
        <source>Sprawozdanie z planszą, tabelą, wykresem i wynikami: do druku albo jako PDF</source>
        <translation>Звіт із дошкою, таблицею, графіком і результатами: для друку або як PDF</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Графік</translation>
    </message>
</context>
<context>
    <name>lumvar::ReportDialog</name>
    <message>
        <source>Sprawozdanie</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>&amp;Imię i nazwisko:</source>
        <translation>&amp;Ім’я та прізвище:</translation>
    </message>
    <message>
        <source>&amp;Klasa:</source>
        <translation>&amp;Клас:</translation>
    </message>
    <message>
        <source>&amp;Data:</source>
        <translation>&amp;Дата:</translation>
    </message>
    <message>
        <source>&amp;Temat:</source>
        <translation>&amp;Тема:</translation>
    </message>
    <message>
        <source>&amp;Wnioski (niewymagane):</source>
        <translation>&amp;Висновки (необов’язково):</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Друкувати</translation>
    </message>
    <message>
        <source>Zapisz PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*</source>
        <translation>Документ PDF (*.pdf)|*.pdf|Усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nie udało się wydrukować sprawozdania.</source>
        <translation>Не вдалося надрукувати звіт.</translation>
    </message>
    <message>
        <source>Drukuj sprawozdanie</source>
        <translation>Друк звіту</translation>
    </message>
</context>
<context>
    <name>lumvar::ResultsWindow</name>
    <message>
        <source>Okno z wynikami</source>
        <translation>Вікно з результатами</translation>
    </message>
</context>
<context>
    <name>lumvar::TaskPanel</name>
    <message>
        <source>opór</source>
        <translation>опір</translation>
    </message>
    <message>
        <source>SEM</source>
        <translation>ЕРС</translation>
    </message>
    <message>
        <source>opór wewnętrzny</source>
        <translation>внутрішній опір</translation>
    </message>
    <message>
        <source>moc znamionowa</source>
        <translation>номінальна потужність</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>номінальна напруга</translation>
    </message>
    <message>
        <source>&amp;Imię i nazwisko:</source>
        <translation>&amp;Ім’я та прізвище:</translation>
    </message>
    <message>
        <source>&amp;Klasa:</source>
        <translation>&amp;Клас:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, niepewność</source>
        <translation>%1, похибка</translation>
    </message>
    <message>
        <source>%1, jednostka</source>
        <translation>%1, одиниця</translation>
    </message>
    <message>
        <source>Wpisz swoje imię i nazwisko.</source>
        <translation>Введіть своє ім’я та прізвище.</translation>
    </message>
    <message>
        <source>Z&amp;apisz odpowiedź</source>
        <translation>Зберегти &amp;відповідь</translation>
    </message>
</context>
</TS>
