// Reading a table file back: what the program writes reads as the table it wrote (also once
// a text editor saved it as UTF-8 with LF), and every malformed file is refused with its reason.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files/schematic_text.h"
#include "files/table_file.h"
#include "files/table_reader.h"
#include "model/readings.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// A column's cells as the grid shows them.
QStringList texts(const TableColumn& column) {
    QStringList out;
    for (const ShownNumber& n : column.values)
        out << formatShown(n);
    return out;
}

void expectSameTable(const ColumnTable& read, const ColumnTable& expected) {
    ASSERT_EQ(read.rows, expected.rows);
    ASSERT_EQ(read.columns.size(), expected.columns.size());
    for (size_t c = 0; c < expected.columns.size(); ++c) {
        EXPECT_EQ(read.columns[c].title, expected.columns[c].title) << c;
        EXPECT_EQ(read.columns[c].unit, expected.columns[c].unit) << c;
        EXPECT_EQ(read.columns[c].kind, expected.columns[c].kind) << c;
        EXPECT_EQ(read.columns[c].values, expected.columns[c].values) << c;
        EXPECT_EQ(texts(read.columns[c]), texts(expected.columns[c])) << c;
    }
}

TEST(TableReaderTest, ReadsWhatTheProgramWrites) {
    const NoiseModel exact = NoiseModel::exact();
    Circuit circuit;
    Element* source = circuit.place(Piece::Source, {0, 0}, exact);
    Element* ammeter = circuit.place(Piece::Ammeter, {0, 1}, exact);
    Element* voltmeter = circuit.place(Piece::Voltmeter, {0, 2}, exact);
    Element* bulb = circuit.place(Piece::Bulb, {0, 3}, exact);
    for (Element* e : {source, ammeter, voltmeter, bulb})
        e->setRecordFlag(true);
    ammeter->setFullScale(0.0002);  // "[µA]": a micro sign in the code page
    MeasurementTable table;
    Readings readings;
    for (int k = 1; k <= 11; ++k) {
        readings.setSource(source->id(), 12, 0.0001 * k);
        readings.setMeter(*ammeter, 0.00002 * k);  // over range from the tenth row
        readings.setMeter(*voltmeter, -0.5 * k);
        table.recordRow(circuit, readings);
    }
    const QByteArray file = tableFileContents(table);
    const auto read = readTable(file);
    ASSERT_TRUE(read) << read.error().toStdString();
    expectSameTable(*read, columnTable(table));
    EXPECT_EQ(read->columns[3].header(), QStringLiteral("Amperomierz-1 [µA]"));
    EXPECT_FALSE(read->columns[3].values.back().isNumber());
    EXPECT_EQ(read->columns[5].header(), QStringLiteral("Żarówka-1 [V]"));

    // The same table saved again by an editor: UTF-8 with a byte-order mark, LF line ends.
    QByteArray edited = QByteArray("\xEF\xBB\xBF") + fromCp1250(file)->toUtf8();
    edited.replace("\r\n", "\n");
    const auto again = readTable(edited);
    ASSERT_TRUE(again) << again.error().toStdString();
    expectSameTable(*again, *read);

    // The files of the table file's own tests: twelve rows, and one row without filler.
    const auto twelve = readTableFile(test::dataPath(QStringLiteral("table_twelve_rows.uis")));
    ASSERT_TRUE(twelve) << twelve.error().toStdString();
    EXPECT_EQ(twelve->rows, 12);
    EXPECT_EQ(texts(twelve->columns[2]).value(8), QStringLiteral("190,0"));
    const auto one = readTableFile(test::dataPath(QStringLiteral("table_one_row.uis")));
    ASSERT_TRUE(one) << one.error().toStdString();
    EXPECT_EQ(one->rows, 1);
    EXPECT_EQ(one->columns.size(), 5u);
}

TEST(TableReaderTest, RowsMayLoseTheirEmptyEndAndTheFileItsFiller) {
    const auto read = readTable(
        "Program LUMVAR w. 1.0\nTabela wyników\nLp. \tAmperomierz-1 [mA]\tWoltomierz-1 [V]\n"
        "1\t100,0\n2\t200,0\t2,5");
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(read->rows, 2);
    EXPECT_EQ(texts(read->columns[1]), QStringList({QString(), QStringLiteral("2,5")}));
}

// An old Mac editor ends lines with CR alone; the first line was called wrong.
TEST(TableReaderTest, LinesEndedByCrAloneRead) {
    const QByteArray lf =
        "Program LUMVAR w. 1.0\nTabela wyników\nLp. \tAmperomierz-1 [mA]\tWoltomierz-1 [V]\n"
        "1\t100,0\t1,5\n2\t200,0\t2,5\n\n\n";
    const auto expected = readTable(lf);
    ASSERT_TRUE(expected) << expected.error().toStdString();
    QByteArray cr = lf;
    cr.replace('\n', '\r');
    const auto read = readTable(cr);
    ASSERT_TRUE(read) << read.error().toStdString();
    expectSameTable(*read, *expected);
    EXPECT_EQ(read->rows, 2);
}

// `count` numbered rows of `columns` readings each.
QByteArray rows(int count, int columns) {
    QByteArray out;
    for (int r = 1; r <= count; ++r)
        out += QByteArray::number(r) + QByteArray("\t-1234,5678").repeated(columns) + "\r\n";
    return out;
}

