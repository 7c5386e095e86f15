// The board as the program shows it, drawn into an image with no window: for lumvar-cli's
// pictures and for tests that look at pixels.
#pragma once

#include <QColor>
#include <QImage>

namespace lumvar {

class Board;

// The colour of the 1-pixel lines between the board's cells.
inline const QColor BoardGridLineColor{192, 192, 192};

// Redraws every cell of the board canvas as an unselected cell is painted (white, then the
// element's own Draw) and returns a copy with the grid lines, 1229 x 1229 for a full board.
QImage RenderBoard(Board& board);

}  // namespace lumvar
