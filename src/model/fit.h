// Least-squares fits of a measured series: a straight line y = a·x + b, and a power law
// y = c·x^n as a straight line through the logarithms. A fit that cannot be made is a reason
// for the pupil, never a NaN.
#pragma once

#include <QString>
#include <optional>
#include <span>

#include "model/expected.h"

namespace lumvar {

struct LineFit {
    double slope = 0;      // a
    double intercept = 0;  // b
    // Standard uncertainties from the scatter about the line; two points leave no scatter to
    // judge, so they have none.
    std::optional<double> slopeUncertainty;
    std::optional<double> interceptUncertainty;
    // None when every y is the same (nothing to explain).
    std::optional<double> rSquared;
    int points = 0;
};

// Fewer than two points, every x the same (vertical data) or numbers beyond a double's range:
// the reason, in Polish.
Expected<LineFit, QString> fitLine(std::span<const double> x, std::span<const double> y);

struct PowerFit {
    double coefficient = 0;  // c
    double exponent = 0;     // n
    std::optional<double> coefficientUncertainty;
    std::optional<double> exponentUncertainty;
    std::optional<double> rSquared;  // of the line through the logarithms
    int points = 0;                  // points fitted
    int leftOut = 0;                 // points with x <= 0 or y <= 0: they have no logarithm
};

Expected<PowerFit, QString> fitPower(std::span<const double> x, std::span<const double> y);

// "1 punkt", "3 punkty", "5 punktów": the noun's form for a count. `forms` holds the Polish
// forms for one, a few (2-4, 22-24, … but not 12-14) and many, joined by '|' and marked for
// translation in the context "Count". A translation gives its language's forms in the same
// places, and may add a fourth for 21, 31, … (Ukrainian: "21 точку", as "1 точку").
QString countOf(int n, const char* forms);

}  // namespace lumvar