TEST(TableReaderTest, TablesAtTheCapsAreRead) {
    const QByteArray head = "Program LUMVAR w. 1.0\r\nTabela wynik\xf3w\r\n";
    const struct {
        int rows, columns;
    } cases[] = {{MaxTableRows, MaxTableCells / MaxTableRows},
                 {MaxTableCells / MaxTableColumns, MaxTableColumns}};
    for (const auto& c : cases) {
        const auto read =
            readTable(head + "Lp. " + QByteArray("\tWoltomierz-1 [V]").repeated(c.columns) +
                      "\r\n" + rows(c.rows, c.columns));
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(read->rows, c.rows);
        EXPECT_EQ(read->columns.size(), static_cast<size_t>(c.columns));
    }
}

TEST(TableReaderTest, BadFilesAreRefusedWithTheirReason) {
    const QByteArray head = "Program LUMVAR w. 1.0\r\nTabela wynik\xf3w\r\n";
    const QByteArray titles = "Lp. \tAmperomierz-1 [mA]\tWoltomierz-1 [V]\r\n";
    const struct {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"", "pierwsza linia powinna brzmieć „Program LUMVAR w. 1.0”."},
        {"GIF89a\x01\x02", "pierwsza linia powinna brzmieć"},
        {"Program LUMVAR w. 1.0\r\nTabela\r\n", "druga linia powinna brzmieć „Tabela wyników”."},
        {head, "Linia 3 pliku: brak tytułów kolumn"},
        {head + "Nr\tA [mA]\r\n", "Linia 3 pliku: brak tytułów kolumn"},
        {head + "Lp. \t\tWoltomierz-1 [V]\r\n", "Linia 3 pliku: kolumna 1 nie ma tytułu."},
        {head + titles + "1\t1,0\t2,0\t3,0\r\n",
         "Linia 4 pliku: ma 4 pól, a tytułów kolumn jest 3."},
        {head + titles + "jeden\t1,0\t2,0\r\n", "Linia 4 pliku: „jeden” nie jest numerem pomiaru."},
        {head + titles + "0\t1,0\t2,0\r\n", "Linia 4 pliku: „0” nie jest numerem pomiaru."},
        {head + titles + "1\t1,0\t2,0\r\n2\t12 V\t3\r\n",
         "Linia 5 pliku: w kolumnie „Amperomierz-1 [mA]” „12 V” nie jest liczbą."},
        {head + titles + "1\tinf\t2,0\r\n",
         "w kolumnie „Amperomierz-1 [mA]” „inf” nie jest liczbą."},
        // Values no measurement gives: a fit's sums and the axes would overflow.
        {head + titles + "1\t1E+300\t2,0\r\n",
         "Linia 4 pliku: w kolumnie „Amperomierz-1 [mA]” „1E+300” nie może być wynikiem pomiaru "
         "(dozwolone są 0 oraz wartości od 1E-30 do 1E+30)."},
        {head + titles + "1\t1,0\t-1,7E308\r\n", "„-1,7E308” nie może być wynikiem pomiaru"},
        {head + titles + "1\t1,0\t1E-200\r\n", "„1E-200” nie może być wynikiem pomiaru"},
        {head + titles + "1\t1,0\t2,0\r\n\r\n2\t1,5\t2,5\r\n",
         "Linia 6 pliku: pomiary po pustej linii"},
        {head + titles + QByteArray("1\t1,0\0\t2,0\r\n", 12), "zawiera bajty zerowe"},
        // 0x81 is no character of Windows-1250, and no UTF-8 either.
        {head + titles + "1\t1,0\x81\t2,0\r\n", "ani jako tekstu Windows-1250, ani UTF-8"},
        {head + titles + "1\t" + QByteArray(70000, '1') + "\r\n",
         "Linia 4 pliku: jest dłuższa niż 64 KB."},
        {QByteArray(MaxTableFileSize + 1, '\n'), "Plik jest za duży jak na tabelę pomiarów"},
        // A long title line over short rows: each row would be filled up to every column, a
        // few bytes a row making 2000 cells.
        {head + "Lp. " + QByteArray("\tA").repeated(2000) + "\r\n" +
             QByteArray("1\r\n").repeated(40),
         "tabela miałaby za dużo pustych komórek: wiersze są dużo krótsze niż 2000 kolumn."},
        // Beyond the caps, where a plot or a report took seconds.
        {head + "Lp. " + QByteArray("\tA").repeated(MaxTableColumns + 1) + "\r\n",
         "Linia 3 pliku: tabela może mieć najwyżej 2000 kolumn."},
        {head + titles + rows(MaxTableRows + 1, 2),
         "Linia 10004 pliku: tabela może mieć najwyżej 10000 pomiarów."},
        {head + "Lp. " + QByteArray("\tA").repeated(1000) + "\r\n" + rows(101, 1000),
         "Linia 104 pliku: tabela może mieć najwyżej 100000 komórek."},
    };
    for (const auto& c : cases) {
        const auto read = readTable(c.bytes);
        ASSERT_FALSE(read) << c.says;
        EXPECT_TRUE(read.error().contains(QString::fromUtf8(c.says))) << read.error().toStdString();
    }
}

TEST(TableReaderTest, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {dir.filePath(QStringLiteral("brak.uis")), "plik nie istnieje."},
        {dir.path(), "to jest folder."},
        {QStringLiteral("/dev/zero"), "to nie jest zwykły plik."},
    };
    for (const auto& c : cases) {
        const auto read = readTableFile(c.path);
        ASSERT_FALSE(read) << c.says;
        EXPECT_TRUE(read.error().startsWith(QStringLiteral("Nie można otworzyć pliku")));
        EXPECT_TRUE(read.error().endsWith(QString::fromUtf8(c.says))) << read.error().toStdString();
    }
}

}  // namespace
}  // namespace lumvar
