// The plot drawn with Qt Charts: the points with their error bars, the fitted line, the axes
// with the columns' titles and units, and the fit's text above (in a saved picture). The "Wykres"
// page shows it and saves it, and lumvar-cli's plot command saves it, through the same code, so
// that a saved picture is the same from both.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <vector>

#include "model/plot.h"

class QChart;

namespace lumvar {

// The object names of the series (the points' one holds only their legend entry) and of
// the items that draw the points and the error bars, for whoever looks into a chart.
inline constexpr char PointsSeriesName[] = "points";
inline constexpr char FitSeriesName[] = "fit";
inline constexpr char ErrorBarSeriesName[] = "errorBar";

// Where the fit's text goes: the chart's title (a saved picture), or a text of its own beside
// the chart that the pupil can select and a screen reader can read (the page).
enum class PlotText { InTitle, Elsewhere };

// Replaces what the chart showed by the plot. Fonts are set in pixels, so that the layout is
// the same on every screen and in every picture. On logarithmic axes the chart's values are
// the decimal logarithms of the plot's.
void showPlot(QChart& chart, const Plot& plot, PlotText text);

// How many error bars (one for each direction of a point) the chart shows.
int errorBarCount(const QChart& chart);
// The points the chart shows, in its values (logarithms on logarithmic axes).
std::vector<QPointF> plottedPoints(const QChart& chart);

// The size of a saved picture (an SVG drawing has it as its view box).
inline constexpr QSize SavedPlotSize{1000, 720};

// The picture of the plot, drawn afresh at SavedPlotSize (a widget-based application must
// exist); empty when it could not be encoded.
QByteArray plotPng(const Plot& plot);
QByteArray plotSvg(const Plot& plot);

}  // namespace lumvar
