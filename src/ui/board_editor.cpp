/*
 * Turns mouse, touch, wheel and key events on the board and the two palettes into edits of the
 * Document; it filters all three widgets' events and dispatches them by type. A phase machine ties
 * the steps together. A press on a palette item, or a plain left press on an occupied board cell
 * in edit mode, calls beginDrag (Pending). dragTo turns that into Dragging once the pointer has
 * moved far enough, and pushes an override cursor. endDrag pops the cursor and either places a
 * piece or moves the element. Touch is replayed as synthesized mouse events; a timer turns a held
 * finger into the element menu, and two fingers emit pinch ratios. The menu's actions act on the
 * top-left of the board's selection, which menuAboutToShow sets from lastGlobal_.
 */
#include "ui/board_editor.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cstdlib>

#include "app/document.h"
#include "render/board_image.h"
#include "ui/board_view.h"
#include "ui/element_windows.h"

namespace lumvar {

namespace {
constexpr int DragThreshold = 4;  // pixels the pointer moves, button held, before a drag starts
constexpr int ScrollStep = 2;     // pixels per movement event near the scroll box's edges
constexpr int LongPressMs = 600;  // a finger held this long on an element opens its menu
constexpr int TouchSlop = 12;     // pixels a finger may wander and still be held, not dragged
}  // namespace

BoardEditor::BoardEditor(Document& document, const Widgets& widgets, QObject* parent)
    : QObject(parent), document_(document), w_(widgets) {
    for (QWidget* w : {static_cast<QWidget*>(w_.board), static_cast<QWidget*>(w_.elements),
                       static_cast<QWidget*>(w_.wires)}) {
        // The filter sees these widgets' events before they do; returning true keeps the widget
        // from handling an event itself.
        w->installEventFilter(this);
        // Without this attribute the widgets would get only mouse events synthesized by Qt and
        // never the touch events that touch() handles.
        w->setAttribute(Qt::WA_AcceptTouchEvents);
    }
    longPress_ = new QTimer(this);
    longPress_->setSingleShot(true);
    longPress_->setInterval(LongPressMs);
    connect(longPress_, &QTimer::timeout, this, &BoardEditor::longPressed);
    connect(w_.menu, &QMenu::aboutToShow, this, &BoardEditor::menuAboutToShow);
    connect(w_.removeAction, &QAction::triggered, this, &BoardEditor::removeSelected);
    connect(w_.rotateAction, &QAction::triggered, this, &BoardEditor::rotateSelected);
    connect(w_.showAction, &QAction::triggered, this, &BoardEditor::showSelectedParameters);
    for (PaletteView* palette : {w_.elements, w_.wires})
        connect(palette, &PaletteView::pieceChosen, this, &BoardEditor::placeChosenPiece);
}

BoardEditor::~BoardEditor() {
    // If the editor is destroyed mid-drag, this pops the cursor pushed in dragTo, which would
    // otherwise stay on the application's cursor stack.
    if (phase_ == Phase::Dragging) QApplication::restoreOverrideCursor();
}

// --- Event routing ----------------------------------------------------------------------------

bool BoardEditor::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return mousePress(w, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return mouseMove(w, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return mouseRelease(w, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick:
            return true;  // its press has been handled already
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return touch(w, static_cast<QTouchEvent*>(event));
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Without Ctrl the wheel passes on, so the scroll area scrolls. With Ctrl, each event
            // is one zoom step whatever its size: 120 gives +1 and -240 gives -1. A purely
            // horizontal event is still consumed.
            if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
            if (const int dy = wheel->angleDelta().y(); dy != 0)
                emit zoomRequested(dy > 0 ? 1 : -1);
            return true;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Escape cancels the drag without dropping, from any watched widget; other keys are
            // handled only for the board.
            if (phase_ == Phase::Dragging && key->key() == Qt::Key_Escape) {
                endDrag(dragGlobal_, false);
                return true;
            }
            if (w == w_.board) return boardKeyPressed(key);
            return false;
        }
        default:
            return false;
    }
}

bool BoardEditor::mousePress(QWidget* watched, QMouseEvent* event) {
    // Qt gives every later move and the release to the widget pressed, wherever the pointer
    // goes, so a drag follows the pointer in screen coordinates.
    const QPoint pos = event->position().toPoint();
    // A press while dragging is ignored if the drag's button is still held. Otherwise the drag's
    // release was lost, so the drag is cancelled and the press is handled afresh.
    if (phase_ == Phase::Dragging) {
        if (event->button() != button_ && (event->buttons() & button_))
            return true;              // another button during the drag
        endDrag(dragGlobal_, false);  // the drag's release never came
    }
    // Resetting here stops a Selecting or Pending phase from a previous press leaking into this
    // one.
    phase_ = Phase::Idle;
    if (watched == w_.board) {
        // Kept for menuAboutToShow, which selects the cell under this point.
        lastGlobal_ = event->globalPosition().toPoint();
        // The board selects first, then the press is handled.
        if (event->button() == Qt::LeftButton) {
            if (const auto cell = w_.board->cellAt(pos)) {
                if (event->modifiers() & Qt::ShiftModifier)
                    w_.board->selectRange(w_.board->currentCell(), *cell);
                else
                    w_.board->selectCell(*cell);
                // In the Selecting phase, movement with the left button held extends the range
                // from the current cell.
                phase_ = Phase::Selecting;
            }
        }
        // For an occupied cell in edit mode, boardPressed moves the phase on to Pending, so
        // dragging an element does not also stretch the selection.
        boardPressed(event->button(), event->modifiers(), pos);
    } else if (auto* palette = qobject_cast<PaletteView*>(watched)) {
        palettePressed(palette, event->button(), pos);
    }
    // Every press is consumed, so the watched widgets never handle presses themselves.
    return true;
}

bool BoardEditor::mouseMove(QWidget* watched, QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (watched == w_.board) lastGlobal_ = global;
    switch (phase_) {
        case Phase::Pending:
            // If the button is no longer down, its release went elsewhere and the pending drag is
            // dropped quietly.
            if (!(event->buttons() & button_)) {
                phase_ = Phase::Idle;
                return true;
            }
            dragTo(global);
            return true;
        case Phase::Dragging:
            dragTo(global);
            return true;
        case Phase::Selecting:
            if (event->buttons() & Qt::LeftButton) {
                if (const auto cell = w_.board->cellAt(w_.board->mapFromGlobal(global)))
                    w_.board->selectRange(w_.board->currentCell(), *cell);
            }
            break;
        case Phase::Idle:
            break;
    }
    if (watched == w_.board) autoScroll(event->position().toPoint());
    return true;
}

bool BoardEditor::mouseRelease(QWidget* watched, QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (watched == w_.board) lastGlobal_ = global;
    // During a drag, only the drag's own button ends it with a drop; other releases are swallowed.
    if (phase_ == Phase::Dragging) {
        if (event->button() == button_) endDrag(global, true);
        return true;
    }
    // The phase returns to Idle only once every button is up.
    if (!event->buttons()) phase_ = Phase::Idle;
    // A release that ended no drag is the board's own.
    if (watched == w_.board) boardReleased(event->button(), event->position().toPoint());
    return true;
}

bool BoardEditor::touch(QWidget* watched, QTouchEvent* event) {
    // Accepting the begin event is what makes Qt keep delivering this touch sequence's updates and
    // end.
    event->accept();
    const auto& points = event->points();
    if (event->type() == QEvent::TouchCancel || points.isEmpty()) {
        longPress_->stop();
        if (phase_ == Phase::Dragging) endDrag(dragGlobal_, false);
        phase_ = Phase::Idle;
        return true;
    }
    // touchUsed_ marks the sequence as consumed, so later one-finger updates and the lift do
    // nothing.
    if (points.size() >= 2) {
        // Two fingers zoom; whatever the first one began is dropped.
        longPress_->stop();
        if (!touchUsed_) {
            if (phase_ == Phase::Dragging) endDrag(dragGlobal_, false);
            phase_ = Phase::Idle;
            touchUsed_ = true;
        }
        const double d = QLineF(points[0].globalPosition(), points[1].globalPosition()).length();
        // The first two-finger event sets the baseline distance. After that, a change of more than
        // 5% emits the ratio and resets the baseline, so successive ratios multiply. For example,
        // 200 then 212 emits 1.06 and the new base is 212; 215 (about 1.4%) emits nothing.
        if (pinchDistance_ <= 0) {
            pinchDistance_ = d;
        } else if (d > 0 && std::abs(d / pinchDistance_ - 1) > 0.05) {
            emit pinched(d / pinchDistance_);
            pinchDistance_ = d;
        }
        return true;
    }
    // Cleared so that a later pinch starts with a fresh baseline.
    pinchDistance_ = 0;
    const QEventPoint& p = points.front();
    // The mouse events stand for the finger; made on the touch screen's device they would
    // take over the finger's own point and its grab.
    const QPointingDevice* mouse = QPointingDevice::primaryPointingDevice();
    const QPointF local = p.position();
    const QPointF global = p.globalPosition();
    switch (event->type()) {
        case QEvent::TouchBegin: {
            touched_ = watched;
            touchGlobal_ = global.toPoint();
            touchUsed_ = false;
            longPressed_ = false;
            QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier, mouse);
            mousePress(watched, &press);
            // The long-press timer runs only for the board; palette touches only press and drag.
            if (watched == w_.board) longPress_->start();
            break;
        }
        case QEvent::TouchUpdate: {
            if (touchUsed_) break;
            const QPoint d = global.toPoint() - touchGlobal_;
            // Wandering beyond the slop on either axis cancels the long press, but the move is
            // still forwarded, so a drag follows the finger.
            if (std::abs(d.x()) > TouchSlop || std::abs(d.y()) > TouchSlop) longPress_->stop();
            QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier, mouse);
            mouseMove(watched, &move);
            break;
        }
        // Only TouchEnd reaches this branch, because cancel was handled above.
        default: {  // the finger lifted
            longPress_->stop();
            if (touchUsed_) break;
            QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier, mouse);
            mouseRelease(watched, &release);
        }
    }
    // longPressed_ is set by the timer slot; the menu waits for this lift.
    if (longPressed_ && event->type() == QEvent::TouchEnd) {
        // The menu opens as the finger lifts, so that the lifting chooses nothing in it.
        longPressed_ = false;
        w_.menu->popup(touchGlobal_);
    }
    return true;
}

