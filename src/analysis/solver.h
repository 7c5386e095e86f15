// The network solver TLios: nodal analysis of BranchList by Gaussian elimination without
// pivoting, the bulb iteration, the per-branch results and the text listing of the last pass.
#pragma once

#include <array>
#include <cstdint>

#include "shared/network.h"

namespace lumvar {

class Board;

struct TBranchResult {
    ShortLabel Label;
    double I = 0;  // counted from the end node to the start node
    double U = 0;  // I * R: across the branch's resistance only
    std::int32_t Sign = 0;
};

class TLios {
  public:
    static constexpr int MaxBranches = 80;
    static constexpr int MaxNodes = 40;         // besides node 0
    static constexpr int MaxTracedNodes = 256;  // node numbers 0..255
    static constexpr int MaxBulbIterations = 200;
    static constexpr double BulbStartResistance = 10.0;
    static constexpr double BulbExponent = 0.6;
    static constexpr double BulbLowVoltage = 0.01;
    static constexpr double BulbTolerance = 0.01;

    using MatrixType = std::array<std::array<double, MaxNodes + 2>, MaxNodes + 1>;
    using PotentialsType = std::array<double, MaxBranches + 1>;

    explicit TLios(Board& board);

    // The whole solution: listing, results and, with bulbs, the iteration. False when a limit
    // stopped it (the error box has been shown; nothing was listed and nothing is to be
    // delivered).
    bool Solve();
    void ShowResults();

    // One pass, step by step.
    void Prepare();
    void Assemble();
    // Potentials of nodes 1..n of the assembled matrix. False after the elimination message when
    // a pivot is 0 or a value is not finite; the potentials not computed keep their values.
    bool Eliminate(MatrixType& matrix, PotentialsType& potentials, int n);
    void ComputeResults();

    // Solver state, indexed from 1 per branch (index 0 unused) and by compact node number.
    std::array<ShortLabel, MaxBranches + 1> Label;
    MatrixType Matrix{};
    std::array<std::int32_t, MaxNodes + 1> NodeLabel{};
    std::array<std::int32_t, 2 * MaxBranches + 1> StartNode{};
    std::array<std::int32_t, 2 * MaxBranches + 1> EndNode{};
    std::array<std::int32_t, 2 * MaxBranches + 1> StartIndex{};
    std::array<std::int32_t, 2 * MaxBranches + 1> EndIndex{};
    std::array<double, MaxBranches + 1> R{};
    std::array<double, MaxBranches + 1> G{};
    std::array<double, MaxBranches + 1> EMF{};
    PotentialsType V{};
    std::int32_t BranchCount = 0;
    std::int32_t NodeCount = 0;
    std::array<TBranchResult, MaxBranches + 1> Results{};
    int Iterations = 0;  // passes solved by the last Solve

  private:
    struct Bulb {
        int position = 0;  // branch position from 0
        double ratedPower = 0;
        double ratedVoltage = 0;
        double previousU = 0;
    };

    bool TakeOverBranches();
    bool Renumber();
    bool CheckResistances();
    bool AllNodesReachZero() const;
    void Pass();
    void RefinePotentials();
    void PublishListing();
    void ShowEliminationError();

    Board& board_;
    std::array<Bulb, MaxBranches> bulbs_{};
    int bulbCount_ = 0;
    bool separateCircuit_ = false;
    bool renumbered_ = false;
    // Pivots and the potential corrections of the last elimination.
    std::array<double, MaxNodes + 1> pivot_{};
    PotentialsType correction_{};
    bool eliminated_ = false;
    std::array<double, MaxBranches + 1> listedR_{};  // the resistances of the listed pass
};

}  // namespace lumvar
