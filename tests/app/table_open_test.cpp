// A table saved in one lesson and opened in the next: its rows come back as the table, recording
// goes on below them when the board has the elements its columns name, and otherwise the table
// is there to be read and plotted, with the reason why no row can be added.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/schematic.h"
#include "files/schematic_text.h"
#include "files/table_file.h"
#include "files/table_reader.h"
#include "model/meter.h"
#include "support/test_support.h"
#include "table_board.h"

namespace lumvar {
namespace {

using Kind = ScriptedDialogService::Kind;

using namespace test;  // the board and its cells

class TableOpen : public ::testing::Test, public test::DocumentFixture {
  protected:
    TableOpen() { loadPlan(TableBoard); }
    ElementId id(Cell c) const { return at(c.row, c.column).id(); }
    const MeasurementTable& table() const { return document.table(); }
    // Two rows of the source, the first ammeter and the voltmeter, saved as a file's bytes;
    // then the table cleared and the board set otherwise, as a new lesson finds it.
    QByteArray savedTwoRows() {
        for (Cell c : {SourceCell, AmmeterCell, VoltmeterCell})
            document.setRecordFlag(id(c), true);
        EXPECT_TRUE(document.enterMeasurementMode()) << dialogs.messages().join('|').toStdString();
        document.recordRow();
        document.setSourceParameters(id(SourceCell), std::nullopt, 3.0, Refresh::Now);
        document.recordRow();
        EXPECT_EQ(table().recordedRows(), 2);
        const QByteArray bytes = tableFileContents(table());
        document.clearTable();
        document.setRecordFlag(id(VoltmeterCell), false);
        document.setRecordFlag(id(ResistorCell), true);
        return bytes;
    }
    ColumnTable read(const QByteArray& bytes) const {
        auto t = readTable(bytes);
        EXPECT_TRUE(t) << t.error().toStdString();
        return t ? *t : ColumnTable{};
    }
    // A range of the ammeter whose table unit differs from the one it has now.
    int otherUnitRange() const {
        const Element& a = at(AmmeterCell.row, AmmeterCell.column);
        const auto unitOf = [&](int i) {
            return meterTableUnit(a.piece(), tableUnitFactor(a.piece(), i));
        };
        const QString now = unitOf(rangeIndexOf(a.piece(), a.fullScale()));
        for (int i = 0; i < RangeCount; ++i)
            if (unitOf(i) != now) return i;
        return -1;
    }
};

TEST_F(TableOpen, RecordingGoesOnBelowTheRowsOpened) {
    const QByteArray saved = savedTwoRows();
    // The ammeter's range shows another unit now: opening sets it back for the column.
    const double range = at(AmmeterCell.row, AmmeterCell.column).fullScale();
    ASSERT_NE(document.chooseRange(id(AmmeterCell), otherUnitRange()), RangeChoice::Locked);
    ASSERT_NE(at(AmmeterCell.row, AmmeterCell.column).fullScale(), range);

    document.openTable(read(saved));
    EXPECT_TRUE(table().readOnlyReason().isEmpty()) << table().readOnlyReason().toStdString();
    EXPECT_EQ(table().recordedRows(), 2);
    EXPECT_TRUE(table().locked());
    EXPECT_EQ(tableFileContents(table()), saved);
    // Exactly the elements the table names record, the ammeter in the table's unit.
    for (Cell c : {SourceCell, AmmeterCell, VoltmeterCell, ResistorCell, IdleAmmeterCell})
        EXPECT_EQ(at(c.row, c.column).recordFlag(), c != ResistorCell && c != IdleAmmeterCell)
            << c.row << "," << c.column;
    EXPECT_EQ(at(AmmeterCell.row, AmmeterCell.column).fullScale(), range);
    EXPECT_EQ(document.chooseRange(id(AmmeterCell), otherUnitRange()), RangeChoice::Locked);

    document.setSourceParameters(id(SourceCell), std::nullopt, 4.5, Refresh::Now);
    document.recordRow();
    ASSERT_EQ(table().recordedRows(), 3);
    // The new row is whole and numbered on, the rows read stay as they were.
    EXPECT_EQ(table().cell(0, MeasurementTable::FixedRows + 2), QStringLiteral("3"));
    for (int c = 1; c < table().titledColumns(); ++c)
        EXPECT_FALSE(table().cell(c, MeasurementTable::FixedRows + 2).isEmpty()) << c;
    const QList<QByteArray> before = saved.split('\n'),
                            after = tableFileContents(table()).split('\n');
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(after.value(line), before.value(line)) << line;

    // Opening is one step back (after the row and the new EMF).
    for (int i = 0; i < 3; ++i)
        document.history().undo();
    EXPECT_EQ(table().recordedRows(), 0);
    EXPECT_TRUE(at(ResistorCell.row, ResistorCell.column).recordFlag());
}

TEST_F(TableOpen, ATableTheBoardCannotGoOnWithIsForReadingOnly) {
    const ColumnTable good = read(savedTwoRows());
    // The source's three columns, the ammeter, the voltmeter.
    ASSERT_EQ(good.columns.size(), 5u);
    const struct {
        const char* what;
        std::function<void(ColumnTable&)> change;
        const char* reason;  // a part of the reason told
    } cases[] = {
        {"an element the board lacks",
         [](ColumnTable& t) { t.columns[3].title = QStringLiteral("Amperomierz-7"); },
         "Amperomierz-7"},
        {"columns in another order", [](ColumnTable& t) { std::swap(t.columns[3], t.columns[4]); },
         "Kolumny tabeli nie odpowiadają"},
        {"one of an element's columns missing",
         [](ColumnTable& t) { t.columns.erase(t.columns.begin() + 1); }, "Kolumny tabeli"},
        {"a unit no range gives", [](ColumnTable& t) { t.columns[3].unit = QStringLiteral("kV"); },
         "[kV]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ColumnTable t = good;
        c.change(t);
        const bool resistorRecorded = at(ResistorCell.row, ResistorCell.column).recordFlag();
        document.openTable(t);
        EXPECT_TRUE(table().readOnlyReason().contains(QString::fromUtf8(c.reason)))
            << table().readOnlyReason().toStdString();
        // Shown whole for the plot and the report, the board left as it was.
        const ColumnTable shown = columnTable(table());
        ASSERT_EQ(shown.rows, 2);
        ASSERT_EQ(shown.columns.size(), t.columns.size());
        for (size_t i = 0; i < t.columns.size(); ++i) {
            EXPECT_EQ(shown.columns[i].header(), t.columns[i].header());
            EXPECT_EQ(shown.columns[i].values, t.columns[i].values);
        }
        EXPECT_EQ(at(ResistorCell.row, ResistorCell.column).recordFlag(), resistorRecorded);

        // Recording is refused with the reason; clearing gives the board's own table back.
        dialogs.asked.clear();
        document.recordRow();
        EXPECT_EQ(table().recordedRows(), 2);
        ASSERT_EQ(dialogs.count(Kind::Message), 1);
        EXPECT_EQ(dialogs.asked[0].text, table().readOnlyReason());
        document.clearTable();
        EXPECT_TRUE(table().readOnlyReason().isEmpty());
        EXPECT_EQ(table().recordedRows(), 0);
    }
}

// "Otwórz" knows a table by its content, whatever its name, and opens it as the table: the
// board stays.
TEST_F(TableOpen, OpenTellsATableFromACircuitByItsContent) {
    const QByteArray saved = savedTwoRows();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pomiary z wtorku.txt"));
    ASSERT_TRUE(test::writeAll(file, saved));
    const QByteArray board = writeSchematic(document.circuit());
    dialogs.asked.clear();
    // The changed circuit is asked about first (the pupil may be opening one); kept unsaved.
    dialogs.answer(MsgAnswer::No);
    dialogs.answerFile(file);
    files.open();
    dialogs.asked.erase(dialogs.asked.begin());
    EXPECT_EQ(dialogs.count(Kind::Message), 0) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(writeSchematic(document.circuit()).size(), board.size());
    EXPECT_EQ(table().recordedRows(), 2);
    EXPECT_TRUE(table().readOnlyReason().isEmpty());
    // The dialog offers tables beside circuits.
    EXPECT_TRUE(dialogs.asked.back().request.filter.contains(QStringLiteral("*.uis")));
    // What was opened is in its file: closing asks nothing about it.
    EXPECT_TRUE(files.unsavedWork().tableRows == 0);

    // A damaged table is told, and the table stays as it was.
    ASSERT_TRUE(test::writeAll(file, saved + "\r\n1\tx\r\n"));
    dialogs.asked.clear();
    dialogs.answerFile(file);
    files.openTable();
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QStringLiteral("Linia")))
        << dialogs.messages().first().toStdString();
    EXPECT_EQ(table().recordedRows(), 2);
}

// A new lesson: the board as a file brings it, no meter read yet, the table opened before
// measuring. A meter's first reading came while the table was locked and left it out: every
// new row had empty cells where the meters' readings belonged.
TEST_F(TableOpen, MetersReadForTheFirstTimeAfterOpeningFillTheirColumns) {
    const QByteArray saved = savedTwoRows();
    document.load(document.circuit().copy());
    document.openTable(read(saved));
    ASSERT_TRUE(document.enterMeasurementMode());
    document.recordRow();
    ASSERT_EQ(table().recordedRows(), 3);
    for (int c = 1; c < table().titledColumns(); ++c)
        EXPECT_FALSE(table().cell(c, MeasurementTable::FixedRows + 2).isEmpty()) << c;
    EXPECT_FALSE(table().excluded(id(AmmeterCell)));
}

// The window records no more rows than a table file holds: every table saved opens again.
TEST_F(TableOpen, RecordingStopsWhereATableFileWouldBeRefused) {
    for (Cell c : {SourceCell, AmmeterCell, VoltmeterCell})
        document.setRecordFlag(id(c), true);
    ASSERT_TRUE(document.enterMeasurementMode());
    for (int i = 0; i < MaxTableRows; ++i)
        document.recordRow();
    ASSERT_EQ(table().recordedRows(), MaxTableRows);
    EXPECT_EQ(dialogs.count(Kind::Message), 0);
    document.recordRow();
    EXPECT_EQ(table().recordedRows(), MaxTableRows);
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_TRUE(dialogs.messages().first().contains(QStringLiteral("10000")))
        << dialogs.messages().first().toStdString();
    const auto reread = readTable(tableFileContents(table()));
    ASSERT_TRUE(reread) << reread.error().toStdString();
    EXPECT_EQ(reread->rows, MaxTableRows);
}

}  // namespace
}  // namespace lumvar
