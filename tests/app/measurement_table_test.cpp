// The measurement table: the grid a recording writes (titles, units fixed on the first row,
// values), and, through the document's commands, the lock that recording sets, the elements
// it leaves out, clearing, and the rebuilds that editing the board causes.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "model/readings.h"
#include "support/test_support.h"
#include "table_board.h"

namespace lumvar {
namespace {

const NoiseModel Exact = NoiseModel::exact();

// --- The grid, on a circuit with readings given by hand ----------------------------------------

class TableGrid : public ::testing::Test {
  protected:
    Element* place(Piece piece, int row, int column, bool record = true) {
        Element* e = circuit.place(piece, {row, column}, Exact);
        e->setRecordFlag(record);
        return e;
    }
    QString cell(int column, int row) const { return table.cell(column, row); }

    Circuit circuit;
    MeasurementTable table;
    Readings readings;
};

TEST_F(TableGrid, ResetLeavesTheEmptyGrid) {
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 20);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Lp."));
    EXPECT_EQ(cell(0, 2), QStringLiteral("1"));
    for (int c = 1; c < 20; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(cell(c, r).isEmpty()) << c << "," << r;
    EXPECT_EQ(table.titledColumns(), 1);
    EXPECT_FALSE(table.locked());
}

TEST_F(TableGrid, RecordsSourceAmmeterAndVoltmeter) {
    Element* source = place(Piece::Source, 0, 0);
    Element* ammeter = place(Piece::Ammeter, 0, 1);
    ammeter->setFullScale(0.2);  // "200 mA"
    Element* voltmeter = place(Piece::Voltmeter, 0, 2);
    readings.setSource(source->id(), 12, 0.15);
    readings.setMeter(*ammeter, 0.15);
    readings.setMeter(*voltmeter, 11.5);
    table.recordRow(circuit, readings);

    const QStringList titles{QStringLiteral("Lp."),           QStringLiteral("Źródło-1"),
                             QStringLiteral("Źródło-1"),      QStringLiteral("Źródło-1"),
                             QStringLiteral("Amperomierz-1"), QStringLiteral("Woltomierz-1")};
    const QStringList units{QString(),
                            QStringLiteral("[mOhm]"),
                            QStringLiteral("[V]"),
                            QStringLiteral("[A]"),
                            QStringLiteral("[mA]"),
                            QStringLiteral("[V]")};
    const QStringList first{QStringLiteral("1"),     QStringLiteral("10,0"),
                            QStringLiteral("12,0"),  QStringLiteral("0,150"),
                            QStringLiteral("150,0"), QStringLiteral("11,50")};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(cell(c, 0), titles[c]) << c;
        EXPECT_EQ(cell(c, 1), units[c]) << c;
        EXPECT_EQ(cell(c, 2), first[c]) << c;
    }
    EXPECT_TRUE(cell(6, 0).isEmpty());
    EXPECT_EQ(table.columnsOf(source->id()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table.columnsOf(voltmeter->id()), std::vector<int>{5});
    EXPECT_EQ(table.recordedRows(), 1);
    EXPECT_EQ(table.rowCount(), 4);  // the empty row at the bottom
    EXPECT_TRUE(table.locked());

    // The second row: new values, numbered 2, the units kept.
    readings.setSource(source->id(), 12, 0.05);
    readings.setMeter(*ammeter, 0.05);
    readings.setMeter(*voltmeter, -3.25);
    table.recordRow(circuit, readings);
    const QStringList second{QStringLiteral("2"),    QStringLiteral("10,0"),
                             QStringLiteral("12,0"), QStringLiteral("0,0500"),
                             QStringLiteral("50,0"), QStringLiteral("-3,25")};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(cell(c, 3), second[c]) << c;
    EXPECT_EQ(cell(4, 1), QStringLiteral("[mA]"));
    EXPECT_EQ(table.recordedRows(), 2);
    EXPECT_EQ(table.rowCount(), 5);
}

// Undo keeps a copy of the table before every row: the copies share the recorded rows, and
// each keeps seeing its own, whatever the others record afterwards.
TEST_F(TableGrid, CopiesKeepTheirRowsWhateverTheOthersRecord) {
    Element* voltmeter = place(Piece::Voltmeter, 0, 0);
    // Records the reading and gives its text as the meter showed it.
    auto record = [&](MeasurementTable& t, double volts) {
        readings.setMeter(*voltmeter, volts);
        t.recordRow(circuit, readings);
        return readings.display(voltmeter->id());
    };
    record(table, 1);
    record(table, 2);
    const MeasurementTable before = table;  // the step back from the third row
    const QString three = record(table, 3);
    EXPECT_EQ(table.sharedRows(before), 2);
    EXPECT_FALSE(table == before);
    EXPECT_EQ(before.recordedRows(), 2);
    EXPECT_EQ(before.rowCount(), 5);
    EXPECT_TRUE(before.cell(1, 4).isEmpty());
    EXPECT_EQ(before.cell(0, 4), QString());

    // The pupil steps back and records something else: the table that had three rows keeps
    // them (a step forward would bring them back).
    MeasurementTable back = before;
    const QString seven = record(back, 7);
    EXPECT_EQ(back.recordedRows(), 3);
    EXPECT_NE(three, seven);
    EXPECT_EQ(table.cell(1, 4), three);
    EXPECT_EQ(back.cell(1, 4), seven);
    EXPECT_EQ(back.cell(0, 4), QStringLiteral("3"));
    EXPECT_EQ(back.cell(1, 3), table.cell(1, 3));
    // Equal rows make equal tables, shared or not.
    MeasurementTable again = before;
    record(again, 3);
    EXPECT_TRUE(again == table);
    EXPECT_EQ(again.sharedRows(table), 0);
    record(table, 4);
    EXPECT_FALSE(again == table);
    EXPECT_EQ(back.recordedRows(), 3);
}

TEST_F(TableGrid, BulbAndResistorColumns) {
    Element* bulb = place(Piece::Bulb, 0, 0);
    Element* resistor = place(Piece::Resistor, 1, 0);
    table.recordRow(circuit, readings);
    // The bulb: rated voltage, then rated power, general form.
    EXPECT_EQ(cell(1, 0), QStringLiteral("Żarówka-1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("[V]"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("12"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("[W]"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("21"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("Opornik-1"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("[Ohm]"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("100"));
    EXPECT_EQ(table.columnsOf(bulb->id()), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.columnsOf(resistor->id()), std::vector<int>{3});

    bulb->setRatedVoltage(1.5);
    bulb->setRatedPower(0.25);
    resistor->setResistance(4567.8);
    table.recordRow(circuit, readings);
    EXPECT_EQ(cell(1, 3), QStringLiteral("1,5"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("0,25"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("4570"));
}

TEST_F(TableGrid, MeterUnitsByRangeAndTheDisplayedText) {
    // Range and the unit its column gets; 5 matches no range of the meter.
    const std::vector<std::tuple<Piece, double, QString>> meters{
        {Piece::Voltmeter, 0.0002, QStringLiteral("[µV]")},
        {Piece::Voltmeter, 0.2, QStringLiteral("[mV]")},
        {Piece::Voltmeter, 2, QStringLiteral("[V]")},
        {Piece::Voltmeter, 2000, QStringLiteral("[kV]")},
        {Piece::Ammeter, 0.0002, QStringLiteral("[µA]")},
        {Piece::Ammeter, 0.002, QStringLiteral("[mA]")},
        {Piece::Ammeter, 20, QStringLiteral("[A]")},
        {Piece::Voltmeter, 5, QString()},
    };
    std::vector<Element*> placed;
    for (size_t i = 0; i < meters.size(); ++i) {
        Element* m = place(std::get<0>(meters[i]), 0, static_cast<int>(i));
        m->setFullScale(std::get<1>(meters[i]));
        readings.setMeter(*m, m->fullScale() * 0.25);
        placed.push_back(m);
    }
    readings.setMeter(*placed[2], -0.5);  // "2 V"
    readings.setMeter(*placed[6], 25);    // "20 A": over range
    // A meter that never got a reading has neither unit nor value.
    place(Piece::Ammeter, 1, 0);
    table.recordRow(circuit, readings);
    for (size_t i = 0; i < placed.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        EXPECT_EQ(cell(c, 1), std::get<2>(meters[i])) << c;
        EXPECT_EQ(cell(c, 2), readings.display(placed[i]->id())) << c;
    }
    EXPECT_EQ(cell(3, 2), QStringLiteral("-0,500"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("50,0"));
    EXPECT_TRUE(cell(7, 2).isEmpty());
    EXPECT_FALSE(cell(8, 2).isEmpty());  // no unit, the reading is still copied
    EXPECT_EQ(cell(9, 0), QStringLiteral("Amperomierz-4"));
    EXPECT_TRUE(cell(9, 1).isEmpty());
    EXPECT_TRUE(cell(9, 2).isEmpty());
}

// --- Through the document's commands -------------------------------------------------------------

using namespace test;  // the board and its cells

class DocumentTable : public ::testing::Test, public test::DocumentFixture {
  protected:
    DocumentTable() {
        loadPlan(TableBoard);
        QObject::connect(&document, &Document::tableChanged, [this] { ++tableChanges; });
    }
    ElementId id(Cell c) const { return at(c.row, c.column).id(); }
    void record(Cell c, bool flag = true) { document.setRecordFlag(id(c), flag); }
    void measure() {
        ASSERT_TRUE(document.enterMeasurementMode()) << dialogs.messages().join('|').toStdString();
    }
    // The source, the first ammeter and the voltmeter recorded, one row taken.
    void recordThreeElements() {
        for (Cell c : {SourceCell, AmmeterCell, VoltmeterCell})
            record(c);
        measure();
        document.recordRow();
        ASSERT_EQ(document.table().recordedRows(), 1);
    }
    bool excluded(Cell c) const { return document.table().excluded(id(c)); }
    QString cell(int column, int row) const { return document.table().cell(column, row); }

    int tableChanges = 0;
};

TEST_F(DocumentTable, NothingIsRecordedInEditMode) {
    record(ResistorCell);
    document.recordRow();
    EXPECT_EQ(document.table().recordedRows(), 0);
    EXPECT_EQ(document.table().rowCount(), 3);
    EXPECT_TRUE(cell(1, 0).isEmpty());
    EXPECT_FALSE(document.table().locked());
}

TEST_F(DocumentTable, PressWithNothingRecordedUsesNoRowNumber) {
    document.windowMade(id(ResistorCell), QPoint(10, 10));
    measure();
    document.recordRow();
    EXPECT_EQ(document.table().recordedRows(), 0);
    EXPECT_EQ(document.table().rowCount(), 3);
    EXPECT_EQ(cell(0, 2), QStringLiteral("1"));
    EXPECT_FALSE(document.table().locked());
    EXPECT_FALSE(excluded(ResistorCell));

    // With rows recorded already, an empty press applies the exclusions again.
    record(SourceCell);
    document.recordRow();
    ASSERT_EQ(document.table().recordedRows(), 1);
    ASSERT_TRUE(excluded(ResistorCell));
    record(SourceCell, false);
    record(ResistorCell);  // but excluded
    document.recordRow();
    EXPECT_EQ(document.table().recordedRows(), 1);
    EXPECT_EQ(document.table().rowCount(), 4);
    EXPECT_TRUE(excluded(SourceCell));
    EXPECT_FALSE(excluded(ResistorCell));
    EXPECT_TRUE(document.table().locked());
}

TEST_F(DocumentTable, RecordingExcludesTheRestAndLocks) {
    document.windowMade(id(SourceCell), QPoint(10, 10));
    document.windowMade(id(IdleResistorCell), QPoint(20, 20));
    recordThreeElements();
    EXPECT_TRUE(document.table().locked());
    for (Cell c : {SourceCell, AmmeterCell, VoltmeterCell})
        EXPECT_FALSE(excluded(c)) << at(c.row, c.column).name().toStdString();
    for (Cell c : {ResistorCell, IdleAmmeterCell, IdleResistorCell})
        EXPECT_TRUE(excluded(c)) << at(c.row, c.column).name().toStdString();

    // An element placed now stays out of the table even when it is to be recorded.
    document.enterEditMode();
    ASSERT_TRUE(document.dropPiece(Piece::Resistor, LateCell));
    EXPECT_TRUE(excluded(LateCell));
    record(LateCell);
    measure();
    document.recordRow();
    EXPECT_TRUE(cell(6, 0).isEmpty());
    EXPECT_TRUE(cell(6, 3).isEmpty());
    EXPECT_EQ(cell(0, 3), QStringLiteral("2"));
}

TEST_F(DocumentTable, ParameterWindowMadeWhileLockedExcludesAnUnrecordedElement) {
    recordThreeElements();
    // The record boxes cannot change while the table is locked; the commands can.
    record(SourceCell, false);
    document.windowMade(id(SourceCell), QPoint(10, 10));
    EXPECT_TRUE(excluded(SourceCell));
    document.windowMade(id(VoltmeterCell), QPoint(10, 10));  // a meter with its reading
    EXPECT_FALSE(excluded(VoltmeterCell));
}

TEST_F(DocumentTable, ClearingReleasesAfterTheRebuild) {
    document.windowMade(id(SourceCell), QPoint(10, 10));
    recordThreeElements();
    document.recordRow();
    document.enterEditMode();
    ASSERT_TRUE(document.dropPiece(Piece::Resistor, LateCell));  // excluded, then recorded
    ASSERT_TRUE(excluded(LateCell));
    record(LateCell);

    tableChanges = 0;
    document.clearTable();
    EXPECT_EQ(tableChanges, 1);
    EXPECT_FALSE(document.table().locked());
    EXPECT_EQ(document.table().recordedRows(), 0);
    EXPECT_EQ(document.table().rowCount(), 3);
    EXPECT_EQ(cell(0, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(5, 0), QStringLiteral("Woltomierz-1"));
    EXPECT_TRUE(cell(5, 1).isEmpty());
    EXPECT_TRUE(cell(6, 0).isEmpty());  // the rebuild ran before the exclusion was lifted
    EXPECT_FALSE(excluded(LateCell));

    // The next recording rebuilds the columns and takes the late resistor in.
    measure();
    document.recordRow();
    EXPECT_EQ(cell(6, 0), at(LateCell.row, LateCell.column).name());
    EXPECT_EQ(cell(0, 2), QStringLiteral("1"));
}

TEST_F(DocumentTable, ClearingWithNothingRecordedIsHarmless) {
    record(ResistorCell);
    document.windowMade(id(ResistorCell), QPoint(10, 10));
    document.clearTable();
    EXPECT_EQ(cell(1, 0), QStringLiteral("Opornik-1"));
    EXPECT_FALSE(document.table().locked());
    EXPECT_EQ(document.table().rowCount(), 3);
}

// Editing the board empties the table's rows when a recorded element or a meter goes; a table
// with no rows left holds nothing to keep, so it is unlocked (ranges and record boxes free)
// and the element that went has no column. Undo brings the rows and the lock back, redo the
// emptied table, and each matches its board.
TEST_F(DocumentTable, EditorRebuildEmptiesAndUnlocksTheTableConsistentlyWithUndo) {
    const struct {
        const char* why;
        std::function<void(Document&)> edit;
        bool rowsKept;
        // The titles of the columns 1 to 5 afterwards.
        std::vector<const char*> titles;
    } cases[] = {
        {"recorded meter removed",
         [](Document& d) { d.removeElement(VoltmeterCell); },
         false,
         {"Źródło-1", "Źródło-1", "Źródło-1", "Amperomierz-1", ""}},
        {"recorded meter replaced by a wire",
         [](Document& d) { d.dropPiece(Piece::Horizontal, AmmeterCell); },
         false,
         {"Źródło-1", "Źródło-1", "Źródło-1", "Woltomierz-1", ""}},
        {"recorded element under the Del key",
         [](Document& d) {
             d.removeRange({0, 0, 1, 1});
         },
         false,
         {"Amperomierz-1", "Woltomierz-1", "", "", ""}},
        {"unrecorded element removed",
         [](Document& d) { d.removeElement(IdleResistorCell); },
         true,
         {"Źródło-1", "Źródło-1", "Źródło-1", "Amperomierz-1", "Woltomierz-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        loadPlan(TableBoard);
        recordThreeElements();
        const MeasurementTable recorded = document.table();
        document.enterEditMode();
        tableChanges = 0;
        c.edit(document);
        const MeasurementTable after = document.table();
        EXPECT_EQ(document.table().recordedRows(), c.rowsKept ? 1 : 0);
        EXPECT_EQ(document.table().rowCount(), c.rowsKept ? 4 : 3);
        EXPECT_EQ(tableChanges > 0, !c.rowsKept);
        for (int column = 1; column <= 5; ++column)
            EXPECT_EQ(cell(column, 0), QString::fromUtf8(c.titles[column - 1])) << column;
        EXPECT_EQ(document.table().locked(), c.rowsKept);
        EXPECT_EQ(excluded(ResistorCell), c.rowsKept);

        document.history().undo();
        EXPECT_TRUE(document.table() == recorded);
        document.history().redo();
        EXPECT_TRUE(document.table() == after);
        // Every titled column belongs to an element on the board.
        for (int column = 1; column < document.table().titledColumns(); ++column) {
            bool found = false;
            document.circuit().forEach(
                [&](const Element& e, Cell) { found = found || e.name() == cell(column, 0); });
            EXPECT_TRUE(found) << cell(column, 0).toStdString();
        }
    }
}

TEST(DocumentTableColumns, ColumnsBeyondTheNineteenthAreAdded) {
    test::DocumentFixture f;
    f.loadPlan(R"(
        ┌ E E E E E E E ┐
        └ R ─ ─ ─ ─ ─ ─ ┘
    )");
    for (int column = 1; column <= 7; ++column)
        f.document.setRecordFlag(f.at(0, column).id(), true);  // seven sources: 21 columns
    int tableChanges = 0;
    QObject::connect(&f.document, &Document::tableChanged, [&] { ++tableChanges; });
    f.document.rebuildTableColumns();
    const MeasurementTable& table = f.document.table();
    EXPECT_EQ(tableChanges, 1);
    EXPECT_EQ(table.columnCount(), 22);
    EXPECT_EQ(table.cell(19, 0), QStringLiteral("Źródło-7"));
    EXPECT_EQ(table.cell(21, 0), QStringLiteral("Źródło-7"));
    EXPECT_EQ(table.columnsOf(f.at(0, 7).id()), (std::vector<int>{19, 20, 21}));
    ASSERT_TRUE(f.document.enterMeasurementMode());
    f.document.recordRow();
    EXPECT_EQ(table.cell(21, 1), QStringLiteral("[A]"));
    EXPECT_EQ(table.cell(19, 2), QStringLiteral("10,0"));
    EXPECT_FALSE(table.cell(21, 2).isEmpty());
}

}  // namespace
}  // namespace lumvar
