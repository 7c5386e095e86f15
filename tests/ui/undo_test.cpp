// Undo and redo on the real main window: every step that changes the board or the table is
// taken back and done again exactly (the same file bytes on saving, the same table), with
// Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the "Cofnij" and "Ponów" buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <ostream>

#include "files/schematic.h"
#include "main_window_fixture.h"
#include "model/parameters.h"
#include "ui/parameter_window.h"

namespace lumvar {
namespace {

// A source and a resistor feeding an ammeter, a second resistor with a voltmeter and a
// push-button in series across it.
constexpr const char* Lab =
    "┌ E R ┐\n"
    "│ . . A1\n"
    "├ R ─ ┤\n"
    "└ V P ┘";
constexpr Cell Origin{1, 1};
constexpr Cell SourceCell{1, 2}, ResistorCell{1, 3}, AmmeterCell{2, 4}, LowerResistorCell{3, 2},
    VoltmeterCell{4, 2}, SwitchCell{4, 3};

// What undo must bring back: the board as a save writes it (numbers, names, parameters,
// turns, record flags, the positions of windows not open), the table's every cell and its
// lock.
struct State {
    QByteArray file;
    QStringList table;
    bool locked = false;
    bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os) {
    *os << s.file.size() << " bytes, table " << s.table.join(u'|').toStdString()
        << (s.locked ? ", locked" : "");
}

class UndoTest : public test::MainWindowTest {
  public:
    // What the steps below do as the pupil.
    using MainWindowTest::board;
    using MainWindowTest::cellCentre;
    using MainWindowTest::choose;
    using MainWindowTest::dialogs;
    using MainWindowTest::dragFromPalette;
    using MainWindowTest::dragOnBoard;
    using MainWindowTest::leftClick;
    using MainWindowTest::pressKey;
    using MainWindowTest::rightClick;

  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        loadPlan(Lab, Origin);
        // The ammeter is recorded: the table has columns to fill and to take back.
        document().setRecordFlag(idAt(AmmeterCell.row, AmmeterCell.column), true);
        document().history().clear();
        showPage("tsPomiary");
        showPage("tsObwod");
    }

    // A window's position is where the window is, or will be, now (moving it is no step to
    // undo): left out of the file's lines of elements.
    State state() {
        QStringList lines =
            QString::fromLatin1(writeSchematic(circuit())).split(QStringLiteral("\r\n"));
        for (QString& line : lines) {
            const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
            if (f.size() < 3 || f[0] != QLatin1String("WZN")) continue;
            line = f.mid(0, f.size() - 2).join(u' ');
        }
        State s{lines.join(QStringLiteral("\r\n")).toLatin1(), {}, document().table().locked()};
        const MeasurementTable& t = document().table();
        for (int c = 0; c < t.columnCount(); ++c)
            for (int r = 0; r < t.rowCount(); ++r)
                s.table << t.cell(c, r);
        return s;
    }

  public:
    void showPage(const char* name) {
        child<QTabWidget>("pages")->setCurrentWidget(child<QWidget>(name));
    }
    // A key pressed in the main window, as the pupil does after clicking it.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), k, mods);
    }
    void click(const char* button) {
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
    }
    ElementWindow* windowOf(Cell c) {
        window->elementWindows().show(c);
        return window->elementWindows().window(idAt(c.row, c.column));
    }
    template <typename T>
    static T* in(QWidget* w, const char* name) {
        T* found = w->findChild<T*>(QString::fromLatin1(name));
        if (!found) ADD_FAILURE() << "no " << name;
        return found;
    }
    // Types a new ohm value into a resistor's window and applies it.
    void setOhms(Cell c, const char* ohms) {
        ElementWindow* w = windowOf(c);
        QSpinBox* field = in<QSpinBox>(w, "ohmsField");
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(ohms));
        QTest::mouseClick(in<QPushButton>(w, "btZatwierdz"), Qt::LeftButton);
    }
};

