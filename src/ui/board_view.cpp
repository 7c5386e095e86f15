/*
 * Draws the board and the two palettes and turns keys into cell moves, keeping the views in step
 * with the document through its signals. The board paints cells into an off-screen canvas in
 * design pixels, then copies the exposed part to the widget under a painter scaled by the zoom,
 * with grid lines and the current cell's frame on top. Selection changes go through selectRange,
 * which normalises the range, repaints and reports a moved current cell to listeners and screen
 * readers. Spoken cell names are cached only after startAnnouncing, and announceChanges then
 * reports just the cells whose names differ.
 */
#include "ui/board_view.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/document.h"
#include "model/kind_traits.h"
#include "render/board_image.h"
#include "render/pixel_painter.h"
#include "ui/board_accessible.h"

namespace lumvar {

namespace {

// A dotted frame just inside a cell, black on white so that it shows on any background.
void drawFocusFrame(QPainter& p, const QRect& cell) {
    // Shrunk by one pixel because a one-pixel pen outlines a QRect one pixel past its right and
    // bottom edges; this keeps the frame inside the cell.
    const QRect r = cell.adjusted(0, 0, -1, -1);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    // Solid white first, then black dots over the same rectangle, so the gaps between the dots
    // show white.
    p.drawRect(r);
    QPen dots(Qt::black, 1, Qt::DotLine);
    p.setPen(dots);
    p.drawRect(r);
}

}  // namespace

const PieceImages& ScreenPieceImages::forScale(double scale) {
    if (scale == 1.0) return standard_;
    // Only one scaled set is cached: it is rebuilt whenever a different scale is asked for, and
    // kept while the same scale repeats.
    if (!fine_ || fine_->scale() != scale) fine_ = std::make_unique<PieceImages>(scale);
    return *fine_;
}

BoardView::BoardView(const Document& document, const PieceImages& images, QWidget* parent)
    : QWidget(parent), document_(document), images_(images) {
    setObjectName(QStringLiteral("FGrid"));
    setFixedSize(boardImageSize());
    setFocusPolicy(Qt::StrongFocus);
    // The paint event covers its exposed area itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAccessibleName(tr("Plansza"));
    // qOverload picks the argument-less update(), since QWidget::update is overloaded.
    connect(&document_, &Document::circuitChanged, this, qOverload<>(&QWidget::update));
    connect(&document_, &Document::cellProblem, this, &BoardView::selectCell);
    for (auto signal :
         {&Document::circuitChanged, &Document::readingsChanged, &Document::modeChanged})
        connect(&document_, signal, this, &BoardView::announceChanges);
}

void BoardView::setZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    const QSize design = boardImageSize();
    // Rounded up so that a fractional size never clips the last column or row of pixels.
    setFixedSize(static_cast<int>(std::ceil(design.width() * zoom)),
                 static_cast<int>(std::ceil(design.height() * zoom)));
    // Dropping the canvas makes the next paint build one at the new scale.
    canvas_ = QImage();
    update();
}

QRect BoardView::cellArea(Cell c) const {
    const QRect r = cellRect(c);
    // Each edge is rounded on its own, and the right and bottom from the next cell's start, so
    // neighbouring cells neither overlap nor leave a gap: a cell whose design pixels run from x 0
    // to 14 at zoom 1.5 spans 0 to lround(22.5) - 1 = 22, and the next starts at 23.
    const auto at = [this](int v) { return static_cast<int>(std::lround(v * zoom_)); };
    return QRect(QPoint(at(r.left()), at(r.top())),
                 QPoint(at(r.right() + 1) - 1, at(r.bottom() + 1) - 1));
}

std::optional<Cell> BoardView::cellAt(QPoint widgetPos) const {
    // Rejected here because integer division and remainder on negative positions would map them to
    // row or column 0.
    if (widgetPos.x() < 0 || widgetPos.y() < 0) return std::nullopt;
    // In the design's pixels, whatever the zoom.
    const QPoint pos(static_cast<int>(std::floor(widgetPos.x() / zoom_)),
                     static_cast<int>(std::floor(widgetPos.y() / zoom_)));
    // The grid lines belong to no cell.
    if (pos.x() % CellPitch == CellSize || pos.y() % CellPitch == CellSize) return std::nullopt;
    // Rows come from y and columns from x.
    const Cell c{pos.y() / CellPitch, pos.x() / CellPitch};
    if (!document_.circuit().contains(c)) return std::nullopt;
    return c;
}

void BoardView::selectCell(Cell c) {
    selectRange(c, c);
}

