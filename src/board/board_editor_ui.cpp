/*
 * Turns mouse and key events on the board grid and the two palettes into edits of the board. An
 * event filter routes presses, moves and releases through a small state machine. A press on a
 * palette cell, or on an occupied board cell in edit mode, begins a pending drag; movement past
 * the threshold turns it into a drag with its own cursor, and the release drops it there. A
 * palette drop places a new element of DragCode, and a board drop moves the pressed element.
 * Without a drag, a left press selects cells and moving extends the range; the popup menu's
 * actions and Delete then act on that selection.
 */
#include "board/board_editor_ui.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "app/main_window_ui.h"
#include "board/board_grid_ui.h"
#include "elements/pictures.h"

namespace lumvar {

namespace {
// A press at (100,100) stays pending at (103,102), and starts the drag at (104,100), since 4 is
// not below 4.
constexpr int DragThreshold = 4;  // pixels the pointer moves, button held, before a drag starts
constexpr int ScrollStep = 2;     // pixels per movement event near the scroll box's edges
}  // namespace

// All three widgets' mouse and key events pass through eventFilter first, before the widgets' own
// handling.
BoardEditor::BoardEditor(TMainForm* form) : QObject(form), form_(form), board_(form->board()) {
    for (QWidget* w :
         {static_cast<QWidget*>(form_->FGrid), static_cast<QWidget*>(form_->DGElementy),
          static_cast<QWidget*>(form_->DGPolaczenia)})
        w->installEventFilter(this);
    connect(form_->PopupMenu, &QMenu::aboutToShow, this, &BoardEditor::PopupMenuPopup);
    connect(form_->Usunelement1, &QAction::triggered, this, &BoardEditor::Usunelement1Click);
    connect(form_->Obrocelement1, &QAction::triggered, this, &BoardEditor::Obrocelement1Click);
    connect(form_->Pokarzparametry1, &QAction::triggered, this,
            &BoardEditor::Pokarzparametry1Click);
}

BoardEditor::~BoardEditor() {
    // DragTo sets an override cursor that only EndDrag restores, so an editor destroyed mid-drag
    // restores it here.
    if (phase_ == Phase::Dragging) QApplication::restoreOverrideCursor();
}

// --- Event routing ----------------------------------------------------------------------------

bool BoardEditor::eventFilter(QObject* watched, QEvent* event) {
    // Events for objects that are not widgets go on untouched.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    // Mouse events are consumed whenever their handler returns true, which all three do, so the
    // grids' own mouse handling never runs.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            return MousePress(w, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return MouseMove(w, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return MouseRelease(w, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick:
            return true;  // its press has been handled already
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Escape cancels: EndDrag without a drop still restores the cursor and runs
            // FGridEndDrag.
            if (phase_ == Phase::Dragging && key->key() == Qt::Key_Escape) {
                EndDrag(dragGlobal_, false);
                return true;
            }
            // The key goes to the board's handler but is not consumed, so the grid still moves its
            // current cell.
            if (w == form_->FGrid) FGridKeyDown(key->key(), key->modifiers());
            return false;
        }
        default:
            return false;
    }
}

bool BoardEditor::MousePress(QWidget* watched, QMouseEvent* event) {
    // Qt gives every later move and the release to the widget pressed, wherever the pointer
    // goes, so a drag follows the pointer in screen coordinates.
    const QPoint pos = event->position().toPoint();
    if (phase_ == Phase::Dragging) {
        if (event->button() != button_ && (event->buttons() & button_))
            return true;              // another button during the drag
        EndDrag(dragGlobal_, false);  // the drag's release never came
    }
    // Every press starts from Idle, which also drops a drag still pending.
    phase_ = Phase::Idle;
    if (watched == form_->FGrid) {
        BoardGrid* grid = form_->FGrid;
        // Kept for PopupMenuPopup, which selects the cell under this point.
        lastGlobal_ = event->globalPosition().toPoint();
        // The grid selects first, then its OnMouseDown handler runs.
        if (event->button() == Qt::LeftButton) {
            const QPoint cell = grid->cellAt(pos);
            // With Shift, the range runs from the grid's current cell to the pressed one;
            // otherwise only the pressed cell is selected. Selecting lets later moves extend it.
            if (board_.IsBoardCell(cell.y(), cell.x()) && FGridSelectCell(cell.x(), cell.y())) {
                if (event->modifiers() & Qt::ShiftModifier)
                    SelectRange(grid->currentRow(), grid->currentColumn(), cell.y(), cell.x());
                else
                    SelectRange(cell.y(), cell.x(), cell.y(), cell.x());
                phase_ = Phase::Selecting;
            }
        }
        // Runs for every button, after the selection, and may begin a drag.
        FGridMouseDown(event->button(), event->modifiers(), pos);
    } else {
        // Any other watched widget is a palette.
        DGElementyMouseDown(watched, event->button(), pos);
    }
    return true;
}

