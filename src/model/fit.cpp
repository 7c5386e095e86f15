/*
 * Fits measured pairs to a straight line by least squares, and to a power law through the same fit
 * on logarithms. Each fit gives either its result or a sentence telling the pupil why there is
 * none. fitLine() scales, centres and sums, then turns the scaled coefficients back into the
 * data's units. fitPower() drops points that have no logarithm and reads exponent and coefficient
 * off the fitted line; countOf() builds the counted nouns its message needs.
 */
#include "model/fit.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lumvar {

namespace {

QString tooFewPoints(int n) {
    if (n == 0)
        return QCoreApplication::translate(
            "Fit", "Brak punktów: w wybranych kolumnach nie ma jeszcze żadnej pary liczb.");
    return QCoreApplication::translate(
        "Fit", "Tylko jeden punkt: prostą wyznaczają co najmniej dwa punkty.");
}

QString verticalData() {
    return QCoreApplication::translate(
        "Fit",
        "Wszystkie punkty mają ten sam x: leżą na prostej pionowej, a takiej nie opisuje żaden "
        "wzór y = f(x). Między pomiarami zmieniaj wielkość z osi X.");
}

QString outOfRange() {
    return QCoreApplication::translate(
        "Fit", "Liczby są zbyt duże lub zbyt małe, by dopasować do nich prostą.");
}

double largest(std::span<const double> v) {
    // Starting at 0 gives 0 for an empty span or all zeros, which the callers test.
    double m = 0;
    for (double e : v)
        m = std::max(m, std::fabs(e));
    return m;
}

}  // namespace

QString countOf(int n, const char* forms) {
    const QStringList form = QCoreApplication::translate("Count", forms).split(QLatin1Char('|'));
    const int tens = n % 100, units = n % 10;
    // 1 takes the first form; 2..4 take the second, except when the last two digits are 12..14;
    // everything else takes the third. So 22 gives the second form, while 12 and 0 give the third.
    int pick = n == 1 ? 0 : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
    // 21, 31, …: a translation's fourth form, where its language counts them apart.
    if (pick == 2 && units == 1 && tens != 11 && form.size() > 3) pick = 3;
    // When a translation has fewer forms than the one picked, its last form is used.
    return QString::number(n) + QLatin1Char(' ') + form.value(pick, form.last());
}

Expected<LineFit, QString> fitLine(std::span<const double> xs, std::span<const double> ys) {
    const size_t count = std::min(xs.size(), ys.size());
    if (count < 2) return tooFewPoints(static_cast<int>(count));
    xs = xs.first(count);
    ys = ys.first(count);
    for (size_t i = 0; i < count; ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return outOfRange();

    // The sums are taken on values scaled to at most 1, so that no square overflows or
    // vanishes whatever the units, and about the means, so that no digits cancel.
    const double sx = largest(xs);
    // All-zero y would divide by zero, so 1 scales them instead; sx has no such fallback, because
    // all-zero x is vertical data.
    const double sy = largest(ys) > 0 ? largest(ys) : 1.0;
    if (sx == 0) return verticalData();
    std::vector<double> x(count), y(count);
    for (size_t i = 0; i < count; ++i) {
        x[i] = xs[i] / sx;
        y[i] = ys[i] / sy;
    }
    const auto [minX, maxX] = std::minmax_element(x.begin(), x.end());
    // A spread of a few rounding errors is no spread: the data stand vertical.
    if (*maxX - *minX <= 8 * std::numeric_limits<double>::epsilon()) return verticalData();

    const double n = static_cast<double>(count);
    double mx = 0, my = 0;
    for (size_t i = 0; i < count; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= n;
    my /= n;
    double sxx = 0, sxy = 0, syy = 0;
    for (size_t i = 0; i < count; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
        syy += (y[i] - my) * (y[i] - my);
    }
    const double a = sxy / sxx;
    const double b = my - a * mx;
    double residuals = 0;
    for (size_t i = 0; i < count; ++i) {
        const double r = y[i] - (a * x[i] + b);
        residuals += r * r;
    }

    LineFit fit;
    fit.points = static_cast<int>(count);
    // The scaled fit y/sy = a·x/sx + b gives y = (a·sy/sx)·x + b·sy.
    fit.slope = a * sy / sx;
    fit.intercept = b * sy;
    // With exactly two points the line passes through both, leaving no scatter to estimate, so the
    // uncertainties stay empty.
    if (count > 2) {
        // The residual variance over n − 2 degrees of freedom gives the standard errors of slope
        // and intercept, which are unscaled in the same way as the coefficients.
        const double s2 = residuals / (n - 2);
        fit.slopeUncertainty = std::sqrt(s2 / sxx) * sy / sx;
        fit.interceptUncertainty = std::sqrt(s2 * (1 / n + mx * mx / sxx)) * sy;
    }
    // Rounding can push 1 − residuals/syy just outside 0..1. When syy is zero, because all y are
    // equal, no R² is given.
    if (syy > 0) fit.rSquared = std::clamp(1 - residuals / syy, 0.0, 1.0);

    for (const std::optional<double>& v :
         {std::optional<double>(fit.slope), std::optional<double>(fit.intercept),
          fit.slopeUncertainty, fit.interceptUncertainty})
        if (v && !std::isfinite(*v)) return outOfRange();
    return fit;
}

Expected<PowerFit, QString> fitPower(std::span<const double> xs, std::span<const double> ys) {
    const size_t count = std::min(xs.size(), ys.size());
    std::vector<double> lx, ly;
    int leftOut = 0;
    for (size_t i = 0; i < count; ++i) {
        // Only finite, positive x and y have logarithms. The other points are counted so that the
        // message and the result can say how many were left out.
        if (xs[i] > 0 && ys[i] > 0 && std::isfinite(xs[i]) && std::isfinite(ys[i])) {
            lx.push_back(std::log(xs[i]));
            ly.push_back(std::log(ys[i]));
        } else {
            ++leftOut;
        }
    }
    if (lx.size() < 2) {
        QString text = QCoreApplication::translate(
            "Fit",
            "Zależność potęgową y = c·xⁿ wyznaczają co najmniej dwa punkty o dodatnich x i y");
        if (leftOut > 0)
            text += QCoreApplication::translate(
                        "Fit", " (pominięto %1 z x ≤ 0 lub y ≤ 0: nie mają logarytmu)")
                        .arg(countOf(leftOut, QT_TRANSLATE_NOOP("Count", "punkt|punkty|punktów")));
        return text + QLatin1Char('.');
    }
    const auto line = fitLine(lx, ly);
    // The line fit's own reason, such as all x being equal, reaches the pupil unchanged.
    if (!line) return line.error();

    PowerFit fit;
    fit.exponent = line->slope;
    // ln y = n·ln x + ln c, so the slope is the exponent and e raised to the intercept is c.
    fit.coefficient = std::exp(line->intercept);
    fit.exponentUncertainty = line->slopeUncertainty;
    // ln c has the intercept's uncertainty; c itself, to first order, c times it.
    if (line->interceptUncertainty)
        fit.coefficientUncertainty = fit.coefficient * *line->interceptUncertainty;
    fit.rSquared = line->rSquared;
    fit.points = line->points;
    fit.leftOut = leftOut;
    // exp overflows to infinity, or underflows to 0, for extreme intercepts.
    if (!std::isfinite(fit.coefficient) || fit.coefficient == 0 ||
        (fit.coefficientUncertainty && !std::isfinite(*fit.coefficientUncertainty)))
        return outOfRange();
    return fit;
}

}  // namespace lumvar