void BoardEditor::longPressed() {
    // The finger held still on an element: its menu, as the right button would open it.
    if (touched_ != w_.board || phase_ == Phase::Dragging) return;
    const QPoint pos = w_.board->mapFromGlobal(touchGlobal_);
    const auto cell = w_.board->cellAt(pos);
    const Element* e = cell ? document_.circuit().at(*cell) : nullptr;
    if (!e || e->isWire()) return;
    touchUsed_ = true;
    phase_ = Phase::Idle;
    lastGlobal_ = touchGlobal_;
    w_.board->selectCell(*cell);
    longPressed_ = true;
}

// --- The drag ---------------------------------------------------------------------------------

void BoardEditor::beginDrag(QWidget* source, Qt::MouseButton button, QPoint global) {
    // Only the start is recorded; nothing visible happens until dragTo passes the threshold.
    phase_ = Phase::Pending;
    source_ = source;
    button_ = button;
    pressGlobal_ = global;
}

void BoardEditor::dragTo(QPoint global) {
    if (phase_ == Phase::Pending) {
        const QPoint d = global - pressGlobal_;
        // The pointer stays pending while it has moved less than 4 pixels on both axes; 4 or more
        // on either axis starts the drag.
        if (std::abs(d.x()) < DragThreshold && std::abs(d.y()) < DragThreshold) return;
        phase_ = Phase::Dragging;
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
        // fromBoard_ is what allows autoScroll, so only drags from the board scroll the view.
        if (source_ == w_.board) fromBoard_ = true;
    }
    QPoint pos;
    accepting_ = false;
    // The drop is accepted only over the visible part of the board and on a cell.
    if (boardPointAt(global, &pos)) {
        autoScroll(pos);
        accepting_ = w_.board->cellAt(pos).has_value();
    }
    dragGlobal_ = global;
    // changeOverrideCursor replaces the top cursor rather than pushing one, so endDrag needs a
    // single restore.
    QApplication::changeOverrideCursor(accepting_ ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
}

void BoardEditor::endDrag(QPoint global, bool drop) {
    // The drop goes where the release is; the last drag-over there decided the acceptance.
    if (drop && global != dragGlobal_) dragTo(global);
    // State is cleared before the drop, so anything the document does in response already sees
    // Idle and no source.
    QWidget* source = source_;
    const bool accepted = drop && accepting_;
    phase_ = Phase::Idle;
    source_ = nullptr;
    accepting_ = false;
    QApplication::restoreOverrideCursor();
    QPoint pos;
    if (accepted && boardPointAt(global, &pos)) this->drop(source, pos);
    if (source == w_.board) fromBoard_ = false;
}

// The point must lie inside the scroll area's viewport, so a pointer over a scrolled-away part of
// the board does not count.
bool BoardEditor::boardPointAt(QPoint global, QPoint* pos) const {
    const QWidget* viewport = w_.scrollArea->viewport();
    if (!viewport->isVisible() || !viewport->rect().contains(viewport->mapFromGlobal(global)))
        return false;
    *pos = w_.board->mapFromGlobal(global);
    return w_.board->rect().contains(*pos);
}

// --- Handlers ---------------------------------------------------------------------------------

void BoardEditor::palettePressed(PaletteView* palette, Qt::MouseButton button, QPoint pos) {
    const auto index = palette->indexAt(pos);
    // The palette's current item moves even outside edit mode, but a drag starts only in edit
    // mode.
    if (index) palette->setCurrentIndex(*index);
    if (!index || !document_.isEditMode()) return;
    if (palette->kind() == PaletteView::Kind::Elements) {
        elementPaletteIndex_ = *index;
        // At most one bulb comes from the palette; its cell is tinted meanwhile.
        if (palette->pieceAt(*index) == Piece::Bulb && document_.circuit().bulbOnBoard()) return;
    } else {
        wirePaletteIndex_ = *index;
    }
    draggedPiece_ = palette->pieceAt(*index);
    // The palette-local point is mapped to screen coordinates, since drags are tracked in screen
    // coordinates across widgets.
    beginDrag(palette, button, palette->mapToGlobal(pos));
}

void BoardEditor::boardPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                               QPoint pos) {
    // pressedCell_ is kept for the drop, which moves the element from this cell.
    pressedCell_ = w_.board->cellAt(pos);
    // Right presses and Shift presses only select; only a plain left press on an occupied cell in
    // edit mode starts a drag.
    if (!pressedCell_ || button != Qt::LeftButton || (modifiers & Qt::ShiftModifier)) return;
    if (document_.circuit().at(*pressedCell_) && document_.isEditMode())
        beginDrag(w_.board, button, w_.board->mapToGlobal(pos));
}

