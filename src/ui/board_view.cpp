#include "ui/board_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "app/document.h"
#include "render/board_image.h"

namespace lumvar {

BoardView::BoardView(const Document& document, const PieceImages& images, QWidget* parent)
    : QWidget(parent),
      document_(document),
      images_(images),
      canvas_(boardImageSize(), QImage::Format_RGB32) {
    setObjectName(QStringLiteral("FGrid"));
    canvas_.fill(Qt::white);
    setFixedSize(boardImageSize());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document_, &Document::circuitChanged, this, qOverload<>(&QWidget::update));
    connect(&document_, &Document::cellProblem, this, &BoardView::selectCell);
}

std::optional<Cell> BoardView::cellAt(QPoint pos) const {
    if (pos.x() < 0 || pos.y() < 0) return std::nullopt;
    // The grid lines belong to no cell.
    if (pos.x() % CellPitch == CellSize || pos.y() % CellPitch == CellSize) return std::nullopt;
    const Cell c{pos.y() / CellPitch, pos.x() / CellPitch};
    if (!document_.circuit().contains(c)) return std::nullopt;
    return c;
}

void BoardView::selectCell(Cell c) {
    selectRange(c, c);
}

void BoardView::selectRange(Cell current, Cell anchor) {
    if (!document_.circuit().contains(current) || !document_.circuit().contains(anchor)) return;
    current_ = current;
    selection_ = {std::min(current.column, anchor.column), std::min(current.row, anchor.row),
                  std::max(current.column, anchor.column), std::max(current.row, anchor.row)};
    update();
}

void BoardView::paintEvent(QPaintEvent* event) {
    const QRect exposed = event->rect();
    const QColor highlight = palette().color(QPalette::Highlight);
    const int firstRow = std::max(0, exposed.top() / CellPitch);
    const int lastRow = std::min(Circuit::Rows - 1, exposed.bottom() / CellPitch);
    const int firstColumn = std::max(0, exposed.left() / CellPitch);
    const int lastColumn = std::min(Circuit::Columns - 1, exposed.right() / CellPitch);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Cell c{row, column};
            const bool focused = hasFocus() && c == current_;
            drawCell(canvas_, c, document_.circuit().at(c), selection_.contains(c), focused,
                     highlight, images_);
        }
    }
    QPainter p(this);
    p.drawImage(exposed.topLeft(), canvas_, exposed);
    p.setPen(QColor(GridLineColor));
    for (int i = 1; i < Circuit::Columns; ++i)
        p.drawLine(i * CellPitch - 1, exposed.top(), i * CellPitch - 1, exposed.bottom());
    for (int i = 1; i < Circuit::Rows; ++i)
        p.drawLine(exposed.left(), i * CellPitch - 1, exposed.right(), i * CellPitch - 1);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = cellRect(current_);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

PaletteView::PaletteView(Kind kind, const Document& document, const PieceImages& images,
                         QWidget* parent)
    : QWidget(parent), kind_(kind), document_(document), images_(images) {
    setObjectName(kind == Kind::Elements ? QStringLiteral("DGElementy")
                                         : QStringLiteral("DGPolaczenia"));
    setFixedSize(Columns * CellPitch - 1, rows() * CellPitch - 1);
    setFocusPolicy(Qt::StrongFocus);
    // The bulb's cell is tinted while a bulb lies on the board.
    if (kind == Kind::Elements)
        connect(&document_, &Document::circuitChanged, this, qOverload<>(&QWidget::update));
}

Piece PaletteView::pieceAt(int index) const {
    return kind_ == Kind::Elements ? elementPaletteItem(index) : wirePaletteItem(index);
}

std::optional<int> PaletteView::indexAt(QPoint pos) const {
    if (pos.x() < 0 || pos.y() < 0) return std::nullopt;
    const int column = pos.x() / CellPitch;
    const int row = pos.y() / CellPitch;
    if (column >= Columns || row >= rows()) return std::nullopt;
    if (pos.x() % CellPitch == CellSize || pos.y() % CellPitch == CellSize) return std::nullopt;
    return row * Columns + column;
}

QImage PaletteView::cellImage(int index) const {
    const Piece piece = pieceAt(index);
    const bool tinted = piece == Piece::Bulb && document_.circuit().bulbOnBoard();
    return paletteCell(piece, tinted, palette().color(QPalette::Highlight), images_);
}

void PaletteView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(GridLineColor));
    for (int i = 0; i < count(); ++i)
        p.drawImage(QPoint((i % Columns) * CellPitch, (i / Columns) * CellPitch), cellImage(i));
}

}  // namespace lumvar
