// Board editor: editing the board with the mouse and the keyboard. Placing elements from the
// palettes and moving them on the board by drag and drop, range selection, the board's
// context menu (delete, rotate, show parameters) and the Del key. The main window creates one
// editor, which watches the board and the two palettes.
#pragma once

#include <QObject>
#include <QPoint>
#include <cstdint>

class QMouseEvent;
class QWidget;

namespace lumvar {

class Board;
class TMainForm;

class BoardEditor : public QObject {
    Q_OBJECT
  public:
    explicit BoardEditor(TMainForm* form);
    ~BoardEditor() override;

    // Handlers, named after the control and event they serve. Positions are in the
    // coordinates of the control named.
    void DGElementyMouseDown(QWidget* sender, Qt::MouseButton button, QPoint pos);
    void FGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void FGridStartDrag();
    void FGridEndDrag();
    bool FGridDragOver(QObject* source, QPoint pos);
    void FGridMouseMove(Qt::KeyboardModifiers shift, QPoint pos);
    void FGridDragDrop(QObject* source, QPoint pos);
    void FGridMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    bool FGridSelectCell(int column, int row);
    void Usunelement1Click();
    void Obrocelement1Click();
    void Pokarzparametry1Click();
    void PopupMenuPopup();
    void FGridKeyDown(int key, Qt::KeyboardModifiers shift);

    std::int16_t DragCode = -1;             // code of the palette item being dragged
    std::int16_t ElementPaletteIndex = -1;  // last element-palette cell pressed
    std::int16_t WirePaletteIndex = -1;     // last wire-palette cell pressed
    bool FDragging = false;                 // a drag that began on the board is under way
    int FDownRow = 0;                       // the board cell of the last press on the board
    int FDownCol = 0;

    // A drag (from the board or a palette) is under way, past its threshold.
    bool dragging() const { return phase_ == Phase::Dragging; }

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

    bool MousePress(QWidget* watched, QMouseEvent* event);
    bool MouseMove(QWidget* watched, QMouseEvent* event);
    bool MouseRelease(QWidget* watched, QMouseEvent* event);
    void BeginDrag(QWidget* source, Qt::MouseButton button, QPoint global);
    void DragTo(QPoint global);
    void EndDrag(QPoint global, bool drop);
    // The board position under a screen point, when the point lies over the part of the
    // board that the scroll box shows.
    bool BoardPointAt(QPoint global, QPoint* pos) const;
    // The grid's selection from its current cell to the anchor cell.
    void SelectRange(int currentRow, int currentColumn, int anchorRow, int anchorColumn);
    void RepaintBoard();

    TMainForm* form_;
    Board& board_;
    Phase phase_ = Phase::Idle;
    QWidget* source_ = nullptr;
    Qt::MouseButton button_ = Qt::NoButton;
    QPoint pressGlobal_;
    QPoint lastGlobal_;  // the pointer, as the last mouse event over the board saw it
    QPoint dragGlobal_;  // where the last drag-over ran
    bool accepting_ = false;
};

}  // namespace lumvar
