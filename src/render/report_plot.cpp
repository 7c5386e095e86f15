/*
 * Draws measured points as vectors into a given rectangle of a painter, for the report. paintPlot
 * first finds each axis's range from the points and their error bars, in decimal logarithms for a
 * power fit, then widens it and chooses tick values. It then places the frame inside the room left
 * for labels and titles, and draws the grid, labels, error bars, fitted line and points in that
 * order, clipped to the frame. Sizes are in points times `unit`, and pointFont supplies the fonts
 * used here and in the report.
 */
#include "render/report_plot.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lumvar {

namespace {

constexpr QRgb PointColor = qRgb(0, 70, 160);
constexpr QRgb FitColor = qRgb(200, 30, 30);
constexpr QRgb GridColor = qRgb(215, 215, 215);

// One axis: its range in the axis's own values (decimal logarithms on a logarithmic one).
struct Axis {
    bool log = false;
    double low = 0;
    double high = 1;

    // Unchanged on a linear axis and the decimal logarithm on a logarithmic one, where zero,
    // negative values and NaN have no place and give nullopt.
    std::optional<double> value(double v) const {
        if (!log) return v;
        if (!(v > 0)) return std::nullopt;
        return std::log10(v);
    }
    // Values with no place, or with an infinite one, leave the range unchanged.
    void include(double v) {
        if (const auto a = value(v); a && std::isfinite(*a)) {
            low = std::min(low, *a);
            high = std::max(high, *a);
        }
    }
};

// A margin around the values; a single value gets a span of its own.
void widen(Axis& a) {
    // A range that took in nothing (low still above high, since paintPlot starts it at +∞..−∞), or
    // one holding NaN, becomes 0..1.
    if (!(a.low <= a.high)) {
        a.low = 0;
        a.high = 1;
        return;
    }
    // A span that is zero up to rounding gets half a decade on each side on a log axis, or max(10
    // % of the value, 1) on a linear one. For example, values that are all 3 give 2..4, and values
    // that are all 50 give 45..55.
    if (a.high - a.low < 1e-12 * std::max(1.0, std::fabs(a.high))) {
        const double half = a.log ? 0.5 : std::max(std::fabs(a.high) * 0.1, 1.0);
        a.low -= half;
        a.high += half;
        return;
    }
    // Otherwise 5 % is added on each side, so 0..10 becomes −0.5..10.5.
    const double pad = (a.high - a.low) * 0.05;
    a.low -= pad;
    a.high += pad;
}

// The values named on a linear axis: steps of 1, 2 or 5 times a power of ten, up to 8 of them.
std::vector<double> linearTicks(double low, double high) {
    // Aims at about six steps. For −0.5..10.5, raw = 11 / 6 ≈ 1.83 and power = 1; a step of 1
    // gives 11 steps, more than 8, so a step of 2 is taken and the ticks run 0, 2, … 10.
    const double span = high - low;
    const double raw = span / 6;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (span / step <= 8) break;
    }
    std::vector<double> ticks;
    // The first tick is the first multiple of step at or above low. The small allowance keeps a
    // tick at high despite rounding, and a sum within rounding of zero is stored as exactly 0, so
    // neither −0 nor a tiny residue is shown.
    for (double t = std::ceil(low / step) * step; t <= high + step * 1e-9; t += step)
        ticks.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t);
    return ticks;
}

QString tickText(double v) {
    // Ten significant digits hide the rounding the tick loop builds up (0.30000000000000004 shows
    // as 0.3), with the locale's decimal separator.
    return QLocale().toString(v, 'g', 10);
}

struct Tick {
    double at;  // in the axis's values
    QString text;
};

// On a log axis, logTicks works on the real values 10^low..10^high, and its results are stored
// back as logarithms. Only a log axis adds to `unlabelled`, which must be non-null for one.
std::vector<Tick> ticksOf(const Axis& a, std::vector<double>* unlabelled) {
    std::vector<Tick> out;
    if (a.log) {
        const LogTicks t = logTicks(std::pow(10.0, a.low), std::pow(10.0, a.high));
        for (double v : t.labelled)
            out.push_back({std::log10(v), tickText(v)});
        for (double v : t.unlabelled)
            unlabelled->push_back(std::log10(v));
        return out;
    }
    for (double v : linearTicks(a.low, a.high))
        out.push_back({v, tickText(v)});
    return out;
}

}  // namespace

