// The measurement table's file: title block, titles with units, the recorded rows and the
// filler lines, in Windows-1250 with CR LF, against files written by the program before.
#include <gtest/gtest.h>

#include "files/schematic_text.h"
#include "files/table_file.h"
#include "model/readings.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

const NoiseModel Exact = NoiseModel::exact();

class TableFileTest : public ::testing::Test {
  protected:
    Element* place(Piece piece, int row, int column) {
        Element* e = circuit.place(piece, {row, column}, Exact);
        e->setRecordFlag(true);
        return e;
    }
    // A source, an ammeter on "200 mA" and a voltmeter on "20 V", with their values.
    void placeSourceAmmeterVoltmeter() {
        Element* source = place(Piece::Source, 0, 0);
        Element* ammeter = place(Piece::Ammeter, 0, 1);
        ammeter->setFullScale(0.2);
        Element* voltmeter = place(Piece::Voltmeter, 0, 2);
        readings.setSource(source->id(), 12, 0.15);
        readings.setMeter(*ammeter, 0.15);
        readings.setMeter(*voltmeter, 11.5);
    }
    static QByteArray fixture(const QString& name) { return test::readAll(test::dataPath(name)); }

    Circuit circuit;
    MeasurementTable table;
    Readings readings;
};

TEST_F(TableFileTest, OneRowGivesThirteenLines) {
    placeSourceAmmeterVoltmeter();
    table.recordRow(circuit, readings);
    const QByteArray bytes = tableFileContents(table);
    EXPECT_EQ(bytes, fixture(QStringLiteral("table_one_row.uis")));
    EXPECT_EQ(bytes.count("\r\n"), 13);
}

TEST_F(TableFileTest, TwelveRowsGiveSixteenLinesWithoutFiller) {
    place(Piece::Bulb, 0, 0);
    Element* meter = place(Piece::Ammeter, 1, 0);
    meter->setFullScale(0.0002);  // "200 µA"
    for (int k = 1; k <= 12; ++k) {
        readings.setMeter(*meter, 0.0001 + 0.00001 * k);  // 200 µA and above: over range
        table.recordRow(circuit, readings);
    }
    const QByteArray bytes = tableFileContents(table);
    EXPECT_EQ(bytes, fixture(QStringLiteral("table_twelve_rows.uis")));
    EXPECT_EQ(bytes.count("\r\n"), 16);
}

TEST_F(TableFileTest, TableEmptiedByTheEditorStillHasHeaderAndFiller) {
    placeSourceAmmeterVoltmeter();
    table.recordRow(circuit, readings);
    // The editor removes a recorded meter: the columns are rebuilt without it, the rows go.
    circuit.take({0, 2});
    table.rebuildColumns(circuit);
    ASSERT_TRUE(table.locked());
    // Titles without units, nine filler lines and the final empty line, in Windows-1250.
    const QByteArray source(
        "\x8fr\xf3"
        "d\xb3o-1 ");
    const QByteArray expected = QByteArray(
                                    "Program LUMVAR w. 1.0\r\nTabela wyni"
                                    "k\xf3w\r\n") +
                                "Lp. \t" + source + "\t" + source + "\t" + source +
                                "\tAmperomierz-1 \r\n" + QByteArray("\r\n").repeated(10);
    EXPECT_EQ(tableFileContents(table), expected);
    EXPECT_EQ(expected.count("\r\n"), 13);
}

}  // namespace
}  // namespace lumvar
