// The board as the program shows it: each cell a 40 x 40 picture with the element's number,
// 1-pixel grid lines between them, selected cells on the selection colour; and the palette
// cells. Drawn into images, for the board window, lumvar-cli and tests alike.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

#include "model/circuit.h"
#include "render/piece_images.h"

namespace lumvar {

constexpr int CellSize = 40;
constexpr int CellPitch = 41;  // a cell plus its 1-pixel grid line
constexpr QRgb GridLineColor = qRgb(192, 192, 192);

// The pixels of a cell in the board image.
constexpr QRect cellRect(Cell c) {
    return QRect(c.column * CellPitch, c.row * CellPitch, CellSize, CellSize);
}
constexpr QSize boardImageSize() {
    return QSize(Circuit::Columns * CellPitch - 1, Circuit::Rows * CellPitch - 1);
}

// How a picture meets what is already there: replacing it, or ANDed with it so that white
// leaves the background (selected cells keep their colour).
enum class CopyMode { Copy, And };

// An element's picture at `topLeft`, then its number at the top right, a few pixels in from
// the edge (a source's at the bottom right, or bottom left while it stands, away from its
// signs); wire pieces carry no number.
void drawElement(QImage& canvas, QPoint topLeft, const Element& e, const PieceImages& images,
                 CopyMode mode);

// One board cell as the board grid paints it: its background (white, or the selection colour
// for selected cells other than the focused one), then the element. The canvas holds the
// board from `origin` on (in the design's pixels): the whole board, or the part being shown.
void drawCell(QImage& canvas, Cell c, const Element* e, bool selected, bool focused,
              const QColor& selection, const PieceImages& images, QPoint origin = {});

// The grid lines over `area` (in the design's pixels) of a board drawn with `painter` at
// `scale` device pixels per design pixel. Each line lies on whole device pixels and is as
// wide as every other (the whole device pixels of one design pixel, at least one): laid where
// the design pixels fall, a line at a fractional scale came out one pixel wide here and two
// there, and picked up the dark edge of a cell beside it.
void drawGridLines(QPainter& painter, double scale, const QRect& area);

// The whole board, every cell unselected, with the grid lines: 1229 x 1229 pixels.
QImage renderBoard(const Circuit& circuit, const PieceImages& images);

// The columns (x) and rows (y) of the cells that hold an element; empty on an empty board.
QRect usedCells(const Circuit& circuit);

// The `cells` of the board (columns and rows) drawn as vectors with `painter` in the design's
// pixels, their top-left corner at (0, 0): white cells, the grid lines between them, the
// pieces and the elements' numbers as text. A report's page holds it at any scale.
void paintBoard(QPainter& painter, const Circuit& circuit, const QRect& cells);

// A palette cell: an element's picture (tinted with the selection colour when `tinted`), or a
// wire piece inside a white 5-pixel frame.
QImage paletteCell(Piece piece, bool tinted, const QColor& selection, const PieceImages& images);

}  // namespace lumvar