QFont pointFont(double size, bool bold) {
    QFont f;
    f.setPointSizeF(size);
    f.setBold(bold);
    // No ligatures: a PDF's "ﬁ" is one glyph, and "Zofia" would not be found nor copied.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void paintPlot(QPainter& painter, const QRectF& area, const Plot& plot, double unit) {
    painter.save();
    // Both axes are logarithmic only for a power fit. They start empty (+∞..−∞), so the first
    // value taken in sets both ends.
    Axis x{plot.kind == FitKind::Power, std::numeric_limits<double>::infinity(),
           -std::numeric_limits<double>::infinity()};
    Axis y = x;
    for (const PlotPoint& p : plot.points) {
        x.include(p.x);
        y.include(p.y);
        // The ends of the error bars widen the range so whole bars stay inside the frame; on a log
        // axis, include ignores an end at or below zero.
        if (p.xError > 0) {
            x.include(p.x - p.xError);
            x.include(p.x + p.xError);
        }
        if (p.yError > 0) {
            y.include(p.y - p.yError);
            y.include(p.y + p.yError);
        }
    }
    widen(x);
    widen(y);
    std::vector<double> xMinor, yMinor;
    const std::vector<Tick> xTicks = ticksOf(x, &xMinor);
    const std::vector<Tick> yTicks = ticksOf(y, &yMinor);

    const QFont labels = pointFont(8);
    const QFont titles = pointFont(9, true);
    const QFontMetricsF lm(labels, painter.device());
    const QFontMetricsF tm(titles, painter.device());
    double labelWidth = 0;
    for (const Tick& t : yTicks)
        labelWidth = std::max(labelWidth, lm.horizontalAdvance(t.text));
    const double gap = 3 * unit;
    // To the left of the frame lie the rotated y title, a gap, the widest y label and another gap.
    // Half a label height above keeps the top label inside the area, and a label height on the
    // right leaves room for the last x label. Below come the x labels and the x title, with two
    // gaps.
    const QRectF frame(area.left() + tm.height() + gap + labelWidth + gap,
                       area.top() + lm.height() / 2,
                       area.width() - (tm.height() + labelWidth + 2 * gap) - lm.height(),
                       area.height() - lm.height() / 2 - (lm.height() + tm.height() + 2 * gap));
    // px and py map axis values linearly onto the frame; py is flipped because device y grows
    // downward.
    auto px = [&](double v) {
        return frame.left() + (v - x.low) / (x.high - x.low) * frame.width();
    };
    auto py = [&](double v) {
        return frame.bottom() - (v - y.low) / (y.high - y.low) * frame.height();
    };

    // Grid, then the numbers along the axes.
    painter.setPen(QPen(QColor(GridColor), 0.4 * unit));
    // Only log axes have minor lines. The frame is drawn afterwards, over the grid.
    for (double v : xMinor)
        painter.drawLine(QPointF(px(v), frame.top()), QPointF(px(v), frame.bottom()));
    for (double v : yMinor)
        painter.drawLine(QPointF(frame.left(), py(v)), QPointF(frame.right(), py(v)));
    for (const Tick& t : xTicks)
        painter.drawLine(QPointF(px(t.at), frame.top()), QPointF(px(t.at), frame.bottom()));
    for (const Tick& t : yTicks)
        painter.drawLine(QPointF(frame.left(), py(t.at)), QPointF(frame.right(), py(t.at)));
    painter.setPen(QPen(Qt::black, 0.6 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setFont(labels);
    for (const Tick& t : xTicks) {
        const double w = lm.horizontalAdvance(t.text);
        painter.drawText(QRectF(px(t.at) - w / 2, frame.bottom() + gap / 2, w + 1, lm.height()),
                         Qt::AlignCenter, t.text);
    }
    for (const Tick& t : yTicks)
        painter.drawText(QRectF(frame.left() - gap - labelWidth, py(t.at) - lm.height() / 2,
                                labelWidth, lm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, t.text);
    painter.setFont(titles);
    painter.drawText(QRectF(frame.left(), area.bottom() - tm.height(), frame.width(), tm.height()),
                     Qt::AlignCenter, plot.xTitle);
    painter.save();
    painter.translate(area.left(), frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), tm.height()), Qt::AlignCenter,
                     plot.yTitle);
    painter.restore();

    // From here on, the bars, the fit and the points are cut off at the frame.
    painter.setClipRect(frame);
    // The error bars with their caps, then the points over them.
    const double cap = 1.2 * unit;
    painter.setPen(QPen(Qt::black, 0.5 * unit));
    QPainterPath bars;
    for (const PlotPoint& p : plot.points) {
        const auto ax = x.value(p.x), ay = y.value(p.y);
        // A point with no place on a log axis is skipped together with its bars.
        if (!ax || !ay) continue;
        const double cx = px(*ax), cy = py(*ay);
        if (p.yError > 0) {
            // The upper end always has a place when the point has one, being larger. On a log axis
            // the lower end may not; the bar then runs a cap's length past the frame's bottom, so
            // the clip hides its end and it reads as going off the plot.
            const double top = py(*y.value(p.y + p.yError));
            const auto below = y.value(p.y - p.yError);
            const double bottom = below ? py(*below) : frame.bottom() + cap;
            bars.moveTo(cx, top);
            bars.lineTo(cx, bottom);
            bars.moveTo(cx - cap, top);
            bars.lineTo(cx + cap, top);
            bars.moveTo(cx - cap, bottom);
            bars.lineTo(cx + cap, bottom);
        }
        if (p.xError > 0) {
            const double right = px(*x.value(p.x + p.xError));
            const auto before = x.value(p.x - p.xError);
            const double left = before ? px(*before) : frame.left() - cap;
            bars.moveTo(left, cy);
            bars.lineTo(right, cy);
            bars.moveTo(left, cy - cap);
            bars.lineTo(left, cy + cap);
            bars.moveTo(right, cy - cap);
            bars.lineTo(right, cy + cap);
        }
    }
    painter.drawPath(bars);

    // The fitted line is straight on its axes: from edge to edge of the frame.
    if (plot.hasFit()) {
        auto fittedAt = [&](double axisX) -> std::optional<QPointF> {
            const double v = x.log ? std::pow(10.0, axisX) : axisX;
            const auto ay = y.value(plot.fitted(v));
            if (!ay || !std::isfinite(*ay)) return std::nullopt;
            return QPointF(px(axisX), py(*ay));
        };
        // The line runs between the fitted values at the frame's left and right ends, converted
        // back from logarithms when the x axis is logarithmic. It is left out when either end has
        // no finite place on the y axis.
        const auto a = fittedAt(x.low), b = fittedAt(x.high);
        if (a && b) {
            painter.setPen(QPen(QColor(FitColor), 0.8 * unit));
            painter.drawLine(*a, *b);
        }
    }

    // The points come last, so they lie over the bars and the line.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(PointColor));
    const double r = 1.6 * unit;
    for (const PlotPoint& p : plot.points) {
        const auto ax = x.value(p.x), ay = y.value(p.y);
        if (ax && ay) painter.drawEllipse(QPointF(px(*ax), py(*ay)), r, r);
    }
    // Clipping is off again before the equation, which is placed at the frame's top left.
    painter.setClipping(false);

    if (!plot.equation.isEmpty()) {
        painter.setFont(labels);
        painter.setPen(QColor(FitColor));
        painter.drawText(frame.adjusted(gap, gap / 2, -gap, 0), Qt::AlignLeft | Qt::AlignTop,
                         plot.equation);
    }
    painter.restore();
}

}  // namespace lumvar
