// Editing the board with the mouse and the keyboard: placing pieces from the palettes and
// moving elements by drag and drop, range selection, the board's context menu (delete, rotate,
// show parameters) and the Del key. It watches the board and the two palettes and calls the
// document's commands.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "model/circuit.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QScrollArea;
class QTimer;
class QTouchEvent;
class QWidget;

namespace lumvar {

class BoardView;
class ElementWindows;
class Document;
class PaletteView;

class BoardEditor : public QObject {
    Q_OBJECT
  public:
    struct Widgets {
        BoardView* board;
        PaletteView* elements;
        PaletteView* wires;
        QScrollArea* scrollArea;  // the scroll box around the board
        QMenu* menu;              // the board's context menu
        QAction* removeAction;
        QAction* rotateAction;
        QAction* showAction;
        ElementWindows* elementWindows;  // "Pokaż parametry" opens the element's window there
    };

    BoardEditor(Document& document, const Widgets& widgets, QObject* parent = nullptr);
    ~BoardEditor() override;

    // A drag (from the board or a palette) is under way, past its threshold.
    bool dragging() const { return phase_ == Phase::Dragging; }
    // A drag that began on the board is under way.
    bool draggingFromBoard() const { return fromBoard_; }
    // The piece of the palette cell pressed last.
    std::optional<Piece> draggedPiece() const { return draggedPiece_; }
    // The palette cells pressed last, -1 before any.
    int lastElementPaletteIndex() const { return elementPaletteIndex_; }
    int lastWirePaletteIndex() const { return wirePaletteIndex_; }

    // The context menu's commands, on the selection's top-left cell.
    void removeSelected();
    void rotateSelected();
    void showSelectedParameters();

  signals:
    // Ctrl and the wheel over the board or a palette: a step up (1) or down (-1).
    void zoomRequested(int direction);
    // Two fingers moved apart or together by this factor since the last report.
    void pinched(double factor);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window system's drag of controls, rebuilt on plain mouse events: Qt's own QDrag
    // runs a nested loop that headless platforms end at once without a drop.
    enum class Phase {
        Idle,
        Pending,    // button down on a drag source, pointer not yet 4 pixels away
        Dragging,   // past the threshold: drag-over on every move, drop on the release
        Selecting,  // the board's own range selection with the left button held
    };

    // A finger acts as the left button; a long press opens the element menu; two fingers zoom.
    bool touch(QWidget* watched, QTouchEvent* event);
    void longPressed();
    bool mousePress(QWidget* watched, QMouseEvent* event);
    bool mouseMove(QWidget* watched, QMouseEvent* event);
    bool mouseRelease(QWidget* watched, QMouseEvent* event);
    void palettePressed(PaletteView* palette, Qt::MouseButton button, QPoint pos);
    void boardPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void boardReleased(Qt::MouseButton button, QPoint pos);
    // Del over the selection, and the element menu from the keyboard; true when the key is
    // used up.
    bool boardKeyPressed(QKeyEvent* key);
    // A piece chosen with Enter in a palette goes onto the board's current cell.
    void placeChosenPiece(Piece piece);
    void beginDrag(QWidget* source, Qt::MouseButton button, QPoint global);
    void dragTo(QPoint global);
    void endDrag(QPoint global, bool drop);
    void drop(QWidget* source, QPoint pos);
    // Scrolls the board a step when a drag from the board nears the scroll box's edges.
    void autoScroll(QPoint pos);
    // The board position under a screen point, when the point lies over the part of the
    // board that the scroll box shows.
    bool boardPointAt(QPoint global, QPoint* pos) const;
    // Selects the cell under the release that opened the context menu.
    void menuAboutToShow();

    Document& document_;
    Widgets w_;
    Phase phase_ = Phase::Idle;
    QWidget* source_ = nullptr;
    Qt::MouseButton button_ = Qt::NoButton;
    QPoint pressGlobal_;
    QPoint lastGlobal_;  // the pointer, as the last mouse event over the board saw it
    QPoint dragGlobal_;  // where the last drag-over ran
    bool accepting_ = false;
    bool fromBoard_ = false;
    std::optional<Piece> draggedPiece_;
    int elementPaletteIndex_ = -1;
    int wirePaletteIndex_ = -1;
    std::optional<Cell> pressedCell_;  // the board cell of the last press on the board
    QTimer* longPress_ = nullptr;
    QWidget* touched_ = nullptr;  // where the finger went down
    QPoint touchGlobal_;
    bool touchUsed_ = false;
    bool longPressed_ = false;  // held long on an element: its menu opens as the finger lifts    //
                                // the long press or a pinch had the finger
    double pinchDistance_ = 0;  // between two fingers at the last zoom step
};

}  // namespace lumvar
