#include "analysis/solver.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <memory>

namespace lumvar {

namespace {

Problem eliminationProblem() {
    return {QCoreApplication::translate(
                "Solver",
                "Analizowany schemat nie jest poprawny.\r\nMożliwe że zawiera dwa lub "
                "więcej niezależnych obwodów.\r\nUprość schemat połączeń."),
            Severity::Error, std::nullopt};
}

}  // namespace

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

namespace {

// a + b as s + e exactly (Knuth's two-sum): what rounding drops from a sum is kept.
inline void twoSum(double a, double b, double& s, double& e) {
    s = a + b;
    const double bv = s - a;
    e = (a - (s - bv)) + (b - bv);
}

}  // namespace

// The current of branch k from the potentials: the potential of its end less that of its
// start, plus its EMF, times its conductance. Across a branch of 1e-9 ohms the potentials and
// the EMF nearly cancel and the current is what is left times 1e9, so the potentials are kept
// to twice a double's digits (v_ + vLow_) and the sums that cancel are taken exactly; only
// what is left is rounded.
inline double NodalSolver::branchCurrent(size_t k) const {
    const size_t a = static_cast<size_t>(startIndex_[k]);
    const size_t b = static_cast<size_t>(endIndex_[k]);
    double sum, lost;
    twoSum(v_[b], -v_[a], sum, lost);
    if (source_[k]) {
        double more;
        twoSum(sum, emf_[k], sum, more);
        lost += more;
    }
    return (sum + (lost + (vLow_[b] - vLow_[a]))) * g_[k];
}

// Refinement of the potentials: the branch currents of the potentials found so far, summed at
// every node without losing a digit, leave the currents that the potentials fail to balance;
// the network solved for them with the same factors gives the correction. Elimination leaves
// the potentials wrong in their last digits, and across a near-zero resistance those digits
// are the whole current. A round or two take the potentials to about twice a double's digits;
// refinement ends with the first round whose correction moves no branch current by more than a
// negligible amount. Returns true when it does so, with the currents of the corrected potentials.
bool NodalSolver::refinePotentials() {
    const int n = nodeCount_;
    // Only nodes 0..n are used: clearing whole arrays would cost a small network more than the
    // rest of a round.
    std::array<double, MaxNodes + 1> y, yLow, d;
    d[0] = 0;  // node 0 takes no correction
    for (int round = 0; round < MaxRefinements; ++round) {
        std::fill_n(y.begin(), n + 1, 0.0);
        std::fill_n(yLow.begin(), n + 1, 0.0);
        for (int k = 1; k <= branchCount_; ++k) {
            const size_t s = static_cast<size_t>(k);
            const size_t a = static_cast<size_t>(startIndex_[s]);
            const size_t b = static_cast<size_t>(endIndex_[s]);
            const double current = branchCurrent(s);
            current_[s] = current;  // for the test of the correction
            double e;
            twoSum(y[a], current, y[a], e);
            yLow[a] += e;
            twoSum(y[b], -current, y[b], e);
            yLow[b] += e;
        }
        for (int i = 1; i <= n; ++i)
            y[static_cast<size_t>(i)] += yLow[static_cast<size_t>(i)];
        // The network solved for these currents with the elimination's factors. The matrix is
        // symmetric, so the multipliers of a column are the pivot row's couplings over its
        // pivot, and both substitutions run along rows.
        for (int i = 1; i < n; ++i) {
            const double t = y[static_cast<size_t>(i)] / pivot_[static_cast<size_t>(i)];
            if (t == 0) continue;
            const auto& row = matrix_[static_cast<size_t>(i)];
            for (int r = i + 1; r <= n; ++r)
                y[static_cast<size_t>(r)] -= row[static_cast<size_t>(r)] * t;
        }
        for (int i = n; i >= 1; --i) {
            const auto& row = matrix_[static_cast<size_t>(i)];
            // Two sums, so that the products go in pairs.
            double x0 = y[static_cast<size_t>(i)], x1 = 0;
            int c = i + 1;
            for (; c + 1 <= n; c += 2) {
                x0 -= row[static_cast<size_t>(c)] * d[static_cast<size_t>(c)];
                x1 -= row[static_cast<size_t>(c + 1)] * d[static_cast<size_t>(c + 1)];
            }
            if (c <= n) x0 -= row[static_cast<size_t>(c)] * d[static_cast<size_t>(c)];
            const double x = (x0 + x1) / pivot_[static_cast<size_t>(i)];
            d[static_cast<size_t>(i)] = std::isfinite(x) ? x : 0.0;
        }
        // The correction is negligible when it moves no branch current by more than a
        // negligible amount, counting what rounding may have left in its difference across the
        // branch (a large correction of both ends is itself only good to its last digits).
        // Each current takes its share of the correction on the way: after the last round the
        // currents are then those of the corrected potentials without being summed afresh (they
        // differ from a fresh sum by rounding of the negligible share only).
        bool negligible = true;
        for (int k = 1; k <= branchCount_ && negligible; ++k) {
            const size_t s = static_cast<size_t>(k);
            const double da = d[static_cast<size_t>(startIndex_[s])];
            const double db = d[static_cast<size_t>(endIndex_[s])];
            const double g = g_[s];
            const double change =
                (std::fabs(db - da) + CorrectionDigits * (std::fabs(da) + std::fabs(db))) * g;
            negligible =
                change <= std::max(NegligibleCurrent, NegligibleShare * std::fabs(current_[s]));
            current_[s] += (db - da) * g;
        }
        for (int i = 1; i <= n; ++i) {
            const size_t si = static_cast<size_t>(i);
            double sum, e;
            twoSum(v_[si], d[si], sum, e);
            const double low = vLow_[si] + e;
            v_[si] = sum + low;
            vLow_[si] = low - (v_[si] - sum);
        }
        if (negligible) return true;
    }
    return false;
}

// The currents (taken afresh from the potentials unless `refined` says the refinement left
// them) and the voltages across the resistances.
void NodalSolver::computeResults(bool refined) {
    for (int k = 1; k <= branchCount_; ++k) {
        const size_t s = static_cast<size_t>(k);
        const double i = !live_[s] ? 0.0 : refined ? current_[s] : branchCurrent(s);
        current_[s] = i;
        voltage_[s] = i * r_[s];
    }
}

void NodalSolver::pass(Solution& out) {
    assemble();
    std::copy_n(r_.begin(), branchCount_ + 1, listedR_.begin());
    v_[0] = 0;
    std::fill_n(vLow_.begin(), nodeCount_ + 1, 0.0);
    bool refined = false;
    if (!separateCircuit_ && eliminate(matrix_, v_, nodeCount_))
        refined = refinePotentials();
    else
        out.notices.push_back(eliminationProblem());
    computeResults(refined);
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
    // The blocks follow from the connections alone: analyses of one board with other values
    // (the pupil turning a knob in measurement mode) find the same ones.
    if (!sameConnections()) {
        separateCircuit_ = !findBlocks();
        keepConnections();
    }
    // Each analysis starts from zero potentials: a failed elimination leaves them as they are.
    v_.fill(0);
    vLow_.fill(0);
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
            out.notices.push_back(
                {QCoreApplication::translate("Solver",
                                             "Wyliczenie danych dla schematu jest "
                                             "niemożliwe.\n\rProszę usunąć element "
                                             "nieliniowy."),
                 Severity::Note, std::nullopt});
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
