// From the board to the network: the circuit check, the nodes of the board, the branches
// traced through the wire pieces (labelled R1, E1, RA1, RW1, RZ1, RP1 ...) and the merge of
// plain-wire branches. Functions over values; the scratch storage that speed needs lives in a
// workspace that the caller owns and may reuse.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/network.h"
#include "model/circuit.h"
#include "model/expected.h"
#include "model/problem.h"

namespace lumvar {

// Node indices that a reached set can hold during tracing.
constexpr int MaxTracedNode = 255;

// Storage kept between analyses so that they do not allocate.
struct ExtractionWorkspace {
    struct OccupiedCell {
        int row, column;
        const Element* element;
    };
    // The nodes that the branches traced from one node ended at: a node traces one branch per
    // connection of its cell, so four entries hold its whole reached set.
    struct ReachedSet {
        std::array<std::int16_t, 4> nodes;
        int count = 0;
        void add(int node) {
            if (count < 4) nodes[static_cast<size_t>(count++)] = static_cast<std::int16_t>(node);
        }
        bool contains(int node) const {
            for (int i = 0; i < count; ++i)
                if (nodes[static_cast<size_t>(i)] == node) return true;
            return false;
        }
    };

    // The occupied cells by rows, as the check met them.
    std::vector<OccupiedCell> occupied;
    // First node of each cell (row * columns + column; -1 for none), describing the node list
    // of `indexedNodes` nodes.
    std::vector<int> firstNode;
    size_t indexedNodes = 0;
    bool indexValid = false;
    std::vector<ReachedSet> reached;
    // By node * 4 + direction: the node that a trace from there is known to end at, or -1.
    std::vector<std::int16_t> knownEnd;
    // The node forest of the merge.
    std::vector<int> parent;
};

// Every connection answered by its neighbour, the board not empty and holding a source; the
// first problem otherwise (a missing connection names its cell).
std::optional<Problem> checkCircuit(const Circuit& circuit);

// The nodes of the board: a terminal node per connected side of every element cell, one node
// per junction cell, by rows.
void findNodes(const Circuit& circuit, Network& network, ExtractionWorkspace& ws);
// The branches from every node in every direction, each path once; element branches get
// their labels. A problem when a node index above 255 turns up.
std::optional<Problem> traceBranches(const Circuit& circuit, Network& network,
                                     ExtractionWorkspace& ws);
// One branch from node `node` in direction `direction`; the end node is -1 if the walk runs off
// the wiring (only possible on a board that failed the check).
Branch traceBranch(const Circuit& circuit, const Network& network, int node, int direction);
// Plain-wire branches go; their end nodes are renamed to their start nodes everywhere. If no
// branch then touches node 0, the first branch's start node becomes node 0.
void mergeWireBranches(Network& network, ExtractionWorkspace& ws);
// Index of the first node with that cell and side, or -1.
int findNode(const Network& network, int row, int column, int side);

// The whole extraction: check, nodes, branches, merge.
std::optional<Problem> extractNetwork(const Circuit& circuit, Network& network,
                                      ExtractionWorkspace& ws);
Expected<Network, Problem> extractNetwork(const Circuit& circuit);

}  // namespace lumvar
