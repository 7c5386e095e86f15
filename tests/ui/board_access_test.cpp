// The board for every pupil: what a screen reader hears of it, the zoom, and the fingers.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "main_window_fixture.h"
#include "render/piece_images.h"
#include "ui/board_accessible.h"

namespace lumvar::test {
namespace {

// What a screen reader was told.
struct Heard {
    // Type and child come straight from the event; name is the interface's name at the moment the
    // event arrives, and is empty when there is no interface.
    QAccessible::Event type;
    int child;
    QString name;
};

// Records the accessibility events the board sends, but only while listening is set, so events
// from setup and loading are not counted.
class BoardAccessTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // What the board tells the platform's bridge, heard here: the offscreen platform has
        // no bridge of its own.
        board()->setAccessibilityListener([this](QAccessibleEvent* event) {
            if (!listening) return;
            QAccessibleInterface* iface = event->accessibleInterface();
            // The name is read at once, so it is what a reader would have heard then, not the
            // cell's later name.
            events.push_back({event->type(), event->child(),
                              iface ? iface->text(QAccessible::Name) : QString()});
        });
    }
    QAccessibleInterface* boardInterface() {
        return QAccessible::queryAccessibleInterface(board());
    }
    QString cellName(int row, int column) {
        QAccessibleTableInterface* table = boardInterface()->tableInterface();
        // Gives an empty string when the board has no table interface, so the comparison fails
        // instead of crashing.
        return table ? table->cellAt(row, column)->text(QAccessible::Name) : QString();
    }
    // Cells are children in row-major order: row 1, column 1 of the 30-column board is child 31.
    int indexOf(int row, int column) { return row * Circuit::Columns + column; }
    // The events heard for one cell.
    std::vector<Heard> heardFor(QAccessible::Event type, int child) {
        std::vector<Heard> found;
        for (const Heard& h : events)
            if (h.type == type && h.child == child) found.push_back(h);
        return found;
    }
    std::vector<Heard> events;
    bool listening = false;
};

// A loaded plan is exposed as a 30 by 30 table of 900 cells. Each cell's name gives the element's
// name and values, or the kind of wire or corner, followed by the one-based row and column. A
// hidden element's value is spoken as ?.
TEST_F(BoardAccessTest, IsATableOfNamedCells) {
    Circuit c;
    const auto elements = placePlan(c, R"(
┌ E:0.01:12 ┬ ─ ┐
│ . R1:100 . R1:4700
└ ─ ┴ ─ ┘
)",
                                    {4, 5}, document().noise());
    // The last element placed, the 4700 Ω resistor, is hidden.
    elements.back()->setHidden(true);
    document().load(std::move(c));
    QAccessibleInterface* iface = boardInterface();
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 30);
    EXPECT_EQ(table->columnCount(), 30);
    EXPECT_EQ(iface->childCount(), 900);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());

    const struct {
        int row, column;
        const char* name;
    } cases[] = {
        {5, 7, "Opornik-1, 100 Ω, wiersz 6, kolumna 8"},
        {5, 9, "Opornik-2, ?, wiersz 6, kolumna 10"},  // a task hides its value
        {4, 6, "Źródło-1, 12 V, 10 mΩ, wiersz 5, kolumna 7"},
        {4, 5, "narożnik prawo-dół, wiersz 5, kolumna 6"},
        {4, 7, "rozgałęzienie lewo-prawo-dół, wiersz 5, kolumna 8"},
        {4, 8, "przewód poziomy, wiersz 5, kolumna 9"},
        {5, 5, "przewód pionowy, wiersz 6, kolumna 6"},
        {0, 0, "puste, wiersz 1, kolumna 1"},
        {29, 29, "puste, wiersz 30, kolumna 30"},
    };
    // Each cell must also be a Cell-role child whose row, column, child index and parent agree
    // with its place.
    for (const auto& k : cases) {
        EXPECT_EQ(cellName(k.row, k.column), QString::fromUtf8(k.name)) << k.name;
        QAccessibleInterface* cell = table->cellAt(k.row, k.column);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), k.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), k.column);
        EXPECT_EQ(iface->indexOfChild(cell), indexOf(k.row, k.column));
        EXPECT_EQ(cell->parent(), iface);
    }
    // The hidden element's value is nowhere, not even in the description's neighbours.
    EXPECT_FALSE(cellName(5, 9).contains(QStringLiteral("4,7")));
    // The description gives how the elements are connected, using only their names.
    EXPECT_EQ(iface->text(QAccessible::Description),
              QStringLiteral("Źródło-1 równolegle do Opornik-1 i Opornik-2"));
    // The same text through a key, for a pupil without a screen reader.
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.messages().last().contains(QStringLiteral("równolegle do Opornik-1")));
}