struct Step {
    const char* name;
    bool measuring;  // taken in measurement mode
    std::function<void(UndoTest&)> act;
    std::function<void(UndoTest&)> setup = nullptr;
    // Undoing a cleared board brings back a board that the clearing had marked saved: there
    // is something to save then, whatever there was before.
    bool undoneIsModified = false;
};

// Named in listings and failures; GoogleTest would otherwise print the step's raw bytes,
// which ctest then takes into every test's name.
void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

class EveryStep : public UndoTest, public testing::WithParamInterface<Step> {};

// Each step once: undone to the state before, redone to the state after, by every key and
// button that does it.
TEST_P(EveryStep, IsUndoneAndRedoneExactly) {
    const Step& step = GetParam();
    if (step.measuring) measure();
    if (step.setup) step.setup(*this);
    const State before = state();
    const bool modifiedBefore = document().isModified();
    step.act(*this);
    const State after = state();
    const bool modifiedAfter = document().isModified();
    ASSERT_NE(before, after) << "the step changed nothing";
    ASSERT_TRUE(child<QAbstractButton>("btCofnij")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>("btPonow")->isEnabled());

    key(Qt::Key_Z);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(document().isModified(), modifiedBefore || step.undoneIsModified);
    EXPECT_TRUE(child<QAbstractButton>("btPonow")->isEnabled());
    key(Qt::Key_Y);
    EXPECT_EQ(state(), after);
    EXPECT_EQ(document().isModified(), modifiedAfter);
    click("btCofnij");
    EXPECT_EQ(state(), before);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state(), after);
    click("btCofnij");
    click("btPonow");
    EXPECT_EQ(state(), after);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

const Step Steps[] = {
    {"Place", false, [](UndoTest& t) { t.dragFromPalette(Piece::Resistor, 8, 8); }},
    {"ReplaceAMeter", false,
     [](UndoTest& t) { t.dragFromPalette(Piece::Resistor, AmmeterCell.row, AmmeterCell.column); }},
    {"MoveOntoAnEmptyCell", false,
     [](UndoTest& t) { t.dragOnBoard(LowerResistorCell.row, LowerResistorCell.column, 8, 8); }},
    {"MoveOntoAnotherElement", false,
     [](UndoTest& t) {
         t.dragOnBoard(LowerResistorCell.row, LowerResistorCell.column, ResistorCell.row,
                       ResistorCell.column);
     }},
    {"DeleteOne", false,
     [](UndoTest& t) {
         t.rightClick(AmmeterCell.row, AmmeterCell.column);
         t.choose("actionRemoveElement");
     }},
    {"DeleteARange", false,
     [](UndoTest& t) {
         t.leftClick(t.board(), t.cellCentre(1, 1));
         t.leftClick(t.board(), t.cellCentre(3, 3), Qt::ShiftModifier);
         t.pressKey(Qt::Key_Delete);
     }},
    {"Rotate", false,
     [](UndoTest& t) {
         t.rightClick(ResistorCell.row, ResistorCell.column);
         t.choose("actionRotateElement");
     }},
    {"ClearTheBoard", false,
     [](UndoTest& t) {
         t.dialogs.answer(MsgAnswer::Yes);
         t.click("sbCzysc");
         t.dialogs.asked.clear();
     },
     nullptr, true},
    // Opening a window is no step of its own: the windows are open before.
    {"ChangeParameters", false, [](UndoTest& t) { t.setOhms(ResistorCell, "75"); },
     [](UndoTest& t) { t.windowOf(ResistorCell); }},
    {"ChangeParametersMeasuring", true, [](UndoTest& t) { t.setOhms(ResistorCell, "75"); },
     [](UndoTest& t) { t.windowOf(ResistorCell); }},
    {"SwitchAPushButton", true,
     [](UndoTest& t) {
         QTest::mouseClick(t.in<QPushButton>(t.windowOf(SwitchCell), "btPrzycisk"), Qt::LeftButton);
     },
     [](UndoTest& t) { t.windowOf(SwitchCell); }},
    {"TickTheRecordBox", false,
     [](UndoTest& t) {
         QTest::mouseClick(t.in<QCheckBox>(t.windowOf(VoltmeterCell), "cbZapisz"), Qt::LeftButton);
     },
     [](UndoTest& t) { t.windowOf(VoltmeterCell); }},
    {"ChooseARange", true,
     [](UndoTest& t) {
         QTest::mouseClick(t.in<QToolButton>(t.windowOf(AmmeterCell), "range7"), Qt::LeftButton);
     }},
    {"RecordARow", true, [](UndoTest& t) { t.click("btGeneruj"); }},
    {"ClearTheTable", true,
     [](UndoTest& t) {
         t.showPage("tsPomiary");
         t.click("btCzysc");
     },
     [](UndoTest& t) { t.click("btGeneruj"); }},
};

