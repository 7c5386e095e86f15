// A short spoken description of a circuit for a pupil who cannot see the board: which
// elements share one current path and which stand across the same two nodes ("Źródło-1 w
// szeregu z Amperomierz-1 i Opornik-1; Woltomierz-1 równolegle do Opornik-1").
#pragma once

#include <QString>

#include "analysis/network.h"
#include "model/circuit.h"

namespace lumvar {

// Elements of one unbranched path (joined through nodes that touch exactly two of them) are in
// series; paths between the same two nodes are parallel. Voltmeters carry no path current of
// their own, so they are left out of the paths and told across what they stand.
QString describeNetwork(const Network& network, const Circuit& circuit);
// The circuit's network described; the extraction's problem text when it has none.
QString describeCircuit(const Circuit& circuit);

}  // namespace lumvar
