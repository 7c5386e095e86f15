#include "chart/plot_chart.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lumvar {

namespace {

const QColor PointColor(32, 96, 176);
const QColor FitColor(200, 40, 40);
const QColor BarColor(90, 90, 90);

QFont pixelFont(int pixels, bool bold = false) {
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

struct Span {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void add(double v) {
        if (!std::isfinite(v)) return;
        min = std::min(min, v);
        max = std::max(max, v);
    }
    bool empty() const { return min > max; }
};

// A linear axis over the span with a little room, on round numbers, its labels with as many
// decimals as the ticks need.
QValueAxis* linearAxis(Span s) {
    if (s.empty()) s = {0, 1};
    double low = s.min, high = s.max;
    if (high - low <= std::max(std::fabs(low), std::fabs(high)) * 1e-12) {
        const double pad = std::fabs(low) > 0 ? std::fabs(low) * 0.1 : 1.0;
        low -= pad;
        high += pad;
    } else {
        const double pad = (high - low) * 0.05;
        // Room, but never across zero when the data stop there.
        low = low >= 0 ? std::max(0.0, low - pad) : low - pad;
        high = high <= 0 ? std::min(0.0, high + pad) : high + pad;
    }
    auto* axis = new QValueAxis;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    const int decimals =
        step > 0 ? std::clamp(-static_cast<int>(std::floor(std::log10(step))), 0, 12) : 0;
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    return axis;
}

QLogValueAxis* logAxis(Span s) {
    if (s.empty() || s.min <= 0) s = {1, 10};
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    // A tenth of a decade of room on either side.
    axis->setRange(s.min / 1.26, s.max * 1.26);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setMinorTickCount(-1);
    return axis;
}

void styleAxis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(pixelFont(15, true));
    axis->setLabelsFont(pixelFont(13));
}

// A line of points kept out of the legend: an error bar.
QLineSeries* barSeries(QChart& chart, const std::vector<QPointF>& points) {
    auto* bar = new QLineSeries;
    bar->setObjectName(QString::fromLatin1(ErrorBarSeriesName));
    for (const QPointF& p : points)
        bar->append(p);
    bar->setPen(QPen(BarColor, 1.2));
    chart.addSeries(bar);
    for (QLegendMarker* m : chart.legend()->markers(bar))
        m->setVisible(false);
    return bar;
}

// The vertical and horizontal bars of every point that has them, with caps a small share of
// the axes long (on logarithmic axes the share of the decades).
void addErrorBars(QChart& chart, const Plot& plot, Span xAxis, Span yAxis, bool logarithmic) {
    auto cap = [&](double at, const Span& axis, int side) {
        if (logarithmic) return at * std::pow(axis.max / axis.min, 0.008 * side);
        return at + (axis.max - axis.min) * 0.008 * side;
    };
    for (const PlotPoint& p : plot.points) {
        if (p.yError > 0) {
            // Below zero a logarithmic axis has nothing to show: the bar stops at its bottom.
            const double low = logarithmic ? std::max(p.y - p.yError, yAxis.min) : p.y - p.yError;
            const double high = p.y + p.yError;
            const double left = cap(p.x, xAxis, -1), right = cap(p.x, xAxis, 1);
            barSeries(
                chart,
                {{left, high}, {right, high}, {p.x, high}, {p.x, low}, {left, low}, {right, low}});
        }
        if (p.xError > 0) {
            const double low = logarithmic ? std::max(p.x - p.xError, xAxis.min) : p.x - p.xError;
            const double high = p.x + p.xError;
            const double below = cap(p.y, yAxis, -1), above = cap(p.y, yAxis, 1);
            barSeries(chart, {{high, below},
                              {high, above},
                              {high, p.y},
                              {low, p.y},
                              {low, below},
                              {low, above}});
        }
    }
}

QString titleHtml(const Plot& plot) {
    QStringList lines;
    for (qsizetype i = 0; i < plot.summary.size(); ++i) {
        const QString line = plot.summary[i].toHtmlEscaped();
        lines << (i == 0 && plot.hasFit() ? QStringLiteral("<b>") + line + QStringLiteral("</b>")
                                          : line);
    }
    for (const QString& note : plot.notes)
        lines << QStringLiteral("<i>") + note.toHtmlEscaped() + QStringLiteral("</i>");
    return lines.join(QStringLiteral("<br>"));
}

// Draws the plot on a chart of its own at the saved size.
void paintPlot(const Plot& plot, QPainter& painter) {
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene owns it
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(SavedPlotSize)));
    showPlot(*chart, plot);
    chart->layout()->activate();
    const QRectF area(QPointF(0, 0), QSizeF(SavedPlotSize));
    scene.setSceneRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, area, area);
}

}  // namespace

