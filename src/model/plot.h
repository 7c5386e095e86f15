// A plot of two columns of the measurement table: its points with their error bars, the fit
// and the texts that describe it, in the pupil's units and decimal separator. The windows and
// lumvar-cli draw it the same way; lumvar-cli's JSON reads its numbers.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/fit.h"
#include "model/table_series.h"

namespace lumvar {

enum class FitKind {
    Line,   // y = a·x + b on linear axes
    Power,  // y = c·x^n on logarithmic axes
};

struct Plot {
    FitKind kind = FitKind::Line;
    QString xTitle, yTitle;  // the columns' headers: "Amperomierz-1 [mA]"
    QString xUnit, yUnit;
    std::vector<PlotPoint> points;  // on logarithmic axes only those that have a logarithm
    std::optional<LineFit> line;
    std::optional<PowerFit> power;
    // Why there is no fit (then `summary` holds this alone).
    QString problem;
    // The fit as the pupil reads it, one line each: the equation, its parameters, R².
    QStringList summary;
    // What was left out, and why.
    QStringList notes;
    // The fitted curve with its numbers, "y = -0,0102·x + 12,00"; empty without a fit.
    QString equation;

    bool hasFit() const { return line || power; }
    // The fitted y at x (a fit is there).
    double fitted(double x) const;
};

Plot makePlot(const ColumnTable& table, int xColumn, int yColumn, FitKind kind);

// The columns along X and Y; -1 when the table has none.
struct AxisChoice {
    int x = -1;
    int y = -1;
};

// The axes after the table changed from `before` to `now`: a column chosen before stays
// chosen (known by its element and its place among the element's columns, since its unit
// comes only with the first row and clearing the table gives the same columns again); else
// the first meter goes along X and the next one along Y (a voltmeter against an ammeter: the
// source's or the resistor's line).
AxisChoice followAxes(const ColumnTable& before, AxisChoice chosen, const ColumnTable& now);

// The lines of a logarithmic axis from `low` to `high`, as on log paper: the values named
// (decades; 1, 2, 5 in each; or more where the axis spans less), and the lines between
// that carry no number.
struct LogTicks {
    std::vector<double> labelled;
    std::vector<double> unlabelled;
};
LogTicks logTicks(double low, double high);

// A value and its standard uncertainty, the uncertainty rounded to two significant digits and
// the value to the same decimal place ("-0,01021 ± 0,00005"); without an uncertainty, five
// significant digits. Never "nan" or "inf".
QString formatWithUncertainty(double value, std::optional<double> uncertainty);

// R², with as many decimals as it takes to show where it parts from 1 ("0,99987").
QString formatRSquared(double r2);

}  // namespace lumvar
