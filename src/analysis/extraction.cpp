#include "analysis/extraction.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>

namespace lumvar {

namespace {

constexpr int RowStep[4] = {0, -1, 0, 1};
constexpr int ColumnStep[4] = {-1, 0, 1, 0};

// Decimal digits of a positive counter, written at `out`; returns the count.
int writeCounter(int value, char* out) {
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    return n;
}

Problem limitProblem(const QString& text) {
    return {text, Severity::Error, std::nullopt};
}

// The check; lists the occupied cells in `cells` when given.
std::optional<Problem> check(const Circuit& circuit,
                             std::vector<ExtractionWorkspace::OccupiedCell>* cells) {
    bool occupied = false;
    bool source = false;
    for (int r = 0; r < Circuit::Rows; ++r) {
        for (int c = 0; c < Circuit::Columns; ++c) {
            const Element* e = circuit.cellAt(r, c);
            if (!e) continue;
            occupied = true;
            if (cells) cells->push_back({r, c, e});
            if (e->piece() == Piece::Source) source = true;
            for (unsigned flags = e->sides() & 15u; flags; flags &= flags - 1) {
                const int d = std::countr_zero(flags);
                const Element* n = circuit.cellAt(r + RowStep[d], c + ColumnStep[d]);
                if (n && (n->sides() & (1 << oppositeDirection(d)))) continue;
                return Problem{
                    QCoreApplication::translate(
                        "Extraction", "Wykryto brak połączeń w schemacie (zaznaczone pole)."),
                    Severity::Attention, Cell{r, c}};
            }
        }
    }
    if (!occupied || !source)
        return Problem{occupied
                           ? QCoreApplication::translate(
                                 "Extraction", "W schemacie nie występuje element zasilania!")
                           : QCoreApplication::translate("Extraction", "Nie ma schematu obwodu."),
                       Severity::Attention, std::nullopt};
    return std::nullopt;
}

void beginNodes(Network& network, ExtractionWorkspace& ws) {
    constexpr size_t Room = 40;
    network.clear();
    if (network.nodes.capacity() < Room) network.nodes.reserve(Room);
    ws.firstNode.assign(static_cast<size_t>(Circuit::Rows * Circuit::Columns), -1);
    ws.indexValid = false;
}

// The nodes of one occupied cell.
inline void addNodes(int r, int c, const Element* e, Network& network, ExtractionWorkspace& ws) {
    auto& nodes = network.nodes;
    const int first = static_cast<int>(nodes.size());
    if (isJunction(e->piece())) {
        nodes.push_back({r, c, Node::JunctionSide, first});
    } else if (!e->isWire()) {
        for (unsigned flags = e->sides() & 15u; flags; flags &= flags - 1)
            nodes.push_back({r, c, static_cast<std::uint8_t>(std::countr_zero(flags)),
                             static_cast<int>(nodes.size())});
    }
    if (static_cast<int>(nodes.size()) > first)
        ws.firstNode[static_cast<size_t>(r * Circuit::Columns + c)] = first;
}

void endNodes(const Network& network, ExtractionWorkspace& ws) {
    ws.indexedNodes = network.nodes.size();
    ws.indexValid = true;
}

bool indexDescribes(const Network& network, const ExtractionWorkspace* ws) {
    return ws && ws->indexValid && ws->indexedNodes == network.nodes.size();
}

// FindNode runs for every branch end; the first-node-of-cell table keeps it from scanning the
// whole list while it describes the list.
inline int findNodeIn(const Network& network, const ExtractionWorkspace* ws, int row, int column,
                      int side) {
    const auto& nodes = network.nodes;
    if (indexDescribes(network, ws)) {
        if (row < 0 || column < 0 || row >= Circuit::Rows || column >= Circuit::Columns) return -1;
        const int count = static_cast<int>(nodes.size());
        for (int i = ws->firstNode[static_cast<size_t>(row * Circuit::Columns + column)];
             i >= 0 && i < count; ++i) {
            const Node& n = nodes[static_cast<size_t>(i)];
            if (n.row != row || n.column != column) break;
            if (n.side == side) return i;
        }
        return -1;
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (n.row == row && n.column == column && n.side == side) return static_cast<int>(i);
    }
    return -1;
}

// findNode(start's cell, side) == node. In the list that findNodes built a cell has one node
// per side, so the node's own side tells.
inline bool firstOnSide(const Network& network, const ExtractionWorkspace* ws, int node,
                        const Node& start, int side) {
    if (indexDescribes(network, ws)) return start.side == side;
    return findNodeIn(network, ws, start.row, start.column, side) == node;
}

// Where a trace ended, and the trace that is known to lead straight back: tracing from node
// `backNode` in direction `backDirection` retraces the same wire path or element in reverse and
// ends at the start node. The second tracing of every path is thus spared.
struct TraceEnd {
    int node = -1;
    int backNode = -1;
    int backDirection = -1;
};

// The side through which a walk that enters a cell through side `entered` leaves it, or -1
// when the walk goes straight on (the cell has no other connection).
inline int exitSide(SideFlags flags, Piece piece, int entered) {
    const int travel = oppositeDirection(entered);
    if (piece == Piece::Crossing) flags = travel % 2 == 0 ? side::Horizontal : side::Vertical;
    flags = static_cast<SideFlags>(flags & ~(1 << entered));
    return flags ? std::countr_zero(flags) : -1;
}

bool stopsWalk(const Element* e) {
    return isJunction(e->piece()) || !e->isWire();
}

// Where the branch traced from `node` (record `start`, element `cell` in its cell) in
// `direction` ends.
inline TraceEnd follow(const Circuit& circuit, const Network& network,
                       const ExtractionWorkspace* ws, int node, const Node& start,
                       const Element* cell, int direction) {
    TraceEnd end;
    if (start.side == Node::JunctionSide || start.side == direction) {
        // Along the wire pieces to the next junction or element terminal.
        int r = start.row, c = start.column, d = direction;
        // The walk back ends at the start node if every wire piece passes it back the way it
        // came and the start cell stops it at the same node.
        bool reversible = cell != nullptr;
        if (reversible) {
            const int out = exitSide(cell->sides(), cell->piece(), direction);
            const int side = cell->isWire()
                                 ? Node::JunctionSide
                                 : oppositeDirection(out < 0 ? oppositeDirection(direction) : out);
            reversible = stopsWalk(cell) && firstOnSide(network, ws, node, start, side);
        }
        // A walk from a node always ends; the bound only guards boards that failed the check.
        for (int steps = Circuit::Rows * Circuit::Columns * 4 + 4; steps > 0; --steps) {
            r += RowStep[d];
            c += ColumnStep[d];
            const Element* e = circuit.cellAt(r, c);
            if (!e) return end;
            const int entered = oppositeDirection(d);
            const int out = exitSide(e->sides(), e->piece(), entered);
            if (stopsWalk(e)) {
                if (out >= 0) d = out;
                end.node = findNodeIn(network, ws, r, c,
                                      e->isWire() ? Node::JunctionSide : oppositeDirection(d));
                if (reversible && end.node > node) {
                    const Node& back = network.nodes[static_cast<size_t>(end.node)];
                    if (back.side == Node::JunctionSide || back.side == entered) {
                        end.backNode = end.node;
                        end.backDirection = entered;
                    }
                }
                return end;
            }
            const int leaves = out >= 0 ? out : d;
            if (reversible) {
                const int back = exitSide(e->sides(), e->piece(), leaves);
                reversible = (back >= 0 ? back : oppositeDirection(leaves)) == entered;
            }
            d = leaves;
        }
        return end;
    }
    // The element itself, from this terminal to the one on side `direction`; traced from that
    // terminal it leads back to the first node on this side, that is here.
    if (!cell) return end;
    end.node = findNodeIn(network, ws, start.row, start.column, direction);
    if (end.node > node && firstOnSide(network, ws, node, start, start.side)) {
        end.backNode = end.node;
        end.backDirection = start.side;
    }
    return end;
}

// Fills the (new) branch record of a trace that ended at `end`; false for a plain wire.
inline bool fillBranch(Branch& branch, int node, int end, const Node& start, const Element* cell,
                       int direction) {
    branch.startNode = node;
    branch.endNode = end;
    if (start.side == Node::JunctionSide || start.side == direction || !cell || cell->isWire())
        return false;
    const BranchValues values = branchValues(*cell);
    branch.resistance = values.resistance;
    branch.emf = values.emf;
    branch.kind = branchKindOf(cell->piece());
    branch.element = cell->id();
    branch.cell = {start.row, start.column};
    branch.piece = cell->piece();
    branch.number = static_cast<std::int16_t>(cell->number());
    if (traitsOf(cell->piece()).signedBranch) {
        branch.sign = cell->forwardSide() == direction ? 1 : -1;
        if (branch.kind == BranchKind::Source) branch.emf *= branch.sign;
    }
    return true;
}

}  // namespace

std::optional<Problem> checkCircuit(const Circuit& circuit) {
    return check(circuit, nullptr);
}

void findNodes(const Circuit& circuit, Network& network, ExtractionWorkspace& ws) {
    beginNodes(network, ws);
    circuit.forEach([&](const Element& e, Cell c) { addNodes(c.row, c.column, &e, network, ws); });
    endNodes(network, ws);
}

int findNode(const Network& network, int row, int column, int side) {
    return findNodeIn(network, nullptr, row, column, side);
}

Branch traceBranch(const Circuit& circuit, const Network& network, int node, int direction) {
    Branch branch;
    if (node < 0 || node >= static_cast<int>(network.nodes.size())) {
        branch.startNode = node;
        branch.endNode = -1;
        return branch;
    }
    const Node& start = network.nodes[static_cast<size_t>(node)];
    const Element* cell = circuit.cellAt(start.row, start.column);
    fillBranch(branch, node, follow(circuit, network, nullptr, node, start, cell, direction).node,
               start, cell, direction);
    return branch;
}

std::optional<Problem> traceBranches(const Circuit& circuit, Network& network,
                                     ExtractionWorkspace& ws) {
    constexpr size_t Room = 40;
    auto& branches = network.branches;
    branches.clear();
    if (branches.capacity() < Room) branches.reserve(Room);
    const size_t count = network.nodes.size();
    ws.reached.assign(count, {});
    ws.knownEnd.assign(count * 4, -1);
    int counters[ElementPieceCount] = {};
    for (int n = 0; n < static_cast<int>(count); ++n) {
        const Node& node = network.nodes[static_cast<size_t>(n)];
        const Element* cell = circuit.cellAt(node.row, node.column);
        if (!cell) continue;
        for (unsigned flags = cell->sides() & 15u; flags; flags &= flags - 1) {
            const int d = std::countr_zero(flags);
            // A path traced before from its other end: its end node is known, and that node's
            // reached set holds this one, so the branch is dropped.
            if (const int e = ws.knownEnd[static_cast<size_t>(n) * 4 + static_cast<size_t>(d)];
                e >= 0) {
                ws.reached[static_cast<size_t>(n)].add(e);
                continue;
            }
            const TraceEnd end = follow(circuit, network, &ws, n, node, cell, d);
            const int e = end.node;
            if (e < 0) continue;
            if (e > MaxTracedNode)
                return limitProblem(QCoreApplication::translate(
                    "Extraction",
                    "Schemat ma zbyt wiele węzłów: numer węzła przekracza 255.\r\n"
                    "Uprość schemat połączeń."));
            if (end.backNode >= 0)
                ws.knownEnd[static_cast<size_t>(end.backNode) * 4 +
                            static_cast<size_t>(end.backDirection)] = static_cast<std::int16_t>(n);
            ws.reached[static_cast<size_t>(n)].add(e);
            if (n <= MaxTracedNode && ws.reached[static_cast<size_t>(e)].contains(n)) continue;
            // Built in place: copying the finished record costs more than filling it.
            Branch& branch = branches.emplace_back();
            if (fillBranch(branch, n, e, node, cell, d)) {
                const KindTraits& traits = traitsOf(cell->piece());
                char text[24];
                int length = 0;
                for (const char* p = traits.labelPrefix; *p; ++p)
                    text[length++] = *p;
                const int counter = codeOf(cell->piece()) - FirstElementCode;
                length += writeCounter(++counters[counter], text + length);
                branch.label = ShortLabel(QLatin1StringView(text, length));
            }
        }
    }
    return std::nullopt;
}

void mergeWireBranches(Network& network, ExtractionWorkspace& ws) {
    // Each plain-wire branch renames its end node to its start node in every branch. Renaming
    // a root to another root of a forest does the same for all branches at once.
    auto& branches = network.branches;
    int highest = 0;
    for (const Branch& b : branches) {
        if (b.startNode > highest) highest = b.startNode;
        if (b.endNode > highest) highest = b.endNode;
    }
    auto& parent = ws.parent;
    parent.resize(static_cast<size_t>(highest) + 1);
    for (int i = 0; i <= highest; ++i)
        parent[static_cast<size_t>(i)] = i;
    auto find = [&parent](int x) {
        if (x < 0) return x;
        int root = x;
        while (parent[static_cast<size_t>(root)] != root)
            root = parent[static_cast<size_t>(root)];
        while (parent[static_cast<size_t>(x)] != root) {
            const int next = parent[static_cast<size_t>(x)];
            parent[static_cast<size_t>(x)] = root;
            x = next;
        }
        return root;
    };
    for (const Branch& b : branches) {
        if (b.kind != BranchKind::Wire || b.startNode < 0 || b.endNode < 0) continue;
        const int a = find(b.endNode);
        const int s = find(b.startNode);
        if (a != s) parent[static_cast<size_t>(a)] = s;
    }
    // The plain-wire branches go; the others keep their order and get the merged nodes.
    size_t kept = 0;
    for (size_t i = 0; i < branches.size(); ++i) {
        Branch& b = branches[i];
        if (b.kind == BranchKind::Wire) continue;
        b.startNode = find(b.startNode);
        b.endNode = find(b.endNode);
        if (kept != i) branches[kept] = b;
        ++kept;
    }
    branches.erase(branches.begin() + static_cast<std::ptrdiff_t>(kept), branches.end());
    if (branches.empty()) return;
    const bool usesZero = std::any_of(branches.begin(), branches.end(), [](const Branch& b) {
        return b.startNode == 0 || b.endNode == 0;
    });
    if (usesZero) return;
    const int b0 = branches.front().startNode;
    for (Branch& b : branches) {
        if (b.startNode == b0) b.startNode = 0;
        if (b.endNode == b0) b.endNode = 0;
    }
}

std::optional<Problem> extractNetwork(const Circuit& circuit, Network& network,
                                      ExtractionWorkspace& ws) {
    ws.occupied.clear();
    if (auto problem = check(circuit, &ws.occupied)) return problem;
    beginNodes(network, ws);
    for (const auto& cell : ws.occupied)
        addNodes(cell.row, cell.column, cell.element, network, ws);
    endNodes(network, ws);
    if (auto problem = traceBranches(circuit, network, ws)) return problem;
    mergeWireBranches(network, ws);
    return std::nullopt;
}

Expected<Network, Problem> extractNetwork(const Circuit& circuit) {
    Network network;
    ExtractionWorkspace ws;
    if (auto problem = extractNetwork(circuit, network, ws)) return *problem;
    return network;
}

}  // namespace lumvar