INSTANTIATE_TEST_SUITE_P(Undo, EveryStep, testing::ValuesIn(Steps),
                         [](const testing::TestParamInfo<Step>& info) {
                             return std::string(info.param.name);
                         });

// A deleted element comes back whole: its number and name, parameters, record flag, its
// table columns, and its window where the pupil had moved it.
TEST_F(UndoTest, ADeletedElementComesBackWhole) {
    const ElementId ammeter = idAt(AmmeterCell.row, AmmeterCell.column);
    ElementWindow* w = windowOf(AmmeterCell);
    w->move(333, 222);
    QApplication::processEvents();
    ASSERT_EQ(at(AmmeterCell.row, AmmeterCell.column)->windowPosition(), QPoint(333, 222));
    ASSERT_EQ(document().table().cell(1, 0), QStringLiteral("Amperomierz-1"));
    const State before = state();

    rightClick(AmmeterCell.row, AmmeterCell.column);
    choose("actionRemoveElement");
    ASSERT_EQ(at(AmmeterCell.row, AmmeterCell.column), nullptr);
    EXPECT_EQ(window->elementWindows().window(ammeter), nullptr);  // its window went with it
    // Its number is free: a new ammeter would be the first again.
    key(Qt::Key_Z);
    EXPECT_EQ(state(), before);
    const Element* back = at(AmmeterCell.row, AmmeterCell.column);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id(), ammeter);
    EXPECT_EQ(back->name(), QStringLiteral("Amperomierz-1"));
    EXPECT_TRUE(back->recordFlag());
    EXPECT_EQ(document().table().cell(1, 0), QStringLiteral("Amperomierz-1"));
    ElementWindow* again = windowOf(AmmeterCell);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pos(), QPoint(333, 222));
    // Placing another ammeter now gives it the next number, not the restored one's.
    dragFromPalette(Piece::Ammeter, 9, 9);
    EXPECT_EQ(at(9, 9)->name(), QStringLiteral("Amperomierz-2"));
}

// Saving marks the clean point: stepping back to it leaves nothing to save, stepping away by
// a placement or removal leaves something; moving, turning and parameters never did.
TEST_F(UndoTest, TheModifiedFlagFollowsTheSavedPoint) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.answerFile(folder.filePath(QStringLiteral("lekcja.smt")));
    ASSERT_TRUE(files().saveAs());
    ASSERT_FALSE(document().isModified());

    dragFromPalette(Piece::Resistor, 8, 8);
    EXPECT_TRUE(document().isModified());
    key(Qt::Key_Z);
    EXPECT_FALSE(document().isModified());
    key(Qt::Key_Y);
    EXPECT_TRUE(document().isModified());
    key(Qt::Key_Z);

    rightClick(ResistorCell.row, ResistorCell.column);
    choose("actionRotateElement");
    EXPECT_FALSE(document().isModified());
    // Undoing the save's own state away: the placement lies between, so there is something to
    // save again.
    click("btCofnij");
    click("btPonow");
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(child<QAbstractButton>("btCofnij")->toolTip(),
              QStringLiteral("Cofnij obrót elementu"));

    // Clearing the board is a new board with nothing to save; undoing it brings the old board
    // and its file name back, with something to save.
    const QString name = document().fileName();
    dialogs.answer(MsgAnswer::Yes);
    click("sbCzysc");
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(document().fileName().isEmpty());
    key(Qt::Key_Z);
    EXPECT_EQ(document().fileName(), name);
    EXPECT_NE(at(ResistorCell.row, ResistorCell.column), nullptr);
    EXPECT_TRUE(document().isModified());
}

