// The text listing of a solution, as the results window shows it: the branches with their
// nodes, resistance and EMF, the node potentials, then every branch's current, voltage and
// powers, numbers in "%10.4f" with the user's decimal separator.
#pragma once

#include <QStringList>

#include "analysis/solver.h"
#include "model/circuit.h"

namespace lumvar {

// Every number in it is exact: a circuit that hides a task's value has no listing (see
// exactResultsShown() in task_rules.h).
QStringList formatListing(const Solution& solution);

}  // namespace lumvar
