// The text listing of a solution, as the results window shows it: the branches with their
// nodes, resistance and EMF, the node potentials, then every branch's current, voltage and
// powers, numbers in "%10.4f" with the user's decimal separator.
#pragma once

#include <QStringList>

#include "analysis/solver.h"

namespace lumvar {

QStringList formatListing(const Solution& solution);

}  // namespace lumvar