bool BoardEditor::MouseMove(QWidget* watched, QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (watched == form_->FGrid) lastGlobal_ = global;
    switch (phase_) {
        case Phase::Pending:
            // The button was let go without the release reaching here, so the pending drag ends.
            if (!(event->buttons() & button_)) {
                phase_ = Phase::Idle;
                return true;
            }
            DragTo(global);
            return true;
        case Phase::Dragging:
            DragTo(global);
            return true;
        case Phase::Selecting:
            // The range is extended from the grid's current cell to the cell under the pointer:
            // current (2,3) with the pointer over (5,1) gives top 2, bottom 5, left 1, right 3.
            if (event->buttons() & Qt::LeftButton) {
                BoardGrid* grid = form_->FGrid;
                const QPoint cell = grid->cellAt(grid->mapFromGlobal(global));
                if (board_.IsBoardCell(cell.y(), cell.x()) && FGridSelectCell(cell.x(), cell.y()))
                    SelectRange(grid->currentRow(), grid->currentColumn(), cell.y(), cell.x());
            }
            break;
        case Phase::Idle:
            break;
    }
    // Scrolls only while a drag from the board is under way.
    if (watched == form_->FGrid) FGridMouseMove(event->modifiers(), event->position().toPoint());
    return true;
}

bool BoardEditor::MouseRelease(QWidget* watched, QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (watched == form_->FGrid) lastGlobal_ = global;
    if (phase_ == Phase::Dragging) {
        // Releasing any other button leaves the drag going.
        if (event->button() == button_) EndDrag(global, true);
        return true;
    }
    // Back to Idle only once no button is held, so a selection survives the release of a second
    // button.
    if (!event->buttons()) phase_ = Phase::Idle;
    // A release that ended no drag is the board's own OnMouseUp.
    if (watched == form_->FGrid)
        FGridMouseUp(event->button(), event->modifiers(), event->position().toPoint());
    return true;
}

// --- The drag ---------------------------------------------------------------------------------

void BoardEditor::BeginDrag(QWidget* source, Qt::MouseButton button, QPoint global) {
    // Only records the start; the cursor and FDragging change once the pointer passes the
    // threshold.
    phase_ = Phase::Pending;
    source_ = source;
    button_ = button;
    pressGlobal_ = global;
}