// In edit mode a meter's cell gives its range only. After measure() it adds the reading, in
// exactly the text the readings store shows.
TEST_F(BoardAccessTest, AMetersCellTellsItsReadingInMeasurementMode) {
    loadPlan(R"(
┌ E:0.01:12 A ┐
└ ─ R:100 ┘
)");
    const QString editName = cellName(0, 2);
    EXPECT_TRUE(editName.startsWith(QStringLiteral("Amperomierz-1, zakres ")))
        << editName.toStdString();
    EXPECT_FALSE(editName.contains(QStringLiteral("odczyt")));
    measure();
    const QString display = document().readings().display(at(0, 2)->id());
    ASSERT_FALSE(display.isEmpty());
    EXPECT_TRUE(cellName(0, 2).contains(QStringLiteral("odczyt ") + display))
        << cellName(0, 2).toStdString();
}

// Moving the current cell sends one Focus event for the new cell. Placing or removing a piece
// sends one NameChanged for that cell only, and a turn that leaves the cell's words the same sends
// none.
TEST_F(BoardAccessTest, TellsTheCurrentCellAndEveryChange) {
    loadPlan("┌ E ┐\n└ R ┘\n");
    boardInterface();  // a screen reader asks first; it is told what changes from now on
    listening = true;
    board()->setFocus();
    // Starting at the top-left cell, Down and then Right reach (1, 1), the resistor.
    board()->selectCell({0, 0});
    events.clear();
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Right);
    // Only the last move is checked; heardFor leaves out the Focus event for (1, 0) on the way.
    const auto focus = heardFor(QAccessible::Focus, indexOf(1, 1));
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus.front().name, QStringLiteral("Opornik-1, ") +
                                      elementSpokenValue(document(), {1, 1}) +
                                      QStringLiteral(", wiersz 2, kolumna 2"));
    // The focused child the interface reports must have the same name that was announced.
    EXPECT_EQ(boardInterface()->focusChild()->text(QAccessible::Name), focus.front().name);

    // Placing, turning and removing each renames the cell.
    events.clear();
    ASSERT_TRUE(document().dropPiece(Piece::Bulb, {3, 3}));
    auto named = heardFor(QAccessible::NameChanged, indexOf(3, 3));
    ASSERT_EQ(named.size(), 1u);
    EXPECT_TRUE(named.front().name.startsWith(QStringLiteral("Żarówka-1, ")))
        << named.front().name.toStdString();
    events.clear();
    // A corner piece, not only an element, renames its cell.
    document().dropPiece(Piece::CornerRightBottom, {3, 4});
    ASSERT_EQ(heardFor(QAccessible::NameChanged, indexOf(3, 4)).size(), 1u);
    events.clear();
    document().rotateElement({1, 1});
    EXPECT_EQ(heardFor(QAccessible::NameChanged, indexOf(1, 1)).size(), 0u)
        << "a turn that changes no word says nothing";
    // Removing the bulb gives its cell the empty name again.
    document().removeElement({3, 3});
    named = heardFor(QAccessible::NameChanged, indexOf(3, 3));
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named.front().name, QStringLiteral("puste, wiersz 4, kolumna 4"));
    EXPECT_TRUE(heardFor(QAccessible::NameChanged, indexOf(0, 0)).empty())
        << "cells that did not change are not read again";
}

