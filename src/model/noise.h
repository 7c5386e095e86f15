// Measurement noise: a small Gaussian relative error, fixed per element code for one run. The
// document owns one NoiseModel; lumvar-cli and tests make their own with a chosen seed.
#pragma once

#include <array>
#include <cstdint>

#include "model/piece.h"

namespace lumvar {

class NoiseModel {
  public:
    static constexpr int MaxSeed = 999999;
    static constexpr double StandardDeviation = 0.0025;

    // Noise on, seed 0.
    NoiseModel() : NoiseModel(0, true) {}
    NoiseModel(std::int32_t seed, bool enabled);
    // A seed in 0..999999 drawn from the clock, as every run of the program starts with.
    static NoiseModel fromClock();
    // No noise at all: for comparing with other simulators.
    static NoiseModel exact() { return NoiseModel(0, false); }

    std::int32_t seed() const { return seed_; }
    bool enabled() const { return enabled_; }

    // x * (1 + e): e is normal with mean 0 and standard deviation 0.0025, the same for every
    // call with the same code and seed; 0 stays exactly 0, and so does everything when the
    // noise is off.
    double apply(int code, double x) const;
    double apply(Piece piece, double x) const { return apply(codeOf(piece), x); }
    // The e of a code.
    double relativeError(int code) const;

  private:
    std::int32_t seed_;
    bool enabled_;
    // The errors of the element codes, drawn once: every analysis asks for them.
    std::array<double, ElementPieceCount> elementErrors_{};
};

// Warm-up draws before the Gaussian draw: the code plus a per-code offset, 0 for other codes.
int warmUpDraws(int code);

}  // namespace lumvar
