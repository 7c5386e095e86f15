#include "model/measurement_table.h"

#include "model/readings.h"

#include "model/circuit.h"
#include "model/meter.h"
#include "model/number_format.h"

namespace lumvar {

QString MeasurementTable::cell(int column, int row) const {
    if (column < 0 || column >= columnCount() || row < 0 || row >= rows_) return {};
    return cells_[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

void MeasurementTable::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= columnCount() || row < 0 || row >= rows_) return;
    cells_[static_cast<size_t>(column)][static_cast<size_t>(row)] = text;
}

void MeasurementTable::addColumn() {
    cells_.emplace_back(static_cast<size_t>(rows_));
}

void MeasurementTable::addRow() {
    ++rows_;
    for (auto& column : cells_)
        column.resize(static_cast<size_t>(rows_));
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
    rows_ = InitialRows;
    cells_.assign(InitialColumns, std::vector<QString>(InitialRows));
    setCell(0, 0, QStringLiteral("Lp."));
    setCell(0, 2, QStringLiteral("1"));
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
            if (next >= columnCount()) addColumn();
            setCell(next, 0, e.name());
            columns.push_back(next++);
        }
    });
}

void MeasurementTable::recordRow(const Circuit& circuit, const Readings& readings) {
    if (rowCount() <= InitialRows) rebuildColumns(circuit);
    bool written = false;
    ++recordedRows_;
    const bool first = recordedRows_ == 1;
    if (first) columnFactors_.assign(static_cast<size_t>(columnCount()), 0.0);
    const int row = recordedRows_ + 1;
    if (rowCount() < row) addRow();

    circuit.forEach([&](const Element& e, Cell) {
        if (!records(e)) return;
        setCell(0, row, QString::number(recordedRows_));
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
                setCell(column, 1, unit);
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
            setCell(column, row, text);
        }
        written = true;
    });

    if (written)
        addRow();
    else
        --recordedRows_;  // the row number is not used up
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