// Every control that takes the focus, in every window a pupil opens, has a name.
TEST_F(BoardAccessTest, NoFocusableControlIsUnnamed) {
    loadPlan(R"(
┌ E ┬ A ┐
│ . B1 . V1
└ P ┴ R ┘
)");
    // Opens the window of each of the six elements in edit mode, then the two meters' windows
    // again after measuring, so both kinds of window are open during the walk.
    for (const Cell c : {Cell{0, 1}, Cell{0, 3}, Cell{1, 2}, Cell{1, 4}, Cell{2, 1}, Cell{2, 3}})
        window->elementWindows().show(c);
    measure();
    for (const Cell c : {Cell{0, 3}, Cell{1, 4}})
        window->elementWindows().show(c);
    // Lets the windows appear before the visible widgets are walked.
    QApplication::processEvents();
    QStringList unnamed;
    // Collects every visible, focusable widget whose accessible name is blank, each one listed
    // once.
    const auto walk = [&unnamed] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(top)) continue;
                // A spin box's text field and a view's viewport speak for the spin box and
                // the view.
                QWidget* parent = w->parentWidget();
                const auto* view = qobject_cast<QAbstractScrollArea*>(parent);
                QWidget* named = parent && (parent->inherits("QAbstractSpinBox") ||
                                            (view && view->viewport() == w))
                                     ? parent
                                     : w;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(named);
                // Window, class and object name together show where an unnamed control sits.
                const QString entry = top->objectName() + QLatin1Char('/') +
                                      w->metaObject()->className() + QLatin1Char(' ') +
                                      w->objectName();
                // A widget with no accessible interface counts as unnamed.
                if ((!iface || iface->text(QAccessible::Name).trimmed().isEmpty()) &&
                    !unnamed.contains(entry))
                    unnamed << entry;
            }
        }
    };
    // Each page of the main window in turn: "Obwód", "Pomiary", "Wykres".
    auto* pages = child<QTabWidget>("pages");
    for (int i = 0; i < pages->count(); ++i) {
        // Only the current page's widgets are visible, so each tab is shown before the walk.
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        walk();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral("\n")).toStdString();
}

// --- Zoom -------------------------------------------------------------------------------------

TEST_F(MainWindowTest, CtrlPlusEnlargesTheCellsAndCtrlZeroRestoresThem) {
    // At 100 % a cell is CellSize square. Ctrl+Plus enlarges the cells, the board and the palette,
    // and one Ctrl wheel step down brings the zoom back to 100. Ctrl+Minus goes below that, and
    // Ctrl+0 gives back the exact rectangle.
    const QRect before = board()->cellArea({2, 3});
    EXPECT_EQ(before.size(), QSize(CellSize, CellSize));
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    const QRect larger = board()->cellArea({2, 3});
    EXPECT_GT(larger.width(), before.width());
    EXPECT_GT(board()->width(), boardImageSize().width());
    EXPECT_GT(elementPalette()->width(), 3 * CellPitch - 1) << "the palettes grow with the board";
    // The wheel with Ctrl over the board, a step each way.
    const QPoint centre = board()->cellArea({2, 3}).center();
    // A y delta of -120 is one wheel notch; with Ctrl held it is one zoom step down.
    QWheelEvent down(centre, board()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(board(), &down);
    EXPECT_EQ(window->zoom(), 100);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(board()->cellArea({2, 3}).width(), before.width());
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(board()->cellArea({2, 3}), before);
    // Never past the ends.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    // Twenty steps are more than the range needs, so the zoom stops at its ends, 300 and 50.
    EXPECT_EQ(window->zoom(), 300);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window->zoom(), 50);
}

