// The table for a spreadsheet: tab-separated text of a selection or the whole table, and the
// CSV file's bytes, for a table recorded as the program records it.
#include <gtest/gtest.h>

#include "files/table_export.h"
#include "model/readings.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// A source, an ammeter on "200 mA" and a voltmeter on "20 V", recorded twice; the second
// time the ammeter is over range.
class TableExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const NoiseModel exact = NoiseModel::exact();
        Element* source = circuit.place(Piece::Source, {0, 0}, exact);
        Element* ammeter = circuit.place(Piece::Ammeter, {0, 1}, exact);
        Element* voltmeter = circuit.place(Piece::Voltmeter, {0, 2}, exact);
        for (Element* e : {source, ammeter, voltmeter})
            e->setRecordFlag(true);
        ammeter->setFullScale(0.2);
        readings.setSource(source->id(), 12, 0.15);
        readings.setMeter(*ammeter, 0.15);
        readings.setMeter(*voltmeter, 11.5);
        table.recordRow(circuit, readings);
        readings.setSource(source->id(), 12, 0.25);
        readings.setMeter(*ammeter, 0.25);
        readings.setMeter(*voltmeter, -0.5);
        table.recordRow(circuit, readings);
    }

    Circuit circuit;
    MeasurementTable table;
    Readings readings;
};

TEST_F(TableExportTest, WholeTableAsTabSeparatedText) {
    EXPECT_EQ(tableText(table), QStringLiteral("Lp.\tŹródło-1 [mOhm]\tŹródło-1 [V]\tŹródło-1 [A]\t"
                                               "Amperomierz-1 [mA]\tWoltomierz-1 [V]\n"
                                               "1\t10,0\t12,0\t0,150\t150,0\t11,50\n"
                                               "2\t10,0\t12,0\t0,250\t\t-0,50\n"));
}

TEST_F(TableExportTest, SelectionsKeepTheGridsOrderAndOnlyRecordedCells) {
    const struct {
        std::vector<int> columns, rows;
        const char* text;
    } cases[] = {
        {{5, 4}, {1}, "Amperomierz-1 [mA]\tWoltomierz-1 [V]\n\t-0,50\n"},
        {{0, 2, 2}, {1, 0, 0}, "Lp.\tŹródło-1 [V]\n1\t12,0\n2\t12,0\n"},
        // Columns without a title and the grid's empty row below the records are no part of it.
        {{5, 6, 19, -1}, {0, 2, 7}, "Woltomierz-1 [V]\n11,50\n"},
        {{3}, {}, "Źródło-1 [A]\n"},
        {{6, 7}, {0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableText(table, c.columns, c.rows), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(TableExportTest, CsvForPolishSpreadsheets) {
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Lp.;\xC5\xB9r\xC3\xB3"
        "d\xC5\x82o-1 [mOhm];\xC5\xB9r\xC3\xB3"
        "d\xC5\x82o-1 [V];"
        "\xC5\xB9r\xC3\xB3"
        "d\xC5\x82o-1 [A];Amperomierz-1 [mA];Woltomierz-1 [V]\r\n"
        "1;10,0;12,0;0,150;150,0;11,50\r\n"
        "2;10,0;12,0;0,250;;-0,50\r\n";
    EXPECT_EQ(tableCsv(table), expected);

    // Cleared, the table gives its titles alone.
    table.clear(circuit);
    EXPECT_EQ(
        tableCsv(table),
        QByteArray("\xEF\xBB\xBFLp.;") +
            QStringLiteral("Źródło-1;Źródło-1;Źródło-1;Amperomierz-1;Woltomierz-1\r\n").toUtf8());
}

}  // namespace
}  // namespace lumvar