void BoardView::selectRange(Cell current, Cell anchor) {
    // Both ends must lie on the board; otherwise the selection stays as it was.
    if (!document_.circuit().contains(current) || !document_.circuit().contains(anchor)) return;
    // Only the current cell counts as a move; a change of anchor alone repaints without emitting
    // currentCellChanged.
    const bool moved = !(current == current_);
    current_ = current;
    anchor_ = anchor;
    // Normalised to its corners whatever the direction: current row 5, column 2 with anchor row 3,
    // column 7 gives columns 2 to 7 and rows 3 to 5.
    selection_ = {std::min(current.column, anchor.column), std::min(current.row, anchor.row),
                  std::max(current.column, anchor.column), std::max(current.row, anchor.row)};
    update();
    if (moved) {
        emit currentCellChanged(current_);
        // A screen reader follows the current cell.
        if (hasFocus() && listened()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(BoardAccessible::indexOf(current_));
            tell(focus);
        }
    }
}

void BoardView::focusInEvent(QFocusEvent* event) {
    // The base handling runs first, then a screen reader is pointed at the current cell as the
    // focused child.
    QWidget::focusInEvent(event);
    if (listened()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(BoardAccessible::indexOf(current_));
        tell(focus);
    }
}

QString BoardView::accessibleCellName(Cell c) const {
    return cellSpokenName(document_, c);
}

bool BoardView::listened() const {
    // Someone listens when a test listener is set, when announcing has started, or when the
    // platform's accessibility is active.
    return static_cast<bool>(listener_) || !spokenNames_.empty() || QAccessible::isActive();
}

void BoardView::tell(QAccessibleEvent& event) {
    // A listener, when set, replaces the platform's bridge entirely.
    if (listener_)
        listener_(&event);
    else
        QAccessible::updateAccessibility(&event);
}

void BoardView::startAnnouncing() {
    spokenNames_.clear();
    spokenNames_.resize(static_cast<size_t>(Circuit::Rows * Circuit::Columns));
    // Index i stands for row i / Columns and column i % Columns.
    for (int i = 0; i < Circuit::Rows * Circuit::Columns; ++i)
        spokenNames_[static_cast<size_t>(i)] =
            cellSpokenName(document_, {i / Circuit::Columns, i % Circuit::Columns});
}

void BoardView::announceChanges() {
    // Only once a screen reader asked for the board: 900 names per change is its price.
    if (spokenNames_.empty()) return;
    for (int row = 0; row < Circuit::Rows; ++row) {
        for (int column = 0; column < Circuit::Columns; ++column) {
            const Cell c{row, column};
            QString name = cellSpokenName(document_, c);
            QString& spoken = spokenNames_[static_cast<size_t>(BoardAccessible::indexOf(c))];
            // Only cells whose spoken name differs from the cached one produce NameChanged, and
            // the cache takes the new name.
            if (name == spoken) continue;
            spoken = std::move(name);
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            changed.setChild(BoardAccessible::indexOf(c));
            tell(changed);
        }
    }
    // The board's description is reported as changed on every call, whatever the cells did.
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    tell(description);
}

int BoardView::visibleRows() const {
    // The parent is taken as the visible area; without one the widget's own height is used, and at
    // least one row is returned so Page Up and Page Down always move.
    const QWidget* viewport = parentWidget();
    return std::max(
        1, static_cast<int>((viewport ? viewport->height() : height()) / (CellPitch * zoom_)));
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    Cell c = current_;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            --c.column;
            break;
        case Qt::Key_Right:
            ++c.column;
            break;
        case Qt::Key_Up:
            --c.row;
            break;
        case Qt::Key_Down:
            ++c.row;
            break;
        case Qt::Key_Home:
            c.column = 0;
            if (ctrl) c.row = 0;
            break;
        case Qt::Key_End:
            c.column = Circuit::Columns - 1;
            if (ctrl) c.row = Circuit::Rows - 1;
            break;
        case Qt::Key_PageUp:
            c.row -= visibleRows();
            break;
        case Qt::Key_PageDown:
            c.row += visibleRows();
            break;
        // Other keys, such as Tab, go to the base class and leave the selection alone.
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Moves past an edge stop at it: Page Up from row 3 with 10 visible rows gives -7, clamped to
    // row 0.
    c.row = std::clamp(c.row, 0, Circuit::Rows - 1);
    c.column = std::clamp(c.column, 0, Circuit::Columns - 1);
    // With Shift the anchor stays put and the range grows; without it the anchor collapses onto
    // the new cell.
    selectRange(c, event->modifiers() & Qt::ShiftModifier ? anchor_ : c);
}

