// The board editor's element menu and keys, as a pupil uses them: real mouse and key events
// sent to the main window; rotating, deleting, showing the parameters, Del over a range and
// clearing the board.
#include <QEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

#include "main_window_fixture.h"

namespace lumvar {
namespace {

using BoardEditorTest = test::MainWindowTest;
using test::Move;
using test::Press;
using test::Release;

// A closed loop, so that measurement mode can be entered, with a resistor at (2, 3), a wire
// piece at (2, 4) and an ammeter at (4, 4).
constexpr std::string_view LoopPlan =
    "┌ R ─ ┐\n"
    "│ . . │\n"
    "└ E A ┘";
constexpr Cell LoopOrigin{2, 2};

// Counts a widget's paint events.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(BoardEditorTest, RightButtonOverAnElementOpensTheMenuInBothModes) {
    loadPlan(LoopPlan, LoopOrigin);
    for (bool editMode : {true, false}) {
        if (editMode)
            edit();
        else
            measure();
        // Another cell is selected; the menu selects the one under the pointer.
        leftClick(board(), cellCentre(7, 7));
        rightClick(2, 3);
        EXPECT_TRUE(boardMenu()->isVisible()) << editMode;
        EXPECT_EQ(board()->selection(), CellRange::single({2, 3}));
        // Removing and turning do nothing while measuring, and say so by being disabled.
        EXPECT_EQ(child<QAction>("actionRemoveElement")->isEnabled(), editMode);
        EXPECT_EQ(child<QAction>("actionRotateElement")->isEnabled(), editMode);
        EXPECT_TRUE(child<QAction>("actionShowParameters")->isEnabled());
        boardMenu()->close();
        // A wire piece, an empty cell and the left button open nothing.
        rightClick(2, 4);
        EXPECT_FALSE(boardMenu()->isVisible()) << editMode;
        rightClick(6, 6);
        EXPECT_FALSE(boardMenu()->isVisible()) << editMode;
        leftClick(board(), cellCentre(4, 4));
        EXPECT_FALSE(boardMenu()->isVisible()) << editMode;
    }
    // What the pupil sees; hiding and locking are there in teacher mode only.
    QList<QAction*> items;
    for (QAction* a : boardMenu()->actions())
        if (a->isVisible() && !a->isSeparator()) items << a;
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Usuń element"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Obróć element"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("&Pokaż parametry"));
}

TEST_F(BoardEditorTest, RotateFromTheMenuInEditModeOnly) {
    loadPlan(LoopPlan, LoopOrigin);
    const Element* r = at(2, 3);

    measure();
    rightClick(2, 3);
    // Clicking the disabled item leaves everything as it was.
    QTest::mouseClick(boardMenu()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      boardMenu()->actionGeometry(child<QAction>("actionRotateElement")).center());
    boardMenu()->close();
    EXPECT_EQ(r->orientation(), 0);
    EXPECT_EQ(r->sides(), side::Horizontal);

    edit();
    rightClick(2, 3);
    choose("actionRotateElement");
    EXPECT_EQ(r->orientation(), 1);
    EXPECT_EQ(r->sides(), side::Vertical);
    EXPECT_FALSE(document().isModified());
    const QImage picture = shown(2, 3);
    EXPECT_TRUE(isBlack(picture, 19, 0));   // the leads now run up
    EXPECT_FALSE(isBlack(picture, 0, 19));  // and no longer sideways
}

TEST_F(BoardEditorTest, DeleteFromTheMenuRemovesAMeterAndRebuildsTheTable) {
    loadPlan(
        "┌ V R ┐\n"
        "└ E ─ ┘",
        {1, 0});
    const ElementId voltmeter = idAt(1, 1);
    window->elementWindows().show({1, 1});
    QPointer<MeterWindow> meterWindow = window->elementWindows().meterWindow(voltmeter);
    ASSERT_TRUE(meterWindow);
    document().setRecordFlag(idAt(1, 2), true);  // not in the table yet

    measure();
    rightClick(1, 1);
    QTest::mouseClick(boardMenu()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      boardMenu()->actionGeometry(child<QAction>("actionRemoveElement")).center());
    boardMenu()->close();
    EXPECT_EQ(idAt(1, 1), voltmeter);
    EXPECT_FALSE(document().isModified());

    edit();
    rightClick(1, 1);
    choose("actionRemoveElement");
    EXPECT_EQ(at(1, 1), nullptr);
    EXPECT_FALSE(meterWindow);
    EXPECT_TRUE(circuit().meters().empty());
    EXPECT_EQ(document().table().cell(1, 0), QStringLiteral("Opornik-1"));
    EXPECT_TRUE(document().isModified());
}

TEST_F(BoardEditorTest, ShowParametersOpensTheElementsWindowInBothModes) {
    loadPlan(
        "┌ A R ┐\n"
        "└ E ─ ┘",
        {1, 0});
    const ElementId ammeter = idAt(1, 1);
    const ElementId resistor = idAt(1, 2);
    for (bool editMode : {true, false}) {
        if (editMode)
            edit();
        else
            measure();
        rightClick(1, 1);
        choose("actionShowParameters");
        MeterWindow* meterWindow = window->elementWindows().meterWindow(ammeter);
        ASSERT_NE(meterWindow, nullptr);
        EXPECT_TRUE(meterWindow->isVisible()) << editMode;
        meterWindow->hide();

        rightClick(1, 2);
        choose("actionShowParameters");
        ElementWindow* parameters = window->elementWindows().window(resistor);
        ASSERT_NE(parameters, nullptr);
        EXPECT_EQ(qobject_cast<MeterWindow*>(parameters), nullptr);
        EXPECT_TRUE(parameters->isVisible()) << editMode;
        parameters->hide();
    }
}

