/*
 * Exposes the board widget to screen readers as a table whose children are small per-cell
 * interfaces, created lazily in child() and cached by index in cells_ as registered ids. A cell
 * interface holds only a guarded board pointer and its coordinates, and asks the board and its
 * document for name, value, geometry and state at query time, so nothing has to be refreshed when
 * the circuit changes. The free helpers build the spoken texts: quantity scales a number to a
 * metric prefix, sidesText and wireText describe wire pieces, and elementSpokenValue and
 * cellSpokenName put them together. installBoardAccessibility registers the factory through which
 * Qt creates BoardAccessible for each board.
 */
#include "ui/board_accessible.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QWindow>
#include <cmath>

#include "analysis/description.h"
#include "app/document.h"
#include "model/meter.h"
#include "model/task_rules.h"
#include "ui/board_view.h"

namespace lumvar {

namespace {

// A value with the prefix a pupil would write: "4,7 kΩ", "200 mA".
QString quantity(double v, const QString& unit) {
    // The prefix is chosen from the magnitude, while v itself is divided so the sign survives. For
    // example, 4700 gives factor 1e3 and "k", so 4.7 k; 0.2 gives "m" and 200; 0.5 Ω becomes 500
    // mΩ. Zero takes the no-prefix branch, so it reads "0" and not "0 µ". Values of 1e9 and more
    // stay in M, for example 2000 M.
    const double a = std::fabs(v);
    const auto [factor, prefix] = a >= 1e6           ? std::pair(1e6, "M")
                                  : a >= 1e3         ? std::pair(1e3, "k")
                                  : a >= 1 || a == 0 ? std::pair(1.0, "")
                                  : a >= 1e-3        ? std::pair(1e-3, "m")
                                                     : std::pair(1e-6, "µ");
    // With 'g' and 6 significant digits, trailing zeros are dropped, and QLocale() picks the
    // decimal separator from the default locale. fromUtf8 is needed because "µ" is a narrow UTF-8
    // literal. With no prefix, the unit follows the space directly.
    return QLocale().toString(v / factor, 'g', 6) + QLatin1Char(' ') + QString::fromUtf8(prefix) +
           unit;
}

// Set sides are always listed in the order left, top, right, bottom, so Left|Bottom reads
// "lewo-dół". Empty flags give an empty string.
QString sidesText(SideFlags sides) {
    QStringList names;
    if (sides & side::Left) names << QCoreApplication::translate("BoardAccessible", "lewo");
    if (sides & side::Top) names << QCoreApplication::translate("BoardAccessible", "góra");
    if (sides & side::Right) names << QCoreApplication::translate("BoardAccessible", "prawo");
    if (sides & side::Bottom) names << QCoreApplication::translate("BoardAccessible", "dół");
    return names.join(QLatin1Char('-'));
}

// Straight pieces, the crossing and the plain junction have fixed phrases. Every other wire piece
// is spoken as a corner or a branch by isJunction, followed by its sides.
QString wireText(const Element& e) {
    switch (e.piece()) {
        case Piece::Horizontal:
            return QCoreApplication::translate("BoardAccessible", "przewód poziomy");
        case Piece::Vertical:
            return QCoreApplication::translate("BoardAccessible", "przewód pionowy");
        case Piece::Crossing:
            return QCoreApplication::translate("BoardAccessible", "skrzyżowanie bez połączenia");
        case Piece::Junction:
            return QCoreApplication::translate("BoardAccessible", "węzeł");
        default:
            return (isJunction(e.piece())
                        ? QCoreApplication::translate("BoardAccessible", "rozgałęzienie ")
                        : QCoreApplication::translate("BoardAccessible", "narożnik ")) +
                   sidesText(e.sides());
    }
}

// One cell of the board: a table cell that asks the board for everything it tells.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // Nothing is owned here. Because board_ is a QPointer it reads null once the board is
    // destroyed, and every query then returns an empty or invalid answer instead of touching a
    // freed widget.
    CellAccessible(BoardView* board, Cell cell) : board_(board), cell_(cell) {}

