/*
 * Checks that a saved column table can be continued on the circuit on the board. Each column title
 * must name a visible element of the circuit. A copy of the circuit, with only those elements
 * recording, must then rebuild columns that match the table in count, element and kind. Non-meter
 * columns must carry the unit their kind gives, and each meter column that has a unit needs a
 * range giving it. The result lists the recorded ids and the range each such meter is to use.
 */
#include "model/opened_table.h"

#include <QCoreApplication>

#include "model/circuit.h"
#include "model/kind_traits.h"
#include "model/measurement_table.h"
#include "model/meter.h"

namespace lumvar {

namespace {

const Element* elementNamed(const Circuit& circuit, const QString& title) {
    // A title that is not an element name finds nothing, and so does a name with no element of the
    // same piece and number; otherwise the first match in forEach order is returned.
    const auto name = elementOfName(title);
    if (!name) return nullptr;
    const Element* found = nullptr;
    circuit.forEach([&](const Element& e, Cell) {
        if (!found && e.piece() == name->piece && e.number() == name->number) found = &e;
    });
    return found;
}

// The range of `meter` whose table unit is `unit`: its own when that fits, else the first.
std::optional<double> rangeFor(const Element& meter, const QString& unit) {
    const Piece piece = meter.piece();
    // A range's unit runs its table factor through the unit cell text and normalises that text the
    // way the table's own units are.
    const auto unitOf = [piece](int index) {
        return unitOfCell(meterTableUnit(piece, tableUnitFactor(piece, index)));
    };
    const int own = rangeIndexOf(piece, meter.fullScale());
    // The meter's current range is kept when it already gives the unit; otherwise the first range
    // in table order that gives it is used.
    if (own >= 0 && unitOf(own) == unit) return meter.fullScale();
    const auto ranges = rangesOf(piece);
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i)
        if (unitOf(i) == unit) return ranges[static_cast<size_t>(i)].value;
    return std::nullopt;
}

}  // namespace

Expected<TableContinuation, QString> continuationOf(const ColumnTable& table,
                                                    const Circuit& circuit) {
    TableContinuation out;
    for (const TableColumn& column : table.columns) {
        const Element* e = elementNamed(circuit, column.title);
        if (!e)
            return QCoreApplication::translate(
                       "OpenedTable",
                       "Na planszy nie ma elementu %1, którego pomiary są w tabeli. Aby dopisywać "
                       "pomiary, otwórz najpierw obwód, w którym je zmierzono, a potem tabelę.")
                .arg(column.title);
        // A hidden element's values never go into a table.
        if (e->hidden())
            return QCoreApplication::translate(
                       "OpenedTable",
                       "Wartości elementu %1 są w tym obwodzie ukryte, więc nie można dopisywać "
                       "jego pomiarów.")
                .arg(e->name());
        out.recorded.insert(e->id());
    }

    // The columns those elements give, recording, must be the table's, one by one.
    Circuit probe = circuit.copy();
    // Flags are set on a copy so that the board's own record flags stay as they are.
    probe.forEach([&](Element& e, Cell) { e.setRecordFlag(out.recorded.count(e.id()) > 0); });
    MeasurementTable columns;
    columns.rebuildColumns(probe);
    const QString mismatch = QCoreApplication::translate(
        "OpenedTable",
        "Kolumny tabeli nie odpowiadają elementom obwodu na planszy (ich "
        "kolejności lub rodzajom), więc nie można dopisywać pomiarów.");
    // Only the element columns are compared, because the table's columns exclude the fixed ones.
    if (columns.titledColumns() - MeasurementTable::FixedColumns !=
        static_cast<int>(table.columns.size()))
        return mismatch;
    for (const ElementId id : out.recorded) {
        const std::vector<int> at = columns.columnsOf(id);
        const Element& e = *circuit.element(id);
        const KindTraits& traits = traitsOf(e.piece());
        for (size_t i = 0; i < at.size(); ++i) {
            const TableColumn& column =
                table.columns[static_cast<size_t>(at[i] - MeasurementTable::FixedColumns)];
            // Titles are compared as parsed element names rather than as raw text.
            if (elementOfName(column.title) != elementOfName(e.name()) ||
                column.kind != columns.kind(at[i]))
                return mismatch;
            // The element's i-th column pairs with the i-th column traits of its kind.
            const TableColumnTraits& c = traits.tableColumns[i];
            if (c.quantity != TableQuantity::MeterReading) {
                if (column.unit != unitOfCell(QString::fromUtf8(c.unit))) return mismatch;
                continue;
            }
            // A meter that had no reading when the table began has no unit: its range is free.
            if (column.unit.isEmpty()) continue;
            const auto range = rangeFor(e, column.unit);
            if (!range)
                return QCoreApplication::translate(
                           "OpenedTable",
                           "Żaden zakres miernika %1 nie daje jednostki [%2] z tabeli, więc nie "
                           "można dopisywać pomiarów.")
                    .arg(e.name(), column.unit);
            // One range is recorded for each meter-reading column that has a unit.
            out.ranges.emplace_back(id, *range);
        }
    }
    return out;
}

}  // namespace lumvar
