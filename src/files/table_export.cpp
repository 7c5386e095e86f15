/*
 * Builds the measurement table's clipboard text and its CSV file from two shared steps. `within`
 * keeps the requested columns and rows that the table actually has, sorted and without duplicates.
 * `linesOf` turns them into a header line of titles with units, followed by one line of cell texts
 * per recorded row. `tableText` joins those lines with tabs and LF, and `selectionText` first maps
 * grid cells to columns and recorded rows. `tableCsv` quotes each field, joins fields with
 * semicolons and ends lines with CR LF, after a byte-order mark.
 */
#include "files/table_export.h"

#include <QStringList>
#include <algorithm>
#include <numeric>
#include <set>

namespace lumvar {

namespace {

// Indices 0 to n-1. A negative n gives an empty list instead of a cast to a huge size_t.
std::vector<int> upTo(int n) {
    std::vector<int> all(static_cast<size_t>(std::max(0, n)));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// The columns and rows asked for that the table has, in the grid's order.
struct Selection {
    std::vector<int> columns, rows;
};

// Drops out-of-range indices, then sorts and removes duplicates, so the output follows the grid's
// order whatever order the caller used. For example, columns {3, 1, 1, 9} with 4 titled columns
// give {1, 3}.
Selection within(const MeasurementTable& table, std::vector<int> columns, std::vector<int> rows) {
    std::erase_if(columns, [&](int c) { return c < 0 || c >= table.titledColumns(); });
    std::erase_if(rows, [&](int r) { return r < 0 || r >= table.recordedRows(); });
    for (auto* v : {&columns, &rows}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    return {std::move(columns), std::move(rows)};
}

QList<QStringList> linesOf(const MeasurementTable& table, const Selection& s) {
    QList<QStringList> lines;
    QStringList header;
    for (int c : s.columns)
        header << columnHeader(table, c);
    lines << header;
    for (int r : s.rows) {
        QStringList fields;
        for (int c : s.columns)
            fields << table.cell(c, MeasurementTable::FixedRows + r);
        lines << fields;
    }
    return lines;
}

// A field as CSV needs it: quoted when it holds the separator, a quote or a line break.
QString csvField(QString field) {
    if (!field.contains(QLatin1Char(';')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

}  // namespace

QString columnHeader(const MeasurementTable& table, int column) {
    const QString title = table.cell(column, 0).trimmed();
    const QString unit = table.cell(column, 1).trimmed();
    return unit.isEmpty() ? title : title + QLatin1Char(' ') + unit;
}

QString tableText(const MeasurementTable& table, const std::vector<int>& columns,
                  const std::vector<int>& rows) {
    const Selection s = within(table, columns, rows);
    // No column left means no text at all, not even an empty header line.
    if (s.columns.empty()) return {};
    QString text;
    for (const QStringList& fields : linesOf(table, s))
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString tableText(const MeasurementTable& table) {
    return tableText(table, upTo(table.titledColumns()), upTo(table.recordedRows()));
}

QString selectionText(const MeasurementTable& table, const std::vector<Cell>& selected) {
    if (selected.empty()) return tableText(table);
    std::set<int> columns, rows;
    bool wholeColumns = false;
    for (const Cell& c : selected) {
        columns.insert(c.column);
        // A title or unit cell selects its whole column. Rows of ordinary cells are converted to
        // recorded-row numbers.
        if (c.row < MeasurementTable::FixedRows)
            wholeColumns = true;
        else
            rows.insert(c.row - MeasurementTable::FixedRows);
    }
    if (wholeColumns)
        for (int r = 0; r < table.recordedRows(); ++r)
            rows.insert(r);
    return tableText(table, {columns.begin(), columns.end()}, {rows.begin(), rows.end()});
}

QByteArray tableCsv(const MeasurementTable& table) {
    const Selection s = within(table, upTo(table.titledColumns()), upTo(table.recordedRows()));
    // The mark tells spreadsheets the file is UTF-8 (without it they take the code page).
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& fields : linesOf(table, s)) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << csvField(f);
        bytes += quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return bytes;
}

}  // namespace lumvar
