/*
 * Gives every element code a fixed Gaussian relative error derived from a seed. Each draw builds a
 * fresh generator from the seed alone, discards warmUpDraws(code) integer draws, and then runs the
 * polar method, so the error depends only on the seed and the code. NoiseModel draws the element
 * codes' errors once, in its constructor, and computes the errors of other codes on each call.
 * fromClock mixes two clock counts into a seed.
 */
#include "model/noise.h"

#include <chrono>
#include <cmath>
#include <random>

#include "model/kind_traits.h"

namespace lumvar {

namespace {

// The generator behind every draw: a seedable Mersenne twister offering uniform integers
// below n and uniform reals in [0, 1).
class Generator {
  public:
    explicit Generator(std::uint32_t seed) : engine_(seed) {}
    double real() { return static_cast<double>(engine_()) / 4294967296.0; }
    // real() is below 1, so truncating real() * n gives 0..n-1; for example, with n = 10, a real
    // of 0.73 gives 7.
    int below(int n) { return static_cast<int>(real() * n); }

  private:
    std::mt19937 engine_;
};

double drawRelativeError(std::int32_t seed, int code) {
    // A fresh generator on each call keeps the result independent of how many other draws came
    // before it.
    Generator g(static_cast<std::uint32_t>(seed));
    for (int i = warmUpDraws(code); i > 0; --i)
        g.below(10);
    // Marsaglia's polar method.
    double a = 0, b = 0, s = 0;
    do {
        a = 2 * g.real() - 1;
        b = 2 * g.real() - 1;
        s = a * a + b * b;
    } while (s >= 1 || s == 0);
    return NoiseModel::StandardDeviation * a * std::sqrt(-2 * std::log(s) / s);
}

}  // namespace

int warmUpDraws(int code) {
    const std::optional<Piece> piece = pieceFromCode(code);
    return piece ? traitsOf(*piece).noiseWarmUpDraws : 0;
}

NoiseModel::NoiseModel(std::int32_t seed, bool enabled) : seed_(seed), enabled_(enabled) {
    if (!enabled_) return;
    for (int i = 0; i < ElementPieceCount; ++i)
        elementErrors_[static_cast<size_t>(i)] = drawRelativeError(seed_, FirstElementCode + i);
}

NoiseModel NoiseModel::fromClock() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    Generator g(static_cast<std::uint32_t>(now ^ (now >> 32)));
    // below(MaxSeed + 1) keeps the seed within 0..999999.
    return NoiseModel(g.below(MaxSeed + 1), true);
}

double NoiseModel::relativeError(int code) const {
    if (!enabled_) return 0;
    if (code >= FirstElementCode && code <= LastElementCode)
        return elementErrors_[static_cast<size_t>(code - FirstElementCode)];
    return drawRelativeError(seed_, code);
}

double NoiseModel::apply(int code, double x) const {
    // The early return keeps a zero exactly zero, because x * (1 + e) could only restate it.
    if (x == 0 || !enabled_) return x;
    return x * (1 + relativeError(code));
}

}  // namespace lumvar