// The zoom is stored when set and read back by a new MainWindow; at 250 % a cell is 100 pixels
// across.
TEST_F(MainWindowTest, TheZoomIsRememberedBetweenRuns) {
    window->setZoom(250);
    window.reset();
    window = std::make_unique<MainWindow>(&dialogs);
    EXPECT_EQ(window->zoom(), 250);
    EXPECT_EQ(board()->cellArea({0, 0}).size(), QSize(100, 100));
    window->setZoom(100);  // for the tests after this one
}

// Pixels dark in one image and light in the other: smoothing gives greys, a stroke out of
// place or cut off gives these.
int oppositePixels(const QImage& a, const QImage& b) {
    // Counts pixels darker than grey 96 in one image and lighter than 224 in the other, over the
    // area both images cover.
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const int ga = qGray(a.pixel(x, y)), gb = qGray(b.pixel(x, y));
            n += (ga < 96 && gb > 224) || (ga > 224 && gb < 96);
        }
    return n;
}

// The pieces are drawn anew for the zoom, not enlarged or cut off: a wire at 200 % is the
// piece's picture at twice the density, at 50 % at half of it, pixel for pixel; and so are the
// palettes' pictures. The first cell lies on whole pixels at every zoom.
TEST_F(MainWindowTest, AZoomedCellIsDrawnAsFinelyAsItIsShown) {
    // Goes back to 100 % even when an assertion ends the test early.
    const auto atFullSize = qScopeGuard([this] { window->setZoom(100); });
    loadPlan("─ ┐\n");
    board()->selectCell({5, 5});  // the current cell's frame away from the one looked at
    // Grabs and piece images can differ in format and device pixel ratio; converting both makes
    // the comparison pixel for pixel.
    const auto pixels = [](QImage image) {
        image = image.convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    };
    // 67 % and 75 % are fractional scales, where cell edges could fall between pixels.
    for (const int percent : {50, 67, 75, 200}) {
        SCOPED_TRACE(percent);
        window->setZoom(percent);
        QApplication::processEvents();
        const double scale = percent / 100.0;
        const QImage cell = pixels(board()->grab(board()->cellArea({0, 0})).toImage());
        // The cell must be exactly the piece's picture drawn at the zoom's scale.
        const QImage expected = pixels(pieceImage(Piece::Horizontal, scale));
        ASSERT_EQ(cell.size(), expected.size());
        EXPECT_EQ(cell, expected);
        const QImage inPalette =
            pixels(elementPalette()->grab(QRect(QPoint(0, 0), expected.size())).toImage());
        // The palette's top-left picture must be the first palette item drawn at the same scale.
        EXPECT_EQ(inPalette, pixels(pieceImage(elementPaletteItem(0), scale)));
        // The whole piece, as its picture at full size smoothed down to the cell shows it.
        const auto smoothed = [&](Piece piece) {
            return pixels(pieceImage(piece))
                .scaled(cell.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        EXPECT_LE(oppositePixels(cell, smoothed(Piece::Horizontal)), 4);
        EXPECT_LE(oppositePixels(inPalette, smoothed(elementPaletteItem(0))), 4);
    }
}

// At each zoom, a drag from the palette drops on the target cell, and a click just inside a cell's
// bottom-right corner selects that cell. A right click opens the board menu on the cell under the
// pointer.
TEST_F(MainWindowTest, DropsClicksAndMenusLandOnTheCellUnderThePointerAtEveryZoom) {
    const auto atFullSize = qScopeGuard([this] { window->setZoom(100); });
    window->resize(1200, 900);  // a whiteboard's window: room for a few cells at 300 %
    for (const int percent : {50, 200, 300}) {
        SCOPED_TRACE(percent);
        // Each zoom starts from an empty board.
        document().clearBoard(false);
        window->setZoom(percent);
        QApplication::processEvents();
        const Cell target{3, 4};
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("boardScroll"));
        // Scrolls so the whole cell around the point is visible before an event is sent there.
        const auto bringIntoView = [&](Cell c) {
            const QPoint centre = board()->cellArea(c).center();
            scroll->ensureVisible(centre.x(), centre.y(), CellSize * percent / 100,
                                  CellSize * percent / 100);
            QApplication::processEvents();
        };
        bringIntoView(target);
        const int index = paletteIndex(Piece::Resistor);
        // The resistor's palette cell in a three-wide grid, scaled by the zoom and rounded out to
        // whole pixels as the palette draws it, gives the point to drag from.
        const QPoint palettePoint =
            QRectF(QRectF(cellRect({index / 3, index % 3})).topLeft() * percent / 100,
                   QSizeF(CellSize, CellSize) * percent / 100)
                .toAlignedRect()
                .center();
        // The panel scrolls when the zoomed palettes need more than the window's height.
        auto* panel = window->findChild<QScrollArea*>(QStringLiteral("panelScroll"));
        // ensureVisible takes coordinates in the panel's inner widget, so the point is mapped into
        // it.
        const QPoint inPanel = elementPalette()->mapTo(panel->widget(), palettePoint);
        panel->ensureVisible(inPanel.x(), inPanel.y());
        QApplication::processEvents();
        drag(elementPalette(), palettePoint, board(), board()->cellArea(target).center());
        ASSERT_NE(circuit().at(target), nullptr);
        EXPECT_EQ(circuit().at(target)->piece(), Piece::Resistor);
        // A click near a cell's far corner still lands on it.
        bringIntoView({5, 6});
        // bottomRight is the last pixel inside the rectangle, so one pixel up and left is still in
        // the cell.
        leftClick(board(), board()->cellArea({5, 6}).bottomRight() - QPoint(1, 1));
        EXPECT_EQ(board()->currentCell(), (Cell{5, 6}));
        bringIntoView(target);
        Click(board(), board()->cellArea(target).topLeft() + QPoint(2, 2), Qt::RightButton);
        ASSERT_TRUE(boardMenu()->isVisible());
        EXPECT_EQ(board()->currentCell(), target);
        boardMenu()->close();
    }
}

// --- Touch ------------------------------------------------------------------------------------

class TouchTest : public MainWindowTest {
  protected:
    // Every touch test starts and ends at 100 %, so cell centres match the unzoomed layout and no
    // zoom is left for later tests.
    void SetUp() override {
        MainWindowTest::SetUp();
        window->setZoom(100);
    }
    void TearDown() override {
        window->setZoom(100);
        MainWindowTest::TearDown();
    }
    // Qt's test library hands the new device over: deleted, it is unregistered again.
    std::unique_ptr<QPointingDevice> touchScreen{QTest::createTouchDevice()};
    // QTest::touchEvent takes a raw device pointer, while touchScreen keeps ownership.
    QPointingDevice* screen = touchScreen.get();
};

// A press and release at one point selects the cell and places nothing.
TEST_F(TouchTest, ATapSelectsACell) {
    const QPoint p = board()->cellArea({4, 7}).center();
    QTest::touchEvent(board(), screen).press(0, p, board());
    QTest::touchEvent(board(), screen).release(0, p, board());
    EXPECT_EQ(board()->currentCell(), (Cell{4, 7}));
    EXPECT_TRUE(circuit().isEmpty());
}

// A 10-pixel move starts a drag from the palette, and the release over the board drops a resistor.
// The same gesture started on the board moves the element and keeps its id.
TEST_F(TouchTest, AFingerPlacesAPieceAndMovesAnElement) {
    const QPoint from = paletteCentre(paletteIndex(Piece::Resistor));
    QTest::touchEvent(elementPalette(), screen).press(0, from, elementPalette());
    QTest::touchEvent(elementPalette(), screen).move(0, from + QPoint(10, 0), elementPalette());
    QTest::touchEvent(elementPalette(), screen).move(0, cellCentre(2, 2), board());
    QTest::touchEvent(elementPalette(), screen).release(0, cellCentre(2, 2), board());
    ASSERT_NE(at(2, 2), nullptr);
    EXPECT_EQ(at(2, 2)->piece(), Piece::Resistor);
    const ElementId id = idAt(2, 2);

    QTest::touchEvent(board(), screen).press(0, cellCentre(2, 2), board());
    QTest::touchEvent(board(), screen).move(0, cellCentre(2, 2) + QPoint(10, 0), board());
    QTest::touchEvent(board(), screen).move(0, cellCentre(6, 5), board());
    QTest::touchEvent(board(), screen).release(0, cellCentre(6, 5), board());
    EXPECT_EQ(at(2, 2), nullptr);
    EXPECT_EQ(idAt(6, 5), id);
}

TEST_F(TouchTest, ALongPressOpensTheElementMenu) {
    loadPlan("┌ E ┐\n└ R ┘\n", {3, 3});
    QTest::touchEvent(board(), screen).press(0, cellCentre(4, 4), board());
    // After 900 ms with the finger still down there must be no menu; it comes only after the
    // release, and QTRY waits up to 3 s for it.
    QTest::qWait(900);
    EXPECT_FALSE(boardMenu()->isVisible()) << "the menu waits for the finger";
    QTest::touchEvent(board(), screen).release(0, cellCentre(4, 4), board());
    QTRY_VERIFY_WITH_TIMEOUT(boardMenu()->isVisible(), 3000);
    EXPECT_EQ(board()->currentCell(), (Cell{4, 4}));
    EXPECT_EQ(idAt(4, 4), at(4, 4)->id()) << "the element stayed";
    boardMenu()->close();
    // A short tap on a wire opens nothing.
    QTest::touchEvent(board(), screen).press(0, cellCentre(3, 3), board());
    QTest::touchEvent(board(), screen).release(0, cellCentre(3, 3), board());
    // Long enough for a delayed menu to have opened.
    QTest::qWait(800);
    EXPECT_FALSE(boardMenu()->isVisible());
}

// Fingers moving apart zoom in and fingers moving together zoom out; the first finger must not
// place a piece.
TEST_F(TouchTest, TwoFingersZoom) {
    // Two fingers about the middle of the board's view, wherever the zoom has scrolled it.
    QWidget* view = window->findChild<QScrollArea*>(QStringLiteral("boardScroll"))->viewport();
    // Maps a point near the middle of the scroll viewport into board coordinates, so the fingers
    // land on the part of the board that is shown.
    const auto onBoard = [&](int dx) {
        return board()->mapFrom(view, view->rect().center() + QPoint(dx, 0));
    };
    QPoint a = onBoard(-60), b = onBoard(60);
    QTest::touchEvent(board(), screen).press(0, a, board()).press(1, b, board());
    QTest::touchEvent(board(), screen)
        .move(0, a - QPoint(60, 0), board())
        .move(1, b + QPoint(60, 0), board());
    QTest::touchEvent(board(), screen)
        .release(0, a - QPoint(60, 0), board())
        .release(1, b + QPoint(60, 0), board());
    EXPECT_GT(window->zoom(), 100);
    EXPECT_TRUE(circuit().isEmpty()) << "the first finger placed nothing";
    const int zoomed = window->zoom();
    // Worked out again, because the first zoom scrolled the view.
    a = onBoard(-60);
    b = onBoard(60);
    QTest::touchEvent(board(), screen).press(0, a, board()).press(1, b, board());
    QTest::touchEvent(board(), screen)
        .move(0, a + QPoint(40, 0), board())
        .move(1, b - QPoint(40, 0), board());
    QTest::touchEvent(board(), screen)
        .release(0, a + QPoint(40, 0), board())
        .release(1, b - QPoint(40, 0), board());
    EXPECT_LT(window->zoom(), zoomed);
}

}  // namespace
}  // namespace lumvar::test
