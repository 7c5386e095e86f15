// An answer read off the plot's line: which parameter of the line gives which unknown, how the
// columns' units scale it, and the plots that give none.
#include <gtest/gtest.h>

#include <cmath>

#include "model/fit_answer.h"

namespace lumvar {
namespace {

// Builds a plot with only the two axis units and a five-point line fit; either uncertainty may be
// absent.
Plot linePlot(const char* xUnit, const char* yUnit, double slope, double intercept,
              std::optional<double> slopeU, std::optional<double> interceptU) {
    Plot p;
    p.xUnit = QString::fromUtf8(xUnit);
    p.yUnit = QString::fromUtf8(yUnit);
    LineFit line;
    line.slope = slope;
    line.intercept = intercept;
    line.slopeUncertainty = slopeU;
    line.interceptUncertainty = interceptU;
    line.points = 5;
    p.line = line;
    return p;
}

// The unit scaling: 0.047 V/mA is 47 V/A, so 47 Ω, and its 0.001 uncertainty becomes 1 Ω.
// Likewise, -0.0005 V/mA gives an internal resistance of 0.5 Ω with an uncertainty of 0.01 Ω.
TEST(FitAnswer, TheLineGivesTheUnknownInSiUnits) {
    using Q = TaskQuantity;
    // A worked case: 2.2 mV per µA is 2.2e-3 V over 1e-6 A, or 2200 Ω. And 20 mA per V is 0.02
    // A/V, so 50 Ω with the same 1 % relative uncertainty, 0.5 Ω.
    const struct {
        const char* what;
        Plot plot;
        Q quantity;
        double value;
        std::optional<double> uncertainty;
    } cases[] = {
        {"U against I in mA: the slope in V/mA is kilo-ohms",
         linePlot("mA", "V", 0.047, 0.01, 0.001, 0.02), Q::Resistance, 47, 1},
        {"U against I in A", linePlot("A", "V", 47, 0, 0.5, std::nullopt), Q::Resistance, 47, 0.5},
        {"U in mV against I in µA", linePlot("µA", "mV", 2.2, 0, std::nullopt, std::nullopt),
         Q::Resistance, 2200, std::nullopt},
        {"I in mA against U: the reciprocal, its relative uncertainty kept",
         linePlot("V", "mA", 20, 0, 0.2, std::nullopt), Q::Resistance, 50, 0.5},
        {"a voltmeter the other way round: a falling line, the same resistance",
         linePlot("mA", "V", -0.047, 0, 0.001, std::nullopt), Q::Resistance, 47, 1},
        {"a source's EMF is where the current is zero", linePlot("A", "V", -0.5, 12, 0.01, 0.05),
         Q::Emf, 12, 0.05},
        {"its internal resistance is the fall of the slope",
         linePlot("A", "V", -0.5, 12, 0.01, 0.05), Q::InternalResistance, 0.5, 0.01},
        {"the same with the current in mA", linePlot("mA", "V", -0.0005, 4.5, 0.00001, 0.002),
         Q::InternalResistance, 0.5, 0.01},
        {"a voltmeter the other way round: the line turned over",
         linePlot("A", "V", 0.5, -12, 0.01, 0.05), Q::InternalResistance, 0.5, 0.01},
        {"and its EMF", linePlot("A", "V", 0.5, -12, 0.01, 0.05), Q::Emf, 12, 0.05},
        {"the EMF with the voltage in mV", linePlot("A", "mV", -500, 4500, 10, 20), Q::Emf, 4.5,
         0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A falling slope counts by its size for a resistance. For a source, a rising line with a
        // negative intercept is read as the same line turned over.
        const auto answer = answerFromFit(c.plot, c.quantity);
        ASSERT_TRUE(answer) << answer.error().toStdString();
        // Values are checked to a relative 1e-9, and uncertainties to an absolute 1e-9.
        EXPECT_NEAR(answer->value, c.value, 1e-9 * std::fabs(c.value));
        // An uncertainty comes back only when the fit has one for the parameter the unknown is
        // read from.
        ASSERT_EQ(answer->uncertainty.has_value(), c.uncertainty.has_value());
        if (c.uncertainty) {
            EXPECT_NEAR(*answer->uncertainty, *c.uncertainty, 1e-9);
        }
    }
}

TEST(FitAnswer, PlotsThatGiveNoAnswerSayWhy) {
    using Q = TaskQuantity;
    Plot power = linePlot("A", "V", 47, 0, std::nullopt, std::nullopt);
    power.kind = FitKind::Power;
    Plot noFit;
    noFit.xUnit = QStringLiteral("A");
    noFit.yUnit = QStringLiteral("V");
    const struct {
        const char* what;
        Plot plot;
        Q quantity;
    } cases[] = {
        {"a power law", power, Q::Resistance},
        {"no fit", noFit, Q::Resistance},
        {"two voltages", linePlot("V", "V", 1, 0, std::nullopt, std::nullopt), Q::Resistance},
        {"a parameter column", linePlot("Ohm", "V", 1, 0, std::nullopt, std::nullopt),
         Q::Resistance},
        {"a bulb's rating", linePlot("A", "V", 47, 0, std::nullopt, std::nullopt), Q::RatedPower},
        {"a source from I against U", linePlot("V", "A", -2, 24, std::nullopt, std::nullopt),
         Q::Emf},
        {"a flat line of I against U", linePlot("V", "A", 0, 1, std::nullopt, std::nullopt),
         Q::Resistance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = answerFromFit(c.plot, c.quantity);
        ASSERT_FALSE(answer);
        // Every refusal carries a reason text.
        EXPECT_FALSE(answer.error().isEmpty());
    }
}

TEST(FitAnswer, AnAnswerIsShownInTheUnitThatSuitsIt) {
    const struct {
        TaskQuantity quantity;
        double value;
        const char* unit;
    } cases[] = {
        {TaskQuantity::Resistance, 47, "Ω"},
        {TaskQuantity::Resistance, 4700, "kΩ"},
        {TaskQuantity::InternalResistance, 0.5, "mΩ"},
        {TaskQuantity::Resistance, 5e6, "kΩ"},
        {TaskQuantity::Emf, 0.0045, "mV"},
        {TaskQuantity::Emf, 12, "V"},
        {TaskQuantity::RatedPower, 0.3, "mW"},
        {TaskQuantity::InternalResistance, 1e-6, "mΩ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suitedUnit(c.quantity, c.value).unit, QString::fromUtf8(c.unit)) << c.value;
}

}  // namespace
}  // namespace lumvar