void BoardEditor::DragTo(QPoint global) {
    if (phase_ == Phase::Pending) {
        const QPoint d = global - pressGlobal_;
        if (std::abs(d.x()) < DragThreshold && std::abs(d.y()) < DragThreshold) return;
        phase_ = Phase::Dragging;
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
        // Only a drag from the board sets FDragging, which edge scrolling needs.
        if (source_ == form_->FGrid) FGridStartDrag();
    }
    QPoint pos;
    // Accepted only over the visible part of the scroll box and inside the grid, and only where
    // FGridDragOver agrees; that call also scrolls near the edges.
    accepting_ = BoardPointAt(global, &pos) && FGridDragOver(source_, pos);
    dragGlobal_ = global;
    QApplication::changeOverrideCursor(accepting_ ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
}

void BoardEditor::EndDrag(QPoint global, bool drop) {
    // The drop goes where the release is; the last drag-over there decided the acceptance.
    if (drop && global != dragGlobal_) DragTo(global);
    QWidget* source = source_;
    // Taken before the state is cleared, which sets accepting_ back to false.
    const bool accepted = drop && accepting_;
    // The drag is over, and the cursor restored, before FGridDragDrop changes the board.
    phase_ = Phase::Idle;
    source_ = nullptr;
    accepting_ = false;
    QApplication::restoreOverrideCursor();
    QPoint pos;
    // The release point is checked again, since the drop uses it rather than the last drag-over
    // point.
    if (accepted && BoardPointAt(global, &pos)) FGridDragDrop(source, pos);
    // FDragging is cleared for board drags whether they were dropped or cancelled.
    if (source == form_->FGrid) FGridEndDrag();
}

bool BoardEditor::BoardPointAt(QPoint global, QPoint* pos) const {
    const QWidget* viewport = form_->ScrollBox1->viewport();
    // A point on the grid but scrolled out of view lies outside the viewport and is refused.
    if (!viewport->isVisible() || !viewport->rect().contains(viewport->mapFromGlobal(global)))
        return false;
    *pos = form_->FGrid->mapFromGlobal(global);
    return form_->FGrid->rect().contains(*pos);
}

void BoardEditor::SelectRange(int currentRow, int currentColumn, int anchorRow, int anchorColumn) {
    form_->FGrid->selectCell(currentRow, currentColumn);
    // Kept as a normalised rectangle whichever corner the anchor is.
    board_.Selection = {std::min(currentColumn, anchorColumn), std::min(currentRow, anchorRow),
                        std::max(currentColumn, anchorColumn), std::max(currentRow, anchorRow)};
    form_->FGrid->update();
}

void BoardEditor::RepaintBoard() {
    // Elements draw into the board canvas; the grid shows it only when it repaints.
    form_->FGrid->update();
}

// --- Handlers -----------------------------------------------------------------------------------

void BoardEditor::DGElementyMouseDown(QWidget* sender, Qt::MouseButton button, QPoint pos) {
    auto* palette = qobject_cast<PaletteGrid*>(sender);
    // Presses on anything but a palette grid do nothing.
    if (!palette) return;
    const QPoint cell = palette->cellAt(pos);
    if (cell.x() < 0 || cell.y() < 0 || !form_->IsEditMode()) return;
    // The palettes have three columns: the cell at column 1, row 2 is index 7.
    const int index = cell.y() * 3 + cell.x();
    if (palette == form_->DGElementy) {
        // The index is kept even when no drag follows.
        ElementPaletteIndex = static_cast<std::int16_t>(index);
        // At most one bulb comes from the palette; its cell is tinted meanwhile.
        if (index == 2 && board_.BulbOnBoard()) return;
        // DragCode is set before the picture check, so an index without a picture leaves it set
        // but begins no drag.
        DragCode = static_cast<std::int16_t>(FirstElementCode + index);
        if (index >= ElementPictures().count()) return;
    } else if (palette == form_->DGPolaczenia) {
        WirePaletteIndex = static_cast<std::int16_t>(index);
        DragCode = static_cast<std::int16_t>(FirstWireCode + index);
        if (index >= WirePictures().count()) return;
    } else {
        return;
    }
    // The drag starts from the press point in screen coordinates, as DragTo compares them.
    BeginDrag(palette, button, palette->mapToGlobal(pos));
}

void BoardEditor::FGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) {
    const QPoint cell = form_->FGrid->cellAt(pos);
    // The pressed cell is kept for every press; FGridDragDrop moves from it.
    FDownRow = cell.y();
    FDownCol = cell.x();
    if (!board_.IsBoardCell(FDownRow, FDownCol) || button != Qt::LeftButton ||
        (shift & Qt::ShiftModifier))
        return;
    // Only an occupied cell in edit mode can be dragged.
    if (board_.At(FDownRow, FDownCol) && form_->IsEditMode())
        BeginDrag(form_->FGrid, button, form_->FGrid->mapToGlobal(pos));
}

void BoardEditor::FGridStartDrag() {
    FDragging = true;
}

void BoardEditor::FGridEndDrag() {
    FDragging = false;
}

bool BoardEditor::FGridDragOver(QObject*, QPoint pos) {
    const QPoint cell = form_->FGrid->cellAt(pos);
    FGridMouseMove(Qt::NoModifier, pos);
    return board_.IsBoardCell(cell.y(), cell.x());
}

