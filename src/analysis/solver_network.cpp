// The solver's first steps, once per solution: the network's branches taken over within the
// limits, its nodes numbered compactly, the resistances checked, and the blocks that can carry a
// current found.
#include <QCoreApplication>
#include <algorithm>

#include "analysis/solver.h"

namespace lumvar {

namespace {

Problem errorProblem(QString text) {
    return {std::move(text), Severity::Error, std::nullopt};
}

}  // namespace

std::optional<Problem> NodalSolver::takeOverBranches(const Network& network) {
    const auto count = network.branches.size();
    if (count > static_cast<size_t>(MaxBranches))
        return errorProblem(
            QCoreApplication::translate("Solver",
                                        "Schemat zawiera zbyt wiele elementów: %1 gałęzi, "
                                        "a można obliczyć najwyżej %2.\r\n"
                                        "Uprość schemat połączeń.")
                .arg(count)
                .arg(MaxBranches));
    bulbCount_ = 0;
    emf_.fill(0);
    for (size_t i = 0; i < count; ++i) {
        const Branch& b = network.branches[i];
        const size_t p = i + 1;
        startNode_[p] = b.startNode;
        endNode_[p] = b.endNode;
        source_[p] = b.kind == BranchKind::Source;
        if (b.kind == BranchKind::Source) {
            r_[p] = b.resistance;
            emf_[p] = b.emf;
        } else if (b.kind == BranchKind::Bulb) {
            bulbs_[static_cast<size_t>(bulbCount_++)] = {static_cast<int>(i), b.ratedPower(),
                                                         b.ratedVoltage(), 0.0};
            r_[p] = BulbStartResistance;
        } else {
            r_[p] = b.resistance;
        }
    }
    branchCount_ = static_cast<int>(count);
    return std::nullopt;
}

// Compact numbers 1..n in order of first appearance, first among the start nodes in branch
// order, then among the end nodes; node 0 keeps 0.
std::optional<Problem> NodalSolver::renumber() {
    const int count = branchCount_;
    std::array<std::int16_t, MaxTracedNodes> compact;
    compact.fill(-1);
    int next = 1;
    int distinct = 0;
    bool badNode = false;
    nodeLabel_[0] = 0;
    auto number = [&](std::int32_t node) -> std::int32_t {
        if (node == 0) return 0;
        if (node < 0 || node >= MaxTracedNodes) {
            badNode = true;
            return 0;
        }
        auto& c = compact[static_cast<size_t>(node)];
        if (c < 0) {
            ++distinct;
            c = static_cast<std::int16_t>(next);
            if (next <= MaxNodes) nodeLabel_[static_cast<size_t>(next)] = node;
            ++next;
        }
        return c <= MaxNodes ? c : 0;
    };
    for (int k = 1; k <= count; ++k)
        startIndex_[static_cast<size_t>(k)] = number(startNode_[static_cast<size_t>(k)]);
    for (int k = 1; k <= count; ++k)
        startIndex_[static_cast<size_t>(count + k)] = number(endNode_[static_cast<size_t>(k)]);
    for (int k = 1; k <= count; ++k)
        endIndex_[static_cast<size_t>(k)] = startIndex_[static_cast<size_t>(count + k)];
    if (badNode)
        return errorProblem(QCoreApplication::translate(
                                "Solver",
                                "Schemat ma zbyt wiele węzłów: numer węzła przekracza %1.\r\n"
                                "Uprość schemat połączeń.")
                                .arg(MaxTracedNodes - 1));
    if (distinct > MaxNodes)
        return errorProblem(
            QCoreApplication::translate("Solver",
                                        "Schemat zawiera zbyt wiele węzłów: %1 poza węzłem "
                                        "odniesienia, a można obliczyć najwyżej %2.\r\n"
                                        "Uprość schemat połączeń.")
                .arg(distinct)
                .arg(MaxNodes));
    nodeCount_ = std::min(next - 1, MaxNodes);
    return std::nullopt;
}

std::optional<Problem> NodalSolver::checkResistances(const Network& network) const {
    auto nameOf = [&](int k) {
        const Branch& b = network.branches[static_cast<size_t>(k - 1)];
        return b.element != 0 ? namePrefix(b.piece) + QString::number(b.number)
                              : b.label.toString();
    };
    for (int k = 1; k <= branchCount_; ++k) {
        const double r = r_[static_cast<size_t>(k)];
        if (r == 0)
            return errorProblem(
                QCoreApplication::translate("Solver",
                                            "Element %1 ma rezystancję równą zeru, a "
                                            "obliczenie wymaga rezystancji większej od "
                                            "zera.\r\nZmień parametry elementu.")
                    .arg(nameOf(k)));
        // Only a file can bring these; the solution would call them separate circuits.
        if (!(r > 0))
            return errorProblem(
                QCoreApplication::translate("Solver",
                                            "Element %1 ma ujemną rezystancję, a obliczenie "
                                            "wymaga rezystancji większej od zera.\r\n"
                                            "Zmień parametry elementu.")
                    .arg(nameOf(k)));
    }
    for (int j = 0; j < bulbCount_; ++j) {
        const Bulb& bulb = bulbs_[static_cast<size_t>(j)];
        // Only a file can bring these. A zero divides the bulb law by nothing (the iteration
        // would end in the separate circuits message); a negative value makes the bulb a
        // negative resistance, solved as if it were one.
        if (bulb.ratedPower == 0 || bulb.ratedVoltage == 0)
            return errorProblem(
                QCoreApplication::translate("Solver",
                                            "Element %1 ma moc lub napięcie znamionowe równe "
                                            "zeru, a obliczenie wymaga wartości różnych od "
                                            "zera.\r\nZmień parametry elementu.")
                    .arg(nameOf(bulb.position + 1)));
        if (!(bulb.ratedPower > 0) || !(bulb.ratedVoltage > 0))
            return errorProblem(
                QCoreApplication::translate("Solver",
                                            "Element %1 ma ujemną moc lub ujemne napięcie "
                                            "znamionowe, a obliczenie wymaga wartości "
                                            "większych od zera.\r\nZmień parametry "
                                            "elementu.")
                    .arg(nameOf(bulb.position + 1)));
    }
    return std::nullopt;
}

// The blocks of the network (parts that no single node cuts in two), found once per solution
// since the bulbs change no connection. Only the branches of a block with a source can carry a
// current: any other block meets the rest at cut nodes, through each of which no net current
// can come back, so its currents are exactly 0, and so are the voltages of its bulbs, which the
// bulb iteration must see as exactly 0 (rounding would leave them a few digits of noise).
// Returns false when a part of the network has no path to node 0: that makes the matrix
// singular, though rounding may leave a tiny pivot there instead of 0.
bool NodalSolver::findBlocks() {
    const int n = nodeCount_;
    // Each branch appears in the incidence lists of both its nodes, as entries 2j and 2j + 1
    // (j counting the branches that join two nodes), so that an entry's partner is entry ^ 1.
    std::array<int, MaxNodes + 1> head;
    std::array<int, 2 * MaxBranches> next, other;
    std::array<int, MaxBranches> branchOf;
    std::fill_n(head.begin(), n + 1, -1);
    int entries = 0;
    for (int k = 1; k <= branchCount_; ++k) {
        const size_t s = static_cast<size_t>(k);
        const int a = startIndex_[s], b = endIndex_[s];
        // A branch from a node to itself is a block of its own.
        live_[s] = a == b && source_[s];
        if (a == b) continue;
        branchOf[static_cast<size_t>(entries >> 1)] = k;
        other[static_cast<size_t>(entries)] = b;
        next[static_cast<size_t>(entries)] = head[static_cast<size_t>(a)];
        head[static_cast<size_t>(a)] = entries++;
        other[static_cast<size_t>(entries)] = a;
        next[static_cast<size_t>(entries)] = head[static_cast<size_t>(b)];
        head[static_cast<size_t>(b)] = entries++;
    }
    // Tarjan's depth-first search without recursion: the tree branch into u closes a block when
    // nothing below u reaches above u's parent. Each node keeps the entry to go on from and the
    // entry back to its parent, which is no way back up.
    std::array<int, MaxNodes + 1> order, low, cursor, upEntry, path;
    std::array<int, MaxBranches> pending;  // the branches of the blocks not yet closed
    std::fill_n(order.begin(), n + 1, 0);
    int visited = 0, open = 0;
    bool reachZero = true;
    for (int root = 0; root <= n; ++root) {
        if (order[static_cast<size_t>(root)] != 0) continue;
        if (root != 0) reachZero = false;
        size_t u = static_cast<size_t>(root);
        order[u] = low[u] = ++visited;
        upEntry[u] = -1;
        int entry = head[u];
        int depth = 0;
        for (;;) {
            // Along u's entries until one leads to a node not yet visited.
            int lowU = low[u];
            const int orderU = order[u];
            size_t w = 0;
            for (; entry >= 0; entry = next[static_cast<size_t>(entry)]) {
                w = static_cast<size_t>(other[static_cast<size_t>(entry)]);
                const int orderW = order[w];
                if (orderW == 0) break;
                if (orderW < orderU && entry != upEntry[u]) {
                    pending[static_cast<size_t>(open++)] =
                        branchOf[static_cast<size_t>(entry >> 1)];
                    lowU = std::min(lowU, orderW);
                }
            }
            low[u] = lowU;
            if (entry >= 0) {
                pending[static_cast<size_t>(open++)] = branchOf[static_cast<size_t>(entry >> 1)];
                cursor[u] = next[static_cast<size_t>(entry)];
                path[static_cast<size_t>(depth++)] = static_cast<int>(u);
                order[w] = low[w] = ++visited;
                upEntry[w] = entry ^ 1;
                u = w;
                entry = head[w];
                continue;
            }
            if (depth == 0) break;
            const size_t parent = static_cast<size_t>(path[static_cast<size_t>(--depth)]);
            low[parent] = std::min(low[parent], lowU);
            if (lowU >= order[parent]) {
                // The block hanging from the parent through u: the branches pending since u's
                // tree branch.
                const int tree = branchOf[static_cast<size_t>(upEntry[u] >> 1)];
                int first = open - 1;
                while (pending[static_cast<size_t>(first)] != tree)
                    --first;
                bool source = false;
                for (int i = first; i < open; ++i)
                    source =
                        source || source_[static_cast<size_t>(pending[static_cast<size_t>(i)])];
                for (int i = first; i < open; ++i)
                    live_[static_cast<size_t>(pending[static_cast<size_t>(i)])] = source;
                open = first;
            }
            u = parent;
            entry = cursor[u];
        }
    }
    return reachZero;
}

bool NodalSolver::sameConnections() const {
    if (keptBranches_ != branchCount_ || keptNodes_ != nodeCount_) return false;
    const auto count = static_cast<size_t>(branchCount_) + 1;
    return std::equal(startIndex_.begin() + 1, startIndex_.begin() + count,
                      keptStart_.begin() + 1) &&
           std::equal(endIndex_.begin() + 1, endIndex_.begin() + count, keptEnd_.begin() + 1) &&
           std::equal(source_.begin() + 1, source_.begin() + count, keptSource_.begin() + 1);
}

void NodalSolver::keepConnections() {
    const auto count = static_cast<size_t>(branchCount_) + 1;
    std::copy(startIndex_.begin() + 1, startIndex_.begin() + count, keptStart_.begin() + 1);
    std::copy(endIndex_.begin() + 1, endIndex_.begin() + count, keptEnd_.begin() + 1);
    std::copy(source_.begin() + 1, source_.begin() + count, keptSource_.begin() + 1);
    keptBranches_ = branchCount_;
    keptNodes_ = nodeCount_;
}

}  // namespace lumvar
