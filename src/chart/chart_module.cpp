// The chart module: the plot drawn with Qt Charts, behind the plain C entry point that the
// "Wykres" page resolves.
#include "chart/chart_module.h"

#include <QChart>
#include <QChartView>

#include "chart/plot_chart.h"

namespace {

QWidget* makeView() {
    auto* view = new QChartView(new QChart);
    view->setObjectName(QStringLiteral("chartView"));
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->setObjectName(QStringLiteral("chart"));
    return view;
}

void showPlot(QWidget& view, const lumvar::Plot& plot) {
    if (auto* chartView = qobject_cast<QChartView*>(&view))
        lumvar::showPlot(*chartView->chart(), plot, lumvar::PlotText::Elsewhere);
}

constexpr lumvar::ChartModule Module{makeView, showPlot, lumvar::plotPng, lumvar::plotSvg};

}  // namespace

extern "C" Q_DECL_EXPORT const lumvar::ChartModule* lumvar_chart_module() {
    return &Module;
}
