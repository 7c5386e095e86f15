#include "chart/plot_chart.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <array>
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

// The span of positive values with a tenth of a decade of room on either side.
Span logSpan(Span s) {
    if (s.empty() || s.min <= 0) s = {1, 10};
    return {s.min / 1.26, s.max * 1.26};
}

// A label's text: as many decimals as the tick needs, in the pupil's locale.
QString tickText(double value, const QLocale& locale) {
    const int decade = static_cast<int>(std::floor(std::log10(value) + 1e-9));
    if (decade > 6 || decade < -6) return locale.toString(value, 'g', 3);
    const double mantissa = value / std::pow(10.0, decade);
    const bool whole = std::fabs(mantissa - std::round(mantissa)) < 1e-9;
    return locale.toString(value, 'f', std::max(0, -decade + (whole ? 0 : 1)));
}

// An axis of decimal logarithms with labels at the ticks' values, as on log paper: the
// values are drawn at their logarithms, on a category axis that names its lines.
QCategoryAxis* logAxis(Span s, const QLocale& locale) {
    const LogTicks ticks = logTicks(s.min, s.max);
    auto* axis = new QCategoryAxis;
    axis->setRange(std::log10(s.min), std::log10(s.max));
    axis->setStartValue(std::log10(s.min));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    std::vector<std::pair<double, QString>> lines;
    for (double t : ticks.labelled)
        lines.emplace_back(t, tickText(t, locale));
    // Lines without a number: a category axis needs a distinct name for each, so they are
    // named by runs of zero-width spaces.
    for (size_t i = 0; i < ticks.unlabelled.size(); ++i)
        lines.emplace_back(ticks.unlabelled[i],
                           QString(static_cast<qsizetype>(i + 1), QChar(0x200B)));
    std::sort(lines.begin(), lines.end());
    for (const auto& [value, label] : lines)
        axis->append(label, std::log10(value));
    return axis;
}

void styleAxis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(pixelFont(15, true));
    axis->setLabelsFont(pixelFont(13));
}

// The plot's marks drawn by one item each: all error bars, or all points. Qt Charts keeps a
// series per bar and an item per scatter marker, and a long table's plot took minutes and
// hundreds of megabytes; an item drawing from the values at the plot area's scale stays
// linear in the rows.
class PlotMarks : public QGraphicsObject {
  public:
    enum { Type = UserType + 1 };
    PlotMarks(QChart& chart, QAbstractSeries* axesOf, std::vector<QLineF> bars, int barCount,
              std::vector<QPointF> points)
        : QGraphicsObject(&chart),
          chart_(chart),
          axesOf_(axesOf),
          bars_(std::move(bars)),
          barCount_(barCount),
          points_(std::move(points)) {
        setObjectName(QString::fromLatin1(points_.empty() ? ErrorBarSeriesName : PointsSeriesName));
        // Bars over the grid and under the fitted line; points over the line.
        setZValue(points_.empty() ? 3.5 : 4.5);
        // The scene indexes the item by its bounds: they change only after it was told.
        area_ = chart.plotArea();
        QObject::connect(&chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
            prepareGeometryChange();
            area_ = area;
        });
    }
    int type() const override { return Type; }
    int barCount() const { return barCount_; }
    const std::vector<QPointF>& points() const { return points_; }
    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        auto at = [&](QPointF value) { return chart_.mapToPosition(value, axesOf_); };
        painter->save();
        painter->setClipRect(area_);
        if (!bars_.empty()) {
            QList<QLineF> shown;
            shown.reserve(static_cast<qsizetype>(bars_.size()));
            for (const QLineF& l : bars_)
                shown.append(QLineF(at(l.p1()), at(l.p2())));
            painter->setPen(QPen(BarColor, 1.2));
            painter->drawLines(shown);
        }
        painter->setPen(QPen(PointColor.darker(130), 1));
        painter->setBrush(PointColor);
        for (const QPointF& p : points_)
            painter->drawEllipse(at(p), MarkerSize / 2, MarkerSize / 2);
        painter->restore();
    }

    static constexpr double MarkerSize = 9;

  private:
    QChart& chart_;
    QAbstractSeries* axesOf_;
    QRectF area_;               // the plot area
    std::vector<QLineF> bars_;  // in the axes' values (logarithms on logarithmic axes)
    int barCount_ = 0;
    std::vector<QPointF> points_;
};

const PlotMarks* marks(const QChart& chart, const char* name) {
    for (QGraphicsItem* item : chart.childItems())
        if (const auto* m = qgraphicsitem_cast<const PlotMarks*>(item))
            if (m->objectName() == QLatin1String(name)) return m;
    return nullptr;
}

