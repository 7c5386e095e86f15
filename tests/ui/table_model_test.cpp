// The grid's model: it shows the document's table text for text, and a recorded or undone row
// reaches the view as one row inserted or removed, never as a reset that refills a long grid.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "model/circuit.h"
#include "model/readings.h"
#include "ui/table_model.h"

namespace lumvar {
namespace {

struct TableModelTest : ::testing::Test {
    TableModelTest() {
        const NoiseModel exact = NoiseModel::exact();
        ammeter = circuit.place(Piece::Ammeter, {0, 0}, exact);
        Element* resistor = circuit.place(Piece::Resistor, {0, 1}, exact);
        for (Element* e : {ammeter, resistor})
            e->setRecordFlag(true);
    }
    // The table after one more row, the ammeter reading k tenths of its range.
    MeasurementTable recorded(MeasurementTable table, int k) {
        readings.setMeter(*ammeter, ammeter->fullScale() * k / 10);
        table.recordRow(circuit, readings);
        return table;
    }
    void expectShows(const MeasurementTable& table) {
        ASSERT_EQ(model.rowCount(), table.rowCount());
        ASSERT_EQ(model.columnCount(), table.columnCount());
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                EXPECT_EQ(model.index(r, c).data().toString(), table.cell(c, r)) << r << ' ' << c;
    }

    Circuit circuit;
    Element* ammeter = nullptr;
    Readings readings;
    TableModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy resets{&model, &QAbstractItemModel::modelReset};
    QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{&model, &QAbstractItemModel::rowsRemoved};
};

TEST_F(TableModelTest, RowsComeAndGoOneByOne) {
    MeasurementTable table;
    table.rebuildColumns(circuit);
    EXPECT_EQ(model.setTable(table), 0);
    expectShows(table);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("Lp."));
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("1"));
    EXPECT_FALSE(model.index(2, 1).data().isValid());  // an empty cell has no text at all

    const MeasurementTable one = recorded(table, 5);
    model.setTable(one);  // the first row brings the units: the titles changed
    expectShows(one);
    EXPECT_EQ(model.index(2, 1).data().toString(), one.cell(1, 2));
    EXPECT_FALSE(model.index(2, 1).data().toString().isEmpty());
    resets.clear();

    MeasurementTable many = one;
    for (int k = 6; k <= 9; ++k) {
        const MeasurementTable next = recorded(many, k);
        EXPECT_EQ(model.setTable(next), many.recordedRows());
        many = next;
    }
    expectShows(many);
    EXPECT_EQ(inserted.size(), 4);
    EXPECT_TRUE(resets.isEmpty());

    // Undo: the copy taken before the last row shares the others.
    EXPECT_EQ(model.setTable(one), 1);
    expectShows(one);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_TRUE(resets.isEmpty());

    // Cleared: new titles, the whole grid anew.
    table.clear(circuit);
    EXPECT_EQ(model.setTable(table), 0);
    expectShows(table);
    EXPECT_EQ(resets.size(), 1);
}

}  // namespace
}  // namespace lumvar
