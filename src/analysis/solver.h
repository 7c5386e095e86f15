// The nodal solver: the network's nodes numbered compactly, the nodal matrix (a source as a
// conductance with an injected current) eliminated without pivot search, every branch's
// current and voltage, and with bulbs the iteration on their resistances.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/network.h"
#include "model/expected.h"
#include "model/problem.h"

namespace lumvar {

struct BranchResult {
    ShortLabel label;
    BranchKind kind = BranchKind::Wire;
    ElementId element = 0;
    Cell cell;
    std::int32_t startNode = 0;  // as the network numbers them
    std::int32_t endNode = 0;
    double resistance = 0;  // of the last pass (a bulb's from the iteration)
    double emf = 0;         // signed by the source's orientation
    double current = 0;     // counted from the end node to the start node
    double voltage = 0;     // current x resistance: across the branch's resistance only
    std::int32_t sign = 0;
};

struct Solution {
    std::vector<BranchResult> branches;  // in network order
    // Compact node k (k = 0 is node 0) as the network numbers it, and its potential.
    std::vector<std::int32_t> nodeLabels;
    std::vector<double> potentials;
    int iterations = 0;  // passes solved
    // What the pupil is told while the solution still goes on to the meters: the elimination
    // message (once per pass) and the iteration limit.
    std::vector<Problem> notices;
};

class NodalSolver {
  public:
    static constexpr int MaxBranches = 80;
    static constexpr int MaxNodes = 40;         // besides node 0
    static constexpr int MaxTracedNodes = 256;  // node numbers 0..255
    static constexpr int MaxBulbIterations = 200;
    static constexpr double BulbStartResistance = 10.0;
    static constexpr double BulbExponent = 0.6;
    static constexpr double BulbLowVoltage = 0.01;
    static constexpr double BulbTolerance = 0.01;
    // Refinement of the potentials: at most this many rounds, ending with the first whose
    // correction moves no branch current by more than NegligibleCurrent or NegligibleShare of
    // it (a tenth of the finest count a meter shows and of what a reading may be off by);
    // CorrectionDigits is what rounding may leave of a correction, relative to it.
    static constexpr int MaxRefinements = 4;
    static constexpr double NegligibleCurrent = 1e-11;
    static constexpr double NegligibleShare = 1e-7;
    static constexpr double CorrectionDigits = 16 * std::numeric_limits<double>::epsilon();

    using MatrixType = std::array<std::array<double, MaxNodes + 2>, MaxNodes + 1>;
    using PotentialsType = std::array<double, MaxBranches + 1>;

    // The whole solution into `out` (whose storage is reused); a problem when a limit or a
    // zero resistance stops it, with nothing to deliver.
    std::optional<Problem> solve(const Network& network, Solution& out);

    // Potentials of nodes 1..n of an assembled matrix. False when a pivot is 0 or a value is
    // not finite; the potentials not computed keep their values.
    bool eliminate(MatrixType& matrix, PotentialsType& potentials, int n);

  private:
    struct Bulb {
        int position = 0;  // branch position from 0
        double ratedPower = 0;
        double ratedVoltage = 0;
        double previousU = 0;
    };

    std::optional<Problem> takeOverBranches(const Network& network);
    std::optional<Problem> renumber();
    std::optional<Problem> checkResistances(const Network& network) const;
    bool findBlocks();
    bool sameConnections() const;
    void keepConnections();
    void pass(Solution& out);
    void assemble();
    double branchCurrent(size_t k) const;
    bool refinePotentials();
    void computeResults(bool refined);
    void publish(const Network& network, Solution& out) const;

    // Indexed from 1 per branch (index 0 unused) and by compact node number.
    MatrixType matrix_{};
    std::array<std::int32_t, MaxNodes + 1> nodeLabel_{};
    std::array<std::int32_t, 2 * MaxBranches + 1> startNode_{};
    std::array<std::int32_t, 2 * MaxBranches + 1> endNode_{};
    std::array<std::int32_t, 2 * MaxBranches + 1> startIndex_{};
    std::array<std::int32_t, 2 * MaxBranches + 1> endIndex_{};
    std::array<double, MaxBranches + 1> r_{};
    std::array<double, MaxBranches + 1> g_{};
    std::array<double, MaxBranches + 1> emf_{};
    std::array<bool, MaxBranches + 1> source_{};
    std::array<bool, MaxBranches + 1> live_{};  // in a part of the network with a source
    std::array<double, MaxBranches + 1> current_{};
    std::array<double, MaxBranches + 1> voltage_{};
    PotentialsType v_{};
    int branchCount_ = 0;
    int nodeCount_ = 0;
    std::array<Bulb, MaxBranches> bulbs_{};
    int bulbCount_ = 0;
    bool separateCircuit_ = false;
    std::array<double, MaxNodes + 1> pivot_{};  // of the last elimination
    PotentialsType vLow_{};  // what the potentials v_ hold beyond a double's digits
    std::array<double, MaxBranches + 1> listedR_{};  // the resistances of the listed pass
    // The connections whose blocks live_ and separateCircuit_ hold (no branch yet: -1).
    std::array<std::int32_t, MaxBranches + 1> keptStart_{};
    std::array<std::int32_t, MaxBranches + 1> keptEnd_{};
    std::array<bool, MaxBranches + 1> keptSource_{};
    int keptBranches_ = -1;
    int keptNodes_ = -1;
};

// solve() with a solver of its own.
Expected<Solution, Problem> solve(const Network& network);

}  // namespace lumvar
