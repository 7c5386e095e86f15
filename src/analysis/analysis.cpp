// Placeholder until the extraction and the solver land: the circuit is never analysed.
#include "analysis/analysis.h"

#include "board/board.h"

namespace lumvar {

bool CheckCircuit(Board&) {
    return false;
}

void RunAnalysis(Board&) {}

}  // namespace lumvar
