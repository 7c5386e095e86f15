// One measurement of a circuit as a value: the network extracted, solved, and the readings
// delivered. The document and lumvar-cli both measure through it.
#pragma once

#include <memory>
#include <vector>

#include "analysis/extraction.h"
#include "analysis/network.h"
#include "analysis/solver.h"
#include "model/circuit.h"
#include "model/expected.h"
#include "model/noise.h"
#include "model/problem.h"
#include "model/readings.h"

namespace lumvar {

struct Measurement {
    Solution solution;
    Readings readings;
    // What the solver has to tell (bulbs that never settled, a system without a solution):
    // the readings are there, but they are no solution.
    const std::vector<Problem>& notices() const { return solution.notices; }
};

// Scratch storage kept between measurements, so that a keystroke's analysis allocates little.
struct MeasureWorkspace {
    Network network;
    ExtractionWorkspace extraction;
    std::unique_ptr<NodalSolver> solver = std::make_unique<NodalSolver>();
};

// Extraction, solution and delivery; the circuit's check is the caller's (entering
// measurement mode does it once).
Expected<Measurement, Problem> measure(const Circuit& circuit, const NoiseModel& noise,
                                       MeasureWorkspace& workspace);
Expected<Measurement, Problem> measure(const Circuit& circuit, const NoiseModel& noise);

}  // namespace lumvar
