/*
 * Implements the measurement table's grid: column heads built from the circuit's recorded
 * elements, rows of ShownNumber cells recorded from readings or read from a file, and the lock and
 * exclusion set that hold the column layout fixed once rows exist. rebuildColumns hands out
 * consecutive columns per element from the kind traits and stores them in columns_. recordRow
 * builds on that layout and fixes units and unit factors on the first row; open either rebuilds
 * the same layout or takes the file's heads. Rows live in a vector that copies of the table share,
 * so an append first copies the visible rows whenever the vector holds more or fewer rows than
 * this table sees.
 */
#include "model/measurement_table.h"

#include <QCoreApplication>

#include "model/readings.h"

#include "model/circuit.h"
#include "model/meter.h"
#include "model/number_format.h"
#include "model/table_series.h"

#include <algorithm>

namespace lumvar {

QString rowNumberTitle() {
    return QCoreApplication::translate("MeasurementTable", "Lp.");
}

bool isRowNumberTitle(const QString& title) {
    // Polish, English and Ukrainian, as the translations have it.
    const QString t = title.trimmed();
    return t == QLatin1String("Lp.") || t == QLatin1String("No.") || t == QStringLiteral("№") ||
           t == rowNumberTitle();
}

// Maps grid rows to content: row 0 holds titles, row 1 units, the rows from FixedRows on the
// recorded rows, and one empty row follows. With 2 recorded rows, rowCount is 5; rows 2 and 3 show
// values, and row 4, where recorded equals recordedRows_, is blank.
QString MeasurementTable::cell(int column, int row) const {
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount()) return {};
    if (row == 0) return title(column);
    if (row == 1) return unit(column);
    const int recorded = row - FixedRows;
    // The empty row below the recorded ones has its number before the first is recorded.
    if (recorded == recordedRows_)
        return recorded == 0 && column == 0 ? QStringLiteral("1") : QString();
    return formatShown(value(column, recorded));
}

QString MeasurementTable::title(int column) const {
    return column >= 0 && column < columnCount() ? heads_[static_cast<size_t>(column)].title
                                                 : QString();
}

QString MeasurementTable::unit(int column) const {
    return column >= 0 && column < columnCount() ? heads_[static_cast<size_t>(column)].unit
                                                 : QString();
}

ColumnKind MeasurementTable::kind(int column) const {
    return column >= 0 && column < columnCount() ? heads_[static_cast<size_t>(column)].kind
                                                 : ColumnKind::Parameter;
}

// A row holds as many cells as the heads had when it was made, so a column past a row's end gives
// an empty number.
ShownNumber MeasurementTable::value(int column, int recordedRow) const {
    if (column < 0 || recordedRow < 0 || recordedRow >= recordedRows_) return {};
    const Row& r = (*rows_)[static_cast<size_t>(recordedRow)];
    const auto c = static_cast<size_t>(column);
    return c < r.size() ? r[c] : ShownNumber{};
}

// Rows count as shared only when both tables hold the same vector, and then the count is the
// shorter of their visible prefixes; a table without rows, or with its own vector, shares none.
int MeasurementTable::sharedRows(const MeasurementTable& other) const {
    return rows_ && rows_ == other.rows_ ? std::min(recordedRows_, other.recordedRows_) : 0;
}

// Everything except the rows is compared first. Row counts are then equal, so when both tables
// hold the same vector the rows are the same; otherwise the first recordedRows_ rows are compared
// cell by cell.
bool MeasurementTable::operator==(const MeasurementTable& other) const {
    if (heads_ != other.heads_ || recordedRows_ != other.recordedRows_ ||
        locked_ != other.locked_ || columnFactors_ != other.columnFactors_ ||
        columns_ != other.columns_ || excluded_ != other.excluded_ ||
        readOnlyReason_ != other.readOnlyReason_)
        return false;
    if (sharedRows(other) == recordedRows_) return true;
    return std::equal(rows_->begin(), rows_->begin() + recordedRows_, other.rows_->begin());
}

// Stops at the first untitled column even when titled ones follow; titles in columns 0 to 4 and 7
// give 5.
int MeasurementTable::titledColumns() const {
    int c = 0;
    while (c < columnCount() && !title(c).isEmpty())
        ++c;
    return c;
}

// Gives 0 for a column without a factor, the same value a meter column gets when its range was not
// known on the first row.
double MeasurementTable::factor(int column) const {
    return column >= 0 && column < static_cast<int>(columnFactors_.size())
               ? columnFactors_[static_cast<size_t>(column)]
               : 0.0;
}

void MeasurementTable::noteElementCreated(ElementId id) {
    if (locked_) excluded_.insert(id);
}

void MeasurementTable::noteMeterWindowMade(ElementId id) {
    // A meter that has its columns keeps them: its first reading may come after the table's
    // first rows (a table opened from a file, a meter the network did not reach).
    if (locked_ && columns_.count(id) == 0)
        excluded_.insert(id);
    else
        excluded_.erase(id);
}

