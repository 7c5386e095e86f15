#include "model/fit_answer.h"

#include <QCoreApplication>
#include <cmath>

namespace lumvar {

namespace {

enum class Axis { Current, Voltage, Other };

struct AxisUnit {
    Axis axis = Axis::Other;
    double factor = 1;  // SI per column unit
};

// "mA" -> a current in thousandths; "V" -> a voltage. A parameter's unit is Other.
AxisUnit axisUnit(const QString& unit) {
    if (unit.isEmpty()) return {};
    const QChar letter = unit.back();
    const Axis axis = letter == QLatin1Char('A')   ? Axis::Current
                      : letter == QLatin1Char('V') ? Axis::Voltage
                                                   : Axis::Other;
    const QString prefix = unit.left(unit.size() - 1);
    if (prefix.isEmpty()) return {axis, 1};
    if (prefix == QStringLiteral("m")) return {axis, 1e-3};
    if (prefix == QStringLiteral("µ") || prefix == QStringLiteral("u")) return {axis, 1e-6};
    if (prefix == QStringLiteral("k")) return {axis, 1e3};
    return {};
}

QString reason(const char* text) {
    return QCoreApplication::translate("FitAnswer", text);
}

}  // namespace

Expected<FitAnswer, QString> answerFromFit(const Plot& plot, TaskQuantity quantity) {
    if (quantity == TaskQuantity::RatedPower || quantity == TaskQuantity::RatedVoltage)
        return reason(QT_TRANSLATE_NOOP(
            "FitAnswer", "Wartości znamionowych żarówki nie odczyta się z prostej."));
    if (!plot.line || plot.kind != FitKind::Line)
        return reason(QT_TRANSLATE_NOOP("FitAnswer", "Dopasuj prostą y = a·x + b."));
    const AxisUnit x = axisUnit(plot.xUnit);
    const AxisUnit y = axisUnit(plot.yUnit);
    const bool uAgainstI = x.axis == Axis::Current && y.axis == Axis::Voltage;
    const bool iAgainstU = x.axis == Axis::Voltage && y.axis == Axis::Current;
    if (!uAgainstI && !iAgainstU)
        return reason(
            QT_TRANSLATE_NOOP("FitAnswer", "Na osiach muszą być natężenie prądu i napięcie."));
    const LineFit& line = *plot.line;
    const double scale = y.factor / x.factor;
    const double slope = line.slope * scale;
    const auto slopeU = line.slopeUncertainty
                            ? std::optional<double>(*line.slopeUncertainty * scale)
                            : std::nullopt;
    auto finite = [](FitAnswer a) -> Expected<FitAnswer, QString> {
        if (!std::isfinite(a.value) || (a.uncertainty && !std::isfinite(*a.uncertainty)))
            return reason(QT_TRANSLATE_NOOP(
                "FitAnswer", "Prosta jest pozioma: z niej nie odczyta się wartości."));
        return a;
    };
    if (quantity == TaskQuantity::Resistance) {
        // A meter connected the other way round gives a falling line: the same resistance.
        const double g = std::fabs(slope);
        if (uAgainstI) return finite({g, slopeU});
        // I = U / R: the slope is a conductance; its relative uncertainty carries over.
        if (g == 0) return finite({INFINITY, std::nullopt});
        std::optional<double> u;
        if (slopeU) u = *slopeU / (g * g);
        return finite({1 / g, u});
    }
    // U = EMF − r·I: read only where the voltage is plotted against the current.
    if (!uAgainstI)
        return reason(QT_TRANSLATE_NOOP(
            "FitAnswer", "Źródło odczytuje się z wykresu napięcia od natężenia prądu."));
    // Meters connected the other way round turn the line over: a positive EMF crosses the
    // voltage axis above zero, and a current that flows out of the source falls along it.
    double meanX = 0;
    for (const PlotPoint& p : plot.points)
        meanX += p.x;
    const double flipX = meanX < 0 ? -1 : 1;
    const double flipY = line.intercept < 0 ? -1 : 1;
    if (quantity == TaskQuantity::InternalResistance)
        return finite({-slope * flipX * flipY, slopeU});
    std::optional<double> u;
    if (line.interceptUncertainty) u = *line.interceptUncertainty * y.factor;
    return finite({line.intercept * flipY * y.factor, u});
}

std::vector<AnswerUnit> answerUnits(TaskQuantity quantity) {
    switch (quantity) {
        case TaskQuantity::Resistance:
        case TaskQuantity::InternalResistance:
            return {{QStringLiteral("Ω"), 1},
                    {QStringLiteral("kΩ"), 1e3},
                    {QStringLiteral("mΩ"), 1e-3}};
        case TaskQuantity::Emf:
        case TaskQuantity::RatedVoltage:
            return {{QStringLiteral("V"), 1}, {QStringLiteral("mV"), 1e-3}};
        case TaskQuantity::RatedPower:
            return {{QStringLiteral("W"), 1}, {QStringLiteral("mW"), 1e-3}};
    }
    return {};
}

AnswerUnit suitedUnit(TaskQuantity quantity, double value) {
    const std::vector<AnswerUnit> units = answerUnits(quantity);
    const double size = std::fabs(value);
    for (const AnswerUnit& u : units)
        if (size >= u.factor && size < 1000 * u.factor) return u;
    // Below the smallest or beyond the largest: the nearest end of the list.
    AnswerUnit smallest = units.front(), largest = units.front();
    for (const AnswerUnit& u : units) {
        if (u.factor < smallest.factor) smallest = u;
        if (u.factor > largest.factor) largest = u;
    }
    return size < smallest.factor * 1000 ? smallest : largest;
}

}  // namespace lumvar
