// The board as a screen reader meets it: a table of 30 by 30 cells, each telling what stands
// there and where ("Opornik-1, 100 Ω, wiersz 5, kolumna 6"), the current cell as the focused
// one, and the whole circuit's short description as the table's.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <unordered_map>

#include "model/cell.h"

class QObject;

namespace lumvar {

class BoardView;
class Document;
class Element;

// What a cell says: the element's name and value (a meter's reading too, in measurement mode),
// a wire piece's shape, or "puste"; then its row and column, counted from 1.
QString cellSpokenName(const Document& document, Cell c);
// The value part alone ("100 Ω", "?" for a hidden element); empty for a wire piece.
QString elementSpokenValue(const Document& document, Cell c);

// A meter's reading as its display shows it ("odczyt 45,0 mA", "poza zakresem", "?" when a task
// hides it).
QString meterSpokenReading(const Document& document, const Element& meter);

// The board's accessible interface; Qt makes one for each board through the factory.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardAccessible(BoardView* board);
    ~BoardAccessible() override;

    BoardView* board() const;
    static int indexOf(Cell c);

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // The cells' interfaces, made when first asked for and registered with Qt, which owns
    // them until the board's interface goes.
    mutable std::unordered_map<int, QAccessible::Id> cells_;
};

// Makes the board's interface; installed once per application (installing again replaces).
void installBoardAccessibility();

}  // namespace lumvar
