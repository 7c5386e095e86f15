#include "model/table_series.h"

#include <QLocale>
#include <cmath>

#include "model/noise.h"
#include "model/piece.h"

namespace lumvar {

QString TableColumn::header() const {
    return unit.isEmpty() ? title : title + QStringLiteral(" [") + unit + QLatin1Char(']');
}

bool TableColumn::isMeter() const {
    // The table knows its columns only by their titles, which are the elements' names.
    for (Piece meter : {Piece::Ammeter, Piece::Voltmeter}) {
        const QString prefix = namePrefix(meter);
        if (title.startsWith(prefix) && title.size() > prefix.size()) return true;
    }
    return false;
}

ColumnTable columnTable(const MeasurementTable& table) {
    ColumnTable out;
    out.rows = table.recordedRows();
    for (int c = MeasurementTable::FixedColumns; c < table.titledColumns(); ++c) {
        TableColumn column{table.cell(c, 0), unitOfCell(table.cell(c, 1)), {}};
        for (int r = 0; r < out.rows; ++r)
            column.cells << table.cell(c, MeasurementTable::FixedRows + r);
        out.columns.push_back(std::move(column));
    }
    return out;
}

QString unitOfCell(const QString& cell) {
    const QString t = cell.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return t;
}

namespace {

// The parts of a number's text: [sign] digits [separator digits] [E [sign] digits].
struct NumberParts {
    bool ok = false;
    int decimals = 0;
    int exponent = 0;
};

NumberParts partsOf(const QString& text) {
    NumberParts p;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digits = [&] {
        const qsizetype start = i;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i;
        return static_cast<int>(i - start);
    };
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    int whole = digits();
    if (i < n && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.'))) {
        ++i;
        p.decimals = digits();
    }
    if (whole + p.decimals == 0) return p;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        const qsizetype start = i;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
        const qsizetype first = i;
        if (digits() == 0 || i - first > 4) return p;
        p.exponent = text.mid(start, i - start).toInt();
    }
    p.ok = i == n;
    return p;
}

}  // namespace

std::optional<double> cellNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || !partsOf(t).ok) return std::nullopt;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double meterErrorBand(const QString& cell, double value) {
    const NumberParts p = partsOf(cell.trimmed());
    const double lastDigit = p.ok ? std::pow(10.0, p.exponent - p.decimals) : 0.0;
    return NoiseModel::StandardDeviation * std::fabs(value) + lastDigit / 2;
}

PointSeries pointsOf(const ColumnTable& table, int xColumn, int yColumn) {
    PointSeries out;
    const int columns = static_cast<int>(table.columns.size());
    if (xColumn < 0 || xColumn >= columns || yColumn < 0 || yColumn >= columns) return out;
    const TableColumn& xc = table.columns[static_cast<size_t>(xColumn)];
    const TableColumn& yc = table.columns[static_cast<size_t>(yColumn)];
    for (int r = 0; r < table.rows; ++r) {
        const QString xt = xc.cells.value(r), yt = yc.cells.value(r);
        const auto x = cellNumber(xt), y = cellNumber(yt);
        if (!x || !y) {
            ++out.incompleteRows;
            continue;
        }
        out.points.push_back({*x, *y, xc.isMeter() ? meterErrorBand(xt, *x) : 0.0,
                              yc.isMeter() ? meterErrorBand(yt, *y) : 0.0});
    }
    return out;
}

Expected<int, QString> findColumn(const ColumnTable& table, const QString& name) {
    const QString wanted = name.trimmed();
    const int count = static_cast<int>(table.columns.size());
    for (int c = 0; c < count; ++c)
        if (table.columns[static_cast<size_t>(c)].header() == wanted) return c;
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= count) return number - 1;
    std::vector<int> titled;
    for (int c = 0; c < count; ++c)
        if (table.columns[static_cast<size_t>(c)].title == wanted) titled.push_back(c);
    if (titled.size() == 1) return titled.front();

    QStringList known;
    for (int c = 0; c < count; ++c)
        known << QStringLiteral("%1 „%2”").arg(c + 1).arg(
            table.columns[static_cast<size_t>(c)].header());
    if (titled.size() > 1)
        return QStringLiteral(
                   "Kolumn „%1” jest kilka: podaj ją z jednostką albo numerem. Kolumny tabeli: %2.")
            .arg(wanted, known.join(QStringLiteral(", ")));
    if (count == 0) return QStringLiteral("Tabela nie ma żadnej kolumny pomiarów.");
    return QStringLiteral("Nie ma kolumny „%1”. Kolumny tabeli: %2.")
        .arg(wanted, known.join(QStringLiteral(", ")));
}

}  // namespace lumvar