void MeasurementTable::noteParameterWindowMade(const Element& e) {
    if (locked_ && !e.recordFlag()) excluded_.insert(e.id());
}

std::vector<int> MeasurementTable::columnsOf(ElementId id) const {
    const auto it = columns_.find(id);
    return it == columns_.end() ? std::vector<int>{} : it->second;
}

// Clears only the heads and this table's view of the rows; columns_, the factors, the lock and the
// exclusions stay, which is why rebuildColumns and open clear columns_ themselves.
void MeasurementTable::reset() {
    heads_.assign(InitialColumns, {});
    heads_[0] = {rowNumberTitle(), {}, ColumnKind::RowNumber};
    // The rows stay for the copies that see them (undo steps); this table starts afresh.
    rows_.reset();
    recordedRows_ = 0;
}

// Gives out columns from 1 in the circuit's forEach order. Each recorded element takes as many
// consecutive columns as its kind lists, all titled with its name, and the heads grow past
// InitialColumns as needed. A source followed by an ammeter takes columns 1 to 3, then 4. A
// recorded element whose kind lists no columns still gets an entry in columns_, with an empty
// list.
void MeasurementTable::rebuildColumns(const Circuit& circuit) {
    reset();
    columns_.clear();
    int next = 1;
    circuit.forEach([&](const Element& e, Cell) {
        if (!records(e)) return;
        const KindTraits& traits = traitsOf(e.piece());
        std::vector<int>& columns = columns_[e.id()];
        for (int i = 0; i < traits.tableColumnCount; ++i) {
            if (next >= columnCount()) heads_.emplace_back();
            Head& head = heads_[static_cast<size_t>(next)];
            head.title = e.name();
            head.kind =
                traits.tableColumns[static_cast<size_t>(i)].quantity == TableQuantity::MeterReading
                    ? ColumnKind::MeterReading
                    : ColumnKind::Parameter;
            columns.push_back(next++);
        }
    });
}

// Does nothing on a table opened read-only. The first row rebuilds the columns from the current
// circuit, so record flags set before it take effect; later rows reuse that layout and the factors
// fixed with it.
void MeasurementTable::recordRow(const Circuit& circuit, const Readings& readings) {
    if (!readOnlyReason_.isEmpty()) return;
    if (recordedRows_ == 0) rebuildColumns(circuit);
    const bool first = recordedRows_ == 0;
    if (first) columnFactors_.assign(static_cast<size_t>(columnCount()), 0.0);
    bool written = false;
    Row row(static_cast<size_t>(columnCount()));

    circuit.forEach([&](const Element& e, Cell) {
        if (!records(e)) return;
        // Written with the same value for each recorded element. It stays at its default when no
        // element records, and such a row is then dropped.
        row[0] = {static_cast<double>(recordedRows_ + 1), 0, 0, ShownNumber::Notation::Fixed};
        const KindTraits& traits = traitsOf(e.piece());
        const std::vector<int> columns = columnsOf(e.id());
        for (int i = 0; i < traits.tableColumnCount && i < static_cast<int>(columns.size()); ++i) {
            const int column = columns[static_cast<size_t>(i)];
            const TableColumnTraits& c = traits.tableColumns[static_cast<size_t>(i)];
            // Units and factors are set only on the first row, and later rows multiply by
            // factor(column), so a column keeps its first row's unit. A source's internal
            // resistance of 0.01 with factor 1000 writes 10 under [mOhm].
            if (first) {
                double f = c.factor;
                QString unit = QString::fromUtf8(c.unit);
                if (c.quantity == TableQuantity::MeterReading) {
                    // A meter has its range in the table once it got its first reading.
                    f = readings.meter(e.id())
                            ? tableUnitFactor(e.piece(), rangeIndexOf(e.piece(), e.fullScale()))
                            : 0.0;
                    // A factor of 0 matches no unit in meterTableUnit, so a meter without a
                    // reading gets an empty unit cell, which open later reads back as a meter
                    // column without a factor.
                    unit = meterTableUnit(e.piece(), f);
                }
                columnFactors_[static_cast<size_t>(column)] = f;
                heads_[static_cast<size_t>(column)].unit = unit;
            }
            ShownNumber number;
            switch (c.quantity) {
                // Meter cells take the shown reading as it is, not multiplied by the column factor
                // as the parameter cases below are.
                case TableQuantity::MeterReading:
                    number = readings.shown(e.id());
                    break;
                case TableQuantity::InternalResistance:
                    number = significantNumber(3, e.internalResistance() * factor(column));
                    break;
                case TableQuantity::Emf:
                    number = significantNumber(3, e.emf() * factor(column));
                    break;
                case TableQuantity::SourceCurrent:
                    number = significantNumber(3, readings.source(e.id()).current * factor(column));
                    break;
                case TableQuantity::Resistance:
                    number = significantNumber(3, e.resistance() * factor(column));
                    break;
                // Bulb values are shown as entered, without the column factor.
                case TableQuantity::RatedVoltage:
                    number = generalShown(e.ratedVoltage());
                    break;
                case TableQuantity::RatedPower:
                    number = generalShown(e.ratedPower());
                    break;
            }
            row[static_cast<size_t>(column)] = number;
        }
        // Set for every recorded element, even one whose kind lists no columns, so a row holding
        // only its row number still counts.
        written = true;
    });

    if (written) {
        // Rows past this table's own are another copy's: this one takes its rows apart first.
        if (!rows_)
            rows_ = std::make_shared<std::vector<Row>>();
        else if (static_cast<int>(rows_->size()) != recordedRows_)
            rows_ =
                std::make_shared<std::vector<Row>>(rows_->begin(), rows_->begin() + recordedRows_);
        rows_->push_back(std::move(row));
        ++recordedRows_;
    }
    // After any recorded row the table is locked and the exclusions are rebuilt as exactly the
    // elements without their record flag. Turning a flag on later leaves that element excluded,
    // and rows after the first never rebuild the columns, so it gains no column until clear.
    if (recordedRows_ > 0) {
        locked_ = true;
        excluded_.clear();
        circuit.forEach([&](const Element& e, Cell) {
            if (!e.recordFlag()) excluded_.insert(e.id());
        });
    }
}

