// Circuit analysis: the circuit check, the extraction of the network from the board, the
// nodal solver and the delivery of readings to meters and sources.
#pragma once

namespace lumvar {

class Board;

// Checks that every connection is answered, that the board is not empty and holds a source.
// Reports the first problem through the board's dialog service (selecting the cell at fault).
bool CheckCircuit(Board& board);

// One analysis in measurement mode: check, extraction, solution, delivery. Returns at once in
// edit mode.
void RunAnalysis(Board& board);

}  // namespace lumvar
