// What the board and the palettes show, read back from the painted widgets.
#include "main_window_fixture.h"
#include "render/piece_images.h"

namespace lumvar {
namespace {

using BoardDrawingTest = test::MainWindowTest;

QImage grabbed(QWidget* w, const QRect& r) {
    return w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// The current cell's dotted frame on the cell's outermost pixels: black dots on white, along
// the top edge (which no picture touches but a vertical lead's two middle pixels).
bool framed(const QImage& cell) {
    int black = 0, white = 0;
    for (int x = 0; x < CellSize; ++x) {
        if (x == 19 || x == 20) continue;
        black += cell.pixelColor(x, 0) == QColor(Qt::black);
        white += cell.pixelColor(x, 0) == QColor(Qt::white);
    }
    return black >= 12 && white >= 12;
}

QRect paletteRect(int index) {
    return cellRect({index / PaletteView::Columns, index % PaletteView::Columns});
}

TEST_F(BoardDrawingTest, PaletteCellsShowTheirPictures) {
    const PieceImages images;
    // Elements edge to edge, so that the leads reach the cell's sides.
    for (int index = 0; index < ElementPieceCount; ++index) {
        const QImage expected =
            images.picture(elementPaletteItem(index)).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(grabbed(elementPalette(), paletteRect(index)) == expected) << index;
    }
    // Wire pieces inside a white 5-pixel frame, their outermost 5 pixels cut off.
    for (int index = 0; index < WirePieceCount; ++index) {
        const QImage cell = grabbed(wirePalette(), paletteRect(index));
        const QImage& picture = images.picture(wirePaletteItem(index));
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < CellSize; ++x) {
                const bool frame = x < 5 || y < 5 || x >= CellSize - 5 || y >= CellSize - 5;
                const QRgb expected = frame ? qRgb(255, 255, 255) : picture.pixel(x, y);
                ASSERT_EQ(cell.pixel(x, y), expected) << index << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(BoardDrawingTest, BulbCellIsTintedInTheSelectionColourWhileABulbIsOnTheBoard) {
    const QRect bulbCell = paletteRect(paletteIndex(Piece::Bulb));
    const QColor highlight = elementPalette()->palette().color(QPalette::Highlight);
    loadPlan("B", {3, 3});
    QImage cell = grabbed(elementPalette(), bulbCell);
    // The white background is blended half-way with the selection colour.
    const QColor corner = cell.pixelColor(0, 0);
    EXPECT_NEAR(corner.red(), (255 + highlight.red()) / 2, 1);
    EXPECT_NEAR(corner.green(), (255 + highlight.green()) / 2, 1);
    EXPECT_NEAR(corner.blue(), (255 + highlight.blue()) / 2, 1);
    document().removeElement({3, 3});
    cell = grabbed(elementPalette(), bulbCell);
    EXPECT_TRUE(cell == PieceImages().picture(Piece::Bulb).convertToFormat(QImage::Format_RGB32));
}

TEST_F(BoardDrawingTest, SelectedRangeShowsElementsOnTheSelectionColour) {
    loadPlan("R . R", {2, 3});  // the second resistor lies outside the range
    // Select (2, 2) to (3, 4) with the mouse, from an empty corner.
    test::Press(board(), cellCentre(3, 2));
    test::Move(board(), cellCentre(2, 3));
    test::Move(board(), cellCentre(2, 4));
    test::Release(board(), cellCentre(2, 4));
    ASSERT_TRUE(board()->hasFocus());
    const QColor highlight = board()->palette().color(QPalette::Highlight);

    const QImage element = grabbed(board(), cellRect({2, 3}));
    EXPECT_EQ(element.pixelColor(0, 19), QColor(Qt::black));  // its lead stays black
    EXPECT_EQ(element.pixelColor(20, 20), highlight);         // inside its body
    EXPECT_EQ(element.pixelColor(3, 35), highlight);          // and around it
    const QImage empty = grabbed(board(), cellRect({2, 2}));
    EXPECT_EQ(empty.pixelColor(20, 20), highlight);
    // The cell where the selection began is selected like the rest, and framed.
    const QImage anchor = grabbed(board(), cellRect({3, 2}));
    EXPECT_EQ(anchor.pixelColor(20, 20), highlight);
    EXPECT_TRUE(framed(anchor));
    EXPECT_FALSE(framed(empty));
    const QImage outside = grabbed(board(), cellRect({2, 5}));
    EXPECT_EQ(outside.pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(outside.pixelColor(0, 19), QColor(Qt::black));
}

TEST_F(BoardDrawingTest, TheCurrentCellIsFramedAfterAClickARotationAndARemoval) {
    loadPlan("R R", {4, 4});
    leftClick(board(), cellCentre(4, 4));
    EXPECT_TRUE(framed(grabbed(board(), cellRect({4, 4}))));
    EXPECT_FALSE(framed(grabbed(board(), cellRect({4, 5}))));
    // The menu's commands used to draw the frame into a picture that the next repaint covered.
    rightClick(4, 4);
    choose("actionRotateElement");
    EXPECT_EQ(at(4, 4)->orientation(), 1);
    EXPECT_TRUE(framed(grabbed(board(), cellRect({4, 4}))));
    rightClick(4, 4);
    choose("actionRemoveElement");
    EXPECT_EQ(at(4, 4), nullptr);
    EXPECT_TRUE(framed(grabbed(board(), cellRect({4, 4}))));
}

}  // namespace
}  // namespace lumvar
