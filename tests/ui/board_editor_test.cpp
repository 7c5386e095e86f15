// Dragging on the board as a pupil does it: real mouse events sent to the main window, which
// routes them to the widgets as the window system would (a release goes to the widget that was
// pressed, so a drop must be found from where the pointer is).
#include <QCursor>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "main_window_fixture.h"
#include "render/piece_images.h"

namespace lumvar {
namespace {

using BoardEditorTest = test::MainWindowTest;
using test::Move;
using test::Press;
using test::Release;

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

}  // namespace
}  // namespace lumvar
