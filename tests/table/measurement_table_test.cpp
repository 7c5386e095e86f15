/*
 * Tests the measurement table that the board fills while measuring. In measurement mode, each
 * RecordRow call copies the parameters and readings of the elements marked for recording into a
 * new numbered row. Titles sit in row 0 and units in row 1, and an empty numbered row always waits
 * at the bottom. The fixture plugs fake element windows and a change counter into the board, so
 * tests can see record boxes being locked and table changes being reported. It also turns noise
 * off, so values are exact. TableFileTest checks the text that SaveToFile and FileContents produce
 * against stored expected files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "board/board.h"
#include "meters/meter.h"
#include "shared/noise.h"
#include "support/test_support.h"
#include "table/measurement_table.h"

namespace lumvar {
namespace {

// Stands in for a parameter or meter window: remembers the state of its record check box.
class FakeWindow : public ElementWindow {
  public:
    QPoint screenPosition() const override { return {}; }
    void moveTo(int, int) override {}
    void bringUp() override {}
    bool isShown() const override { return false; }
    void setRecordBoxChecked(bool) override {}
    // Only the record box's enabled state is kept; RecordBoxEnabled reads it back through a cast.
    void setRecordBoxEnabled(bool enabled) override { recordBoxEnabled = enabled; }
    void refresh() override {}
    // Starts true, so a window the table never locked reads as unlocked.
    bool recordBoxEnabled = true;
};

// Every meter and parameter window the board opens is a FakeWindow, which is what makes the cast
// in RecordBoxEnabled valid.
class FakeWindows : public WindowFactory {
  public:
    std::unique_ptr<ElementWindow> createMeterWindow(TBazowa&) override {
        return std::make_unique<FakeWindow>();
    }
    std::unique_ptr<ElementWindow> createParamWindow(TBazowa&) override {
        return std::make_unique<FakeWindow>();
    }
};

// Counts tableChanged calls, so a test can check that a rebuild or a clear reports exactly one
// change.
class CountingHooks : public BoardHooks {
  public:
    void tableChanged() override { ++changes; }
    int changes = 0;
};

// The window must exist and come from FakeWindows, since the static_cast is unchecked; tests call
// ShowParamWindow first for parameter windows.
bool RecordBoxEnabled(const std::unique_ptr<ElementWindow>& w) {
    return static_cast<const FakeWindow&>(*w).recordBoxEnabled;
}

class MeasurementTableTest : public ::testing::Test, public test::BoardFixture {
  protected:
    MeasurementTableTest() {
        NoiseEnabled = false;  // exact parameters and readings
        board->Windows = &windows;
        board->Hooks = &hooks;
    }
    // NoiseEnabled is a global switch, so it is turned back on here for the tests that follow.
    ~MeasurementTableTest() override { NoiseEnabled = true; }

    // Places the element and sets its record flag in one step; passing false gives an element that
    // the table is to leave out.
    TBazowa* Place(int code, int row, int column, bool record = true) {
        TBazowa* e = board->PlaceElement(code, row, column);
        e->SetRecordFlag(record);
        return e;
    }
    // RecordRow acts only outside edit mode; the board starts in edit mode (see
    // NothingHappensInEditMode).
    void Measure() { board->EditMode = false; }
    MeasurementTable& table() { return board->Table; }
    // Column first, then row: Cell(0, 2) is the number of the first data row.
    QString Cell(int column, int row) { return table().Cell(column, row); }

    // The example board: a source, an ammeter on "200 mA" and a voltmeter on "20 V".
    void PlaceSourceAmmeterVoltmeter() {
        source = Place(41, 0, 0);
        ammeter = Place(43, 0, 1);
        // Param2 is the range; 0.2 puts the ammeter on "200 mA", which gives its column the [mA]
        // unit.
        ammeter->Param2 = 0.2;
        voltmeter = Place(44, 0, 2);
        Measure();
        // SetValues(12, 0.15) shows up in the first row as 12,0 in the [V] column and 0,150 in the
        // [A] column.
        source->SetValues(12, 0.15);
        ammeter->DeliverReading(0.15);
        voltmeter->DeliverReading(11.5);
    }

    FakeWindows windows;
    CountingHooks hooks;
    TBazowa* source = nullptr;
    TBazowa* ammeter = nullptr;
    TBazowa* voltmeter = nullptr;
};

// A fresh table has three rows (titles, units and the empty row numbered 1) and 20 columns, and
// only the Lp. header and that number are filled.
TEST_F(MeasurementTableTest, ResetLeavesTheEmptyGrid) {
    EXPECT_EQ(table().RowCount(), 3);
    EXPECT_EQ(table().ColumnCount(), 20);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Lp."));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("1"));
    for (int c = 1; c < 20; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(Cell(c, r).isEmpty()) << c << "," << r;
}

// The three elements give five columns after Lp.: the source takes three ([mOhm], [V], [A]) and
// each meter one. Numbers use a decimal comma, and the ammeter's 0.15 A reading becomes 150,0 in
// its [mA] column.
TEST_F(MeasurementTableTest, RecordsSourceAmmeterAndVoltmeter) {
    PlaceSourceAmmeterVoltmeter();
    table().RecordRow(*board);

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
        EXPECT_EQ(Cell(c, 0), titles[c]) << c;
        EXPECT_EQ(Cell(c, 1), units[c]) << c;
        EXPECT_EQ(Cell(c, 2), first[c]) << c;
    }
    EXPECT_TRUE(Cell(6, 0).isEmpty());
    EXPECT_EQ(table().RecordedRows, 1);
    EXPECT_EQ(table().RowCount(), 4);  // the empty row at the bottom
    EXPECT_TRUE(board->TableHasRows);
    // ColumnFactors holds one entry per column; it is 1000 for the milliohm column, 0.001 for the
    // milliampere column and 1 for the volt column.
    ASSERT_EQ(table().ColumnFactors.size(), 20u);
    EXPECT_EQ(table().ColumnFactors[1], 1000);
    EXPECT_EQ(table().ColumnFactors[4], 0.001);
    EXPECT_EQ(table().ColumnFactors[5], 1);

    // The second row: new readings, numbered 2, units kept.
    source->SetValues(12, 0.05);
    ammeter->DeliverReading(0.05);
    voltmeter->DeliverReading(-3.25);
    table().RecordRow(*board);
    const QStringList second{QStringLiteral("2"),    QStringLiteral("10,0"),
                             QStringLiteral("12,0"), QStringLiteral("0,0500"),
                             QStringLiteral("50,0"), QStringLiteral("-3,25")};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(Cell(c, 3), second[c]) << c;
    EXPECT_EQ(Cell(4, 1), QStringLiteral("[mA]"));
    EXPECT_EQ(table().RecordedRows, 2);
    EXPECT_EQ(table().RowCount(), 5);
}

// A bulb takes two columns (rated voltage, then rated power) and a resistor one; TableColumn2 and
// TableColumn3 hold the column each value went to.
TEST_F(MeasurementTableTest, BulbAndResistorColumns) {
    TBazowa* bulb = Place(42, 0, 0);
    TBazowa* resistor = Place(40, 1, 0);
    Measure();
    table().RecordRow(*board);
    // The bulb: rated voltage, then rated power, general form.
    EXPECT_EQ(Cell(1, 0), QStringLiteral("Żarówka-1"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("[V]"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("12"));
    EXPECT_EQ(Cell(2, 1), QStringLiteral("[W]"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("21"));
    EXPECT_EQ(Cell(3, 0), QStringLiteral("Opornik-1"));
    EXPECT_EQ(Cell(3, 1), QStringLiteral("[Ohm]"));
    EXPECT_EQ(Cell(3, 2), QStringLiteral("100"));
    EXPECT_EQ(bulb->TableColumn2, 1);
    EXPECT_EQ(bulb->TableColumn3, 2);
    EXPECT_EQ(resistor->TableColumn2, 3);

    // Param2 lands in the bulb's [V] column and Param1 in its [W] column; the resistor's 4567.8 is
    // cut to three significant digits, 4570.
    bulb->Param2 = 1.5;
    bulb->Param1 = 0.25;
    resistor->Param1 = 4567.8;
    table().RecordRow(*board);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("1,5"));
    EXPECT_EQ(Cell(2, 3), QStringLiteral("0,25"));
    EXPECT_EQ(Cell(3, 3), QStringLiteral("4570"));
}

// Each meter's range picks the unit of its column, and the cell holds exactly the meter's
// DisplayText, whatever that text is.
TEST_F(MeasurementTableTest, MeterUnitsByRangeAndTheDisplayedText) {
    // Range (Param2) and the unit its column gets; 5 matches no range of the meter.
    const std::vector<std::tuple<int, double, QString>> meters{
        {44, 0.0002, QStringLiteral("[µV]")}, {44, 0.2, QStringLiteral("[mV]")},
        {44, 2, QStringLiteral("[V]")},       {44, 2000, QStringLiteral("[kV]")},
        {43, 0.0002, QStringLiteral("[µA]")}, {43, 0.002, QStringLiteral("[mA]")},
        {43, 20, QStringLiteral("[A]")},      {44, 5, QString()},
    };
    std::vector<TBazowa*> placed;
    for (size_t i = 0; i < meters.size(); ++i) {
        TBazowa* m = Place(std::get<0>(meters[i]), 0, static_cast<int>(i));
        m->Param2 = std::get<1>(meters[i]);
        placed.push_back(m);
    }
    Measure();
    for (TBazowa* m : placed)
        m->DeliverReading(m->Param2 * 0.25);
    placed[2]->DeliverReading(-0.5);  // "2 V"
    placed[6]->DeliverReading(25);    // "20 A": over range
    table().RecordRow(*board);
    for (size_t i = 0; i < placed.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        EXPECT_EQ(Cell(c, 1), std::get<2>(meters[i])) << c;
        EXPECT_EQ(Cell(c, 2), placed[i]->Meter->DisplayText) << c;
    }
    // Column 3 is the meter on "2 V", so -0.5 is written -0,500.
    EXPECT_EQ(Cell(3, 2), QStringLiteral("-0,500"));
    // Column 2 is the meter on 0.2 V: 0.05 V is written 50,0 in its [mV] column.
    EXPECT_EQ(Cell(2, 2), QStringLiteral("50,0"));
    // Column 7 is the "20 A" meter given 25 A; its display text is empty, and so is the cell.
    EXPECT_TRUE(Cell(7, 2).isEmpty());
    EXPECT_FALSE(Cell(8, 2).isEmpty());  // no unit, the reading is still copied
}

// Seven sources need 21 columns plus Lp., so the grid grows from 20 to 22 columns, and the rebuild
// reports this to the hooks once.
TEST_F(MeasurementTableTest, ColumnsBeyondTheNineteenthAreAdded) {
    for (int i = 0; i < 7; ++i)
        Place(41, 0, i);  // seven sources: 21 columns
    board->RebuildTableColumns();
    EXPECT_EQ(table().ColumnCount(), 22);
    EXPECT_EQ(Cell(19, 0), QStringLiteral("Źródło-7"));
    EXPECT_EQ(Cell(21, 0), QStringLiteral("Źródło-7"));
    // Numbering goes on past the first 20 columns: the seventh source's last column is 21.
    EXPECT_EQ(board->At(0, 6)->TableColumn3, 21);
    EXPECT_EQ(hooks.changes, 1);
    Measure();
    table().RecordRow(*board);
    EXPECT_EQ(Cell(21, 1), QStringLiteral("[A]"));
    EXPECT_EQ(Cell(19, 2), QStringLiteral("10,0"));
    EXPECT_EQ(table().ColumnFactors.size(), 22u);
}

// Still in edit mode, so RecordRow leaves the grid, the row count and TableHasRows untouched.
TEST_F(MeasurementTableTest, NothingHappensInEditMode) {
    Place(40, 0, 0);
    table().RecordRow(*board);
    EXPECT_EQ(table().RecordedRows, 0);
    EXPECT_EQ(table().RowCount(), 3);
    EXPECT_TRUE(Cell(1, 0).isEmpty());
    EXPECT_FALSE(board->TableHasRows);
}

// With nothing marked and no rows yet, a press adds no row, keeps the first row numbered 1, and
// neither excludes nor locks anything.
TEST_F(MeasurementTableTest, PressWithNothingRecordedUsesNoRowNumber) {
    TBazowa* resistor = Place(40, 0, 0, false);
    resistor->ShowParamWindow();
    Measure();
    table().RecordRow(*board);
    EXPECT_EQ(table().RecordedRows, 0);
    EXPECT_EQ(table().RowCount(), 3);
    EXPECT_EQ(Cell(0, 2), QStringLiteral("1"));
    EXPECT_FALSE(board->TableHasRows);
    EXPECT_FALSE(resistor->ExcludedFromTable);
    EXPECT_TRUE(RecordBoxEnabled(resistor->ParamWindow));

    // With rows recorded already, an empty press applies the exclusions again.
    TBazowa* recorded = Place(40, 0, 1);
    // The marked resistor gives the first row.
    table().RecordRow(*board);
    ASSERT_EQ(table().RecordedRows, 1);
    recorded->RecordFlag = false;
    resistor->RecordFlag = true;  // but excluded
    resistor->ExcludedFromTable = true;
    // No element is marked now, so no row is added, yet the exclusions are worked out again from
    // RecordFlag: the unmarked element is excluded and the marked one is taken back in.
    table().RecordRow(*board);
    EXPECT_EQ(table().RecordedRows, 1);
    EXPECT_EQ(table().RowCount(), 4);
    EXPECT_TRUE(recorded->ExcludedFromTable);
    EXPECT_FALSE(resistor->ExcludedFromTable);
}

// The first recorded row fixes which elements the table holds: each unmarked element is excluded,
// and the record box of every open meter or parameter window is disabled.
TEST_F(MeasurementTableTest, RecordingExcludesTheRestAndLocksEveryRecordBox) {
    PlaceSourceAmmeterVoltmeter();
    TBazowa* idle = Place(40, 1, 0, false);
    TBazowa* idleMeter = Place(43, 1, 1, false);
    idleMeter->DeliverReading(0.1);
    source->ShowParamWindow();
    idle->ShowParamWindow();
    table().RecordRow(*board);

    EXPECT_EQ(table().RecordedRows, 1);
    for (TBazowa* e : {source, ammeter, voltmeter})
        EXPECT_FALSE(e->ExcludedFromTable) << e->Name.toStdString();
    EXPECT_TRUE(idle->ExcludedFromTable);
    EXPECT_TRUE(idleMeter->ExcludedFromTable);
    for (TBazowa* e : {ammeter, voltmeter, idleMeter})
        EXPECT_FALSE(RecordBoxEnabled(e->MeterWindow)) << e->Name.toStdString();
    for (TBazowa* e : {source, idle})
        EXPECT_FALSE(RecordBoxEnabled(e->ParamWindow)) << e->Name.toStdString();

    // An element placed now stays out of the table even when it is to be recorded.
    TBazowa* late = Place(40, 2, 0);
    EXPECT_TRUE(late->ExcludedFromTable);
    // The second row is numbered 2 and still has no column for the late element.
    table().RecordRow(*board);
    EXPECT_TRUE(Cell(6, 0).isEmpty());
    EXPECT_TRUE(Cell(6, 3).isEmpty());
    EXPECT_EQ(Cell(0, 3), QStringLiteral("2"));
}

// ClearTable rebuilds the columns before it lifts the exclusions and unlocks the record boxes, so
// an element placed after recording gets a column only at the next rebuild.
TEST_F(MeasurementTableTest, ClearingReleasesAfterTheRebuild) {
    PlaceSourceAmmeterVoltmeter();
    source->ShowParamWindow();
    table().RecordRow(*board);
    table().RecordRow(*board);
    TBazowa* late = Place(40, 1, 0);  // excluded, then recorded
    ASSERT_TRUE(late->ExcludedFromTable);

    // Zeroed so that only the clear's own notification is counted.
    hooks.changes = 0;
    board->ClearTable();
    EXPECT_EQ(hooks.changes, 1);
    EXPECT_FALSE(board->TableHasRows);
    EXPECT_EQ(table().RecordedRows, 0);
    EXPECT_EQ(table().RowCount(), 3);
    EXPECT_EQ(Cell(0, 2), QStringLiteral("1"));
    EXPECT_EQ(Cell(5, 0), QStringLiteral("Woltomierz-1"));
    // The unit row is emptied together with the recorded rows.
    EXPECT_TRUE(Cell(5, 1).isEmpty());
    EXPECT_TRUE(Cell(6, 0).isEmpty());  // the rebuild ran before the exclusion was lifted
    EXPECT_FALSE(late->ExcludedFromTable);
    EXPECT_TRUE(RecordBoxEnabled(source->ParamWindow));
    EXPECT_TRUE(RecordBoxEnabled(ammeter->MeterWindow));
    EXPECT_TRUE(RecordBoxEnabled(voltmeter->MeterWindow));

    // The next recording rebuilds the columns and takes the late resistor in.
    table().RecordRow(*board);
    // The late resistor now has column 6, and numbering starts again at 1.
    EXPECT_EQ(Cell(6, 0), QStringLiteral("Opornik-1"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("1"));
}

// Clearing with no rows still rebuilds the titles and enables a locked record box again, and the
// grid keeps its three rows.
TEST_F(MeasurementTableTest, ClearingWithNothingRecordedIsHarmless) {
    TBazowa* resistor = Place(40, 0, 0);
    resistor->ShowParamWindow();
    // Locks the box by hand, so the clear has something to release.
    resistor->ParamWindow->setRecordBoxEnabled(false);
    board->ClearTable();
    EXPECT_EQ(Cell(1, 0), QStringLiteral("Opornik-1"));
    EXPECT_TRUE(RecordBoxEnabled(resistor->ParamWindow));
    EXPECT_EQ(table().RowCount(), 3);
}

// In edit mode, removing an element rebuilds the columns and drops every recorded row.
// TableHasRows, the exclusions and the disabled record boxes stay as they were.
TEST_F(MeasurementTableTest, EditorRebuildEmptiesTheTableButKeepsTheLock) {
    PlaceSourceAmmeterVoltmeter();
    TBazowa* idle = Place(40, 1, 0, false);
    table().RecordRow(*board);
    board->EditMode = true;
    board->RemoveElement(0, 2);    // a recorded meter: rebuilt while it still exists
    board->RebuildTableColumns();  // and again once it is gone, as Delete does for meters
    EXPECT_EQ(table().RecordedRows, 0);
    EXPECT_EQ(table().RowCount(), 3);
    EXPECT_EQ(Cell(4, 0), QStringLiteral("Amperomierz-1"));
    // The unit row is empty and the removed voltmeter's column is gone.
    EXPECT_TRUE(Cell(4, 1).isEmpty());
    EXPECT_TRUE(Cell(5, 0).isEmpty());
    EXPECT_TRUE(board->TableHasRows);
    EXPECT_TRUE(idle->ExcludedFromTable);
    EXPECT_FALSE(RecordBoxEnabled(ammeter->MeterWindow));
}

// Adds file helpers and a temporary directory that is deleted together with the test.
class TableFileTest : public MeasurementTableTest {
  protected:
    // Reads an expected file found through test::DataPath; a failed open is reported, and the test
    // goes on with an empty array.
    QByteArray Fixture(const QString& name) {
        QFile f(test::DataPath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }
    QByteArray Read(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    QTemporaryDir dir;
};

// SaveToFile returns an empty string on success. The written file has at least 13 lines ending in
// CRLF, so a single row leaves room for filler lines.
TEST_F(TableFileTest, OneRowGivesThirteenLines) {
    PlaceSourceAmmeterVoltmeter();
    table().RecordRow(*board);
    const QString path = dir.filePath(QStringLiteral("pomiary.uis"));
    EXPECT_TRUE(table().SaveToFile(path).isEmpty());
    const QByteArray bytes = Read(path);
    EXPECT_EQ(bytes, Fixture(QStringLiteral("table_one_row.uis")));
    EXPECT_EQ(bytes.count("\r\n"), 13);
}

// Two header lines, titles, units and twelve rows make 16 lines, more than the 13-line minimum, so
// no filler is added.
TEST_F(TableFileTest, TwelveRowsGiveSixteenLinesWithoutFiller) {
    Place(42, 0, 0);
    TBazowa* meter = Place(43, 1, 0);
    meter->Param2 = 0.0002;  // "200 µA"
    Measure();
    for (int k = 1; k <= 12; ++k) {
        meter->DeliverReading(0.0001 + 0.00001 * k);  // 200 µA and above: over range
        table().RecordRow(*board);
    }
    const QString path = dir.filePath(QStringLiteral("pomiary.uis"));
    EXPECT_TRUE(table().SaveToFile(path).isEmpty());
    const QByteArray bytes = Read(path);
    EXPECT_EQ(bytes, Fixture(QStringLiteral("table_twelve_rows.uis")));
    EXPECT_EQ(bytes.count("\r\n"), 16);
}

// Even with no units and no rows left, FileContents writes the two header lines and the title
// line, then pads to 13 lines.
TEST_F(TableFileTest, TableEmptiedByTheEditorStillHasHeaderAndFiller) {
    PlaceSourceAmmeterVoltmeter();
    table().RecordRow(*board);
    board->EditMode = true;
    board->RemoveElement(0, 2);
    board->RebuildTableColumns();
    ASSERT_TRUE(board->TableHasRows);
    // Titles without units, nine filler lines and the final empty line, in Windows-1250.
    const QByteArray source(
        "\x8fr\xf3"
        "d\xb3o-1 ");
    const QByteArray expected = QByteArray(
                                    "Program LUMVAR w. 1.0\r\nTabela wyni"
                                    "k\xf3w\r\n") +
                                "Lp. \t" + source + "\t" + source + "\t" + source +
                                "\tAmperomierz-1 \r\n" + QByteArray("\r\n").repeated(10);
    EXPECT_EQ(table().FileContents(), expected);
    EXPECT_EQ(expected.count("\r\n"), 13);
}

// Saving cuts an older and longer file back, so nothing of its 1000 bytes is left behind the new
// contents.
TEST_F(TableFileTest, SavingReplacesAnOlderFile) {
    const QString path = dir.filePath(QStringLiteral("pomiary.uis"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'x'));
    }
    PlaceSourceAmmeterVoltmeter();
    table().RecordRow(*board);
    EXPECT_TRUE(table().SaveToFile(path).isEmpty());
    EXPECT_EQ(Read(path), Fixture(QStringLiteral("table_one_row.uis")));
}

// Saving into a directory that does not exist fails. The message holds the path with native
// separators, no file is created, and the table keeps its contents and row count.
TEST_F(TableFileTest, FailureNamesTheFileAndChangesNothing) {
    PlaceSourceAmmeterVoltmeter();
    table().RecordRow(*board);
    const QByteArray before = table().FileContents();
    const QString path = dir.filePath(QStringLiteral("brak/pomiary.uis"));
    const QString error = table().SaveToFile(path);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(table().FileContents(), before);
    EXPECT_EQ(table().RecordedRows, 1);
}

// SaveWithDialog asks for a file only once a row is recorded. A cancelled dialog writes nothing,
// an answered one saves, and a failed save is reported in one message.
TEST_F(TableFileTest, SaveDialogOnlyWithRecordedRows) {
    PlaceSourceAmmeterVoltmeter();
    table().SaveWithDialog(*board);
    EXPECT_EQ(dialogs.count(ScriptedDialogService::Kind::Save), 0);

    table().RecordRow(*board);
    table().SaveWithDialog(*board);  // cancelled
    ASSERT_EQ(dialogs.count(ScriptedDialogService::Kind::Save), 1);
    // The request asks for the .uis extension, a three-way filter and a prompt before overwriting.
    const FileDialogRequest& request = dialogs.asked.back().request;
    EXPECT_EQ(request.defaultExt, QStringLiteral(".uis"));
    EXPECT_EQ(request.filter, QStringLiteral("Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe "
                                             "(*.txt)|*.txt|Wszystkie pliki (*.*)|*.*"));
    EXPECT_TRUE(request.promptOverwrite);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString path = dir.filePath(QStringLiteral("wyniki.uis"));
    dialogs.answerFile(path);
    table().SaveWithDialog(*board);
    EXPECT_EQ(Read(path), Fixture(QStringLiteral("table_one_row.uis")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(table().RecordedRows, 1);

    dialogs.answerFile(dir.filePath(QStringLiteral("brak/wyniki.uis")));
    table().SaveWithDialog(*board);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().contains(QStringLiteral("wyniki.uis")));
}

}  // namespace
}  // namespace lumvar
