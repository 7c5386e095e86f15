// Measurement noise: one small Gaussian relative error per element code and seed.
#include <gtest/gtest.h>

#include <cmath>

#include "model/noise.h"

namespace lumvar {
namespace {

const NoiseModel Noise(424242, true);

TEST(NoiseTest, ZeroStaysExactlyZero) {
    for (int code : {20, 40, 41, 42, 43, 44, 45})
        EXPECT_EQ(Noise.apply(code, 0.0), 0.0) << code;
}

TEST(NoiseTest, SameCodeAndSeedGiveTheSameRelativeError) {
    const double rel = Noise.apply(40, 100.0) / 100.0 - 1;
    EXPECT_NE(rel, 0.0);
    EXPECT_EQ(Noise.apply(40, 100.0), Noise.apply(40, 100.0));
    EXPECT_NEAR(Noise.relativeError(40), rel, 1e-15);
    for (double x : {1e-6, 0.5, 3.0, 1e9})
        EXPECT_NEAR(Noise.apply(40, x) / x - 1, rel, 1e-12) << x;
    // A negative reading keeps its sign and gets the same relative error.
    EXPECT_NEAR(Noise.apply(40, -2.0), -2.0 * (1 + rel), 1e-12);
    // Another model with the same seed draws the same errors; the piece names its code.
    const NoiseModel again(424242, true);
    EXPECT_EQ(again.apply(Piece::Resistor, 100.0), Noise.apply(40, 100.0));
}

TEST(NoiseTest, CodesDifferByTheirWarmUp) {
    EXPECT_NE(Noise.apply(40, 10.0), Noise.apply(41, 10.0));
    const std::pair<int, int> warmUps[] = {{40, 55},  {41, 69}, {42, 83}, {43, 99},
                                           {44, 117}, {45, 0},  {22, 0}};
    for (const auto& [code, draws] : warmUps)
        EXPECT_EQ(warmUpDraws(code), draws) << code;
    // Push-buttons and wire pieces draw no warm-up: their error is the first Gaussian draw,
    // the same for all of them.
    EXPECT_EQ(Noise.apply(45, 1.0), Noise.apply(22, 1.0));
}

TEST(NoiseTest, AnotherSeedDrawsAnotherError) {
    EXPECT_NE(NoiseModel(7, true).apply(43, 1.0), Noise.apply(43, 1.0));
}

TEST(NoiseTest, ErrorsAreSmallAndCentred) {
    // Over many seeds the relative error has mean 0 and standard deviation 0.0025.
    double sum = 0, sumSq = 0;
    const int seeds = 4000;
    for (int seed = 0; seed < seeds; ++seed) {
        const double e = NoiseModel(seed, true).apply(40, 1.0) - 1;
        sum += e;
        sumSq += e * e;
    }
    const double mean = sum / seeds;
    const double sd = std::sqrt(sumSq / seeds - mean * mean);
    EXPECT_NEAR(mean, 0.0, 0.0003);
    EXPECT_NEAR(sd, NoiseModel::StandardDeviation, 0.0002);
}

TEST(NoiseTest, NoiseOffLeavesEveryValueExact) {
    for (const NoiseModel& off : {NoiseModel(424242, false), NoiseModel::exact()}) {
        EXPECT_FALSE(off.enabled());
        for (int code : {22, 40, 43, 45})
            EXPECT_EQ(off.apply(code, 123.456), 123.456) << code;
    }
}

TEST(NoiseTest, ARunsSeedIsDrawnBelowAMillion) {
    for (int i = 0; i < 20; ++i) {
        const NoiseModel run = NoiseModel::fromClock();
        EXPECT_TRUE(run.enabled());
        EXPECT_GE(run.seed(), 0);
        EXPECT_LT(run.seed(), 1000000);
    }
}

}  // namespace
}  // namespace lumvar
