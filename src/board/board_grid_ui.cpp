/*
 * BoardGrid paints a cell by first redrawing it into the board's shared canvas, then copying the
 * exposed part of the canvas to the widget, and then drawing the grid lines and focus frame over
 * it. PaletteGrid builds a fresh image for each cell from the element or wire picture lists and
 * paints it directly. Both map widget points to cells with the same pitch arithmetic, and both
 * treat grid-line pixels as belonging to no cell.
 */
#include "board/board_grid_ui.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "elements/pictures.h"

namespace lumvar {

namespace {
const QColor GridLineColor(192, 192, 192);
}

BoardGrid::BoardGrid(Board* board, QWidget* parent) : QWidget(parent), board_(board) {
    const QSize size = board_->BoardCanvas.image().size();
    setFixedSize(size);
    // Strong focus lets the grid take keyboard focus by click or Tab; the focus frame and the
    // unhighlighted focused cell appear only while it has it.
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the exposed rectangle with the canvas image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect BoardGrid::cellRect(int row, int column) {
    return QRect(column * CellPitch, row * CellPitch, CellSize, CellSize);
}

QPoint BoardGrid::cellAt(QPoint pos) const {
    if (pos.x() < 0 || pos.y() < 0) return {-1, -1};
    const int column = pos.x() / CellPitch;
    const int row = pos.y() / CellPitch;
    // The grid lines belong to no cell.
    if (pos.x() % CellPitch == CellSize || pos.y() % CellPitch == CellSize) return {-1, -1};
    // Points beyond the board's last column or row also give (-1, -1).
    if (!board_->IsBoardCell(row, column)) return {-1, -1};
    return {column, row};
}

void BoardGrid::selectCell(int row, int column) {
    if (!board_->IsBoardCell(row, column)) return;
    // The current cell follows the one-cell selection, so the focus frame moves with it.
    board_->Selection = {column, row, column, row};
    currentRow_ = row;
    currentColumn_ = column;
    update();
}

void BoardGrid::FGridDrawCell(int column, int row, bool selected, bool focused) {
    Canvas& canvas = board_->BoardCanvas;
    const QRect r = cellRect(row, column);
    // The grid's own background: white, or the selection colour for the selected cells
    // other than the focused one.
    {
        // The painter lives in its own block so it has ended before Draw or drawImage opens
        // another painter on the same image.
        QPainter bg(&canvas.image());
        bg.fillRect(
            r, selected && !focused ? palette().color(QPalette::Highlight) : QColor(Qt::white));
    }
    // Selected cells are combined with "and", so black lines stay on the selection colour.
    const CopyMode mode = selected ? CopyMode::And : CopyMode::Copy;
    if (canvas.copyMode() != mode) canvas.setCopyMode(mode);
    if (TBazowa* e = board_->At(row, column)) {
        e->Draw();
    } else if (selected) {
        QImage blank(CellSize, CellSize, QImage::Format_RGB32);
        blank.fill(Qt::white);
        canvas.drawImage(r.left(), r.top(), blank);
    }
}

void BoardGrid::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    const CellRange sel = board_->Selection;
    // The exposed rectangle becomes the range of cells it touches, clamped to the board; each of
    // those cells is redrawn into the canvas before the copy below.
    const int firstRow = std::max(0, exposed.top() / CellPitch);
    const int lastRow = std::min(board_->Rows() - 1, exposed.bottom() / CellPitch);
    const int firstColumn = std::max(0, exposed.left() / CellPitch);
    const int lastColumn = std::min(board_->Columns() - 1, exposed.right() / CellPitch);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const bool selected =
                row >= sel.top && row <= sel.bottom && column >= sel.left && column <= sel.right;
            const bool focused = hasFocus() && row == currentRow_ && column == currentColumn_;
            FGridDrawCell(column, row, selected, focused);
        }
    }
    QPainter p(this);
    p.drawImage(exposed.topLeft(), board_->BoardCanvas.image(), exposed);
    p.setPen(GridLineColor);
    // Each line sits on the last pixel before a cell boundary, skipping the first boundary; only
    // the part inside the exposed rectangle is drawn.
    for (int i = 1; i < board_->Columns(); ++i)
        p.drawLine(i * CellPitch - 1, exposed.top(), i * CellPitch - 1, exposed.bottom());
    for (int i = 1; i < board_->Rows(); ++i)
        p.drawLine(exposed.left(), i * CellPitch - 1, exposed.right(), i * CellPitch - 1);
    // The focus frame is drawn on the widget, not into the canvas, so the canvas image never keeps
    // it.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = cellRect(currentRow_, currentColumn_);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

PaletteGrid::PaletteGrid(Kind kind, Board* board, QWidget* parent)
    : QWidget(parent), kind_(kind), board_(board) {
    // The minus one leaves off the line after the last column and row.
    setFixedSize(columns() * CellPitch - 1, rows() * CellPitch - 1);
    setFocusPolicy(Qt::StrongFocus);
}

QRect PaletteGrid::cellRect(int row, int column) {
    return QRect(column * CellPitch, row * CellPitch, CellSize, CellSize);
}

QPoint PaletteGrid::cellAt(QPoint pos) const {
    if (pos.x() < 0 || pos.y() < 0) return {-1, -1};
    const int column = pos.x() / CellPitch;
    const int row = pos.y() / CellPitch;
    // Unlike the board, the palette is bounded by its fixed 3 columns and 2 or 4 rows.
    if (column >= columns() || row >= rows()) return {-1, -1};
    if (pos.x() % CellPitch == CellSize || pos.y() % CellPitch == CellSize) return {-1, -1};
    return {column, row};
}

QImage PaletteGrid::cellImage(int row, int column) const {
    // DGElementyDrawCell: a fresh white 40 x 40 bitmap per cell.
    QImage bitmap(CellSize, CellSize, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // Cells are numbered row by row: row 1, column 0 is picture 3.
    const int index = row * 3 + column;
    if (kind_ == Kind::Elements) {
        const ImageList& list = ElementPictures();
        if (index >= list.count()) return bitmap;
        const QImage& picture = list.pictures[static_cast<size_t>(index)];
        // While a bulb lies on the board its palette cell is tinted and gives no bulb.
        return index == 2 && board_->BulbOnBoard()
                   ? SelectedStyle(picture, palette().color(QPalette::Highlight))
                   : picture;
    }
    const ImageList& list = WirePictures();
    if (index >= list.count()) return bitmap;
    // The wire piece inside a white 5-pixel frame: its outermost 5 pixels are cut off.
    QPainter p(&bitmap);
    p.drawImage(QPoint(5, 5), list.pictures[static_cast<size_t>(index)], QRect(5, 5, 30, 30));
    return bitmap;
}

void PaletteGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The cell images cover all but the one-pixel gaps between them, which keep this colour as
    // grid lines.
    p.fillRect(rect(), GridLineColor);
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < columns(); ++column)
            p.drawImage(cellRect(row, column).topLeft(), cellImage(row, column));
}

}  // namespace lumvar
