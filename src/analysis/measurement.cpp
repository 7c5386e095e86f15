/*
 * Runs extraction, then the solver, then delivery, and returns the first problem met; the
 * workspace keeps storage between calls.
 */
#include "analysis/measurement.h"

#include "analysis/delivery.h"

namespace lumvar {

Expected<Measurement, Problem> measure(const Circuit& circuit, const NoiseModel& noise,
                                       MeasureWorkspace& workspace) {
    if (auto problem = extractNetwork(circuit, workspace.network, workspace.extraction))
        return *problem;
    Measurement m;
    if (auto problem = workspace.solver->solve(workspace.network, m.solution)) return *problem;
    m.readings = deliver(m.solution, circuit, noise);
    return m;
}

// A fresh workspace for each call, so nothing is reused between measurements.
Expected<Measurement, Problem> measure(const Circuit& circuit, const NoiseModel& noise) {
    MeasureWorkspace workspace;
    return measure(circuit, noise, workspace);
}

}  // namespace lumvar
