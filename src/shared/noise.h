// Measurement noise: a small Gaussian relative error, fixed per element code for one run.
#pragma once

#include <cstdint>

namespace lumvar {

// Drawn once per run; seeds every noise draw.
extern std::int32_t RunSeed;
// Off only for comparing with other simulators (lumvar-cli --exact, tests).
extern bool NoiseEnabled;

// Seeds from the clock and draws RunSeed in 0..999999.
void DrawRunSeed();

// Warm-up draws before the Gaussian draw: the code plus a per-code offset, 0 for other codes.
int WarmUpDraws(int code);

// x * (1 + e), e normal with mean 0 and standard deviation 0.0025, the same e for every call
// with the same code in one run; 0 stays exactly 0.
double NoisyValue(int code, double x);

}  // namespace lumvar