// The vertical and horizontal bars of every point that has them, with caps a small share of
// the axes long (on logarithmic axes the share of the decades).
void addErrorBars(QChart& chart, QAbstractSeries& points, const Plot& plot, Span xAxis, Span yAxis,
                  bool logarithmic) {
    auto at = [&](double v) { return logarithmic ? std::log10(v) : v; };
    auto cap = [&](double v, const Span& axis, int side) {
        if (logarithmic) return v * std::pow(axis.max / axis.min, 0.008 * side);
        return v + (axis.max - axis.min) * 0.008 * side;
    };
    std::vector<QLineF> lines;
    int bars = 0;
    auto add = [&](double x0, double y0, double x1, double y1) {
        lines.emplace_back(at(x0), at(y0), at(x1), at(y1));
    };
    for (const PlotPoint& p : plot.points) {
        if (p.yError > 0) {
            // Below zero a logarithmic axis has nothing to show: the bar stops at its bottom.
            const double low = logarithmic ? std::max(p.y - p.yError, yAxis.min) : p.y - p.yError;
            const double high = p.y + p.yError;
            const double left = cap(p.x, xAxis, -1), right = cap(p.x, xAxis, 1);
            add(left, high, right, high);
            add(p.x, high, p.x, low);
            add(left, low, right, low);
            ++bars;
        }
        if (p.xError > 0) {
            const double low = logarithmic ? std::max(p.x - p.xError, xAxis.min) : p.x - p.xError;
            const double high = p.x + p.xError;
            const double below = cap(p.y, yAxis, -1), above = cap(p.y, yAxis, 1);
            add(high, below, high, above);
            add(high, p.y, low, p.y);
            add(low, below, low, above);
            ++bars;
        }
    }
    if (bars > 0) new PlotMarks(chart, &points, std::move(lines), bars, {});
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
    showPlot(*chart, plot, PlotText::InTitle);
    chart->layout()->activate();
    const QRectF area(QPointF(0, 0), QSizeF(SavedPlotSize));
    scene.setSceneRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, area, area);
}

}  // namespace

void showPlot(QChart& chart, const Plot& plot, PlotText text) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    for (QGraphicsItem* item : chart.childItems())
        if (qgraphicsitem_cast<PlotMarks*>(item)) delete item;
    // The pupil's decimal separator, without thousands separators that would read as one.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocale(locale);
    chart.setLocalizeNumbers(true);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundRoundness(0);
    chart.setTitleFont(pixelFont(15));
    chart.setTitle(text == PlotText::InTitle ? titleHtml(plot) : QString());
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
    // On logarithmic axes the chart's values are the logarithms.
    auto at = [&](double v) { return logarithmic ? std::log10(v) : v; };
    QAbstractAxis* xAxis = nullptr;
    QAbstractAxis* yAxis = nullptr;
    Span xShown, yShown;
    if (logarithmic) {
        xShown = logSpan(xs);
        if (plot.power) {
            ys.add(plot.fitted(xShown.min));
            ys.add(plot.fitted(xShown.max));
        }
        yShown = logSpan(ys);
        xAxis = logAxis(xShown, locale);
        yAxis = logAxis(yShown, locale);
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

    if (plot.hasFit()) {
        // Two ends make the whole line: on logarithmic axes a power law is straight as well.
        // It comes before the points, so that it does not hide them.
        auto* fit = new QLineSeries;
        fit->setObjectName(QString::fromLatin1(FitSeriesName));
        fit->setName(plot.equation);
        fit->setPen(QPen(FitColor, 2));
        fit->append(at(xShown.min), at(plot.fitted(xShown.min)));
        fit->append(at(xShown.max), at(plot.fitted(xShown.max)));
        chart.addSeries(fit);
    }
    // The points' series only names them in the legend; they are drawn by an item of their own.
    auto* points = new QScatterSeries;
    points->setObjectName(QString::fromLatin1(PointsSeriesName));
    points->setName(QCoreApplication::translate("PlotChart", "Pomiary"));
    points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points->setMarkerSize(PlotMarks::MarkerSize);
    points->setColor(PointColor);
    points->setBorderColor(PointColor.darker(130));
    chart.addSeries(points);

    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(xAxis);
        s->attachAxis(yAxis);
    }
    addErrorBars(chart, *points, plot, xShown, yShown, logarithmic);
    std::vector<QPointF> values;
    values.reserve(plot.points.size());
    for (const PlotPoint& p : plot.points)
        values.emplace_back(at(p.x), at(p.y));
    if (!values.empty()) new PlotMarks(chart, points, {}, 0, std::move(values));
}

int errorBarCount(const QChart& chart) {
    const PlotMarks* bars = marks(chart, ErrorBarSeriesName);
    return bars ? bars->barCount() : 0;
}

std::vector<QPointF> plottedPoints(const QChart& chart) {
    const PlotMarks* points = marks(chart, PointsSeriesName);
    return points ? points->points() : std::vector<QPointF>{};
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
    svg.setTitle(
        QCoreApplication::translate("PlotChart", "Wykres: %1 od %2").arg(plot.yTitle, plot.xTitle));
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