TEST_F(BoardEditorTest, DelRemovesEverythingInTheSelectedRangeInEditModeOnly) {
    // Rows and columns 4 to 6 hold wire pieces, a resistor, a voltmeter and empty cells; the
    // loop around them goes on outside.
    loadPlan(
        "┌ ─ R ┐ . .\n"
        "│ . . R1 . .\n"
        "E1 . . ├ V ┐\n"
        "│ . . │ . R1\n"
        "└ ─ ─ ┴ ─ ┘",
        {3, 2});
    ASSERT_EQ(at(4, 5)->piece(), Piece::Resistor);
    ASSERT_EQ(at(5, 6)->piece(), Piece::Voltmeter);
    const ElementId inside = idAt(4, 5);
    PaintCounter counter;
    board()->installEventFilter(&counter);

    // Measurement mode: click one corner, Shift+click the other; Del deletes nothing.
    measure();
    leftClick(board(), cellCentre(4, 6));
    leftClick(board(), cellCentre(6, 4), Qt::ShiftModifier);
    EXPECT_EQ(board()->selection(), (CellRange{4, 4, 6, 6}));
    EXPECT_EQ(board()->currentCell(), (Cell{4, 6}));
    QApplication::processEvents();
    counter.paints = 0;
    pressKey(Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);  // repainted all the same
    EXPECT_EQ(idAt(4, 5), inside);
    EXPECT_FALSE(document().isModified());

    // Edit mode: select by dragging from an empty corner to the opposite one, over an element.
    edit();
    board()->selectCell({0, 0});
    Press(board(), cellCentre(6, 4));
    Move(board(), cellCentre(4, 5));
    Move(board(), cellCentre(4, 6));
    Release(board(), cellCentre(4, 6));
    EXPECT_EQ(board()->selection(), (CellRange{4, 4, 6, 6}));
    EXPECT_EQ(idAt(4, 5), inside);  // it stayed put
    pressKey(Qt::Key_Delete);
    for (int row = 4; row <= 6; ++row)
        for (int column = 4; column <= 6; ++column)
            EXPECT_EQ(at(row, column), nullptr) << row << "," << column;
    EXPECT_NE(at(3, 4), nullptr);
    EXPECT_NE(at(5, 7), nullptr);
    EXPECT_NE(at(7, 5), nullptr);
    EXPECT_TRUE(circuit().meters().empty());
    EXPECT_TRUE(document().isModified());
}

TEST_F(BoardEditorTest, ClearingAsksAndHonoursTheAnswer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("lekcja.smt"));
    dragFromPalette(Piece::Resistor, 1, 1);
    dragFromPalette(Piece::Ammeter, 1, 2);
    dialogs.answerFile(fileName);
    ASSERT_TRUE(files().saveAs());
    document().setRecordFlag(idAt(1, 1), true);
    dragFromPalette(Piece::CornerLeftBottom, 1, 3);
    // The recorded resistor has its column.
    child<QTabWidget>("pages")->setCurrentWidget(child<QWidget>("tsPomiary"));
    child<QTabWidget>("pages")->setCurrentWidget(child<QWidget>("tsObwod"));
    ASSERT_EQ(document().table().cell(1, 0), QStringLiteral("Opornik-1"));
    const size_t askedBefore = dialogs.asked.size();

    dialogs.answer(MsgAnswer::No);
    QTest::mouseClick(child<QAbstractButton>("sbCzysc"), Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), askedBefore + 1);
    const auto& question = dialogs.asked.back();
    EXPECT_EQ(question.text, QStringLiteral("Czy na pewno chcesz wyczyścić planszę?"));
    EXPECT_EQ(question.caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_NE(at(1, 1), nullptr);
    EXPECT_NE(at(1, 3), nullptr);
    EXPECT_EQ(circuit().meters().size(), 1u);
    EXPECT_TRUE(at(1, 1)->recordFlag());
    EXPECT_EQ(document().table().cell(1, 0), QStringLiteral("Opornik-1"));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().fileName(), fileName);

    dialogs.answer(MsgAnswer::Yes);
    QTest::mouseClick(child<QAbstractButton>("sbCzysc"), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked.size(), askedBefore + 2);
    circuit().forEach([](const Element& e, Cell) { ADD_FAILURE() << e.name().toStdString(); });
    EXPECT_TRUE(circuit().meters().empty());
    EXPECT_TRUE(document().table().cell(1, 0).isEmpty());
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(document().fileName().isEmpty());
    EXPECT_FALSE(isBlack(shown(1, 1), 0, 19));
    dragFromPalette(Piece::Resistor, 2, 2);
    EXPECT_EQ(at(2, 2)->name(), QStringLiteral("Opornik-1"));
}

}  // namespace
}  // namespace lumvar
