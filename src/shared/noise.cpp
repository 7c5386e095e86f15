#include "shared/noise.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cmath>
#include <random>

namespace lumvar {

std::int32_t RunSeed = 0;
bool NoiseEnabled = true;

namespace {

// The generator behind every draw: a seedable Mersenne twister offering uniform integers
// below n and uniform reals in [0, 1).
class Generator {
  public:
    explicit Generator(std::uint32_t seed) : engine_(seed) {}
    double real() { return static_cast<double>(engine_()) / 4294967296.0; }
    int below(int n) { return static_cast<int>(real() * n); }

  private:
    std::mt19937 engine_;
};

}  // namespace

void DrawRunSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    Generator g(static_cast<std::uint32_t>(now ^ (now >> 32)));
    RunSeed = g.below(1000000);
}

int WarmUpDraws(int code) {
    switch (code) {
        case 40:
            return 40 + 15;
        case 41:
            return 41 + 28;
        case 42:
            return 42 + 41;
        case 43:
            return 43 + 56;
        case 44:
            return 44 + 73;
        default:
            return 0;
    }
}

namespace {

double DrawRelativeError(int code) {
    Generator g(static_cast<std::uint32_t>(RunSeed));
    for (int i = WarmUpDraws(code); i > 0; --i)
        g.below(10);
    // Marsaglia's polar method.
    double a = 0, b = 0, s = 0;
    do {
        a = 2 * g.real() - 1;
        b = 2 * g.real() - 1;
        s = a * a + b * b;
    } while (s >= 1 || s == 0);
    return 0.0025 * a * std::sqrt(-2 * std::log(s) / s);
}

}  // namespace

double NoisyValue(int code, double x) {
    if (x == 0 || !NoiseEnabled) return x;
    // The error depends only on the run's seed and the code: draw it once per seed, since
    // every analysis asks for it twice per meter.
    static std::int32_t cachedSeed = -1;
    static std::array<double, 64> cached{};
    static std::bitset<64> known;
    if (cachedSeed != RunSeed) {
        known.reset();
        cachedSeed = RunSeed;
    }
    if (code < 0 || code >= 64) return x * (1 + DrawRelativeError(code));
    const auto i = static_cast<size_t>(code);
    if (!known.test(i)) {
        cached[i] = DrawRelativeError(code);
        known.set(i);
    }
    return x * (1 + cached[i]);
}

}  // namespace lumvar
