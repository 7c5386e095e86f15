/*
 * Converts a MeasurementTable into a ColumnTable of measured columns and reads it back. pointsOf
 * pairs two columns row by row into plot points with meter error bands. findColumn resolves a name
 * the user gives to a column index, trying in turn the exact header, a title with its unit in any
 * shipped language, a 1-based number, and a bare title that only one column has.
 */
#include "model/table_series.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "model/kind_traits.h"
#include "model/noise.h"

namespace lumvar {

QString TableColumn::header() const {
    return unit.isEmpty() ? title : title + QStringLiteral(" [") + unit + QLatin1Char(']');
}

ColumnTable columnTable(const MeasurementTable& table) {
    ColumnTable out;
    out.rows = table.recordedRows();
    // Only columns after the fixed ones and up to the last titled one are taken, each with
    // recordedRows values.
    for (int c = MeasurementTable::FixedColumns; c < table.titledColumns(); ++c) {
        TableColumn column{table.title(c), unitOfCell(table.unit(c)), table.kind(c), {}};
        column.values.reserve(static_cast<size_t>(out.rows));
        for (int r = 0; r < out.rows; ++r)
            column.values.push_back(table.value(c, r));
        out.columns.push_back(std::move(column));
    }
    return out;
}

QString unitOfCell(const QString& cell) {
    const QString t = cell.trimmed();
    // "[mA]" or " [ mA ] " gives "mA"; a cell without both brackets comes back merely trimmed.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return t;
}

std::optional<double> cellNumber(const ShownNumber& cell) {
    // Cells that are not numbers, as well as NaN and infinities, give nothing, and pointsOf counts
    // such rows as incomplete.
    if (!cell.isNumber() || !std::isfinite(cell.value)) return std::nullopt;
    return cell.value;
}

double meterErrorBand(const ShownNumber& cell) {
    // The band is the noise model's standard deviation times |value| plus half of the last shown
    // digit.
    return NoiseModel::StandardDeviation * std::fabs(cell.value) + cell.lastDigit() / 2;
}

PointSeries pointsOf(const ColumnTable& table, int xColumn, int yColumn) {
    PointSeries out;
    const int columns = static_cast<int>(table.columns.size());
    if (xColumn < 0 || xColumn >= columns || yColumn < 0 || yColumn >= columns) return out;
    const TableColumn& xc = table.columns[static_cast<size_t>(xColumn)];
    const TableColumn& yc = table.columns[static_cast<size_t>(yColumn)];
    for (int r = 0; r < table.rows; ++r) {
        const auto at = [r](const TableColumn& c) {
            // A column shorter than table.rows reads as an empty cell there, which makes the row
            // incomplete.
            return r < static_cast<int>(c.values.size()) ? c.values[static_cast<size_t>(r)]
                                                         : ShownNumber{};
        };
        const ShownNumber xt = at(xc), yt = at(yc);
        const auto x = cellNumber(xt), y = cellNumber(yt);
        if (!x || !y) {
            ++out.incompleteRows;
            continue;
        }
        // Only meter columns carry error bands; other columns get 0.
        out.points.push_back({*x, *y, xc.isMeter() ? meterErrorBand(xt) : 0.0,
                              yc.isMeter() ? meterErrorBand(yt) : 0.0});
    }
    return out;
}

namespace {

// Titles of the same element, named in any language the program ships, or the same text.
bool sameTitle(const QString& a, const QString& b) {
    const auto first = elementOfName(a), second = elementOfName(b);
    // If either text names an element, both must name the same one, so a plain title never equals
    // an element's name; otherwise the texts must match exactly.
    return first || second ? first == second : a == b;
}

}  // namespace

Expected<int, QString> findColumn(const ColumnTable& table, const QString& name) {
    const QString wanted = name.trimmed();
    const int count = static_cast<int>(table.columns.size());
    auto column = [&](int c) -> const TableColumn& {
        return table.columns[static_cast<size_t>(c)];
    };
    for (int c = 0; c < count; ++c)
        if (column(c).header() == wanted) return c;
    // "Ammeter-1 [mA]" finds "Amperomierz-1 [mA]": a title with its unit.
    const qsizetype open = wanted.lastIndexOf(QStringLiteral(" ["));
    if (open > 0 && wanted.endsWith(QLatin1Char(']'))) {
        const QString title = wanted.left(open).trimmed();
        const QString unit = unitOfCell(wanted.mid(open + 1));
        for (int c = 0; c < count; ++c)
            if (column(c).unit == unit && sameTitle(column(c).title, title)) return c;
    }
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    // A number is tried only after header and title-with-unit matches; "2" then means the second
    // column.
    if (isNumber && number >= 1 && number <= count) return number - 1;
    std::vector<int> titled;
    for (int c = 0; c < count; ++c)
        if (sameTitle(column(c).title, wanted)) titled.push_back(c);
    // A bare title counts only when exactly one column has it; several such columns produce the
    // ambiguity message below.
    if (titled.size() == 1) return titled.front();

    QStringList known;
    for (int c = 0; c < count; ++c)
        known << QCoreApplication::translate("ColumnTable", "%1 „%2”")
                     .arg(c + 1)
                     .arg(column(c).header());
    if (titled.size() > 1)
        return QCoreApplication::translate(
                   "ColumnTable",
                   "Kolumn „%1” jest kilka: podaj ją z jednostką albo numerem. Kolumny tabeli: %2.")
            .arg(wanted, known.join(QStringLiteral(", ")));
    if (count == 0)
        return QCoreApplication::translate("ColumnTable", "Tabela nie ma żadnej kolumny pomiarów.");
    return QCoreApplication::translate("ColumnTable", "Nie ma kolumny „%1”. Kolumny tabeli: %2.")
        .arg(wanted, known.join(QStringLiteral(", ")));
}

}  // namespace lumvar