void BoardView::paintEvent(QPaintEvent* event) {
    // The exposed part in the design's pixels; the painter scales them to the zoom.
    const QRect exposed =
        zoom_ == 1.0 ? event->rect()
                     : QRectF(event->rect().x() / zoom_, event->rect().y() / zoom_,
                              event->rect().width() / zoom_, event->rect().height() / zoom_)
                           .toAlignedRect()
                           .intersected(QRect(QPoint(0, 0), boardImageSize()));
    const QColor highlight = palette().color(QPalette::Highlight);
    // On a high-density screen, and zoomed, the cells are drawn as finely as they are shown.
    const double scale = devicePixelRatioF() * zoom_;
    const PieceImages& images = images_.forScale(scale);
    // The rows and columns touched by the exposed rectangle, limited to the board.
    const int firstRow = std::max(0, exposed.top() / CellPitch);
    const int lastRow = std::min(Circuit::Rows - 1, exposed.bottom() / CellPitch);
    const int firstColumn = std::max(0, exposed.left() / CellPitch);
    const int lastColumn = std::min(Circuit::Columns - 1, exposed.right() / CellPitch);
    // At one pixel for pixel the canvas holds only the cells being shown, from their top left
    // on: the whole board's canvas (6 MB) was the slowest part of the window's first paint.
    // At a fractional scale the cells lie on the whole board's device pixels, and leave some
    // between them that no cell covers: white, not whatever the new image held.
    QRect area = exposed;
    if (scale == 1.0) {
        // Grown to whole cells, so every cell drawn lies fully inside the canvas.
        area |= cellRect({firstRow, firstColumn}) | cellRect({lastRow, lastColumn});
        // A canvas left from a fractional scale has another pixel ratio and is discarded.
        if (canvas_.devicePixelRatio() != 1.0) canvas_ = QImage();
        // The canvas only grows and is reused across paints; just the part in use is cleared.
        if (canvas_.width() < area.width() || canvas_.height() < area.height())
            canvas_ = QImage(area.size().expandedTo(canvas_.size()), QImage::Format_RGB32);
        // White under the grid lines too, which are drawn over it below.
        QPainter(&canvas_).fillRect(QRect(QPoint(0, 0), area.size()), Qt::white);
    } else {
        area = QRect(QPoint(0, 0), boardImageSize());
        // The whole-board canvas is built once per scale and kept; each paint redraws only the
        // exposed cells on it.
        if (canvas_.devicePixelRatio() != scale) {
            canvas_ = scaledImage(area.width(), area.height(), scale);
            canvas_.fill(Qt::white);
        }
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Cell c{row, column};
            // The current cell of a single selection shows white under its frame while the
            // board has the focus; in a range it is selected like the rest.
            const bool focused = hasFocus() && selection_.isSingle() && c == current_;
            drawCell(canvas_, c, document_.circuit().at(c), selection_.contains(c), focused,
                     highlight, images, area.topLeft());
        }
    }
    QPainter p(this);
    p.scale(zoom_, zoom_);
    // The exposed rectangle relative to the canvas origin, then multiplied by the scale to reach
    // the canvas's device pixels.
    const QRect source = exposed.translated(-area.topLeft());
    p.drawImage(QRectF(exposed), canvas_,
                QRectF(source.x() * scale, source.y() * scale, source.width() * scale,
                       source.height() * scale));
    // Grid lines and the frame are drawn in design coordinates, scaled by the painter, over the
    // copied cells.
    drawGridLines(p, scale, exposed);
    // The current cell's frame, always: the style draws one only after keyboard navigation.
    drawFocusFrame(p, cellRect(current_));
}

PaletteView::PaletteView(Kind kind, const Document& document, const PieceImages& images,
                         QWidget* parent)
    : QWidget(parent), kind_(kind), document_(document), images_(images) {
    setAttribute(Qt::WA_Hover);
    setObjectName(kind == Kind::Elements ? QStringLiteral("DGElementy")
                                         : QStringLiteral("DGPolaczenia"));
    // No grid line follows the last column or row, hence the minus one.
    setFixedSize(Columns * CellPitch - 1, rows() * CellPitch - 1);
    setFocusPolicy(Qt::StrongFocus);
    // The bulb's cell is tinted while a bulb lies on the board.
    if (kind == Kind::Elements)
        connect(&document_, &Document::circuitChanged, this, qOverload<>(&QWidget::update));
}

Piece PaletteView::pieceAt(int index) const {
    return kind_ == Kind::Elements ? elementPaletteItem(index) : wirePaletteItem(index);
}

