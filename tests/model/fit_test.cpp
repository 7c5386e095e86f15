// The least-squares fits against values worked out by hand (the sums are in the comments),
// and the reasons given when no fit can be made.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/fit.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

constexpr double Tight = 1e-12;

TEST(FitLineTest, HandComputedLines) {
    const struct {
        const char* what;
        std::vector<double> x, y;
        double a, b;
        std::optional<double> ua, ub, r2;
        double yScale;  // the size of the y values: b and its uncertainty are that exact
    } cases[] = {
        // Exactly on y = 2x + 1: no scatter, no uncertainty.
        {"exact", {1, 2, 3, 4}, {3, 5, 7, 9}, 2, 1, 0, 0, 1, 1},
        // mean x 3, mean y 6,02; Sxx 10, Sxy 19,9, Syy 39,708; residuals 0,06 -0,13 0,18
        // -0,21 0,10 sum to 0,107 in squares; s² = 0,107/3.
        {"noisy",
         {1, 2, 3, 4, 5},
         {2.1, 3.9, 6.2, 7.8, 10.1},
         1.99,
         0.05,
         std::sqrt(0.107 / 3 / 10),
         std::sqrt(0.107 / 3 * (1.0 / 5 + 9.0 / 10)),
         1 - 0.107 / 39.708,
         1},
        // Two points: the line through them, no scatter to judge the uncertainty by.
        {"two points", {1, 3}, {1, 5}, 2, -1, std::nullopt, std::nullopt, 1, 1},
        // Every y the same: a flat line; R² has nothing to explain.
        {"flat", {1, 2, 3}, {4, 4, 4}, 0, 4, 0, 0, std::nullopt, 1},
        // Units far from 1: squares of these would overflow a double.
        {"huge", {1e300, 2e300, 3e300}, {2e300, 4e300, 6e300}, 2, 0, 0, 0, 1, 1e300},
        {"tiny", {1e-300, 2e-300, 3e-300}, {5, 7, 9}, 2e300, 3, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fit = fitLine(c.x, c.y);
        ASSERT_TRUE(fit) << fit.error().toStdString();
        EXPECT_EQ(fit->points, static_cast<int>(c.x.size()));
        const double aScale = std::max(1.0, std::fabs(c.a));
        EXPECT_NEAR(fit->slope, c.a, Tight * aScale);
        EXPECT_NEAR(fit->intercept, c.b, Tight * c.yScale);
        ASSERT_EQ(fit->slopeUncertainty.has_value(), c.ua.has_value());
        ASSERT_EQ(fit->interceptUncertainty.has_value(), c.ub.has_value());
        if (c.ua) {
            EXPECT_NEAR(*fit->slopeUncertainty, *c.ua, Tight * aScale);
        }
        if (c.ub) {
            EXPECT_NEAR(*fit->interceptUncertainty, *c.ub, Tight * c.yScale);
        }
        ASSERT_EQ(fit->rSquared.has_value(), c.r2.has_value());
        if (c.r2) {
            EXPECT_NEAR(*fit->rSquared, *c.r2, 1e-12);
        }
    }
}

TEST(FitLineTest, NoFitGivesTheReasonAndNoNumber) {
    const struct {
        std::vector<double> x, y;
        const char* starts;
    } cases[] = {
        {{}, {}, "Brak punktów"},
        {{2}, {3}, "Tylko jeden punkt"},
        {{2, 2, 2}, {1, 2, 3}, "Wszystkie punkty mają ten sam x"},
        {{-5, -5}, {1, 7}, "Wszystkie punkty mają ten sam x"},
        {{0, 0}, {1, 2}, "Wszystkie punkty mają ten sam x"},
        // A spread of one rounding error is no spread.
        {{1, std::nextafter(1.0, 2.0)}, {1, 2}, "Wszystkie punkty mają ten sam x"},
        // The slope would be 1e600.
        {{1e-300, 2e-300}, {1e300, 2e300}, "Liczby są zbyt duże lub zbyt małe"},
        {{1, NAN}, {1, 2}, "Liczby są zbyt duże lub zbyt małe"},
        {{1, 2}, {1, INFINITY}, "Liczby są zbyt duże lub zbyt małe"},
    };
    for (const auto& c : cases) {
        const auto fit = fitLine(c.x, c.y);
        ASSERT_FALSE(fit) << c.starts;
        EXPECT_TRUE(fit.error().startsWith(QString::fromUtf8(c.starts)))
            << fit.error().toStdString();
    }
}

TEST(FitPowerTest, HandComputedPowerLaws) {
    // y = 3x² exactly; a point at x = 0 has no logarithm and is left out.
    auto exact = fitPower(std::vector<double>{0, 1, 2, 4}, std::vector<double>{5, 3, 12, 48});
    ASSERT_TRUE(exact) << exact.error().toStdString();
    EXPECT_NEAR(exact->exponent, 2, Tight);
    EXPECT_NEAR(exact->coefficient, 3, Tight);
    EXPECT_NEAR(*exact->rSquared, 1, Tight);
    EXPECT_EQ(exact->points, 3);
    EXPECT_EQ(exact->leftOut, 1);

    // ln x = 0, 1, 2 and ln y = 0,1, 0,6, 1,0: the line through the logarithms has slope 0,45
    // and intercept 0,11667 (Sxx 2, Sxy 0,9); residuals -1/60, 2/60, -1/60 give s² = 1/600.
    const double e = std::exp(1.0);
    auto noisy = fitPower(std::vector<double>{1, e, e * e},
                          std::vector<double>{std::exp(0.1), std::exp(0.6), std::exp(1.0)});
    ASSERT_TRUE(noisy) << noisy.error().toStdString();
    const double lnC = 1.7 / 3 - 0.45;
    const double s2 = 1.0 / 600;
    EXPECT_NEAR(noisy->exponent, 0.45, 1e-12);
    EXPECT_NEAR(noisy->coefficient, std::exp(lnC), 1e-12);
    EXPECT_NEAR(*noisy->exponentUncertainty, std::sqrt(s2 / 2), 1e-12);
    EXPECT_NEAR(*noisy->coefficientUncertainty, std::exp(lnC) * std::sqrt(s2 * (1.0 / 3 + 0.5)),
                1e-12);
    const double syy = 0.01 + 0.36 + 1.0 - 1.7 * 1.7 / 3;  // sum of squares about the mean
    EXPECT_NEAR(*noisy->rSquared, 1 - s2 / syy, 1e-12);
    EXPECT_EQ(noisy->leftOut, 0);
}

TEST(FitPowerTest, PointsWithoutALogarithmAreCountedInTheReason) {
    const struct {
        std::vector<double> x, y;
        const char* says;
    } cases[] = {
        {{-1, 2}, {1, 8}, "(pominięto 1 punkt z x ≤ 0 lub y ≤ 0: nie mają logarytmu)."},
        {{1, 2, 3, 4}, {0, -1, -2, 5}, "(pominięto 3 punkty z x ≤ 0 lub y ≤ 0"},
        {{0, 0, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1}, "(pominięto 5 punktów z x ≤ 0"},
        {{}, {}, "dwa punkty o dodatnich x i y."},
        {{3, 3}, {1, 2}, "Wszystkie punkty mają ten sam x"},
    };
    for (const auto& c : cases) {
        const auto fit = fitPower(c.x, c.y);
        ASSERT_FALSE(fit) << c.says;
        EXPECT_TRUE(fit.error().contains(QString::fromUtf8(c.says))) << fit.error().toStdString();
    }
}

TEST(CountOfTest, PolishPluralForms) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{1, "1 punkt"},     {2, "2 punkty"},      {4, "4 punkty"},    {5, "5 punktów"},
                 {12, "12 punktów"}, {14, "14 punktów"},   {22, "22 punkty"},  {25, "25 punktów"},
                 {0, "0 punktów"},   {112, "112 punktów"}, {104, "104 punkty"}};
    for (const auto& c : cases)
        EXPECT_EQ(countOf(c.n, "punkt|punkty|punktów"), QString::fromUtf8(c.text));
}

}  // namespace
}  // namespace lumvar