void showPlot(QChart& chart, const Plot& plot) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    // The pupil's decimal separator, without thousands separators that would read as one.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocale(locale);
    chart.setLocalizeNumbers(true);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundRoundness(0);
    chart.setTitleFont(pixelFont(15));
    chart.setTitle(titleHtml(plot));
    chart.legend()->setFont(pixelFont(14));
    chart.legend()->setAlignment(Qt::AlignBottom);

    const bool logarithmic = plot.kind == FitKind::Power;
    Span xs, ys;
    for (const PlotPoint& p : plot.points) {
        xs.add(p.x + p.xError);
        xs.add(logarithmic && p.x - p.xError <= 0 ? p.x : p.x - p.xError);
        ys.add(p.y + p.yError);
        ys.add(logarithmic && p.y - p.yError <= 0 ? p.y : p.y - p.yError);
    }
    // The line reaches the y axis when the data start near it: a source's EMF, where the
    // line meets the axis, is read off the picture.
    if (!logarithmic && plot.line && !xs.empty()) {
        if (xs.min > 0 && xs.min < xs.max - xs.min) xs.min = 0;
        if (xs.max < 0 && -xs.max < xs.max - xs.min) xs.max = 0;
    }
    QAbstractAxis* xAxis = nullptr;
    QAbstractAxis* yAxis = nullptr;
    Span xShown, yShown;
    if (logarithmic) {
        auto* x = logAxis(xs);
        xShown = {x->min(), x->max()};
        if (plot.power) {
            ys.add(plot.fitted(xShown.min));
            ys.add(plot.fitted(xShown.max));
        }
        auto* y = logAxis(ys);
        yShown = {y->min(), y->max()};
        xAxis = x;
        yAxis = y;
    } else {
        auto* x = linearAxis(xs);
        xShown = {x->min(), x->max()};
        if (plot.line) {
            ys.add(plot.fitted(xShown.min));
            ys.add(plot.fitted(xShown.max));
        }
        auto* y = linearAxis(ys);
        yShown = {y->min(), y->max()};
        xAxis = x;
        yAxis = y;
    }
    styleAxis(xAxis, plot.xTitle);
    styleAxis(yAxis, plot.yTitle);
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);

    addErrorBars(chart, plot, xShown, yShown, logarithmic);

    if (plot.hasFit()) {
        // Two ends make the whole line: on logarithmic axes a power law is straight as well.
        // It comes before the points, so that it does not hide them.
        auto* fit = new QLineSeries;
        fit->setObjectName(QString::fromLatin1(FitSeriesName));
        fit->setName(plot.equation);
        fit->setPen(QPen(FitColor, 2));
        fit->append(xShown.min, plot.fitted(xShown.min));
        fit->append(xShown.max, plot.fitted(xShown.max));
        chart.addSeries(fit);
    }
    auto* points = new QScatterSeries;
    points->setObjectName(QString::fromLatin1(PointsSeriesName));
    points->setName(QStringLiteral("Pomiary"));
    points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points->setMarkerSize(9);
    points->setColor(PointColor);
    points->setBorderColor(PointColor.darker(130));
    for (const PlotPoint& p : plot.points)
        points->append(p.x, p.y);
    chart.addSeries(points);

    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(xAxis);
        s->attachAxis(yAxis);
    }
}

QByteArray plotPng(const Plot& plot) {
    QImage image(SavedPlotSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintPlot(plot, painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

namespace {

// The SVG writer puts each run of one script in a text element of its own, placed where the
// drawing's font ended the run before: "… (0,5 m" and "Ω)" apart, with a gap or an overlap
// wherever the viewer's font is not that one, and read apart by a screen reader. Runs of one
// line in one style are joined back into one text, which the viewer lays out itself.
QByteArray joinTextRuns(const QByteArray& svg) {
    const QRegularExpression run(
        QStringLiteral(R"re(<text ([^>]*) x="[^"]*" y="([^"]*)"([^>]*)>([^<]*)</text>\s*)re"));
    const QString text = QString::fromUtf8(svg);
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = run.globalMatch(text);
    while (it.hasNext()) {
        QRegularExpressionMatch last = it.next();
        const qsizetype contentStart = last.capturedStart(4);
        const QString style = last.captured(1) + last.captured(2) + last.captured(3);
        QString joined = last.captured(4);
        while (it.hasNext()) {
            const QRegularExpressionMatch next = it.peekNext();
            if (next.capturedStart() != last.capturedEnd() ||
                next.captured(1) + next.captured(2) + next.captured(3) != style)
                break;
            joined += next.captured(4);
            last = it.next();
        }
        // The first run's opening tag, every run's text, the last run's closing tag.
        out += QStringView(text).mid(copied, contentStart - copied);
        out += joined;
        copied = last.capturedEnd(4);
    }
    out += QStringView(text).mid(copied);
    return out.toUtf8();
}

}  // namespace

QByteArray plotSvg(const Plot& plot) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(SavedPlotSize);
    svg.setViewBox(QRect(QPoint(0, 0), SavedPlotSize));
    svg.setTitle(QStringLiteral("Wykres: %1 od %2").arg(plot.yTitle, plot.xTitle));
    svg.setDescription((plot.summary + plot.notes).join(QLatin1Char('\n')));
    // Fonts are sized in pixels; this keeps the drawing's pixels those of the picture.
    svg.setResolution(96);
    {
        QPainter painter(&svg);
        paintPlot(plot, painter);
    }
    return joinTextRuns(bytes);
}

}  // namespace lumvar