// Undoing in measurement mode computes the readings again; a step that changed the board
// itself is undone in edit mode, where the board may be incomplete.
TEST_F(UndoTest, MeasurementModeRecomputesOrReturnsToEditing) {
    document().setNoise(NoiseModel::exact());
    loadPlan(Lab, Origin);
    measure();
    // Undo puts other element objects in place: every look goes through the board.
    auto ammeterReading = [&] {
        return *document().readings().reading(at(AmmeterCell.row, AmmeterCell.column)->id());
    };
    const double reading = ammeterReading();
    setOhms(ResistorCell, "7");
    ASSERT_NE(ammeterReading(), reading);
    auto* ohms = in<QSpinBox>(window->elementWindows().window(idAt(1, 3)), "ohmsField");
    ASSERT_EQ(ohms->text(), QStringLiteral("7"));

    key(Qt::Key_Z);
    EXPECT_FALSE(document().isEditMode());
    EXPECT_EQ(ammeterReading(), reading);
    EXPECT_NE(ohms->text(), QStringLiteral("7"));  // the window shows the value undone

    edit();
    const ElementId lower = idAt(LowerResistorCell.row, LowerResistorCell.column);
    dragFromPalette(Piece::PushButton, LowerResistorCell.row, LowerResistorCell.column);
    measure();
    key(Qt::Key_Z);
    EXPECT_TRUE(document().isEditMode());
    EXPECT_EQ(idAt(LowerResistorCell.row, LowerResistorCell.column), lower);
    EXPECT_FALSE(child<QPushButton>("btGeneruj")->isEnabled());
    EXPECT_TRUE(child<QAbstractButton>("sbEdycja")->isChecked());
}

// The measurement page has its own buttons for taking back a recorded row; the element
// windows keep what the pupil typed (the element holds it with its tolerance).
TEST_F(UndoTest, TheTablePageTakesBackItsRows) {
    setOhms(ResistorCell, "7");
    auto* milliohms = in<QSpinBox>(windowOf(ResistorCell), "milliField");
    const int typed = milliohms->value();
    ASSERT_NE(splitResistance(at(ResistorCell.row, ResistorCell.column)->resistance()).milli,
              typed);
    measure();
    const QStringList before = state().table;
    showPage("tsPomiary");
    click("btGenerujTable");
    const QStringList recorded = state().table;
    ASSERT_NE(recorded, before);
    EXPECT_EQ(child<QAbstractButton>("btCofnijTabela")->toolTip(),
              QStringLiteral("Cofnij zapis do tabeli"));
    click("btCofnijTabela");
    EXPECT_EQ(state().table, before);
    click("btPonowTabela");
    EXPECT_EQ(state().table, recorded);
    EXPECT_FALSE(child<QAbstractButton>("btPonowTabela")->isEnabled());
    EXPECT_EQ(milliohms->value(), typed);
}

// Opening a file starts a new history: nothing to undo into the previous board.
TEST_F(UndoTest, OpeningAFileForgetsTheSteps) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("lekcja.smt"));
    dialogs.answerFile(file);
    ASSERT_TRUE(files().saveAs());
    dragFromPalette(Piece::Resistor, 8, 8);
    dialogs.answer(MsgAnswer::No);
    dialogs.answerFile(file);
    click("spOtworz");
    EXPECT_EQ(at(8, 8), nullptr);
    EXPECT_FALSE(child<QAbstractButton>("btCofnij")->isEnabled());
    key(Qt::Key_Z);
    EXPECT_EQ(at(8, 8), nullptr);
}

}  // namespace
}  // namespace lumvar