void BoardEditor::autoScroll(QPoint pos) {
    // Only a drag from the board scrolls; one step per movement event.
    if (!fromBoard_) return;
    // The scrolling edge is 20 pixels inside the box. It is 40 on the side where the other scroll
    // bar sits, so the pointer need not reach the bar. For example, with the right edge at x 800
    // and the vertical bar shown, scrolling right starts past x 760.
    QScrollArea* box = w_.scrollArea;
    const QPoint p = w_.board->mapToGlobal(pos);
    const QPoint tl = box->mapToGlobal(QPoint(0, 0));
    const QPoint br = tl + QPoint(box->width(), box->height());
    QScrollBar* h = box->horizontalScrollBar();
    QScrollBar* v = box->verticalScrollBar();
    const int marginX = v->isVisible() ? 40 : 20;
    if (p.x() + marginX > br.x()) {
        h->setValue(h->value() + ScrollStep);
        box->update();
    } else if (p.x() - 20 < tl.x()) {
        h->setValue(h->value() - ScrollStep);
        box->update();
    }
    const int marginY = h->isVisible() ? 40 : 20;
    if (p.y() + marginY > br.y()) {
        v->setValue(v->value() + ScrollStep);
        box->update();
    } else if (p.y() - 20 < tl.y()) {
        v->setValue(v->value() - ScrollStep);
        box->update();
    }
}

