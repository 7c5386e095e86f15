/*
 * Builds a Plot from two columns of a ColumnTable and formats its numbers for the pupil. makePlot
 * checks the column indices, gathers complete rows with pointsOf, fits a line or a power law, then
 * turns the fit into summary lines and an equation through the helpers in the anonymous namespace.
 * formatWithUncertainty and formatRSquared do all the rounding; rounded strips the uncertainty
 * back off the same text, so the equation and the summary always agree digit for digit. followAxes
 * carries the chosen axes across table changes by matching column keys, and logTicks picks
 * log-paper lines for an axis range.
 */
#include "model/plot.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_format.h"
#include "platform/text.h"

namespace lumvar {

namespace {

// Fixed notation with the user's separator; a value that rounds to zero loses its sign.
QString fixed(double v, int decimals) {
    QString s = QString::number(v, 'f', decimals);
    // All characters but one are zeros or points, so that one is the minus: "-0.00" from -0.001 at
    // two decimals drops it. This runs before the separator is swapped, while the point is still
    // '.'.
    if (s.startsWith(QLatin1Char('-')) &&
        s.count(QLatin1Char('0')) + s.count(QLatin1Char('.')) == s.size() - 1)
        s.remove(0, 1);
    return withUserSeparator(s);
}

QString superscript(int e) {
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString s = e < 0 ? QStringLiteral("⁻") : QString();
    // Each decimal digit of |e| indexes the superscript digit string by its offset from '0'; e =
    // -12 gives the raised minus, then one and two.
    for (const QChar c : QString::number(std::abs(e)))
        s += QChar(digits[c.unicode() - u'0']);
    return s;
}

// A unit of the table split into its prefix factor and base: "mA" -> 0.001, "A".
struct UnitParts {
    double factor = 1;
    QString base;
};

// Bases are tried in the order Ohm, A, V, W, and the rest of the unit before a base must be one of
// the known prefixes: "kOhm" gives 1e3 and "Ohm", "mA" gives 1e-3 and "A". An unknown prefix such
// as "MV" matches no base and comes back whole with factor 1.
UnitParts splitUnit(const QString& unit) {
    for (const QString& base :
         {QStringLiteral("Ohm"), QStringLiteral("A"), QStringLiteral("V"), QStringLiteral("W")}) {
        if (!unit.endsWith(base)) continue;
        const QString prefix = unit.left(unit.size() - base.size());
        if (prefix.isEmpty()) return {1, base};
        if (prefix == QStringLiteral("µ")) return {1e-6, base};
        if (prefix == QStringLiteral("m")) return {1e-3, base};
        if (prefix == QStringLiteral("k")) return {1e3, base};
    }
    return {1, unit};
}

// A resistance in ohms with its uncertainty, under the prefix that suits its size.
QString ohms(double r, std::optional<double> u) {
    const double a = std::fabs(r);
    // |r| of at least 1e6 goes to MΩ, at least 1e3 to kΩ, below 1 (zero included) to mΩ, else Ω;
    // 2500 ± 30 is shown as 2.5 ± 0.03 kΩ, the uncertainty divided by the same factor.
    const auto [factor, unit] = a >= 1e6   ? std::pair(1e6, "MΩ")
                                : a >= 1e3 ? std::pair(1e3, "kΩ")
                                : a < 1    ? std::pair(1e-3, "mΩ")
                                           : std::pair(1.0, "Ω");
    return formatWithUncertainty(r / factor, u ? std::optional(*u / factor) : std::nullopt) +
           QLatin1Char(' ') + QString::fromUtf8(unit);
}

QString withUnit(const QString& text, const QString& unit) {
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString slopeUnit(const QString& xUnit, const QString& yUnit) {
    // With no x unit the slope takes y's unit, which may be empty; an empty y unit over a known x
    // unit reads "1/V".
    if (xUnit.isEmpty()) return yUnit;
    return (yUnit.isEmpty() ? QStringLiteral("1") : yUnit) + QLatin1Char('/') + xUnit;
}

// A slope of volts against amperes is a resistance, and amperes against volts its inverse:
// the pupil reads the ohms off directly.
QString resistanceOfSlope(const LineFit& f, const QString& xUnit, const QString& yUnit) {
    const UnitParts x = splitUnit(xUnit), y = splitUnit(yUnit);
    if (x.base == QLatin1String("A") && y.base == QLatin1String("V")) {
        // k turns the slope into ohms: with x in mA and y in V, k = 1 / 1e-3 = 1000, so a slope of
        // 0.5 V/mA is 500 Ω.
        const double k = y.factor / x.factor;
        return ohms(f.slope * k,
                    f.slopeUncertainty ? std::optional(*f.slopeUncertainty * k) : std::nullopt);
    }
    if (x.base == QLatin1String("V") && y.base == QLatin1String("A") && f.slope != 0) {
        // With x in V and y in mA, a slope of 2 mA/V gives r = 1 / (2 · 1e-3) = 500 Ω; the
        // relative uncertainty of r equals that of the slope. A zero slope is skipped, and a
        // non-finite r or u falls through to the empty result.
        const double r = x.factor / (f.slope * y.factor);
        std::optional<double> u;
        if (f.slopeUncertainty) u = std::fabs(r) * *f.slopeUncertainty / std::fabs(f.slope);
        if (std::isfinite(r) && (!u || std::isfinite(*u)))
            return QStringLiteral("1/a = ") + ohms(r, u);
    }
    // Any other pair of units adds no resistance, and the caller then shows none.
    return {};
}

QString signedTerm(const QString& text) {
    // A negative term is written " - 3" rather than " + -3".
    return text.startsWith(QLatin1Char('-')) ? QStringLiteral(" - ") + text.mid(1)
                                             : QStringLiteral(" + ") + text;
}

QStringList lineSummary(const LineFit& f, const QString& xUnit, const QString& yUnit) {
    QStringList lines;
    lines << QCoreApplication::translate("Plot", "Prosta y = a·x + b dopasowana do %1")
                 .arg(countOf(f.points, QT_TRANSLATE_NOOP("Count", "punktu|punktów|punktów")));
    QString a =
        QStringLiteral("a = ") +
        withUnit(formatWithUncertainty(f.slope, f.slopeUncertainty), slopeUnit(xUnit, yUnit));
    const QString r = resistanceOfSlope(f, xUnit, yUnit);
    if (!r.isEmpty()) a += QStringLiteral("  (") + r + QLatin1Char(')');
    lines << a;
    lines << QStringLiteral("b = ") +
                 withUnit(formatWithUncertainty(f.intercept, f.interceptUncertainty), yUnit);
    // A missing R² means the fit could not define it, which the text puts down to all y being
    // equal; a missing slope uncertainty adds the two-point remark to the same line.
    QString r2 = f.rSquared
                     ? QStringLiteral("R² = ") + formatRSquared(*f.rSquared)
                     : QCoreApplication::translate("Plot", "R² nieokreślone: wszystkie y są równe");
    if (!f.slopeUncertainty)
        r2 += QCoreApplication::translate("Plot",
                                          "; z dwóch punktów nie da się oszacować niepewności");
    lines << r2;
    return lines;
}

QStringList powerSummary(const PowerFit& f, const QString& xUnit, const QString& yUnit) {
    QStringList lines;
    lines << QCoreApplication::translate(
                 "Plot", "Zależność potęgowa y = c·xⁿ dopasowana do %1 (osie logarytmiczne)")
                 .arg(countOf(f.points, QT_TRANSLATE_NOOP("Count", "punktu|punktów|punktów")));
    lines << QStringLiteral("n = ") + formatWithUncertainty(f.exponent, f.exponentUncertainty);
    QString c =
        QStringLiteral("c = ") + formatWithUncertainty(f.coefficient, f.coefficientUncertainty);
    // c depends on the units of both x and y, so they are named only when both are known.
    if (!xUnit.isEmpty() && !yUnit.isEmpty())
        c += QCoreApplication::translate("Plot", "  (x w %1, y w %2)").arg(xUnit, yUnit);
    lines << c;
    QString r2 = f.rSquared
                     ? QStringLiteral("R² = ") + formatRSquared(*f.rSquared) +
                           QCoreApplication::translate("Plot", " (prostej przez logarytmy)")
                     : QCoreApplication::translate("Plot", "R² nieokreślone: wszystkie y są równe");
    if (!f.exponentUncertainty)
        r2 += QCoreApplication::translate("Plot",
                                          "; z dwóch punktów nie da się oszacować niepewności");
    lines << r2;
    return lines;
}

// A value as the equation shows it: rounded as in the summary, without its uncertainty.
QString rounded(double value, std::optional<double> uncertainty) {
    // Three shapes come back: "(1,23 ± 0,05)·10⁻⁶" keeps what lies between "(" and " ± " plus
    // everything after ")", giving "1,23·10⁻⁶"; "-0,01021 ± 0,00005" keeps the part before " ± ";
    // text without " ± " is returned unchanged.
    QString s = formatWithUncertainty(value, uncertainty);
    const qsizetype pm = s.indexOf(QStringLiteral(" ± "));
    if (pm < 0) return s;
    if (s.startsWith(QLatin1Char('(')))
        return s.mid(1, pm - 1) + s.mid(s.indexOf(QLatin1Char(')')) + 1);
    return s.left(pm);
}

QString equationOf(const Plot& p) {
    // A line fit takes precedence over a power fit; with neither, the equation is empty.
    if (p.line)
        return QStringLiteral("y = ") + rounded(p.line->slope, p.line->slopeUncertainty) +
               QStringLiteral("·x") +
               signedTerm(rounded(p.line->intercept, p.line->interceptUncertainty));
    if (p.power)
        return QStringLiteral("y = ") +
               rounded(p.power->coefficient, p.power->coefficientUncertainty) +
               QStringLiteral("·x^") + rounded(p.power->exponent, p.power->exponentUncertainty);
    return {};
}

}  // namespace

// Without a fit this gives 0, so callers check hasFit first.
double Plot::fitted(double x) const {
    if (line) return line->slope * x + line->intercept;
    if (power) return power->coefficient * std::pow(x, power->exponent);
    return 0;
}

QString formatWithUncertainty(double value, std::optional<double> uncertainty) {
    // A non-finite value is shown as "?", whatever its uncertainty.
    if (!std::isfinite(value)) return QStringLiteral("?");
    std::optional<double> u;
    if (uncertainty && std::isfinite(*uncertainty))
        // Below a double's resolution of the value there is no uncertainty to speak of.
        u = *uncertainty > std::fabs(value) * 1e-12 ? std::fabs(*uncertainty) : 0.0;
    const double reference = std::max(std::fabs(value), u.value_or(0.0));
    // The larger of |value| and the uncertainty sets the exponent, so an uncertainty bigger than
    // the value decides the scale.
    const int e = reference > 0 ? static_cast<int>(std::floor(std::log10(reference))) : 0;
    // Very large and very small values keep their power of ten apart: (1,23 ± 0,05)·10⁻⁶.
    const int scale = e >= 6 || e < -4 ? e : 0;
    const double power = std::pow(10.0, scale);
    const double v = value / power;
    QString body;
    if (u && *u > 0) {
        const double su = *u / power;
        // place is the decimal position of su's second significant digit: su = 0.052 gives
        // floor(-1.28) - 1 = -3, so three decimals and "1,234 ± 0,052". Decimals are capped at 15.
        const int place = static_cast<int>(std::floor(std::log10(su))) - 1;
        if (place < 0) {
            const int decimals = std::min(-place, 15);
            body = fixed(v, decimals) + QStringLiteral(" ± ") + fixed(su, decimals);
        } else {
            // For su of 10 or more, both numbers are rounded to that digit's step: su = 340 gives
            // place 1 and step 10, so 12341 ± 340 prints "12340 ± 340".
            const double step = std::pow(10.0, place);
            body = fixed(std::round(v / step) * step, 0) + QStringLiteral(" ± ") +
                   fixed(std::round(su / step) * step, 0);
        }
    } else {
        // Snapped to 12 digits first: a slope of -0,00999999999999 is -0,010000.
        body = formatSignificant(5, QString::number(v, 'g', 12).toDouble());
        // An uncertainty that was given but is zero or negligible still shows as "± 0"; a missing
        // one shows nothing.
        if (u) body += QStringLiteral(" ± 0");
    }
    if (scale == 0) return body;
    // A nonzero scale wraps the body in parentheses followed by the power of ten.
    return QLatin1Char('(') + body + QStringLiteral(")·10") + superscript(scale);
}

QString formatRSquared(double r2) {
    if (!std::isfinite(r2)) return QStringLiteral("?");
    // Closer to 1 than ten decimals can tell is 1.
    if (r2 >= 1 - 0.5e-10) return QStringLiteral("1");
    // The nines after the separator, then two digits more: 0,99987, 0,9999912.
    int nines = 0;
    // For r2 = 0.99987, rest goes 0.00013, 0.0013, 0.013 and stops at 0.13, so nines = 3 and there
    // are five decimals. nines stops at 8, and the clamp keeps between 4 and 10 decimals, so 0.5
    // prints "0,5000".
    for (double rest = 1 - r2; rest < 0.1 && nines < 8; rest *= 10)
        ++nines;
    return fixed(r2, std::clamp(nines + 2, 4, 10));
}

Plot makePlot(const ColumnTable& table, int xColumn, int yColumn, FitKind kind) {
    Plot p;
    p.kind = kind;
    const int columns = static_cast<int>(table.columns.size());
    // An index out of range, such as the -1 that AxisChoice holds for a table without columns,
    // yields a plot whose summary holds only the problem.
    if (xColumn < 0 || xColumn >= columns || yColumn < 0 || yColumn >= columns) {
        p.problem = QCoreApplication::translate(
            "Plot",
            "Tabela nie ma jeszcze kolumn: zaznacz „Zapisuj pomiary do tabeli” w oknach "
            "elementów i zapisz pomiary.");
        p.summary << p.problem;
        return p;
    }
    const TableColumn& xc = table.columns[static_cast<size_t>(xColumn)];
    const TableColumn& yc = table.columns[static_cast<size_t>(yColumn)];
    p.xTitle = xc.header();
    p.yTitle = yc.header();
    p.xUnit = xc.unit;
    p.yUnit = yc.unit;

    // Rows without a number in either column are left out by pointsOf and only counted here for
    // the note.
    const PointSeries series = pointsOf(table, xColumn, yColumn);
    if (series.incompleteRows > 0)
        p.notes << QCoreApplication::translate("Plot",
                                               "Pominięto %1 bez liczby w jednej z kolumn "
                                               "(miernik poza zakresem).")
                       .arg(countOf(series.incompleteRows,
                                    QT_TRANSLATE_NOOP("Count", "wiersz|wiersze|wierszy")));
    // xs and ys keep every complete point, including non-positive ones, because fitPower itself
    // counts those it leaves out in leftOut.
    std::vector<double> xs, ys;
    for (const PlotPoint& point : series.points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    if (kind == FitKind::Line) {
        p.points = series.points;
        auto fit = fitLine(xs, ys);
        if (fit)
            p.line = *fit;
        else
            p.problem = fit.error();
    } else {
        // On logarithmic axes only points with positive x and y are drawn.
        for (const PlotPoint& point : series.points)
            if (point.x > 0 && point.y > 0) p.points.push_back(point);
        auto fit = fitPower(xs, ys);
        if (fit) {
            p.power = *fit;
            if (fit->leftOut > 0)
                p.notes << QCoreApplication::translate(
                               "Plot", "Pominięto %1 z x ≤ 0 lub y ≤ 0: nie mają logarytmu.")
                               .arg(countOf(fit->leftOut,
                                            QT_TRANSLATE_NOOP("Count", "punkt|punkty|punktów")));
        } else {
            p.problem = fit.error();
        }
    }
    if (p.line) p.summary = lineSummary(*p.line, p.xUnit, p.yUnit);
    if (p.power) p.summary = powerSummary(*p.power, p.xUnit, p.yUnit);
    // The problem is appended after any summary; without a fit the summary is empty, so it ends up
    // holding the problem alone.
    if (!p.problem.isEmpty()) p.summary << p.problem;
    p.equation = equationOf(p);
    return p;
}

namespace {

// Each column's element and its place among that element's columns. Counted as they come:
// counting over the keys made so far took seconds on a table of many columns.
QStringList columnKeys(const ColumnTable& table) {
    QStringList keys;
    QHash<QString, int> seen;
    for (const TableColumn& c : table.columns)
        keys << c.title + QLatin1Char('\t') + QString::number(seen[c.title]++);
    return keys;
}

}  // namespace

AxisChoice followAxes(const ColumnTable& before, AxisChoice chosen, const ColumnTable& now) {
    const int count = static_cast<int>(now.columns.size());
    // A table without columns gives {-1, -1}.
    if (count == 0) return {};
    std::vector<int> meters;
    for (int c = 0; c < count; ++c)
        if (now.columns[static_cast<size_t>(c)].isMeter()) meters.push_back(c);
    // With fewer than two meter columns the default is columns 0 and 1, or 0 and 0 for a single
    // column.
    AxisChoice axes{meters.size() >= 2 ? meters[0] : 0,
                    meters.size() >= 2 ? meters[1] : std::min(1, count - 1)};
    const QStringList oldKeys = columnKeys(before);
    const QStringList keys = columnKeys(now);
    // An index outside the old table gives an empty key, and no key matches it because each key
    // contains a tab; the default axis then stays.
    if (const auto x = keys.indexOf(oldKeys.value(chosen.x)); chosen.x >= 0 && x >= 0)
        axes.x = static_cast<int>(x);
    if (const auto y = keys.indexOf(oldKeys.value(chosen.y)); chosen.y >= 0 && y >= 0)
        axes.y = static_cast<int>(y);
    return axes;
}

LogTicks logTicks(double low, double high) {
    LogTicks out;
    // A non-positive low, a high not above low, or a non-finite high gives no ticks at all.
    if (!(low > 0) || !(high > low) || !std::isfinite(high)) return out;
    // From the coarsest: the decades alone, then 1-2-5, then every whole mantissa, then finer,
    // until at least three values lie on the axis.
    static constexpr std::array<std::array<double, 12>, 4> Mantissas{{
        {1},
        {1, 2, 5},
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {1, 1.2, 1.4, 1.6, 1.8, 2, 2.5, 3, 4, 5, 6, 8},
    }};
    // The range is padded by one decade on each side, so mantissas in the partial end decades are
    // tried too.
    const int first = static_cast<int>(std::floor(std::log10(low))) - 1;
    const int last = static_cast<int>(std::ceil(std::log10(high))) + 1;
    // The 1e-9 relative slack keeps a tick that equals an end of the axis despite rounding in pow.
    auto within = [&](double v) { return v >= low * (1 - 1e-9) && v <= high * (1 + 1e-9); };
    auto valuesOf = [&](const std::array<double, 12>& set, int step) {
        std::vector<double> values;
        for (int d = first; d <= last; ++d) {
            // With step 2, only decades whose exponent is a multiple of two are kept (…, -2, 0, 2,
            // …).
            if (step > 1 && d % step != 0) continue;
            for (double m : set)
                if (m > 0 && within(m * std::pow(10.0, d))) values.push_back(m * std::pow(10.0, d));
        }
        return values;
    };
    size_t chosen = 0;
    // This takes the coarsest set that puts at least three values on the axis; the finest set is
    // kept even if it still gives fewer.
    while (chosen + 1 < Mantissas.size() && valuesOf(Mantissas[chosen], 1).size() < 3)
        ++chosen;
    // Over many decades only every second, fifth... decade is named.
    int step = 1;
    // step is the first in the list for which the decades alone give at most ten values: for
    // 1e-10..1e10, step 3 leaves -9, -6, …, 9, seven decades; if none qualifies, step ends at 50.
    for (int s : {1, 2, 3, 5, 10, 20, 50}) {
        step = s;
        if (valuesOf(Mantissas[0], s).size() <= 10) break;
    }
    // The decade step thins labels only when decades alone were chosen.
    out.labelled = valuesOf(Mantissas[chosen], chosen == 0 ? step : 1);
    // Log paper's lines between: the other whole mantissas of each decade, while there are few
    // decades.
    if (chosen <= 1 && last - first <= 8) {
        for (double v : valuesOf({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1))
            if (std::find(out.labelled.begin(), out.labelled.end(), v) == out.labelled.end())
                out.unlabelled.push_back(v);
    }
    return out;
}

}  // namespace lumvar
