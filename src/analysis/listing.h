// The text listing of a solution, as the results window shows it: the branches with their
// nodes, resistance and EMF, the node potentials, then every branch's current, voltage and
// powers, numbers in "%10.4f" with the user's decimal separator.
#pragma once

#include <QStringList>
#include <set>

#include "analysis/solver.h"
#include "model/circuit.h"

namespace lumvar {

// The branches of `hidden` elements (a task's unknowns) show "?" in place of their resistance,
// EMF and source power: the numbers that are, or give away at once, the values they hide.
QStringList formatListing(const Solution& solution, const std::set<ElementId>& hidden = {});

// The hidden elements of a circuit.
std::set<ElementId> hiddenElements(const Circuit& circuit);

}  // namespace lumvar
