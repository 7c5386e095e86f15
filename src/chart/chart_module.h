// What the chart module offers the windows: the "Wykres" page loads it when it is first shown,
// so that the program starts without Qt Charts, Qt Svg and the OpenGL libraries they bring (a
// pupil opens "Wykres" late or never). This header names no Qt Charts type.
#pragma once

#include <QByteArray>

#include "model/plot.h"

class QWidget;

namespace lumvar {

struct ChartModule {
    // A new chart view, without a parent (object names "chartView", its chart's "chart").
    QWidget* (*makeView)();
    // Replaces what a view of makeView showed by the plot, the fit's text left to the page.
    void (*showPlot)(QWidget& view, const Plot& plot);
    // The plot as a saved picture; empty when it could not be encoded.
    QByteArray (*plotPng)(const Plot& plot);
    QByteArray (*plotSvg)(const Plot& plot);
};

// The module's file, in the program's module folder, and its one entry point.
inline constexpr char ChartModuleFile[] = "lumvar-chart.so";
inline constexpr char ChartModuleEntry[] = "lumvar_chart_module";
using ChartModuleEntryPoint = const ChartModule* (*)();

}  // namespace lumvar
