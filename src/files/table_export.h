// The measurement table for a spreadsheet: tab-separated text for the clipboard and a CSV
// file as Polish spreadsheets open it by default (";" between fields, the table's own decimal
// separator, UTF-8 with a byte-order mark). The first line holds the column titles with their
// units; then come the recorded rows, never the grid's empty row below them.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "model/cell.h"
#include "model/measurement_table.h"

namespace lumvar {

// A column's title with its unit, as the first line shows it: "Amperomierz-1 [mA]", "Lp.".
QString columnHeader(const MeasurementTable& table, int column);

// Grid columns (0 is "Lp.") and recorded rows (0 is the first) of the table; columns beyond
// the titled ones and rows beyond the recorded ones are left out.
QString tableText(const MeasurementTable& table, const std::vector<int>& columns,
                  const std::vector<int>& rows);
// The whole table.
QString tableText(const MeasurementTable& table);
// The cells selected in the table's grid (rows as the grid shows them: titles and units in the
// first rows): a selected title or unit stands for its whole column; nothing selected, the
// whole table.
QString selectionText(const MeasurementTable& table, const std::vector<Cell>& selected);

QByteArray tableCsv(const MeasurementTable& table);

}  // namespace lumvar