    bool isValid() const override { return board_ != nullptr; }
    QObject* object() const override { return nullptr; }
    // A cell has no window of its own; it reports the native window of the board's top-level
    // widget.
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return board_ ? QAccessible::queryAccessibleInterface(board_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // Only Name and Value are answered, and both are computed anew on each call from the board's
    // current document.
    QString text(QAccessible::Text t) const override {
        if (!board_) return {};
        if (t == QAccessible::Name) return board_->accessibleCellName(cell_);
        if (t == QAccessible::Value) return elementSpokenValue(board_->document(), cell_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // cellArea is in board coordinates, but accessibility rectangles are in screen coordinates, so
    // only the top-left corner is mapped and the size is kept.
    QRect rect() const override {
        if (!board_) return {};
        const QRect r = board_->cellArea(cell_);
        return QRect(board_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // The cell is focused only while the board has keyboard focus, but it is active whenever it is
    // the current cell, so the current cell can be found even with focus elsewhere.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!board_) return s;
        s.focusable = true;
        s.selectable = true;
        s.selected = board_->selection().contains(cell_);
        s.focused = board_->hasFocus() && board_->currentCell() == cell_;
        s.active = board_->currentCell() == cell_;
        return s;
    }
    // The cell exposes only the table-cell interface; every other interface type yields null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.column; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The cell's table is its parent, which is the board's own accessible interface.
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<BoardView> board_;
    Cell cell_;
};

// Qt passes the class name from the meta-object, including the namespace. Any other class gets
// null, so Qt goes on to other factories or its default.
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("lumvar::BoardView") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardView*>(object));
    return nullptr;
}

}  // namespace

// The result has three outcomes: no reading for this meter id, an empty display text (out of
// range), or "odczyt " followed by the display text. In the last case the prefix comes from the
// meter's full scale, not from the reading, and the unit letter comes from the piece.
QString meterSpokenReading(const Document& document, const Element& meter) {
    if (!document.readings().meter(meter.id()))
        return QCoreApplication::translate("BoardAccessible", "brak odczytu");
    const QString shown = document.readings().display(meter.id());
    if (shown.isEmpty()) return QCoreApplication::translate("BoardAccessible", "poza zakresem");
    return QCoreApplication::translate("BoardAccessible", "odczyt ") + shown + QLatin1Char(' ') +
           prefixFor(meter.fullScale()).text + unitLetter(meter.piece());
}

QString elementSpokenValue(const Document& document, Cell c) {
    const Element* e = document.circuit().at(c);
    if (!e || e->isWire()) return {};
    // A value the task hides is a "?", whatever else of the element shows.
    const auto shown = [e](TaskQuantity q, const QString& unit) {
        const auto v = visibleValue(*e, q);
        return v ? quantity(*v, unit) : QStringLiteral("?");
    };
    QString value;
    switch (e->piece()) {
        case Piece::Resistor:
            value = shown(TaskQuantity::Resistance, QStringLiteral("Ω"));
            break;
        case Piece::Source:
            value = shown(TaskQuantity::Emf, QStringLiteral("V")) + QStringLiteral(", ") +
                    shown(TaskQuantity::InternalResistance, QStringLiteral("Ω"));
            break;
        case Piece::Bulb:
            value = shown(TaskQuantity::RatedVoltage, QStringLiteral("V")) + QStringLiteral(", ") +
                    shown(TaskQuantity::RatedPower, QStringLiteral("W"));
            break;
        case Piece::PushButton:
            value = e->closed() ? QCoreApplication::translate("BoardAccessible", "zamknięty")
                                : QCoreApplication::translate("BoardAccessible", "otwarty");
            break;
        // Every piece not listed above is treated as a meter. The reading is appended only outside
        // edit mode, since readings belong to measurement.
        default:  // meters: the range, and in measurement mode what the display shows
            value = QCoreApplication::translate("BoardAccessible", "zakres ") +
                    quantity(e->fullScale(), unitLetter(e->piece()));
            if (!document.isEditMode())
                value += QStringLiteral(", ") + meterSpokenReading(document, *e);
    }
    return value;
}

// Rows and columns are spoken counting from 1. For example, an empty cell at zero-based row 4,
// column 5 reads "puste, wiersz 5, kolumna 6"; the translated suffix supplies its own leading
// comma.
QString cellSpokenName(const Document& document, Cell c) {
    const Element* e = document.circuit().at(c);
    const QString what = !e ? QCoreApplication::translate("BoardAccessible", "puste")
                         : e->isWire()
                             ? wireText(*e)
                             : e->name() + QStringLiteral(", ") + elementSpokenValue(document, c);
    return what + QCoreApplication::translate("BoardAccessible", ", wiersz %1, kolumna %2")
                      .arg(c.row + 1)
                      .arg(c.column + 1);
}

BoardAccessible::BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Table) {
    // From now on the board tells what changes against what it says now.
    board->startAnnouncing();
}

// Every cell id this table registered is removed from Qt's registry, so no cell interface outlives
// the table.
BoardAccessible::~BoardAccessible() {
    for (const auto& [index, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

BoardView* BoardAccessible::board() const {
    return static_cast<BoardView*>(widget());
}

// The index is row-major; child() inverts it with index / Columns and index % Columns.
int BoardAccessible::indexOf(Cell c) {
    return c.row * Circuit::Columns + c.column;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int BoardAccessible::childCount() const {
    return Circuit::Rows * Circuit::Columns;
}

// cells_ is mutable so this const method can cache. Asking again for the same index returns the
// same registered interface, which gives screen readers a stable identity per cell. Indices out of
// range give null.
QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto it = cells_.find(index); it != cells_.end())
        return QAccessible::accessibleInterface(it->second);
    auto* cell = new CellAccessible(board(), {index / Circuit::Columns, index % Circuit::Columns});
    cells_[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

// The index is computed from any table-cell interface's row and column, not looked up in cells_. A
// null child or a non-cell interface gives -1.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    return cell ? cell->rowIndex() * Circuit::Columns + cell->columnIndex() : -1;
}

// x and y are screen coordinates. A point outside every cell gives null.
QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    const auto c = board()->cellAt(board()->mapFromGlobal(QPoint(x, y)));
    return c ? child(indexOf(*c)) : nullptr;
}

// A focused cell exists only while the board itself has focus.
QAccessibleInterface* BoardAccessible::focusChild() const {
    return board()->hasFocus() ? child(indexOf(board()->currentCell())) : nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const {
    // Description is the whole circuit's summary; name and the other texts come from the widget.
    if (t == QAccessible::Description) return describeCircuit(board()->document().circuit());
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* BoardAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* BoardAccessible::summary() const {
    return nullptr;
}

QString BoardAccessible::columnDescription(int column) const {
    return QCoreApplication::translate("BoardAccessible", "kolumna %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const {
    return QCoreApplication::translate("BoardAccessible", "wiersz %1").arg(row + 1);
}

int BoardAccessible::columnCount() const {
    return Circuit::Columns;
}

int BoardAccessible::rowCount() const {
    return Circuit::Rows;
}

// The selection is taken as one rectangle, width times height. For example, left 2, right 4, top
// 1, bottom 1 gives 3 × 1 = 3.
int BoardAccessible::selectedCellCount() const {
    const CellRange& s = board()->selection();
    return (s.right - s.left + 1) * (s.bottom - s.top + 1);
}

// Cells are listed in row-major order, and their interfaces are created on demand through child().
QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const CellRange& s = board()->selection();
    for (int row = s.top; row <= s.bottom; ++row)
        for (int column = s.left; column <= s.right; ++column)
            cells << child(indexOf({row, column}));
    return cells;
}

// Out-of-range coordinates return null here rather than reaching child() with a wrapped index.
QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= Circuit::Rows || column >= Circuit::Columns) return nullptr;
    return child(indexOf({row, column}));
}

// Removing the factory first means repeated calls leave exactly one copy installed.
void installBoardAccessibility() {
    QAccessible::removeFactory(boardFactory);
    QAccessible::installFactory(boardFactory);
}

}  // namespace lumvar
