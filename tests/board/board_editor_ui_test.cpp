// Editing the board as a pupil does it: real mouse and key events sent to the main window,
// which routes them to the widgets as the window system would (a release goes to the widget
// that was pressed, so a drop must be found from where the pointer is).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

#include "app/main_window_ui.h"
#include "app/window_factory_ui.h"
#include "board/board_editor_ui.h"
#include "board/board_grid_ui.h"
#include "elements/pictures.h"
#include "platform/dialogs.h"
#include "support/ui_support.h"

namespace lumvar {
namespace {

using test::Move;
using test::Press;
using test::Release;

// Parameter windows as far as the board editor needs them: it only asks for them to show.
class CountingWindow : public ElementWindow {
  public:
    // Keeps a pointer to a counter it does not own; every window from one CountingFactory points
    // at the same paramWindowsShown. The fixture declares the factory before the main window, so
    // the counter is destroyed after the window and the elements that may hold these windows.
    explicit CountingWindow(int* shown) : shown_(shown) {}
    QPoint screenPosition() const override { return {}; }
    void moveTo(int, int) override {}
    // Each request to show a window adds one to the shared count, which is how the tests see that
    // "Pokaż parametry" reached the factory's window and not a meter window.
    void bringUp() override { ++*shown_; }
    // True once any window of the same factory has been brought up, not only this one, because the
    // count is shared.
    bool isShown() const override { return *shown_ > 0; }
    void setRecordBoxChecked(bool) override {}
    void setRecordBoxEnabled(bool) override {}
    void refresh() override {}

