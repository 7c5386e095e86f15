#include <gtest/gtest.h>

#include <cmath>

#include "shared/noise.h"

namespace lumvar {
namespace {

class NoiseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RunSeed = 424242;
        NoiseEnabled = true;
    }
};

TEST_F(NoiseTest, ZeroStaysExactlyZero) {
    for (int code : {20, 40, 41, 42, 43, 44, 45})
        EXPECT_EQ(NoisyValue(code, 0.0), 0.0);
}

TEST_F(NoiseTest, SameCodeSameRunGivesSameRelativeError) {
    const double rel = NoisyValue(40, 100.0) / 100.0 - 1;
    EXPECT_EQ(NoisyValue(40, 100.0), NoisyValue(40, 100.0));
    for (double x : {1e-6, 0.5, 3.0, 1e9})
        EXPECT_NEAR(NoisyValue(40, x) / x - 1, rel, 1e-12);
    // A negative reading keeps its sign and gets the same relative error.
    EXPECT_NEAR(NoisyValue(40, -2.0), -2.0 * (1 + rel), 1e-12);
    EXPECT_NE(rel, 0.0);
}

TEST_F(NoiseTest, CodesDifferByTheirWarmUp) {
    EXPECT_NE(NoisyValue(40, 10.0), NoisyValue(41, 10.0));
    EXPECT_EQ(WarmUpDraws(40), 55);
    EXPECT_EQ(WarmUpDraws(41), 69);
    EXPECT_EQ(WarmUpDraws(42), 83);
    EXPECT_EQ(WarmUpDraws(43), 99);
    EXPECT_EQ(WarmUpDraws(44), 117);
    // Push-buttons and wire pieces draw no warm-up: their error is the first Gaussian draw,
    // the same for all of them.
    EXPECT_EQ(WarmUpDraws(45), 0);
    EXPECT_EQ(NoisyValue(45, 1.0), NoisyValue(22, 1.0));
}

TEST_F(NoiseTest, AnotherRunDrawsAnotherError) {
    const double a = NoisyValue(43, 1.0);
    RunSeed = 7;
    EXPECT_NE(NoisyValue(43, 1.0), a);
}

TEST_F(NoiseTest, ErrorsAreSmallAndCentred) {
    // Over many runs the relative error has mean 0 and standard deviation 0.0025.
    double sum = 0, sumSq = 0;
    const int runs = 4000;
    for (int seed = 0; seed < runs; ++seed) {
        RunSeed = seed;
        const double e = NoisyValue(40, 1.0) - 1;
        sum += e;
        sumSq += e * e;
    }
    const double mean = sum / runs;
    const double sd = std::sqrt(sumSq / runs - mean * mean);
    EXPECT_NEAR(mean, 0.0, 0.0003);
    EXPECT_NEAR(sd, 0.0025, 0.0002);
}

TEST_F(NoiseTest, ExactSwitchTurnsNoiseOff) {
    NoiseEnabled = false;
    EXPECT_EQ(NoisyValue(40, 123.456), 123.456);
}

TEST_F(NoiseTest, RunSeedIsDrawnBelowAMillion) {
    for (int i = 0; i < 20; ++i) {
        DrawRunSeed();
        EXPECT_GE(RunSeed, 0);
        EXPECT_LT(RunSeed, 1000000);
    }
}

}  // namespace
}  // namespace lumvar
