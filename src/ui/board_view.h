// The board window (control name FGrid): the board image with its grid lines, the selected
// range and the current cell; and the two palettes (DGElementy, DGPolaczenia). They show the
// document's circuit; editing them is the board editor's work.
#pragma once

#include <QImage>

class QAccessibleEvent;
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/circuit.h"
#include "render/piece_images.h"

namespace lumvar {

class Document;

// The pieces' pictures for the screen a widget is on: the shared ones at scale 1, pictures
// drawn anew for a high-density screen.
class ScreenPieceImages {
  public:
    explicit ScreenPieceImages(const PieceImages& standard) : standard_(standard) {}
    const PieceImages& forScale(double scale);

  private:
    const PieceImages& standard_;
    std::unique_ptr<PieceImages> fine_;
};

class BoardView : public QWidget {
    Q_OBJECT
  public:
    BoardView(const Document& document, const PieceImages& images, QWidget* parent = nullptr);

    const Document& document() const { return document_; }

    // The cell under a point of the widget; nothing on a grid line or outside the board.
    std::optional<Cell> cellAt(QPoint pos) const;
    // Where a cell lies in the widget at the present zoom.
    QRect cellArea(Cell c) const;

    // Widget pixels per design pixel: 1 at 100 %; the cells are drawn anew at every zoom.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);

    Cell currentCell() const { return current_; }
    const CellRange& selection() const { return selection_; }
    // One cell becomes the selection and the current cell.
    void selectCell(Cell c);
    // The current cell and the range from it to `anchor`.
    void selectRange(Cell current, Cell anchor);

    // What the cells say to a screen reader, and the events that tell it what changed.
    QString accessibleCellName(Cell c) const;
    // From the first question of a screen reader on, every change of a cell's name is told.
    void startAnnouncing();
    void announceChanges();
    bool listened() const;
    // Where the board's accessibility events go instead of the platform's bridge (tests).
    void setAccessibilityListener(std::function<void(QAccessibleEvent*)> listener) {
        listener_ = std::move(listener);
    }

  signals:
    // The current cell moved (the window keeps it in view).
    void currentCellChanged(Cell cell);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The keys of a grid: arrows, Home and End (with Ctrl: the board's corners), Page Up and
    // Page Down move the current cell; with Shift they extend the selection.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // Rows that the visible part of the board holds, for Page Up and Page Down.
    int visibleRows() const;

    const Document& document_;
    ScreenPieceImages images_;
    QImage canvas_;  // the cells are drawn here with their copy modes, then shown
    Cell current_;
    Cell anchor_;  // the fixed end of a selection extended from the keyboard
    CellRange selection_;
    double zoom_ = 1.0;
    // The names a screen reader was last told, by cell; empty until one asks.
    std::vector<QString> spokenNames_;
    std::function<void(QAccessibleEvent*)> listener_;
    void tell(QAccessibleEvent& event);
};

class PaletteView : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Elements, Wires };
    PaletteView(Kind kind, const Document& document, const PieceImages& images,
                QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    static constexpr int Columns = 3;
    int rows() const { return kind_ == Kind::Elements ? 2 : 4; }
    // The piece of a palette cell (row by row, three to a row).
    Piece pieceAt(int index) const;
    int count() const { return rows() * Columns; }
    // The cell index under a point of the widget; nothing on a grid line or outside.
    std::optional<int> indexAt(QPoint pos) const;
    // What the palette draws in a cell.
    QImage cellImage(int index) const;
    // The cell the keyboard is on.
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);

  signals:
    // Enter (or Space) on a cell: the piece is to be placed on the board's current cell.
    void pieceChosen(Piece piece);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The arrows move among the cells; Enter or Space chooses the piece.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Each piece tells its name.
    bool event(QEvent* event) override;

  private:
    Kind kind_;
    int current_ = 0;
    double zoom_ = 1.0;
    const Document& document_;
    mutable ScreenPieceImages images_;  // a cache of pictures, drawn when first shown
};

// The name of a piece as its palette cell tells it ("Opornik", "Połączenie: narożnik" ...).
QString pieceDescription(Piece piece);

}  // namespace lumvar