// A release off every cell does nothing. A board drag moves the pressed element to the target
// cell, and a palette drag places the chosen piece.
void BoardEditor::drop(QWidget* source, QPoint pos) {
    const auto cell = w_.board->cellAt(pos);
    if (!cell) return;
    if (source == w_.board) {
        if (pressedCell_) document_.dropElement(*pressedCell_, *cell);
    } else if (draggedPiece_) {
        document_.dropPiece(*draggedPiece_, *cell);
    }
}

void BoardEditor::boardReleased(Qt::MouseButton button, QPoint pos) {
    const auto cell = w_.board->cellAt(pos);
    // Only a right release over an element (not a wire) opens the menu.
    if (!cell || button != Qt::RightButton) return;
    const Element* e = document_.circuit().at(*cell);
    if (!e || e->isWire()) return;
    w_.menu->popup(w_.board->mapToGlobal(pos));
}

void BoardEditor::removeSelected() {
    // The actions use the selection's top-left cell, which menuAboutToShow has just set to the
    // menu's cell.
    document_.removeElement(w_.board->selection().topLeft());
}

void BoardEditor::rotateSelected() {
    document_.rotateElement(w_.board->selection().topLeft());
}

void BoardEditor::showSelectedParameters() {
    w_.elementWindows->show(w_.board->selection().topLeft());
}