  private:
    int* shown_;
};

class CountingFactory : public AppWindowFactory {
  public:
    // Ignores the element and gives each call a fresh window tied to the same counter, so a test
    // can reset paramWindowsShown to 0 and count only what follows.
    std::unique_ptr<ElementWindow> createParamWindow(TBazowa&) override {
        return std::make_unique<CountingWindow>(&paramWindowsShown);
    }
    int paramWindowsShown = 0;
};

// Counts the board's paint events.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    // Returns false so every paint still reaches the grid; the filter only counts, which lets a
    // test tell that Del repainted even when it changed nothing.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class BoardEditorTest : public ::testing::Test {
  protected:
    // The window must be shown and exposed before any grab or synthetic mouse event, since both
    // need a mapped window; the assertion stops the test early if the window system never exposes
    // it.
    void SetUp() override {
        window = std::make_unique<TMainForm>(&dialogs);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Set after the window is built, so every parameter window the board asks for from here on
        // comes from the counting factory.
        board().Windows = &factory;
    }
    void TearDown() override {
        // A context menu left open by a test would stay the active popup and take the next test's
        // input, so it is closed here.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    Board& board() { return window->board(); }
    BoardEditor& editor() { return *window->editor(); }
    BoardGrid* grid() { return window->FGrid; }
    // The centre of a cell is used because a grid line belongs to no cell (the drag cursor test
    // probes one), and a press there would hit nothing.
    static QPoint Cell(int row, int column) { return BoardGrid::cellRect(row, column).center(); }
    static QPoint PaletteCell(int index) {
        return PaletteGrid::cellRect(index / 3, index % 3).center();
    }
    PaletteGrid* PaletteOf(int code) {
        // Codes at or above FirstElementCode come from the element palette, lower ones from the
        // wire palette; IndexOf gives the cell index within that palette, laid out three to a row.
        return code >= FirstElementCode ? window->DGElementy : window->DGPolaczenia;
    }
    static int IndexOf(int code) {
        return code >= FirstElementCode ? code - FirstElementCode : code - FirstWireCode;
    }

    // Presses on one widget, moves past the drag threshold and on to a point of another
    // widget, and releases there.
    void Drag(QWidget* from, QPoint start, QWidget* to, QPoint end,
              Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The press and the first move go to the source widget; the 6-pixel step is past the drag
        // threshold, which the cursor test shows lies between a 3-pixel and a 4-pixel move. The
        // last move and the release go to the target widget, with the same button and modifiers.
        Press(from, start, button, mods);
        Move(from, start + QPoint(6, 0), button);
        Move(to, end, button);
        Release(to, end, button, mods);
    }
    void DragFromPalette(int code, int row, int column) {
        // Drops the palette cell of the given code onto the centre of a board cell.
        Drag(PaletteOf(code), PaletteCell(IndexOf(code)), grid(), Cell(row, column));
    }
    void DragOnBoard(int fromRow, int fromColumn, int toRow, int toColumn) {
        Drag(grid(), Cell(fromRow, fromColumn), grid(), Cell(toRow, toColumn));
    }
    void LeftClick(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Press and release at one point with no move in between: a click, never a drag.
        Press(w, at, Qt::LeftButton, mods);
        Release(w, at, Qt::LeftButton, mods);
    }
    void RightClick(int row, int column) {
        // On an element this opens the context menu; on a wire piece or an empty cell it opens
        // nothing, as the menu test checks.
        Press(grid(), Cell(row, column), Qt::RightButton);
        Release(grid(), Cell(row, column), Qt::RightButton);
    }
    // Clicks an item of the open context menu.
    void Choose(QAction* item) {
        // The menu is its own popup window, so the click goes to its window handle at the item's
        // own geometry.
        QMenu* menu = window->PopupMenu;
        ASSERT_TRUE(menu->isVisible());
        const QPoint at = menu->actionGeometry(item).center();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        // Lets the triggered action run and the menu close before the caller checks the board.
        QApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
    }
    void EnterMeasurementMode() {
        // As Open and a failed check do it: the mode is set from code.
        board().EditMode = false;
        window->modeChanged();
        ASSERT_FALSE(window->IsEditMode());
    }
    // A cell's pixels on the board as the grid shows it.
    QImage Shown(int row, int column) {
        // Converted to RGB32 so pixelColor compares equal to plain QColor values such as black,
        // whatever format the grab came in.
        return grid()
            ->grab(BoardGrid::cellRect(row, column))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The order matters: members are destroyed in reverse, so the window goes first and the
    // factory, whose address the board holds, goes last.
    CountingFactory factory;
    ScriptedDialogService dialogs;
    std::unique_ptr<TMainForm> window;
};

// An exact match: an anti-aliased or tinted pixel does not count as black.
bool IsBlack(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == QColor(Qt::black);
}

// Each case drops into row 2, two columns to the right of the one before, so no two pieces touch;
// wire pieces have an empty name.
TEST_F(BoardEditorTest, DraggingFromThePalettesPlacesTheItem) {
    struct Case {
        int code;
        const char* name;
        ElementKind kind;
    };
    const Case cases[] = {
        {40, "Opornik-1", ekResistor},
        {43, "Amperomierz-1", ekAmmeter},
        {41, "Źródło-1", ekSource},
        {25, "", ekWire},
        {28, "", ekWire},
    };
    int column = 1;
    std::vector<TBazowa*> meters;
    // Modified is cleared before each drop so each drop must set it on its own.
    for (const Case& c : cases) {
        board().Modified = false;
        DragFromPalette(c.code, 2, column);
        TBazowa* e = board().At(2, column);
        ASSERT_NE(e, nullptr) << c.code;
        EXPECT_EQ(e->Code, c.code);
        EXPECT_EQ(e->Kind, c.kind);
        EXPECT_EQ(e->Name, QString::fromUtf8(c.name));
        EXPECT_EQ(editor().DragCode, c.code);
        EXPECT_TRUE(board().Modified) << c.code;
        if (e->IsMeter()) meters.push_back(e);
        // The board shows it: a lead runs to the cell edge on the centre line.
        const QPoint lead = e->Flags & sideLeft ? QPoint(0, 19) : QPoint(19, 0);
        EXPECT_TRUE(IsBlack(Shown(2, column), lead.x(), lead.y())) << c.code;
        column += 2;
    }
    // Meters are listed in the order they were placed: here the ammeter alone, since the other
    // elements are a resistor and a source.
    EXPECT_EQ(board().FMeters, meters);
    // The last element dropped is 41 and the last wire 28, so the editor is expected to remember
    // palette cells 1 and 8.
    EXPECT_EQ(editor().ElementPaletteIndex, 1);
    EXPECT_EQ(editor().WirePaletteIndex, 8);
    EXPECT_FALSE(editor().dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BoardEditorTest, DragCursorAcceptsBoardCellsOnlyAndOtherDropsChangeNothing) {
    QWidget* palette = window->DGElementy;
    const QPoint resistor = PaletteCell(0);
    // Under the threshold nothing drags.
    Press(palette, resistor);
    // A 3-pixel diagonal move stays under the threshold; the 4-pixel vertical move after it,
    // measured from the press point, starts the drag.
    Move(palette, resistor + QPoint(3, 3));
    EXPECT_FALSE(editor().dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Move(palette, resistor + QPoint(0, 4));
    ASSERT_TRUE(editor().dragging());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // Over the palette the drag cursor shows the drop is refused; only a board cell turns it into
    // the copy cursor.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    Move(grid(), Cell(1, 1));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
    // A grid line belongs to no cell.
    Move(grid(), QPoint(2 * CellPitch - 1, 20));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // Released over a grid line: the drag ends and the override cursor is restored with nothing
    // placed.
    Release(grid(), QPoint(2 * CellPitch - 1, 20));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Esc cancels the drag; the release then drops nothing.
    Press(palette, resistor);
    Move(palette, resistor + QPoint(6, 0));
    Move(grid(), Cell(1, 1));
    ASSERT_TRUE(editor().dragging());
    // The key goes to the window handle, so it is routed as a real key press would be.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(editor().dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The release after the cancel must place nothing, which the empty-board check below confirms.
    Release(grid(), Cell(1, 1));

    // Dropped back on the palette or onto the panel.
    Drag(palette, resistor, palette, PaletteCell(4));
    Drag(palette, resistor, window->sbCzysc, QPoint(5, 5));
    // Pressed and released without moving: a click, no drag.
    LeftClick(palette, resistor, Qt::NoModifier);
    // Any element still on the board fails the test under its name.
    board().ForEachElement([](TBazowa& e) { ADD_FAILURE() << e.Name.toStdString(); });
    EXPECT_FALSE(board().Modified);
    EXPECT_FALSE(window->PopupMenu->isVisible());
}

TEST_F(BoardEditorTest, PaletteDropOnAMeterReplacesItAndRebuildsTheTable) {
    DragFromPalette(43, 1, 1);
    DragFromPalette(44, 1, 2);
    TBazowa* ammeter = board().At(1, 1);
    TBazowa* voltmeter = board().At(1, 2);
    // The meter window is created here so that the test can watch it being destroyed; the QPointer
    // turns null when its widget is deleted.
    ammeter->ShowMeterWindow();
    QPointer<QWidget> meterWindow = dynamic_cast<QWidget*>(ammeter->MeterWindow.get());
    ASSERT_TRUE(meterWindow);
    // The pupil ticks the voltmeter's record box; the table has not been rebuilt since.
    voltmeter->SetRecordFlag(true);
    // Ticking the record box alone does not rebuild the table: its first row is still empty.
    ASSERT_TRUE(board().Table.Cell(1, 0).isEmpty());
    board().Modified = false;

    DragFromPalette(40, 1, 1);
    TBazowa* resistor = board().At(1, 1);
    ASSERT_NE(resistor, nullptr);
    EXPECT_EQ(resistor->Name, QStringLiteral("Opornik-1"));
    // The ammeter's slot stays in the list as null, so the voltmeter keeps its position.
    EXPECT_EQ(board().FMeters, (std::vector<TBazowa*>{nullptr, voltmeter}));
    EXPECT_FALSE(meterWindow);
    EXPECT_FALSE(board().Pools[3].used.any());  // the ammeter's number is free again
    // The replacement rebuilt the recording list and the table from the flags, so the voltmeter
    // now heads the table's first row.
    EXPECT_EQ(board().RecordingList, std::vector<TBazowa*>{voltmeter});
    EXPECT_EQ(board().Table.Cell(1, 0), QStringLiteral("Woltomierz-1"));
    EXPECT_TRUE(board().Modified);

    // Replacing an element that is no meter leaves the table alone.
    TBazowa* r2 = board().PlaceElement(40, 1, 3);
    r2->SetRecordFlag(true);
    DragFromPalette(22, 1, 1);
    EXPECT_EQ(board().At(1, 1)->Code, 22);
    EXPECT_TRUE(board().Table.Cell(2, 0).isEmpty());
}

TEST_F(BoardEditorTest, MovingAnElementOntoAnEmptyCellKeepsItWhole) {
    DragFromPalette(43, 1, 1);
    TBazowa* ammeter = board().At(1, 1);
    ammeter->ShowMeterWindow();
    QPointer<QWidget> meterWindow = dynamic_cast<QWidget*>(ammeter->MeterWindow.get());
    ammeter->SetRecordFlag(true);
    board().Modified = false;

    // Pressed on the element itself in edit mode, the 6-pixel move starts moving it rather than
    // selecting cells.
    Press(grid(), Cell(1, 1));
    Move(grid(), Cell(1, 1) + QPoint(6, 0));
    EXPECT_TRUE(editor().FDragging);
    Move(grid(), Cell(3, 4));
    Release(grid(), Cell(3, 4));
    EXPECT_FALSE(editor().FDragging);

    EXPECT_EQ(board().At(1, 1), nullptr);
    EXPECT_EQ(board().At(3, 4), ammeter);
    EXPECT_EQ(ammeter->Name, QStringLiteral("Amperomierz-1"));
    // The pixel position follows the cell: column 4 times a 41-pixel pitch is 164, row 3 gives
    // 123.
    EXPECT_EQ(ammeter->PixelLeft, 4 * 41);
    EXPECT_EQ(ammeter->PixelTop, 3 * 41);
    // The same object moved, so its meter window, name, list entries and record flag all survive.
    EXPECT_TRUE(meterWindow);
    EXPECT_EQ(board().FMeters, std::vector<TBazowa*>{ammeter});
    EXPECT_EQ(board().RecordingList, std::vector<TBazowa*>{ammeter});
    // A move onto an empty cell is expected to leave Modified unset.
    EXPECT_FALSE(board().Modified);
    EXPECT_TRUE(IsBlack(Shown(3, 4), 0, 19));
    EXPECT_FALSE(IsBlack(Shown(1, 1), 0, 19));

    // Dropped back onto its own cell: nothing happens.
    DragOnBoard(3, 4, 3, 4);
    EXPECT_EQ(board().At(3, 4), ammeter);
    EXPECT_FALSE(board().Modified);
}

TEST_F(BoardEditorTest, MovingOntoAnotherElementDestroysIt) {
    DragFromPalette(44, 1, 1);
    DragFromPalette(40, 2, 2);
    DragFromPalette(40, 2, 3);
    TBazowa* voltmeter = board().At(1, 1);
    TBazowa* victim = board().At(2, 2);
    // The victim is flagged so its place in the recording list can be watched after it is
    // destroyed.
    victim->SetRecordFlag(true);
    board().Modified = false;

    DragOnBoard(1, 1, 2, 2);
    EXPECT_EQ(board().At(1, 1), nullptr);
    EXPECT_EQ(board().At(2, 2), voltmeter);
    EXPECT_EQ(voltmeter->Name, QStringLiteral("Woltomierz-1"));
    // The destroyed resistor's slot stays as null rather than being removed.
    EXPECT_EQ(board().RecordingList, std::vector<TBazowa*>{nullptr});
    EXPECT_EQ(board().FMeters, std::vector<TBazowa*>{voltmeter});
    EXPECT_TRUE(board().Modified);
    // The destroyed resistor's number goes to the next one.
    DragFromPalette(40, 5, 5);
    // The destroyed resistor was number 1, dropped before the one at (2, 3), so the new one reuses
    // the lowest free number and the other keeps 2.
    EXPECT_EQ(board().At(5, 5)->Name, QStringLiteral("Opornik-1"));
    EXPECT_EQ(board().At(2, 3)->Name, QStringLiteral("Opornik-2"));
}

TEST_F(BoardEditorTest, OnlyAPlainLeftPressInEditModeDragsAnElement) {
    DragFromPalette(40, 1, 1);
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
    TBazowa* r = board().At(1, 1);
    // Every case drags from (1, 1) to (4, 4); a right-button press opens the menu, which is closed
    // before the checks.
    for (const Case& c : cases) {
        // The last case leaves the board in measurement mode, which the palette drags after the
        // loop rely on.
        board().EditMode = c.editMode;
        window->modeChanged();
        board().Modified = false;
        Drag(grid(), Cell(1, 1), grid(), Cell(4, 4), c.button, c.mods);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        EXPECT_FALSE(editor().FDragging) << c.what;
        EXPECT_EQ(board().At(1, 1), r) << c.what;
        EXPECT_EQ(board().At(4, 4), nullptr) << c.what;
        EXPECT_FALSE(board().Modified) << c.what;
    }
    // Nor does anything come from the palettes in measurement mode.
    DragFromPalette(40, 5, 5);
    DragFromPalette(24, 5, 6);
    EXPECT_FALSE(editor().dragging());
    EXPECT_EQ(board().At(5, 5), nullptr);
    EXPECT_EQ(board().At(5, 6), nullptr);
    EXPECT_FALSE(board().Modified);
}

TEST_F(BoardEditorTest, SecondBulbCannotBeDraggedUntilTheFirstIsGone) {
    const QImage bulbPicture = ElementPictures().pictures[2];
    auto paletteBulb = [&] {
        return window->DGElementy->grab(PaletteGrid::cellRect(0, 2))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Only one bulb may stand on the board; while it does, its palette cell is tinted.
    DragFromPalette(42, 1, 1);
    TBazowa* bulb = board().At(1, 1);
    ASSERT_NE(bulb, nullptr);
    EXPECT_FALSE(paletteBulb() == bulbPicture);  // tinted

    board().Modified = false;
    Press(window->DGElementy, PaletteCell(2));
    // An 8-pixel move is past the threshold, yet no drag starts from the bulb's cell.
    Move(window->DGElementy, PaletteCell(2) + QPoint(8, 0));
    EXPECT_FALSE(editor().dragging());
    Move(grid(), Cell(3, 3));
    Release(grid(), Cell(3, 3));
    EXPECT_EQ(board().At(3, 3), nullptr);
    // The press still selects the bulb's palette cell even though nothing is dragged, and no
    // dialog is shown to explain the refusal.
    EXPECT_EQ(editor().ElementPaletteIndex, 2);
    EXPECT_FALSE(board().Modified);
    EXPECT_EQ(dialogs.asked.size(), 0u);

    // Del on the selected bulb frees the palette's bulb again.
    LeftClick(grid(), Cell(1, 1), Qt::NoModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(board().At(1, 1), nullptr);
    EXPECT_TRUE(paletteBulb() == bulbPicture);
    // With the first bulb gone its number is free, so the new one is again number 1.
    DragFromPalette(42, 3, 3);
    ASSERT_NE(board().At(3, 3), nullptr);
    EXPECT_EQ(board().At(3, 3)->Name, QStringLiteral("Żarówka-1"));
}

TEST_F(BoardEditorTest, MovingNearTheScrollBoxEdgesScrollsTwoPixelsPerMovement) {
    DragFromPalette(40, 2, 2);
    QScrollArea* box = window->ScrollBox1;
    QScrollBar* h = box->horizontalScrollBar();
    QScrollBar* v = box->verticalScrollBar();
    ASSERT_TRUE(v->isVisible());     // so the right margin is 40 pixels
    const int y = Cell(5, 0).y();    // a row's centre, clear of the top and bottom edges
    const int right = box->width();  // the scroll box's outer edge, beyond its scroll bar

    Press(grid(), Cell(2, 2));
    Move(grid(), Cell(2, 2) + QPoint(6, 0));
    // The vertical scroll bar is visible, so the margin counts from the box's outer edge; 40
    // pixels in is just outside it.
    Move(box, QPoint(right - 40, y));  // just outside the margin
    EXPECT_EQ(h->value(), 0);
    // Three moves inside the margin, each scrolling 2 pixels: 0 becomes 6. Moving back toward the
    // margin's inner edge still scrolls, because only being inside it counts.
    Move(box, QPoint(right - 39, y));
    Move(box, QPoint(right - 30, y));
    Move(box, QPoint(right - 35, y));
    EXPECT_EQ(h->value(), 6);
    EXPECT_EQ(v->value(), 0);
    Move(box, QPoint(right / 2, y));  // away from the edges
    EXPECT_EQ(h->value(), 6);
    // On the left the margin is 20 pixels: x 20 does not scroll, x 19 scrolls back 2, from 6 to 4.
    Move(box, QPoint(20, y));
    EXPECT_EQ(h->value(), 6);
    Move(box, QPoint(19, y));
    EXPECT_EQ(h->value(), 4);
    // The drop lands on the cell under the pointer, wherever the board has scrolled to.
    Release(box, QPoint(19, y));
    // cellAt gives x as the column and y as the row, so the pointer now lies over row 5, column 0
    // of the scrolled board.
    EXPECT_EQ(grid()->cellAt(grid()->mapFrom(box, QPoint(19, y))), QPoint(0, 5));
    ASSERT_NE(board().At(5, 0), nullptr);
    EXPECT_EQ(board().At(5, 0)->Name, QStringLiteral("Opornik-1"));
    EXPECT_EQ(board().At(2, 2), nullptr);

    // A drag from a palette does not scroll.
    Press(window->DGElementy, PaletteCell(0));
    Move(window->DGElementy, PaletteCell(0) + QPoint(6, 0));
    // Three moves inside the right margin during a palette drag leave the scroll position at 4.
    for (int i = 0; i < 3; ++i)
        Move(box, QPoint(right - 35 + i, y));
    Release(box, QPoint(right - 33, y));
    EXPECT_EQ(h->value(), 4);
}

TEST_F(BoardEditorTest, RightButtonOverAnElementOpensTheMenuInBothModes) {
    DragFromPalette(40, 2, 3);
    DragFromPalette(43, 4, 4);
    DragFromPalette(22, 2, 4);
    for (bool editMode : {true, false}) {
        board().EditMode = editMode;
        window->modeChanged();
        // Another cell is selected; the menu selects the one under the pointer.
        LeftClick(grid(), Cell(7, 7), Qt::NoModifier);
        RightClick(2, 3);
        EXPECT_TRUE(window->PopupMenu->isVisible()) << editMode;
        EXPECT_TRUE(board().Selection.single());
        EXPECT_EQ(board().Selection.top, 2);
        EXPECT_EQ(board().Selection.left, 3);
        window->PopupMenu->close();
        // A wire piece, an empty cell and the left button open nothing.
        RightClick(2, 4);
        EXPECT_FALSE(window->PopupMenu->isVisible()) << editMode;
        RightClick(6, 6);
        EXPECT_FALSE(window->PopupMenu->isVisible()) << editMode;
        LeftClick(grid(), Cell(4, 4), Qt::NoModifier);
        EXPECT_FALSE(window->PopupMenu->isVisible()) << editMode;
    }
    // The same three items serve both modes; which ones act depends on the mode, as the tests
    // below show.
    const QList<QAction*> items = window->PopupMenu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Usuń element"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&Obróć element"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("&Pokaż parametry"));
}

TEST_F(BoardEditorTest, RotateFromTheMenuInEditModeOnly) {
    DragFromPalette(40, 2, 3);
    TBazowa* r = board().At(2, 3);
    board().Modified = false;

    EnterMeasurementMode();
    RightClick(2, 3);
    // In measurement mode rotating does nothing: orientation and flags stay as placed.
    Choose(window->Obrocelement1);
    EXPECT_EQ(r->Orientation, 0);
    EXPECT_EQ(r->Flags, 5);

    board().EditMode = true;
    window->modeChanged();
    RightClick(2, 3);
    Choose(window->Obrocelement1);
    EXPECT_EQ(r->Orientation, 1);
    // Orientation goes from 0 to 1 and Flags from 5 to 10, each set bit moving up one place, so
    // the lead that ran left now runs up.
    EXPECT_EQ(r->Flags, 10);
    // A rotation is expected to leave Modified unset.
    EXPECT_FALSE(board().Modified);
    const QImage shown = Shown(2, 3);
    EXPECT_TRUE(IsBlack(shown, 19, 0));   // the leads now run up
    EXPECT_FALSE(IsBlack(shown, 0, 19));  // and no longer sideways
}

TEST_F(BoardEditorTest, DeleteFromTheMenuRemovesAMeterAndRebuildsTheTable) {
    DragFromPalette(44, 1, 1);
    DragFromPalette(40, 1, 2);
    TBazowa* voltmeter = board().At(1, 1);
    voltmeter->ShowMeterWindow();
    QPointer<QWidget> meterWindow = dynamic_cast<QWidget*>(voltmeter->MeterWindow.get());
    // The resistor's flag is set but the table has not been rebuilt yet; deleting the voltmeter
    // will rebuild it.
    board().At(1, 2)->SetRecordFlag(true);  // not in the table yet
    board().Modified = false;

    EnterMeasurementMode();
    RightClick(1, 1);
    // In measurement mode the delete item leaves the voltmeter in place and the board unmodified.
    Choose(window->Usunelement1);
    EXPECT_EQ(board().At(1, 1), voltmeter);
    EXPECT_FALSE(board().Modified);

    board().EditMode = true;
    window->modeChanged();
    RightClick(1, 1);
    Choose(window->Usunelement1);
    EXPECT_EQ(board().At(1, 1), nullptr);
    // The meter window was destroyed with the voltmeter, and its slot in the meter list stays as
    // null.
    EXPECT_FALSE(meterWindow);
    EXPECT_EQ(board().FMeters, std::vector<TBazowa*>{nullptr});
    // The rebuilt table takes the flag set earlier, so the resistor heads its first row.
    EXPECT_EQ(board().Table.Cell(1, 0), QStringLiteral("Opornik-1"));
    EXPECT_TRUE(board().Modified);
}

TEST_F(BoardEditorTest, ShowParametersOpensTheElementsWindowInBothModes) {
    DragFromPalette(43, 1, 1);
    DragFromPalette(40, 1, 2);
    TBazowa* ammeter = board().At(1, 1);
    for (bool editMode : {true, false}) {
        board().EditMode = editMode;
        window->modeChanged();
        // Reset per mode so each pass must bring up exactly one parameter window.
        factory.paramWindowsShown = 0;
        RightClick(1, 1);
        Choose(window->Pokarzparametry1);
        // A meter shows its own meter window, which is hidden again so the next pass starts with
        // it closed.
        ASSERT_NE(ammeter->MeterWindow, nullptr);
        EXPECT_TRUE(ammeter->MeterWindow->isShown()) << editMode;
        dynamic_cast<QWidget*>(ammeter->MeterWindow.get())->hide();
        RightClick(1, 2);
        Choose(window->Pokarzparametry1);
        // The resistor, having no meter window, goes through the factory, which counts one window.
        EXPECT_EQ(factory.paramWindowsShown, 1) << editMode;
    }
    // Showing parameters never gives a non-meter a meter window.
    EXPECT_FALSE(board().At(1, 2)->MeterWindow);
}

TEST_F(BoardEditorTest, DelRemovesEverythingInTheSelectedRangeInEditModeOnly) {
    // Rows and columns 4 to 6: wires, two elements and empty cells; neighbours outside.
    DragFromPalette(22, 4, 4);
    DragFromPalette(20, 4, 5);
    DragFromPalette(40, 5, 5);
    DragFromPalette(44, 5, 6);
    DragFromPalette(31, 6, 5);
    DragFromPalette(40, 3, 4);
    DragFromPalette(40, 7, 7);
    PaintCounter counter;
    grid()->installEventFilter(&counter);

    // Measurement mode: click one corner, Shift+click the other; Del deletes nothing.
    EnterMeasurementMode();
    board().Modified = false;
    LeftClick(grid(), Cell(4, 6), Qt::NoModifier);
    // Shift+click spans the range from the first click, while the current cell stays where the
    // first click was.
    LeftClick(grid(), Cell(6, 4), Qt::ShiftModifier);
    EXPECT_EQ(board().Selection.left, 4);
    EXPECT_EQ(board().Selection.top, 4);
    EXPECT_EQ(board().Selection.right, 6);
    EXPECT_EQ(board().Selection.bottom, 6);
    EXPECT_EQ(grid()->currentRow(), 4);
    EXPECT_EQ(grid()->currentColumn(), 6);
    // Pending paints from the selection are handled before the count is reset, so only the Del
    // key's repaint is counted.
    QApplication::processEvents();
    counter.paints = 0;
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);  // repainted all the same
    ASSERT_NE(board().At(5, 5), nullptr);
    EXPECT_FALSE(board().Modified);

    // Edit mode: select by dragging from an empty corner to the opposite one.
    board().EditMode = true;
    window->modeChanged();
    // Focus moves away first; the press at (6, 4) is on an empty cell, so dragging selects a range
    // instead of moving an element.
    grid()->selectCell(0, 0);
    Press(grid(), Cell(6, 4));
    Move(grid(), Cell(5, 5));
    Move(grid(), Cell(4, 6));
    Release(grid(), Cell(4, 6));
    EXPECT_EQ(board().Selection.left, 4);
    EXPECT_EQ(board().Selection.top, 4);
    EXPECT_EQ(board().Selection.right, 6);
    EXPECT_EQ(board().Selection.bottom, 6);
    // The drag passed over the resistor at (5, 5) without moving it.
    EXPECT_EQ(board().At(5, 5)->Name, QStringLiteral("Opornik-1"));  // it stayed put
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    for (int row = 4; row <= 6; ++row)
        for (int column = 4; column <= 6; ++column)
            EXPECT_EQ(board().At(row, column), nullptr) << row << "," << column;
    EXPECT_NE(board().At(3, 4), nullptr);
    EXPECT_NE(board().At(7, 7), nullptr);
    // The voltmeter went with the range, leaving a null slot in the meter list.
    EXPECT_EQ(board().FMeters, std::vector<TBazowa*>{nullptr});
    EXPECT_TRUE(board().Modified);
}

TEST_F(BoardEditorTest, ClearingAsksAndHonoursTheAnswer) {
    DragFromPalette(40, 1, 1);
    DragFromPalette(43, 1, 2);
    DragFromPalette(21, 1, 3);
    board().At(1, 1)->SetRecordFlag(true);
    board().SchematicFileName = QStringLiteral("/tmp/lekcja.smt");

    // The answer is queued before the click; with No the board, its lists, its Modified flag and
    // its file name all stay as they were.
    dialogs.answer(MsgAnswer::No);
    QTest::mouseClick(window->sbCzysc, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Czy na pewno chcesz wyczyścić planszę?")});
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_NE(board().At(1, 1), nullptr);
    EXPECT_NE(board().At(1, 3), nullptr);
    EXPECT_EQ(board().FMeters.size(), 1u);
    EXPECT_EQ(board().RecordingList.size(), 1u);
    EXPECT_TRUE(board().Modified);
    EXPECT_EQ(board().SchematicFileName, QStringLiteral("/tmp/lekcja.smt"));

    // With Yes everything goes, Modified is cleared and the file name is emptied.
    dialogs.answer(MsgAnswer::Yes);
    QTest::mouseClick(window->sbCzysc, Qt::LeftButton);
    board().ForEachElement([](TBazowa& e) { ADD_FAILURE() << e.Name.toStdString(); });
    EXPECT_TRUE(board().FMeters.empty());
    EXPECT_TRUE(board().RecordingList.empty());
    EXPECT_FALSE(board().Modified);
    EXPECT_TRUE(board().SchematicFileName.isEmpty());
    EXPECT_FALSE(IsBlack(Shown(1, 1), 0, 19));
    // Numbering starts again after clearing: the first resistor placed is number 1.
    DragFromPalette(40, 2, 2);
    EXPECT_EQ(board().At(2, 2)->Name, QStringLiteral("Opornik-1"));
}

}  // namespace
}  // namespace lumvar