void BoardEditor::FGridMouseMove(Qt::KeyboardModifiers, QPoint pos) {
    // Only a move from the board scrolls; one step per movement event.
    if (!FDragging) return;
    QScrollArea* box = form_->ScrollBox1;
    const QPoint p = form_->FGrid->mapToGlobal(pos);
    const QPoint tl = box->mapToGlobal(QPoint(0, 0));
    const QPoint br = tl + QPoint(box->width(), box->height());
    QScrollBar* h = box->horizontalScrollBar();
    QScrollBar* v = box->verticalScrollBar();
    // A visible vertical scroll bar covers the box's right edge, so the margin there grows from 20
    // to 40: with the right edge at x 500, the pointer at x 461 gives 501 > 500 and scrolls right
    // by 2.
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

void BoardEditor::FGridDragDrop(QObject* source, QPoint pos) {
    const QPoint cell = form_->FGrid->cellAt(pos);
    const int row = cell.y(), column = cell.x();
    if (!board_.IsBoardCell(row, column)) return;
    if (source == form_->FGrid) {
        // A drop back on the pressed cell leaves the board as it was.
        if (row == FDownRow && column == FDownCol) return;
        // An occupied target is cleared first, since MoveElement refuses to move onto an element.
        if (board_.At(row, column)) board_.RemoveElement(row, column);
        board_.MoveElement(FDownRow, FDownCol, row, column);
    } else {
        bool replacedMeter = false;
        // A palette drop replaces whatever stands in the cell.
        if (TBazowa* old = board_.At(row, column)) {
            replacedMeter = old->IsMeter();
            board_.RemoveElement(row, column);
        }
        board_.PlaceElement(DragCode, row, column);
        // Rebuilt after the placement, so the new columns are built from the board as it now is.
        if (replacedMeter) board_.RebuildTableColumns();
    }
    RepaintBoard();
}

void BoardEditor::FGridMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    const QPoint cell = form_->FGrid->cellAt(pos);
    TBazowa* e = board_.At(cell.y(), cell.x());
    // Wires get no mouse-up; the element is given the button as an int and the point in screen
    // coordinates.
    if (!e || e->GetKind() == ekWire) return;
    const QPoint screen = form_->FGrid->mapToGlobal(pos);
    e->MouseUp(static_cast<int>(button), screen.x(), screen.y());
}

// Every board cell may be selected.
bool BoardEditor::FGridSelectCell(int, int) {
    return true;
}

void BoardEditor::Usunelement1Click() {
    if (!form_->IsEditMode()) return;
    // The menu's actions work on the top-left cell of the selection.
    const int row = board_.Selection.top, column = board_.Selection.left;
    TBazowa* e = board_.At(row, column);
    if (!e) return;
    const bool meter = e->IsMeter();
    board_.RemoveElement(row, column);
    // Removing a meter rebuilds the table's columns after it is gone.
    if (meter) board_.RebuildTableColumns();
    RepaintBoard();
}

void BoardEditor::Obrocelement1Click() {
    if (!form_->IsEditMode()) return;
    board_.BoardCanvas.setCopyMode(CopyMode::Copy);
    const int row = board_.Selection.top, column = board_.Selection.left;
    TBazowa* e = board_.At(row, column);
    if (!e) return;
    e->Rotate();
    // The focus mark is drawn again over the rotated cell.
    board_.BoardCanvas.focusRect(BoardGrid::cellRect(row, column));
    RepaintBoard();
}

void BoardEditor::Pokarzparametry1Click() {
    TBazowa* e = board_.At(board_.Selection.top, board_.Selection.left);
    if (!e) return;
    // Meters open their meter window and all other elements their parameter window, outside edit
    // mode too.
    if (e->IsMeter())
        e->ShowMeterWindow();
    else
        e->ShowParamWindow();
}

void BoardEditor::PopupMenuPopup() {
    // The menu opens on the release that lastGlobal_ holds; QCursor::pos() is not kept by
    // every platform.
    BoardGrid* grid = form_->FGrid;
    const QPoint cell = grid->cellAt(grid->mapFromGlobal(lastGlobal_));
    // Selecting the cell under the click makes the menu's actions apply to it.
    if (board_.IsBoardCell(cell.y(), cell.x())) SelectRange(cell.y(), cell.x(), cell.y(), cell.x());
}

void BoardEditor::FGridKeyDown(int key, Qt::KeyboardModifiers) {
    // Delete clears every cell of the selected rectangle; RemoveElement passes over empty cells.
    if (key == Qt::Key_Delete && form_->IsEditMode()) {
        const int top = board_.Selection.top, bottom = board_.Selection.bottom;
        for (int row = top; row <= bottom; ++row)
            for (int column = board_.Selection.left; column <= board_.Selection.right; ++column)
                board_.RemoveElement(row, column);
    }
    // The board is repainted after any key, not only Delete.
    RepaintBoard();
}

}  // namespace lumvar
