// Board editor windows: the board grid FGrid, which shows the board canvas with its grid
// lines, selection and focus, and the two palettes DGElementy and DGPolaczenia.
#pragma once

#include <QWidget>

#include "board/board.h"

namespace lumvar {

class BoardGrid : public QWidget {
    Q_OBJECT
  public:
    explicit BoardGrid(Board* board, QWidget* parent = nullptr);

    Board* board() const { return board_; }
    // The cell under a point of the widget, (-1, -1) outside every cell.
    QPoint cellAt(QPoint pos) const;  // x = column, y = row
    static QRect cellRect(int row, int column);

    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }
    // Makes one cell the selection and the current cell.
    void selectCell(int row, int column);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws one cell into the board canvas: background, then the element with the copy mode
    // of its selection state.
    void FGridDrawCell(int column, int row, bool selected, bool focused);

    Board* board_;
    int currentRow_ = 0;
    int currentColumn_ = 0;
};

class PaletteGrid : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Elements, Wires };
    PaletteGrid(Kind kind, Board* board, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    int columns() const { return 3; }
    int rows() const { return kind_ == Kind::Elements ? 2 : 4; }
    QPoint cellAt(QPoint pos) const;  // x = column, y = row; (-1, -1) outside
    static QRect cellRect(int row, int column);
    // What DGElementyDrawCell draws into one cell.
    QImage cellImage(int row, int column) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

    Kind kind_;
    Board* board_;
};

}  // namespace lumvar
