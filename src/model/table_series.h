// The measurement table as columns, for the plot and its fits: the same whether the table is
// the document's or one read back from a table file, so that both draw the same picture.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "model/expected.h"
#include "model/measurement_table.h"

namespace lumvar {

struct TableColumn {
    QString title;  // the element's name
    QString unit;   // without brackets ("mA"); empty while no row fixed it
    ColumnKind kind = ColumnKind::Parameter;
    std::vector<ShownNumber> values;  // the recorded rows; none over range

    // "Amperomierz-1 [mA]", or the title alone without a unit.
    QString header() const;
    // A meter's readings carry its error band; parameters and computed currents do not.
    bool isMeter() const { return kind == ColumnKind::MeterReading; }
};

// The largest table read from outside (a table file, the evidence of an answer): a class
// records tens of rows, and at these sizes a plot, a report or a grade still takes well under
// a second. A full board records at most 1665 columns (255 sources of three, 255 bulbs of two,
// one for each of the other 390 cells).
inline constexpr int MaxTableRows = 10'000;
inline constexpr int MaxTableColumns = 2'000;
inline constexpr int MaxTableCells = 100'000;

struct ColumnTable {
    std::vector<TableColumn> columns;  // the titled columns after "Lp."
    int rows = 0;
};

// The document's table: its titled columns and recorded rows.
ColumnTable columnTable(const MeasurementTable& table);

// "[mA]" -> "mA"; a cell without brackets is taken as it is.
QString unitOfCell(const QString& cell);

// A cell's number: none for an empty cell or one that is not finite.
std::optional<double> cellNumber(const ShownNumber& cell);

// Half-width of a meter reading's error band: the measurement error's standard deviation
// (0.25 % of the reading) plus half a unit of the last digit the display showed.
double meterErrorBand(const ShownNumber& cell);

struct PlotPoint {
    double x = 0;
    double y = 0;
    double xError = 0;  // half-widths of the error bars; 0 where none is known
    double yError = 0;
};

struct PointSeries {
    std::vector<PlotPoint> points;
    int incompleteRows = 0;  // rows without a number in one of the two cells
};

PointSeries pointsOf(const ColumnTable& table, int xColumn, int yColumn);

// The column a teacher names on the command line: its header as the table shows it
// ("Woltomierz-1 [V]"), its title when only one column has it, or its number (1 is the first
// column after "Lp."). The reason, in Polish, when none fits.
Expected<int, QString> findColumn(const ColumnTable& table, const QString& name);

}  // namespace lumvar
