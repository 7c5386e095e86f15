// Board-to-network extraction: the circuit check, the nodes of the board, the branches traced
// through the wire pieces (labelled R1, E1, RA1, RW1, RZ1, RP1 ...) and the merge of plain-wire
// branches. Fills NodeList and BranchList (shared/network.h).
#pragma once

#include <QString>

#include "analysis/analysis.h"
#include "shared/network.h"

namespace lumvar {

class Board;
class TBazowa;

// The tee pieces and the four-way junction: a cell holding one of these is a node.
constexpr bool IsJunctionCode(int code) {
    return code == 26 || code == 27 || code == 29 || code == 30 || code == 31;
}

// Node indices that a reached set can hold during tracing.
constexpr int MaxTracedNode = 255;

void ClearNetwork();
void FindNodes(const Board& board);
// CheckCircuit, then, when it passes, ClearNetwork and FindNodes, with one look at each cell.
bool CheckAndFindNodes(Board& board);
// Fills BranchList and writes the labels into the elements. False, after an error box, when a
// node index above 255 turns up; the network is then unusable.
bool TraceBranches(Board& board);
// One branch from node `node` in direction `direction`; the end node is -1 if the walk runs off
// the wiring (only possible on a board that failed the check).
TBranchRec TraceBranch(const Board& board, int node, int direction);
void MergeWireBranches();
// Index of the first node with that cell and side, or -1.
int FindNode(int row, int column, int side);
// The first element by rows and columns whose BranchLabel is exactly `label`.
TBazowa* FindElementByLabel(const Board& board, const QString& label);

}  // namespace lumvar
