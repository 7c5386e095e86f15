// The readings a solution gives the board: every ammeter its signed current and every
// voltmeter its signed voltage, each with its measurement noise, and every source its voltage
// and current.
#pragma once

#include "analysis/solver.h"
#include "model/circuit.h"
#include "model/noise.h"
#include "model/readings.h"

namespace lumvar {

Readings deliver(const Solution& solution, const Circuit& circuit, const NoiseModel& noise);

}  // namespace lumvar