void MeasurementTable::clear(const Circuit& circuit) {
    // The rebuild comes first, so elements excluded until now get their columns only at the
    // next rebuild.
    rebuildColumns(circuit);
    locked_ = false;
    excluded_.clear();
    readOnlyReason_.clear();
}

// When going on, titles and kinds come from rebuildColumns and only the units come from the file.
// When read-only, titles, units and kinds all come from the file and columns_ stays empty, so no
// element owns a column.
void MeasurementTable::open(const ColumnTable& read, const Circuit& circuit,
                            const QString& readOnlyReason) {
    const bool continues = readOnlyReason.isEmpty();
    // Going on, the columns are the elements' own, given out as for recording.
    if (continues) {
        rebuildColumns(circuit);
    } else {
        reset();
        columns_.clear();
    }
    // The heads grow to the file's width but never shrink, so a file narrower than the rebuilt
    // layout leaves the extra heads in place.
    const int columns = static_cast<int>(read.columns.size()) + FixedColumns;
    if (columnCount() < columns) heads_.resize(static_cast<size_t>(columns));
    columnFactors_.assign(heads_.size(), 0.0);
    for (int c = FixedColumns; c < columns; ++c) {
        const TableColumn& column = read.columns[static_cast<size_t>(c - FixedColumns)];
        Head& head = heads_[static_cast<size_t>(c)];
        if (!continues) head = {column.title, {}, column.kind};
        // A file unit "mA" becomes "[mA]"; an empty one stays empty, which below marks a meter
        // column without a factor.
        head.unit =
            column.unit.isEmpty() ? QString() : QLatin1Char('[') + column.unit + QLatin1Char(']');
    }
    if (continues) {
        // New rows go on in the units of the rows read.
        circuit.forEach([&](const Element& e, Cell) {
            const KindTraits& traits = traitsOf(e.piece());
            const std::vector<int> at = columnsOf(e.id());
            // Indexes the kind's column list by position, the order in which rebuildColumns gave
            // the columns out. A meter column with an empty unit gets factor 0; otherwise the
            // factor comes from the meter's current range, so an ammeter at index 4 (20 mA) gives
            // 0.001.
            for (size_t i = 0; i < at.size(); ++i) {
                const TableColumnTraits& c = traits.tableColumns[i];
                columnFactors_[static_cast<size_t>(at[i])] =
                    c.quantity != TableQuantity::MeterReading ? c.factor
                    : unit(at[i]).isEmpty()
                        ? 0.0
                        : tableUnitFactor(e.piece(), rangeIndexOf(e.piece(), e.fullScale()));
            }
        });
    }
    rows_ = std::make_shared<std::vector<Row>>();
    rows_->reserve(static_cast<size_t>(read.rows));
    // Each row is as wide as the heads and is numbered from 1; a file column with fewer values
    // than read.rows leaves its later cells empty.
    for (int r = 0; r < read.rows; ++r) {
        Row row(heads_.size());
        row[0] = {static_cast<double>(r + 1), 0, 0, ShownNumber::Notation::Fixed};
        for (int c = FixedColumns; c < columns; ++c) {
            const auto& values = read.columns[static_cast<size_t>(c - FixedColumns)].values;
            if (r < static_cast<int>(values.size()))
                row[static_cast<size_t>(c)] = values[static_cast<size_t>(r)];
        }
        rows_->push_back(std::move(row));
    }
    recordedRows_ = read.rows;
    locked_ = recordedRows_ > 0;
    readOnlyReason_ = readOnlyReason;
    excluded_.clear();
    // When read-only, every element is excluded, so none gains a column before clear; when going
    // on, only elements without their record flag are excluded.
    if (locked_)
        circuit.forEach([&](const Element& e, Cell) {
            if (!e.recordFlag() || !continues) excluded_.insert(e.id());
        });
}

}  // namespace lumvar
