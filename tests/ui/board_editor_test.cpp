// Editing the board as a pupil does it: real mouse and key events sent to the main window,
// which routes them to the widgets as the window system would (a release goes to the widget
// that was pressed, so a drop must be found from where the pointer is).
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "main_window_fixture.h"
#include "render/piece_images.h"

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

TEST_F(BoardEditorTest, DraggingFromThePalettesPlacesTheItem) {
    struct Case {
        Piece piece;
        const char* name;
        ElementKind kind;
    };
    const Case cases[] = {
        {Piece::Resistor, "Opornik-1", ElementKind::Resistor},
        {Piece::Ammeter, "Amperomierz-1", ElementKind::Ammeter},
        {Piece::Source, "Źródło-1", ElementKind::Source},
        {Piece::Vertical, "", ElementKind::Wire},
        {Piece::Crossing, "", ElementKind::Wire},
    };
    int column = 1;
    for (const Case& c : cases) {
        document().load(Circuit());  // nothing to save before the drop
        dragFromPalette(c.piece, 2, column);
        const Element* e = at(2, column);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->piece(), c.piece);
        EXPECT_EQ(e->kind(), c.kind);
        EXPECT_EQ(e->name(), QString::fromUtf8(c.name));
        EXPECT_EQ(editor().draggedPiece(), c.piece);
        EXPECT_TRUE(document().isModified()) << c.name;
        EXPECT_EQ(circuit().meters(),
                  e->isMeter() ? std::vector<ElementId>{e->id()} : std::vector<ElementId>{});
        // The board shows it: a lead runs to the cell edge on the centre line.
        const QPoint lead = e->sides() & side::Left ? QPoint(0, 19) : QPoint(19, 0);
        EXPECT_TRUE(isBlack(shown(2, column), lead.x(), lead.y())) << c.name;
        column += 2;
    }
    EXPECT_EQ(editor().lastElementPaletteIndex(), paletteIndex(Piece::Source));
    EXPECT_EQ(editor().lastWirePaletteIndex(), paletteIndex(Piece::Crossing));
    EXPECT_FALSE(editor().dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BoardEditorTest, DragCursorAcceptsBoardCellsOnlyAndOtherDropsChangeNothing) {
    QWidget* palette = elementPalette();
    const QPoint resistor = paletteCentre(0);
    // Under the threshold nothing drags.
    Press(palette, resistor);
    Move(palette, resistor + QPoint(3, 3));
    EXPECT_FALSE(editor().dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Move(palette, resistor + QPoint(0, 4));
    ASSERT_TRUE(editor().dragging());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    Move(board(), cellCentre(1, 1));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
    // A grid line belongs to no cell.
    const QPoint gridLine(2 * CellPitch - 1, 20);
    Move(board(), gridLine);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    Release(board(), gridLine);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Esc cancels the drag; the release then drops nothing.
    Press(palette, resistor);
    Move(palette, resistor + QPoint(6, 0));
    Move(board(), cellCentre(1, 1));
    ASSERT_TRUE(editor().dragging());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(editor().dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Release(board(), cellCentre(1, 1));

    // Dropped back on the palette or onto the panel.
    drag(palette, resistor, palette, paletteCentre(4));
    drag(palette, resistor, child<QWidget>("sbCzysc"), QPoint(5, 5));
    // Pressed and released without moving: a click, no drag.
    leftClick(palette, resistor);
    circuit().forEach([](const Element& e, Cell) { ADD_FAILURE() << e.name().toStdString(); });
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(boardMenu()->isVisible());
}

TEST_F(BoardEditorTest, PaletteDropOnAMeterReplacesItAndRebuildsTheTable) {
    loadPlan("A V", {1, 1});
    const ElementId ammeter = idAt(1, 1);
    const ElementId voltmeter = idAt(1, 2);
    window->elementWindows().show({1, 1});
    QPointer<MeterWindow> meterWindow = window->elementWindows().meterWindow(ammeter);
    ASSERT_TRUE(meterWindow);
    // The pupil ticks the voltmeter's record box; the table has not been rebuilt since.
    document().setRecordFlag(voltmeter, true);
    ASSERT_TRUE(document().table().cell(1, 0).isEmpty());
    ASSERT_FALSE(document().isModified());

    dragFromPalette(Piece::Resistor, 1, 1);
    ASSERT_NE(at(1, 1), nullptr);
    EXPECT_EQ(at(1, 1)->name(), QStringLiteral("Opornik-1"));
    EXPECT_EQ(circuit().meters(), std::vector<ElementId>{voltmeter});
    EXPECT_FALSE(meterWindow);
    EXPECT_EQ(document().table().cell(1, 0), QStringLiteral("Woltomierz-1"));
    EXPECT_TRUE(document().isModified());

    // Replacing an element that is no meter leaves the table alone.
    ASSERT_TRUE(document().dropPiece(Piece::Resistor, {1, 3}));
    document().setRecordFlag(idAt(1, 3), true);
    dragFromPalette(Piece::Horizontal, 1, 1);
    EXPECT_EQ(at(1, 1)->piece(), Piece::Horizontal);
    EXPECT_TRUE(document().table().cell(2, 0).isEmpty());

    // The replaced ammeter's number is free again.
    dragFromPalette(Piece::Ammeter, 3, 1);
    EXPECT_EQ(at(3, 1)->name(), QStringLiteral("Amperomierz-1"));
}

TEST_F(BoardEditorTest, MovingAnElementOntoAnEmptyCellKeepsItWhole) {
    loadPlan("A", {1, 1});
    const ElementId ammeter = idAt(1, 1);
    window->elementWindows().show({1, 1});
    QPointer<MeterWindow> meterWindow = window->elementWindows().meterWindow(ammeter);
    ASSERT_TRUE(meterWindow);
    document().setRecordFlag(ammeter, true);

    Press(board(), cellCentre(1, 1));
    Move(board(), cellCentre(1, 1) + QPoint(6, 0));
    EXPECT_TRUE(editor().dragging());
    EXPECT_TRUE(editor().draggingFromBoard());
    Move(board(), cellCentre(3, 4));
    Release(board(), cellCentre(3, 4));
    EXPECT_FALSE(editor().dragging());
    EXPECT_FALSE(editor().draggingFromBoard());

    EXPECT_EQ(at(1, 1), nullptr);
    ASSERT_EQ(idAt(3, 4), ammeter);
    EXPECT_EQ(circuit().cellOf(ammeter), (Cell{3, 4}));
    EXPECT_EQ(at(3, 4)->name(), QStringLiteral("Amperomierz-1"));
    EXPECT_TRUE(at(3, 4)->recordFlag());
    EXPECT_TRUE(meterWindow);
    EXPECT_EQ(circuit().meters(), std::vector<ElementId>{ammeter});
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(isBlack(shown(3, 4), 0, 19));
    EXPECT_FALSE(isBlack(shown(1, 1), 0, 19));

    // Dropped back onto its own cell: nothing happens.
    dragOnBoard(3, 4, 3, 4);
    EXPECT_EQ(idAt(3, 4), ammeter);
    EXPECT_FALSE(document().isModified());
}

TEST_F(BoardEditorTest, MovingOntoAnotherElementDestroysIt) {
    loadPlan(
        "V . .\n"
        ". R R",
        {1, 1});
    const ElementId voltmeter = idAt(1, 1);
    document().setRecordFlag(idAt(2, 2), true);

    dragOnBoard(1, 1, 2, 2);
    EXPECT_EQ(at(1, 1), nullptr);
    ASSERT_EQ(idAt(2, 2), voltmeter);
    EXPECT_EQ(at(2, 2)->name(), QStringLiteral("Woltomierz-1"));
    EXPECT_EQ(circuit().meters(), std::vector<ElementId>{voltmeter});
    EXPECT_TRUE(document().isModified());
    // The recorded resistor went with its cell: the table rebuilt on the measurement page has
    // no column for it.
    child<QTabWidget>("pages")->setCurrentWidget(child<QWidget>("tsPomiary"));
    EXPECT_TRUE(document().table().cell(1, 0).isEmpty());
    child<QTabWidget>("pages")->setCurrentWidget(child<QWidget>("tsObwod"));
    // The destroyed resistor's number goes to the next one.
    dragFromPalette(Piece::Resistor, 5, 5);
    EXPECT_EQ(at(5, 5)->name(), QStringLiteral("Opornik-1"));
    EXPECT_EQ(at(2, 3)->name(), QStringLiteral("Opornik-2"));
}

TEST_F(BoardEditorTest, OnlyAPlainLeftPressInEditModeDragsAnElement) {
    loadPlan(
        "┌ E ┐\n"
        "└ R ┘");
    const ElementId resistor = idAt(1, 1);
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        bool editMode;
    };
    const Case cases[] = {
        {"right button", Qt::RightButton, Qt::NoModifier, true},
        {"Shift held", Qt::LeftButton, Qt::ShiftModifier, true},
        {"measurement mode", Qt::LeftButton, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        if (c.editMode)
            edit();
        else
            measure();
        drag(board(), cellCentre(1, 1), board(), cellCentre(4, 4), c.button, c.mods);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        EXPECT_FALSE(editor().dragging()) << c.what;
        EXPECT_EQ(idAt(1, 1), resistor) << c.what;
        EXPECT_EQ(at(4, 4), nullptr) << c.what;
        EXPECT_FALSE(document().isModified()) << c.what;
    }
    // Nor does anything come from the palettes in measurement mode: no drag even starts.
    for (const Piece piece : {Piece::Resistor, Piece::CornerLeftTop}) {
        const QPoint start = paletteCentre(paletteIndex(piece));
        Press(paletteOf(piece), start);
        Move(paletteOf(piece), start + QPoint(6, 0));
        Move(board(), cellCentre(5, 5));
        EXPECT_FALSE(editor().dragging()) << codeOf(piece);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << codeOf(piece);
        Release(board(), cellCentre(5, 5));
        EXPECT_EQ(at(5, 5), nullptr) << codeOf(piece);
    }
    EXPECT_FALSE(document().isModified());
}

TEST_F(BoardEditorTest, SecondBulbCannotBeDraggedUntilTheFirstIsGone) {
    const PieceImages images;
    const QImage bulbPicture = images.picture(Piece::Bulb).convertToFormat(QImage::Format_RGB32);
    const int bulbIndex = paletteIndex(Piece::Bulb);
    auto paletteBulb = [&] {
        return elementPalette()
            ->grab(cellRect({bulbIndex / PaletteView::Columns, bulbIndex % PaletteView::Columns}))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    loadPlan("B", {1, 1});
    EXPECT_FALSE(paletteBulb() == bulbPicture);  // tinted

    Press(elementPalette(), paletteCentre(bulbIndex));
    Move(elementPalette(), paletteCentre(bulbIndex) + QPoint(8, 0));
    EXPECT_FALSE(editor().dragging());
    Move(board(), cellCentre(3, 3));
    Release(board(), cellCentre(3, 3));
    EXPECT_EQ(at(3, 3), nullptr);
    EXPECT_EQ(editor().lastElementPaletteIndex(), bulbIndex);
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(dialogs.asked.empty());

    // Del on the selected bulb frees the palette's bulb again.
    leftClick(board(), cellCentre(1, 1));
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(at(1, 1), nullptr);
    EXPECT_TRUE(paletteBulb() == bulbPicture);
    dragFromPalette(Piece::Bulb, 3, 3);
    ASSERT_NE(at(3, 3), nullptr);
    EXPECT_EQ(at(3, 3)->name(), QStringLiteral("Żarówka-1"));
}

TEST_F(BoardEditorTest, MovingNearTheScrollBoxEdgesScrollsTwoPixelsPerMovement) {
    loadPlan("R", {2, 2});
    QScrollArea* box = child<QScrollArea>("boardScroll");
    QScrollBar* h = box->horizontalScrollBar();
    QScrollBar* v = box->verticalScrollBar();
    ASSERT_TRUE(v->isVisible());         // so the right margin is 40 pixels
    const int y = cellCentre(5, 0).y();  // a row's centre, clear of the top and bottom edges
    const int right = box->width();      // the scroll box's outer edge, beyond its scroll bar

    Press(board(), cellCentre(2, 2));
    Move(board(), cellCentre(2, 2) + QPoint(6, 0));
    Move(box, QPoint(right - 40, y));  // just outside the margin
    EXPECT_EQ(h->value(), 0);
    Move(box, QPoint(right - 39, y));
    Move(box, QPoint(right - 30, y));
    Move(box, QPoint(right - 35, y));
    EXPECT_EQ(h->value(), 6);
    EXPECT_EQ(v->value(), 0);
    Move(box, QPoint(right / 2, y));  // away from the edges
    EXPECT_EQ(h->value(), 6);
    Move(box, QPoint(20, y));
    EXPECT_EQ(h->value(), 6);
    Move(box, QPoint(19, y));
    EXPECT_EQ(h->value(), 4);
    // The drop lands on the cell under the pointer, wherever the board has scrolled to.
    Release(box, QPoint(19, y));
    EXPECT_EQ(board()->cellAt(board()->mapFrom(box, QPoint(19, y))), (Cell{5, 0}));
    ASSERT_NE(at(5, 0), nullptr);
    EXPECT_EQ(at(5, 0)->name(), QStringLiteral("Opornik-1"));
    EXPECT_EQ(at(2, 2), nullptr);

    // A drag from a palette does not scroll.
    Press(elementPalette(), paletteCentre(0));
    Move(elementPalette(), paletteCentre(0) + QPoint(6, 0));
    for (int i = 0; i < 3; ++i)
        Move(box, QPoint(right - 35 + i, y));
    Release(box, QPoint(right - 33, y));
    EXPECT_EQ(h->value(), 4);
}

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
    const QList<QAction*> items = boardMenu()->actions();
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
