// The plot drawn with Qt Charts: the points with their error bars, the fitted line, the axes
// with the columns' titles and units, and the fit's text above. The "Wykres" page shows it
// and saves it, and lumvar-cli's plot command saves it, through the same code, so that a
// saved picture is the same from both.
#pragma once

#include <QByteArray>
#include <QSize>

#include "model/plot.h"

class QChart;

namespace lumvar {

// The series' object names, for whoever looks into a chart.
inline constexpr char PointsSeriesName[] = "points";
inline constexpr char FitSeriesName[] = "fit";
inline constexpr char ErrorBarSeriesName[] = "errorBar";

// Replaces what the chart showed by the plot. Fonts are set in pixels, so that the layout is
// the same on every screen and in every picture.
void showPlot(QChart& chart, const Plot& plot);

// The size of a saved picture (an SVG drawing has it as its view box).
inline constexpr QSize SavedPlotSize{1000, 720};

// The picture of the plot, drawn afresh at SavedPlotSize (a widget-based application must
// exist); empty when it could not be encoded.
QByteArray plotPng(const Plot& plot);
QByteArray plotSvg(const Plot& plot);

}  // namespace lumvar
