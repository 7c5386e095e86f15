// The board window (control name FGrid): the board image with its grid lines, the selected
// range and the current cell; and the two palettes (DGElementy, DGPolaczenia). They show the
// document's circuit; editing them is the board editor's work.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "model/circuit.h"
#include "render/piece_images.h"

namespace lumvar {

class Document;

class BoardView : public QWidget {
    Q_OBJECT
  public:
    BoardView(const Document& document, const PieceImages& images, QWidget* parent = nullptr);

    // The cell under a point of the widget; nothing on a grid line or outside the board.
    std::optional<Cell> cellAt(QPoint pos) const;

    Cell currentCell() const { return current_; }
    const CellRange& selection() const { return selection_; }
    // One cell becomes the selection and the current cell.
    void selectCell(Cell c);
    // The current cell and the range from it to `anchor`.
    void selectRange(Cell current, Cell anchor);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Document& document_;
    const PieceImages& images_;
    QImage canvas_;  // the cells are drawn here with their copy modes, then shown
    Cell current_;
    CellRange selection_;
};

class PaletteView : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Elements, Wires };
    PaletteView(Kind kind, const Document& document, const PieceImages& images,
                QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    static constexpr int Columns = 3;
    int rows() const { return kind_ == Kind::Elements ? 2 : 4; }
    // The piece of a palette cell (row by row, three to a row).
    Piece pieceAt(int index) const;
    int count() const { return rows() * Columns; }
    // The cell index under a point of the widget; nothing on a grid line or outside.
    std::optional<int> indexAt(QPoint pos) const;
    // What the palette draws in a cell.
    QImage cellImage(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
    const Document& document_;
    const PieceImages& images_;
};

}  // namespace lumvar
