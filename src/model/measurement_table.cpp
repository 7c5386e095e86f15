#include "model/measurement_table.h"

#include "model/readings.h"

#include "model/circuit.h"
#include "model/meter.h"
#include "model/number_format.h"

#include <algorithm>

namespace lumvar {

QString MeasurementTable::cell(int column, int row) const {
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount()) return {};
    const auto c = static_cast<size_t>(column);
    if (row < FixedRows) return titles_[c][static_cast<size_t>(row)];
    const int recorded = row - FixedRows;
    // The empty row below the recorded ones has its number before the first is recorded.
    if (recorded == recordedRows_)
        return recorded == 0 && column == 0 ? QStringLiteral("1") : QString();
    const Row& r = (*rows_)[static_cast<size_t>(recorded)];
    return c < r.size() ? r[c] : QString();
}

int MeasurementTable::sharedRows(const MeasurementTable& other) const {
    return rows_ && rows_ == other.rows_ ? std::min(recordedRows_, other.recordedRows_) : 0;
}

bool MeasurementTable::operator==(const MeasurementTable& other) const {
    if (titles_ != other.titles_ || recordedRows_ != other.recordedRows_ ||
        locked_ != other.locked_ || columnFactors_ != other.columnFactors_ ||
        columns_ != other.columns_ || excluded_ != other.excluded_)
        return false;
    if (sharedRows(other) == recordedRows_) return true;
    return std::equal(rows_->begin(), rows_->begin() + recordedRows_, other.rows_->begin());
}

int MeasurementTable::titledColumns() const {
    int c = 0;
    while (c < columnCount() && !cell(c, 0).isEmpty())
        ++c;
    return c;
}

double MeasurementTable::factor(int column) const {
    return column >= 0 && column < static_cast<int>(columnFactors_.size())
               ? columnFactors_[static_cast<size_t>(column)]
               : 0.0;
}

void MeasurementTable::noteElementCreated(ElementId id) {
    if (locked_) excluded_.insert(id);
}

void MeasurementTable::noteMeterWindowMade(ElementId id) {
    if (locked_)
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

void MeasurementTable::reset() {
    titles_.assign(InitialColumns, {});
    titles_[0][0] = QStringLiteral("Lp.");
    // The rows stay for the copies that see them (undo steps); this table starts afresh.
    rows_.reset();
    recordedRows_ = 0;
}

void MeasurementTable::rebuildColumns(const Circuit& circuit) {
    reset();
    columns_.clear();
    int next = 1;
    circuit.forEach([&](const Element& e, Cell) {
        if (!records(e)) return;
        const KindTraits& traits = traitsOf(e.piece());
        std::vector<int>& columns = columns_[e.id()];
        for (int i = 0; i < traits.tableColumnCount; ++i) {
            if (next >= columnCount()) titles_.emplace_back();
            titles_[static_cast<size_t>(next)][0] = e.name();
            columns.push_back(next++);
        }
    });
}

void MeasurementTable::recordRow(const Circuit& circuit, const Readings& readings) {
    if (recordedRows_ == 0) rebuildColumns(circuit);
    const bool first = recordedRows_ == 0;
    if (first) columnFactors_.assign(static_cast<size_t>(columnCount()), 0.0);
    bool written = false;
    Row row(static_cast<size_t>(columnCount()));

    circuit.forEach([&](const Element& e, Cell) {
        if (!records(e)) return;
        row[0] = QString::number(recordedRows_ + 1);
        const KindTraits& traits = traitsOf(e.piece());
        const std::vector<int> columns = columnsOf(e.id());
        for (int i = 0; i < traits.tableColumnCount && i < static_cast<int>(columns.size()); ++i) {
            const int column = columns[static_cast<size_t>(i)];
            const TableColumnTraits& c = traits.tableColumns[static_cast<size_t>(i)];
            if (first) {
                double f = c.factor;
                QString unit = QString::fromUtf8(c.unit);
                if (c.quantity == TableQuantity::MeterReading) {
                    // A meter has its range in the table once it got its first reading.
                    f = readings.meter(e.id())
                            ? tableUnitFactor(e.piece(), rangeIndexOf(e.piece(), e.fullScale()))
                            : 0.0;
                    unit = meterTableUnit(e.piece(), f);
                }
                columnFactors_[static_cast<size_t>(column)] = f;
                titles_[static_cast<size_t>(column)][1] = unit;
            }
            QString text;
            switch (c.quantity) {
                case TableQuantity::MeterReading:
                    text = readings.display(e.id());
                    break;
                case TableQuantity::InternalResistance:
                    text = formatSignificant(3, e.internalResistance() * factor(column));
                    break;
                case TableQuantity::Emf:
                    text = formatSignificant(3, e.emf() * factor(column));
                    break;
                case TableQuantity::SourceCurrent:
                    text = formatSignificant(3, readings.source(e.id()).current * factor(column));
                    break;
                case TableQuantity::Resistance:
                    text = formatSignificant(3, e.resistance() * factor(column));
                    break;
                // Bulb values are shown as entered, without the column factor.
                case TableQuantity::RatedVoltage:
                    text = formatGeneral(e.ratedVoltage());
                    break;
                case TableQuantity::RatedPower:
                    text = formatGeneral(e.ratedPower());
                    break;
            }
            row[static_cast<size_t>(column)] = std::move(text);
        }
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
}

}  // namespace lumvar
