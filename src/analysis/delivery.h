// The readings a solution gives the board: every ammeter its signed current and every
// voltmeter its signed voltage, each with its measurement noise, and every source its voltage
// and current.
#pragma once

#include <vector>

#include "analysis/solver.h"
#include "model/circuit.h"
#include "model/noise.h"

namespace lumvar {

// `firstReadings`, when given, receives the meters that had no reading before.
void deliver(const Solution& solution, Circuit& circuit, const NoiseModel& noise,
             std::vector<ElementId>* firstReadings = nullptr);

// A meter's reading: the value with the meter's noise.
void deliverReading(Element& meter, double value, const NoiseModel& noise);

}  // namespace lumvar
