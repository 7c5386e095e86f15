// A teacher's task in the document: locked elements refuse every editing command without a
// word, hidden elements never reach the table, hiding and locking are teacher-mode steps that
// undo takes back, and the marks a file brought stay whatever the pupil clicks.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "files/schematic.h"
#include "model/meter.h"
#include "model/task_quantity.h"
#include "support/plan.h"
#include "support/test_support.h"
#include "support/value_notations.h"

namespace lumvar {
namespace {

// A source, an ammeter, a bulb and a resistor in one loop, a voltmeter across the resistor.
constexpr const char* Board = R"(
    ┌ E:0.5:12 A    B ┐
    └ ┬        R:47 ┬ ┘
    . └        V    ┘ .
)";
constexpr Cell SourceCell{0, 1}, AmmeterCell{0, 2}, BulbCell{0, 3}, ResistorCell{1, 2},
    VoltmeterCell{2, 2};

class DocumentTaskTest : public ::testing::Test, public test::DocumentFixture {
  protected:
    // The board as a task file would bring it: the given cells locked, the resistor hidden.
    void loadTask(std::initializer_list<Cell> locked) {
        Circuit circuit;
        test::placePlan(circuit, Board, {}, document.noise());
        for (Cell c : locked)
            circuit.at(c)->setLocked(true);
        circuit.at(ResistorCell)->setHidden(true);
        circuit.setTask(TaskInfo{QStringLiteral("00112233aabbccdd"), QStringLiteral("Opór"),
                                 QStringLiteral("Wyznacz opór opornika."), 5});
        document.load(std::move(circuit));
    }
    ElementId id(Cell c) const { return at(c.row, c.column).id(); }
};

// Every editing command aimed at a locked element leaves the board as it was, shows no message
// and leaves no step to undo; the same command on an unlocked element does its work.
TEST_F(DocumentTaskTest, LockedElementsRefuseEveryEditSilently) {
    using Edit = std::function<void(Document&, Cell)>;
    const auto param = [](Document& d, Cell c) { return d.circuit().at(c)->id(); };
    const struct {
        const char* what;
        Cell target;
        Edit edit;
    } cases[] = {
        {"drop a piece on it", SourceCell,
         [](Document& d, Cell c) { d.dropPiece(Piece::Resistor, c); }},
        {"move it away", SourceCell,
         [](Document& d, Cell c) {
             d.dropElement(c, {8, 8});
         }},
        {"move another onto it", SourceCell,
         [](Document& d, Cell c) { d.dropElement(AmmeterCell, c); }},
        {"remove it", SourceCell, [](Document& d, Cell c) { d.removeElement(c); }},
        {"remove a range over it", SourceCell,
         [](Document& d, Cell c) { d.removeRange(CellRange::single(c)); }},
        {"turn it", SourceCell, [](Document& d, Cell c) { d.rotateElement(c); }},
        {"source parameters", SourceCell,
         [&](Document& d, Cell c) { d.setSourceParameters(param(d, c), 0.2, 6.0, Refresh::Now); }},
        {"bulb parameters", BulbCell,
         [&](Document& d, Cell c) {
             d.setBulbParameters(param(d, c), 5.0, QStringLiteral("6"), Refresh::Now);
         }},
        {"drop a piece on the bulb", BulbCell,
         [](Document& d, Cell c) { d.dropPiece(Piece::Horizontal, c); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadTask({SourceCell, BulbCell});
        const Circuit before = document.circuit().copy();
        c.edit(document, c.target);
        EXPECT_TRUE(document.circuit().sameContents(before));
        EXPECT_EQ(document.history().count(), 0);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
        EXPECT_FALSE(document.isModified());
    }
    // The unlocked control: the same kind of command does its work on the ammeter.
    loadTask({SourceCell});
    document.rotateElement(AmmeterCell);
    EXPECT_EQ(at(AmmeterCell.row, AmmeterCell.column).orientation(), 1);
}

// A hidden resistor's value cannot be changed either (the window shows "?"), nor can it be
// recorded: its columns would show the value; a task file that carries its record flag gives
// it no columns.
TEST_F(DocumentTaskTest, HiddenElementsKeepTheirValuesAndStayOutOfTheTable) {
    loadTask({});
    const double r = at(ResistorCell.row, ResistorCell.column).resistance();
    document.setResistorFields(id(ResistorCell), QStringLiteral("0"), QStringLiteral("10"),
                               QStringLiteral("0"));
    EXPECT_EQ(at(ResistorCell.row, ResistorCell.column).resistance(), r);
    document.setRecordFlag(id(ResistorCell), true);
    EXPECT_FALSE(at(ResistorCell.row, ResistorCell.column).recordFlag());

    Circuit flagged;
    test::placePlan(flagged, Board, {}, document.noise());
    flagged.at(ResistorCell)->setHidden(true);
    flagged.at(ResistorCell)->setRecordFlag(true);
    flagged.at(VoltmeterCell)->setRecordFlag(true);
    document.load(std::move(flagged));
    ASSERT_TRUE(document.enterMeasurementMode());
    document.recordRow();
    EXPECT_TRUE(document.table().columnsOf(id(ResistorCell)).empty());
    EXPECT_EQ(document.table().columnsOf(id(VoltmeterCell)).size(), 1u);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

// A locked meter is still the pupil's to set: its range and internal resistance change.
TEST_F(DocumentTaskTest, ALockedMeterKeepsItsRangeAndResistanceFree) {
    loadTask({AmmeterCell});
    const ElementId a = id(AmmeterCell);
    const double range = at(AmmeterCell.row, AmmeterCell.column).fullScale();
    EXPECT_EQ(document.chooseRange(a, 0), range == rangesOf(Piece::Ammeter)[0].value
                                              ? RangeChoice::Unchanged
                                              : RangeChoice::Changed);
    EXPECT_EQ(at(AmmeterCell.row, AmmeterCell.column).fullScale(),
              rangesOf(Piece::Ammeter)[0].value);
    document.chooseInternalResistance(a, 1);
    EXPECT_EQ(at(AmmeterCell.row, AmmeterCell.column).internalResistance(),
              internalResistancesOf(Piece::Ammeter)[1].value);
}

// "Czyść" takes what the pupil built and leaves the teacher's locked elements and the task;
// one step takes it back.
TEST_F(DocumentTaskTest, ClearingTheBoardKeepsLockedElements) {
    loadTask({SourceCell, ResistorCell});
    document.dropPiece(Piece::Resistor, {8, 8});
    ASSERT_TRUE(document.clearBoard(false));
    int count = 0;
    document.circuit().forEach([&](const Element& e, Cell) {
        ++count;
        EXPECT_TRUE(e.locked()) << e.name().toStdString();
    });
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(document.circuit().task());
    EXPECT_TRUE(document.isModified());
    document.history().undo();
    EXPECT_NE(document.circuit().at({8, 8}), nullptr);
    EXPECT_NE(document.circuit().at(AmmeterCell), nullptr);

    // With nothing locked the board is a new one: no task either.
    loadTask({});
    ASSERT_TRUE(document.clearBoard(false));
    EXPECT_TRUE(document.circuit().isEmpty());
    EXPECT_FALSE(document.circuit().task());
}

// Hiding and locking are teacher-mode steps that undo takes back; the task gets a random id
// of 16 hex digits. Marks a file brought cannot be taken off, in teacher mode or not: the
// pupil can switch it on too.
TEST_F(DocumentTaskTest, MarksAreTeacherStepsAndAFilesMarksStay) {
    loadPlan(Board);
    const ElementId r = id(ResistorCell);
    document.setHidden(r, true);
    EXPECT_FALSE(document.element(r)->hidden()) << "outside teacher mode";

    document.setTeacherMode(true);
    document.setHidden(r, true);
    document.setLocked(id(SourceCell), true);
    ASSERT_TRUE(document.circuit().task());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$"))
                    .match(document.circuit().task()->id)
                    .hasMatch());
    EXPECT_TRUE(document.element(r)->hidden());
    EXPECT_EQ(document.history().count(), 2);
    EXPECT_EQ(document.history().undoText(), QStringLiteral("zablokowanie elementu"));
    document.setTaskText(QStringLiteral("Opór"), QStringLiteral("Wyznacz opór."));
    EXPECT_EQ(document.circuit().task()->title, QStringLiteral("Opór"));
    // This session's own marks come off again.
    EXPECT_TRUE(document.canUnmark(r));
    document.setHidden(r, false);
    EXPECT_FALSE(document.element(r)->hidden());
    document.history().undo();
    EXPECT_TRUE(document.element(r)->hidden());
    document.history().undo();
    document.history().undo();
    EXPECT_FALSE(document.element(id(SourceCell))->locked());
    document.history().redo();
    EXPECT_TRUE(document.element(id(SourceCell))->locked());

    loadTask({SourceCell});
    EXPECT_TRUE(document.teacherMode());
    EXPECT_FALSE(document.canUnmark(id(ResistorCell)));
    document.setHidden(id(ResistorCell), false);
    document.setLocked(id(SourceCell), false);
    EXPECT_TRUE(document.element(id(ResistorCell))->hidden());
    EXPECT_TRUE(document.element(id(SourceCell))->locked());
    EXPECT_EQ(document.history().count(), 0);
}

// The pupil's steps keep every mark: a move, a placement and a parameter elsewhere, undone and
// redone, never take a mark or the task with them.
TEST_F(DocumentTaskTest, UndoAndRedoKeepEveryMark) {
    loadTask({SourceCell, BulbCell});
    const Circuit original = document.circuit().copy();
    document.dropPiece(Piece::Resistor, {8, 8});
    document.dropElement({8, 8}, {9, 9});
    document.rotateElement(AmmeterCell);
    document.removeElement(VoltmeterCell);
    ASSERT_EQ(document.history().count(), 4);
    auto marksKept = [&] {
        EXPECT_TRUE(document.element(id(SourceCell))->locked());
        EXPECT_TRUE(document.element(id(BulbCell))->locked());
        EXPECT_TRUE(document.element(id(ResistorCell))->hidden());
        ASSERT_TRUE(document.circuit().task());
        EXPECT_EQ(document.circuit().task(), original.task());
    };
    marksKept();
    while (document.history().canUndo())
        document.history().undo();
    EXPECT_TRUE(document.circuit().sameContents(original));
    while (document.history().canRedo())
        document.history().redo();
    marksKept();
}

// Save As and Save by the pupil keep every mark and the task: the file read back is the same
// task. The table's files never hold a hidden value (a hidden element has no columns).
TEST_F(DocumentTaskTest, SavingKeepsEveryMarkAndTheTablesFilesHoldNoHiddenValue) {
    loadTask({SourceCell, AmmeterCell});
    document.dropElement(VoltmeterCell, {5, 5});
    document.history().undo();
    document.history().redo();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zadanie.smt"));
    dialogs.answerFile(path);
    ASSERT_TRUE(files.saveAs());
    document.dropElement({5, 5}, VoltmeterCell);
    ASSERT_TRUE(files.save());
    Circuit read;
    ASSERT_EQ(readSchematicFile(path, read, document.noise()).status, ReadStatus::Ok);
    // The same pieces with the same values and marks (ids are the reader's own).
    document.circuit().forEach([&](const Element& e, Cell c) {
        const Element* r = read.at(c);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->piece(), e.piece());
        EXPECT_EQ(r->orientation(), e.orientation());
        // The file keeps 15 significant digits.
        for (TaskQuantity q : taskQuantitiesOf(e.piece())) {
            const double v = taskQuantityValue(e, q);
            EXPECT_NEAR(taskQuantityValue(*r, q), v, 1e-13 * v) << e.name().toStdString();
        }
        EXPECT_EQ(r->hidden(), e.hidden()) << e.name().toStdString();
        EXPECT_EQ(r->locked(), e.locked()) << e.name().toStdString();
    });
    EXPECT_TRUE(read.at(SourceCell)->locked());
    EXPECT_TRUE(read.at(ResistorCell)->hidden());
    EXPECT_EQ(read.task(), document.circuit().task());

    document.setRecordFlag(id(AmmeterCell), true);
    document.setRecordFlag(id(VoltmeterCell), true);
    ASSERT_TRUE(document.enterMeasurementMode());
    for (double emf : {3.0, 6.0, 9.0}) {
        // The source is locked: its EMF stays, the rows differ by their noise alone.
        document.setSourceParameters(id(SourceCell), std::nullopt, emf, Refresh::Now);
        document.recordRow();
    }
    const double r = at(ResistorCell.row, ResistorCell.column).resistance();
    for (const char* name : {"t.uis", "t.csv"}) {
        const QString table = dir.filePath(QString::fromLatin1(name));
        dialogs.answerFile(table);
        if (table.endsWith(QStringLiteral(".uis")))
            files.saveTable();
        else
            files.exportTableCsv();
        QFile f(table);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.contains("Woltomierz-1")) << name;
        EXPECT_FALSE(bytes.contains("Opornik-1")) << name;
        EXPECT_TRUE(test::findValue(bytes, r).isEmpty()) << name;
    }
}

}  // namespace
}  // namespace lumvar
