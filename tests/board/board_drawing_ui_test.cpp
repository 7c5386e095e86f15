// What the board and the palettes show, read back from the painted widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "app/main_window_ui.h"
#include "board/board_grid_ui.h"
#include "elements/pictures.h"
#include "platform/dialogs.h"
#include "support/ui_support.h"

namespace lumvar {
namespace {

class BoardDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TMainForm>(&dialogs);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    static QImage Grab(QWidget* w, const QRect& r) {
        return w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    }

    ScriptedDialogService dialogs;
    std::unique_ptr<TMainForm> window;
};

TEST_F(BoardDrawingTest, PaletteCellsShowTheirPictures) {
    // Elements edge to edge, so that the leads reach the cell's sides.
    for (int index = 0; index < 6; ++index) {
        const QImage cell = Grab(window->DGElementy, PaletteGrid::cellRect(index / 3, index % 3));
        EXPECT_TRUE(cell == ElementPictures().pictures[static_cast<size_t>(index)]) << index;
    }
    // Wire pieces inside a white 5-pixel frame, their outermost 5 pixels cut off.
    for (int index = 0; index < 12; ++index) {
        const QImage cell = Grab(window->DGPolaczenia, PaletteGrid::cellRect(index / 3, index % 3));
        const QImage& picture = WirePictures().pictures[static_cast<size_t>(index)];
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool frame = x < 5 || y < 5 || x >= 35 || y >= 35;
                const QRgb expected = frame ? qRgb(255, 255, 255) : picture.pixel(x, y);
                ASSERT_EQ(cell.pixel(x, y), expected) << index << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(BoardDrawingTest, BulbCellIsTintedInTheSelectionColourWhileABulbIsOnTheBoard) {
    const QRect bulbCell = PaletteGrid::cellRect(0, 2);
    const QColor highlight = window->DGElementy->palette().color(QPalette::Highlight);
    window->board().PlaceElement(42, 3, 3);
    QImage cell = Grab(window->DGElementy, bulbCell);
    // The white background is blended half-way with the selection colour.
    const QColor corner = cell.pixelColor(0, 0);
    EXPECT_NEAR(corner.red(), (255 + highlight.red()) / 2, 1);
    EXPECT_NEAR(corner.green(), (255 + highlight.green()) / 2, 1);
    EXPECT_NEAR(corner.blue(), (255 + highlight.blue()) / 2, 1);
    window->board().RemoveElement(3, 3);
    cell = Grab(window->DGElementy, bulbCell);
    EXPECT_TRUE(cell == ElementPictures().pictures[2]);
}

TEST_F(BoardDrawingTest, SelectedRangeShowsElementsOnTheSelectionColour) {
    Board& board = window->board();
    board.PlaceElement(40, 2, 3);
    board.PlaceElement(40, 2, 5);  // outside the range
    BoardGrid* grid = window->FGrid;
    // Select (2, 2) to (3, 4) with the mouse, from an empty corner.
    test::Press(grid, BoardGrid::cellRect(3, 2).center());
    test::Move(grid, BoardGrid::cellRect(2, 3).center());
    test::Move(grid, BoardGrid::cellRect(2, 4).center());
    test::Release(grid, BoardGrid::cellRect(2, 4).center());
    ASSERT_TRUE(grid->hasFocus());
    const QColor highlight = grid->palette().color(QPalette::Highlight);

    const QImage element = Grab(grid, BoardGrid::cellRect(2, 3));
    EXPECT_EQ(element.pixelColor(0, 19), QColor(Qt::black));  // its lead stays black
    EXPECT_EQ(element.pixelColor(20, 20), highlight);         // inside its body
    EXPECT_EQ(element.pixelColor(3, 35), highlight);          // and around it
    const QImage empty = Grab(grid, BoardGrid::cellRect(2, 2));
    EXPECT_EQ(empty.pixelColor(20, 20), highlight);
    // The focused cell, where the selection began, keeps the white background.
    const QImage focused = Grab(grid, BoardGrid::cellRect(3, 2));
    EXPECT_EQ(focused.pixelColor(20, 20), QColor(Qt::white));
    const QImage outside = Grab(grid, BoardGrid::cellRect(2, 5));
    EXPECT_EQ(outside.pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(outside.pixelColor(0, 19), QColor(Qt::black));
}

}  // namespace
}  // namespace lumvar