std::optional<int> PaletteView::indexAt(QPoint widgetPos) const {
    if (widgetPos.x() < 0 || widgetPos.y() < 0) return std::nullopt;
    const QPoint pos(static_cast<int>(std::floor(widgetPos.x() / zoom_)),
                     static_cast<int>(std::floor(widgetPos.y() / zoom_)));
    const int column = pos.x() / CellPitch;
    const int row = pos.y() / CellPitch;
    // Cells outside the grid are rejected before the grid-line test; the index counts row by row,
    // so row 1, column 2 is index 5.
    if (column >= Columns || row >= rows()) return std::nullopt;
    if (pos.x() % CellPitch == CellSize || pos.y() % CellPitch == CellSize) return std::nullopt;
    return row * Columns + column;
}

QImage PaletteView::cellImage(int index) const {
    const Piece piece = pieceAt(index);
    // The bulb's cell is tinted while a bulb already lies on the board.
    const bool tinted = piece == Piece::Bulb && document_.circuit().bulbOnBoard();
    return paletteCell(piece, tinted, palette().color(QPalette::Highlight),
                       images_.forScale(devicePixelRatioF() * zoom_));
}

void PaletteView::setZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    setFixedSize(static_cast<int>(std::ceil((Columns * CellPitch - 1) * zoom)),
                 static_cast<int>(std::ceil((rows() * CellPitch - 1) * zoom)));
    update();
}

void PaletteView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Filled with the grid-line colour first, so whatever the cell images leave uncovered shows as
    // grid lines.
    p.fillRect(rect(), QColor(GridLineColor));
    p.scale(zoom_, zoom_);
    for (int i = 0; i < count(); ++i)
        p.drawImage(QPoint((i % Columns) * CellPitch, (i / Columns) * CellPitch), cellImage(i));
    // Unlike the board, the palette shows its frame only while it has the focus.
    if (hasFocus()) drawFocusFrame(p, cellRect({current_ / Columns, current_ % Columns}));
}

void PaletteView::setCurrentIndex(int index) {
    // Out-of-range indexes and the current one change nothing and cause no repaint.
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    update();
}

void PaletteView::keyPressEvent(QKeyEvent* event) {
    // The arrows stop at the palette's edges without wrapping: Right in column 2 stays put.
    const int row = current_ / Columns, column = current_ % Columns;
    switch (event->key()) {
        case Qt::Key_Left:
            if (column > 0) setCurrentIndex(current_ - 1);
            break;
        case Qt::Key_Right:
            if (column + 1 < Columns) setCurrentIndex(current_ + 1);
            break;
        case Qt::Key_Up:
            if (row > 0) setCurrentIndex(current_ - Columns);
            break;
        case Qt::Key_Down:
            if (row + 1 < rows()) setCurrentIndex(current_ + Columns);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit pieceChosen(pieceAt(current_));
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PaletteView::mousePressEvent(QMouseEvent* event) {
    // A press on a grid line or outside the cells leaves the current cell as it was.
    if (const auto index = indexAt(event->position().toPoint())) setCurrentIndex(*index);
    QWidget::mousePressEvent(event);
}

bool PaletteView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto index = indexAt(help->pos()))
            QToolTip::showText(
                help->globalPos(), pieceDescription(pieceAt(*index)), this,
                QRectF(QRectF(cellRect({*index / Columns, *index % Columns})).topLeft() * zoom_,
                       QSizeF(CellSize, CellSize) * zoom_)
                    .toAlignedRect());
        else
            QToolTip::hideText();
        // Every tooltip event is taken here; over a grid line any shown tip is hidden.
        return true;
    }
    return QWidget::event(event);
}

QString pieceDescription(Piece piece) {
    // An element is called as its elements are named, without the number.
    if (!isWire(piece)) return namePrefix(piece).chopped(1);
    switch (piece) {
        case Piece::Horizontal:
        case Piece::Vertical:
            return QCoreApplication::translate("BoardView", "Połączenie: prosty odcinek");
        case Piece::Crossing:
            return QCoreApplication::translate("BoardView",
                                               "Połączenie: skrzyżowanie bez połączenia");
        case Piece::Junction:
            return QCoreApplication::translate("BoardView", "Połączenie: węzeł");
        default:
            // The remaining wire pieces are told apart by isJunction: branches from corners.
            return isJunction(piece)
                       ? QCoreApplication::translate("BoardView", "Połączenie: rozgałęzienie")
                       : QCoreApplication::translate("BoardView", "Połączenie: narożnik");
    }
}

}  // namespace lumvar