void BoardEditor::menuAboutToShow() {
    // The menu opens on the release that lastGlobal_ holds; QCursor::pos() is not kept by
    // every platform.
    if (const auto cell = w_.board->cellAt(w_.board->mapFromGlobal(lastGlobal_)))
        w_.board->selectCell(*cell);
    // Removing and turning do nothing in measurement mode: offered, but not to be chosen.
    // Nor on a task's locked element.
    const Element* e = document_.circuit().at(w_.board->selection().topLeft());
    // A locked element, or measurement mode, disables both actions; the parameters action stays
    // enabled.
    const bool edit = document_.isEditMode() && !(e && e->locked());
    w_.removeAction->setEnabled(edit);
    w_.rotateAction->setEnabled(edit);
}

bool BoardEditor::boardKeyPressed(QKeyEvent* key) {
    if (key->key() == Qt::Key_Menu ||
        (key->key() == Qt::Key_F10 && (key->modifiers() & Qt::ShiftModifier))) {
        // The element menu from the keyboard, at the current cell.
        const Cell c = w_.board->currentCell();
        const Element* e = document_.circuit().at(c);
        if (e && !e->isWire()) {
            // lastGlobal_ is set to the cell's centre so that menuAboutToShow selects the current
            // cell.
            lastGlobal_ = w_.board->mapToGlobal(w_.board->cellArea(c).center());
            w_.menu->popup(lastGlobal_);
        }
        // The key is consumed even when the cell holds nothing or a wire.
        return true;
    }
    // Delete clears the whole selection range. Returning false still lets the board handle every
    // key itself, after it is repainted.
    if (key->key() == Qt::Key_Delete) document_.removeRange(w_.board->selection());
    w_.board->update();
    return false;
}

void BoardEditor::placeChosenPiece(Piece piece) {
    // As a drop from the palette onto the board's current cell, with the same bulb rule.
    if (!document_.isEditMode()) return;
    if (piece == Piece::Bulb && document_.circuit().bulbOnBoard()) return;
    // The piece goes to the board's current cell, without any drag.
    document_.dropPiece(piece, w_.board->currentCell());
}

}  // namespace lumvar
