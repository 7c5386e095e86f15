#include "board/board_render.h"

#include <QPainter>

#include "board/board.h"

namespace lumvar {

QImage RenderBoard(Board& board) {
    Canvas& canvas = board.BoardCanvas;
    // Whatever was drawn over the canvas before (focus rectangles, blanked cells) goes: every
    // cell is painted anew, each element by itself.
    canvas.clear();
    for (auto& row : board.FCells) {
        for (auto& cell : row) {
            if (!cell) continue;
            canvas.setCopyMode(CopyMode::Copy);
            cell->Draw();
        }
    }
    QImage out = canvas.image().convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.setPen(BoardGridLineColor);
    for (int column = 1; column < board.Columns(); ++column)
        p.drawLine(column * CellPitch - 1, 0, column * CellPitch - 1, out.height() - 1);
    for (int row = 1; row < board.Rows(); ++row)
        p.drawLine(0, row * CellPitch - 1, out.width() - 1, row * CellPitch - 1);
    return out;
}

}  // namespace lumvar
