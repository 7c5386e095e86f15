#include "analysis/solver.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumvar {

namespace {

Problem errorProblem(QString text) {
    return {std::move(text), Problem::attention(), MsgIcon::Error, std::nullopt};
}

Problem eliminationProblem() {
    return errorProblem(
        QStringLiteral("Analizowany schemat nie jest poprawny.\r\nMożliwe że zawiera dwa lub "
                       "więcej niezależnych obwodów.\r\nUprość schemat połączeń."));
}

}  // namespace

std::optional<Problem> NodalSolver::takeOverBranches(const Network& network) {
    const auto count = network.branches.size();
    if (count > static_cast<size_t>(MaxBranches))
        return errorProblem(QStringLiteral("Schemat zawiera zbyt wiele elementów: %1 gałęzi, "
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
        return errorProblem(
            QStringLiteral("Schemat ma zbyt wiele węzłów: numer węzła przekracza %1.\r\n"
                           "Uprość schemat połączeń.")
                .arg(MaxTracedNodes - 1));
    if (distinct > MaxNodes)
        return errorProblem(QStringLiteral("Schemat zawiera zbyt wiele węzłów: %1 poza węzłem "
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
            return errorProblem(QStringLiteral("Element %1 ma rezystancję równą zeru, a "
                                               "obliczenie wymaga rezystancji większej od "
                                               "zera.\r\nZmień parametry elementu.")
                                    .arg(nameOf(k)));
        // Only a file can bring these; the solution would call them separate circuits.
        if (!(r > 0))
            return errorProblem(QStringLiteral("Element %1 ma ujemną rezystancję, a obliczenie "
                                               "wymaga rezystancji większej od zera.\r\n"
                                               "Zmień parametry elementu.")
                                    .arg(nameOf(k)));
    }
    for (int j = 0; j < bulbCount_; ++j) {
        const Bulb& bulb = bulbs_[static_cast<size_t>(j)];
        // A zero divides the bulb law by nothing; the iteration would end in the separate
        // circuits message. (A negative value only keeps it from settling, which is told.)
        if (bulb.ratedPower != 0 && bulb.ratedVoltage != 0) continue;
        return errorProblem(QStringLiteral("Element %1 ma moc lub napięcie znamionowe równe "
                                           "zeru, a obliczenie wymaga wartości różnych od "
                                           "zera.\r\nZmień parametry elementu.")
                                .arg(nameOf(bulb.position + 1)));
    }
    return std::nullopt;
}

// A part of the network with no path to node 0 makes the matrix singular. Rounding may leave
// a tiny pivot there instead of 0, so the part is found from the branches themselves.
bool NodalSolver::allNodesReachZero() const {
    std::array<int, MaxNodes + 1> parent;
    for (int i = 0; i <= nodeCount_; ++i)
        parent[static_cast<size_t>(i)] = i;
    auto find = [&](int x) {
        while (parent[static_cast<size_t>(x)] != x)
            x = parent[static_cast<size_t>(x)] =
                parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        return x;
    };
    for (int k = 1; k <= branchCount_; ++k) {
        const int a = find(startIndex_[static_cast<size_t>(k)]);
        const int b = find(endIndex_[static_cast<size_t>(k)]);
        if (a != b) parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }
    for (int i = 1; i <= nodeCount_; ++i)
        if (find(i) != 0) return false;
    return true;
}

void NodalSolver::assemble() {
    const int n = nodeCount_;
    for (int k = 1; k <= branchCount_; ++k)
        g_[static_cast<size_t>(k)] = 1 / r_[static_cast<size_t>(k)];
    for (int r = 0; r <= n; ++r)
        std::fill_n(matrix_[static_cast<size_t>(r)].begin(), n + 2, 0.0);
    for (int k = 1; k <= branchCount_; ++k) {
        const size_t a = static_cast<size_t>(startIndex_[static_cast<size_t>(k)]);
        const size_t b = static_cast<size_t>(endIndex_[static_cast<size_t>(k)]);
        const double g = g_[static_cast<size_t>(k)];
        matrix_[a][a] += g;
        matrix_[b][b] += g;
        matrix_[a][b] -= g;
        matrix_[b][a] -= g;
        if (source_[static_cast<size_t>(k)]) {
            const double j = emf_[static_cast<size_t>(k)] * g;
            matrix_[a][static_cast<size_t>(n + 1)] += j;
            matrix_[b][static_cast<size_t>(n + 1)] -= j;
        }
    }
}

// Elimination in natural order without pivot search. Each pivot is taken as the sum of the
// row's couplings to node 0 (column 0) and to the nodes still to be eliminated, all of one
// sign, instead of being whittled down by subtraction: a 1e-9 ohm ammeter beside a 1e12 ohm
// open switch would otherwise cancel the pivot of a connected node to nothing. The multipliers
// are kept below the diagonal for the refinement of the potentials.
bool NodalSolver::eliminate(MatrixType& m, PotentialsType& v, int n) {
    const size_t rhs = static_cast<size_t>(n + 1);
    for (int i = 1; i <= n; ++i) {
        const size_t si = static_cast<size_t>(i);
        const auto& rowI = m[si];
        double p = -rowI[0];
        for (int c = i + 1; c <= n; ++c)
            p -= rowI[static_cast<size_t>(c)];
        if (p == 0 || !std::isfinite(p)) return false;
        pivot_[si] = p;
        for (int r = i + 1; r <= n; ++r) {
            auto& rowR = m[static_cast<size_t>(r)];
            const double f = rowR[si] / p;
            rowR[si] = f;
            if (f == 0) continue;
            rowR[0] -= f * rowI[0];
            for (size_t c = si + 1; c <= rhs; ++c)
                rowR[c] -= f * rowI[c];
        }
    }
    for (int i = n; i >= 1; --i) {
        const size_t si = static_cast<size_t>(i);
        const double x = m[si][rhs] / pivot_[si];
        if (!std::isfinite(x)) return false;
        v[si] = x;
        for (int r = 1; r < i; ++r)
            m[static_cast<size_t>(r)][rhs] -= m[static_cast<size_t>(r)][si] * x;
    }
    return true;
}

// One step of refinement: the potentials of the two ends of a low-resistance branch agree in
// nearly all their digits, so its current, a difference times a large conductance, needs the
// digits that a double cannot hold. The correction solves the network for the residual
// currents with the same factors and is kept apart from the potentials.
void NodalSolver::refinePotentials() {
    const int n = nodeCount_;
    std::array<double, MaxNodes + 1> y{};
    for (int k = 1; k <= branchCount_; ++k) {
        const size_t s = static_cast<size_t>(k);
        const size_t a = static_cast<size_t>(startIndex_[s]);
        const size_t b = static_cast<size_t>(endIndex_[s]);
        const double current = ((v_[b] - v_[a]) + emf_[s]) * g_[s];
        y[a] += current;
        y[b] -= current;
    }
    for (int i = 1; i < n; ++i) {
        const double yi = y[static_cast<size_t>(i)];
        if (yi == 0) continue;
        for (int r = i + 1; r <= n; ++r)
            y[static_cast<size_t>(r)] -=
                matrix_[static_cast<size_t>(r)][static_cast<size_t>(i)] * yi;
    }
    for (int i = n; i >= 1; --i) {
        const auto& row = matrix_[static_cast<size_t>(i)];
        double d = y[static_cast<size_t>(i)];
        for (int c = i + 1; c <= n; ++c)
            d -= row[static_cast<size_t>(c)] * correction_[static_cast<size_t>(c)];
        const double x = d / pivot_[static_cast<size_t>(i)];
        correction_[static_cast<size_t>(i)] = std::isfinite(x) ? x : 0.0;
    }
}

void NodalSolver::computeResults() {
    for (int k = 1; k <= branchCount_; ++k) {
        const size_t s = static_cast<size_t>(k);
        const size_t a = static_cast<size_t>(startIndex_[s]);
        const size_t b = static_cast<size_t>(endIndex_[s]);
        // The correction goes in after the EMF: it is far below the digits that the EMF and the
        // potentials cancel.
        double drive = v_[b] - v_[a];
        if (source_[s]) drive += emf_[s];
        const double i = (drive + (correction_[b] - correction_[a])) * g_[s];
        current_[s] = i;
        voltage_[s] = i / g_[s];
    }
}

void NodalSolver::pass(Solution& out) {
    assemble();
    std::copy_n(r_.begin(), branchCount_ + 1, listedR_.begin());
    v_[0] = 0;
    if (separateCircuit_)
        out.notices.push_back(eliminationProblem());
    else if (eliminate(matrix_, v_, nodeCount_))
        refinePotentials();
    else
        out.notices.push_back(eliminationProblem());
    computeResults();
}

void NodalSolver::publish(const Network& network, Solution& out) const {
    out.branches.resize(static_cast<size_t>(branchCount_));
    for (int k = 1; k <= branchCount_; ++k) {
        const size_t s = static_cast<size_t>(k);
        const Branch& b = network.branches[s - 1];
        BranchResult& r = out.branches[s - 1];
        r.label = b.label;
        r.kind = b.kind;
        r.element = b.element;
        r.cell = b.cell;
        r.startNode = startNode_[s];
        r.endNode = endNode_[s];
        r.resistance = listedR_[s];
        r.emf = emf_[s];
        r.current = current_[s];
        r.voltage = voltage_[s];
        r.sign = b.sign;
    }
    const size_t nodes = static_cast<size_t>(nodeCount_) + 1;
    out.nodeLabels.assign(nodeLabel_.begin(), nodeLabel_.begin() + static_cast<long>(nodes));
    out.potentials.assign(v_.begin(), v_.begin() + static_cast<long>(nodes));
}

std::optional<Problem> NodalSolver::solve(const Network& network, Solution& out) {
    out.notices.clear();
    out.iterations = 0;
    if (auto p = takeOverBranches(network)) return p;
    if (auto p = renumber()) return p;
    if (auto p = checkResistances(network)) return p;
    separateCircuit_ = !allNodesReachZero();
    // Each analysis starts from zero potentials: a failed elimination leaves them as they are.
    v_.fill(0);
    correction_.fill(0);
    if (bulbCount_ == 0) {
        pass(out);
        out.iterations = 1;
        publish(network, out);
        return std::nullopt;
    }
    // The bulbs: solve with the resistances of the iteration before until every bulb's voltage
    // settles. Each bulb is compared with its own voltage of the iteration before, and a dark
    // bulb (exactly 0 V) sits out the iteration alone.
    const double lowGain = std::pow(BulbLowVoltage, BulbExponent) / BulbLowVoltage;
    for (int iteration = 0;;) {
        pass(out);
        bool converged = true;
        for (int j = 0; j < bulbCount_; ++j) {
            Bulb& bulb = bulbs_[static_cast<size_t>(j)];
            const size_t p = static_cast<size_t>(bulb.position) + 1;
            const double u = voltage_[p];
            if (u == 0) continue;
            const double in = bulb.ratedPower / bulb.ratedVoltage;
            const double x = u / bulb.ratedVoltage;
            const double s = x < 0 ? -1.0 : 1.0;
            const double ax = std::fabs(x);
            const double y =
                ax < BulbLowVoltage ? s * lowGain * ax : s * std::pow(ax, BulbExponent);
            const double newR = u / (in * y);
            if (iteration == 0 || std::fabs((bulb.previousU - u) / u) > BulbTolerance)
                converged = false;
            bulb.previousU = u;
            r_[p] = newR;
        }
        ++iteration;
        out.iterations = iteration;
        if (iteration > MaxBulbIterations) {
            publish(network, out);
            out.notices.push_back({QStringLiteral("Wyliczenie danych dla schematu jest "
                                                  "niemożliwe.\n\rProszę usunąć element "
                                                  "nieliniowy."),
                                   QStringLiteral("Lumvar"), MsgIcon::None, std::nullopt});
            return std::nullopt;
        }
        if (converged) break;
    }
    publish(network, out);
    return std::nullopt;
}

Expected<Solution, Problem> solve(const Network& network) {
    auto solver = std::make_unique<NodalSolver>();
    Solution solution;
    if (auto problem = solver->solve(network, solution)) return *problem;
    return solution;
}

}  // namespace lumvar
