// Every meter reading and source value that an analysis delivers must lie within 1e-6 of the
// exact answer, or within a tenth of the finest count a meter shows (1e-10 A, 1e-8 V), on any
// board: resistances from 1e-9 to 1e12 ohms side by side included. The exact answer comes from
// support/exact_solver.h, which reads the circuit off the cells and solves it in rationals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "analysis/delivery.h"
#include "analysis/extraction.h"
#include "analysis/solver.h"
#include "support/exact_solver.h"
#include "support/plan.h"

namespace lumvar::test {
namespace {

constexpr double RelativeTolerance = 1e-6;
constexpr double CurrentFloor = 1e-10;  // a tenth of the 2 uA range's last digit
constexpr double VoltageFloor = 1e-8;   // a tenth of the 200 uV range's last digit

double delivered(const Circuit& circuit, const Readings& readings, const ExactValue& v) {
    const Element* e = circuit.at(v.cell);
    switch (v.quantity) {
        case ExactValue::SourceCurrent:
            return readings.source(e->id()).current;
        case ExactValue::SourceVoltage:
            return readings.source(e->id()).voltage;
        default:
            return readings.reading(e->id()).value_or(std::nan(""));
    }
}

// Boards analysed one after another as the document does (one workspace, one solver), each
// compared with its exact answer.
class ExactComparison {
  public:
    void compare(Circuit& circuit, const std::string& name) {
        SCOPED_TRACE(name);
        const ExactAnswer exact = solveExactly(circuit);
        ASSERT_TRUE(exact.solvable) << planOf(circuit);
        const auto problem = extractNetwork(circuit, network_, ws_);
        ASSERT_EQ(problem, std::nullopt) << problem->text.toStdString();
        const auto limit = solver_.solve(network_, solution_);
        ASSERT_EQ(limit, std::nullopt) << limit->text.toStdString();
        // The same iteration: as many passes, and the limit's notice exactly when the exact
        // iteration does not settle either. A bulb left with a voltage of 1e-20 V can tip the
        // 1 % test either way without changing a reading: such boards are counted apart.
        if (exact.clearCut) {
            EXPECT_EQ(solution_.iterations, exact.passes) << planOf(circuit);
            EXPECT_EQ(solution_.notices.size(), exact.settled ? 0u : 1u) << planOf(circuit);
        } else {
            ++unclearIterations;
        }
        const Readings readings = deliver(solution_, circuit, NoiseModel::exact());
        ++boards;
        for (const ExactValue& v : exact.values) {
            const double mine = delivered(circuit, readings, v);
            const double error = std::fabs(mine - v.value);
            const double floor = v.current() ? CurrentFloor : VoltageFloor;
            const double allowed = std::max(RelativeTolerance * std::fabs(v.value), floor);
            EXPECT_LE(error, allowed) << v.what() << " at (" << v.cell.row << "," << v.cell.column
                                      << "): delivered " << mine << ", exact " << v.value << "\n"
                                      << planOf(circuit);
            ++values;
            worstShare = std::max(worstShare, error / allowed);
            worstAbsolute[v.current()] = std::max(worstAbsolute[v.current()], error);
            if (std::fabs(v.value) > floor)
                worstRelative = std::max(worstRelative, error / std::fabs(v.value));
        }
    }

    void report() const {
        std::printf(
            "compared %d values on %d boards with the exact answer: worst relative error "
            "%.3g (of values above the floor), worst absolute %.3g A and %.3g V, at "
            "most %.3g of the allowance; %d boards had a bulb iteration too close to "
            "call for its passes to be compared\n",
            values, boards, worstRelative, worstAbsolute[1], worstAbsolute[0], worstShare,
            unclearIterations);
    }

    int boards = 0;
    int values = 0;
    int unclearIterations = 0;

  private:
    Network network_;
    ExtractionWorkspace ws_;
    NodalSolver solver_;
    Solution solution_;
    double worstRelative = 0, worstShare = 0;
    double worstAbsolute[2] = {0, 0};  // voltages, currents
};

// Boards built to show how digits get lost: a near-zero resistance whose current is a small
// difference of two large potentials, next to resistances up to 1e12 ohms.
TEST(ExactComparison, NearZeroResistancesCarryExactCurrents) {
    const struct {
        const char* what;
        const char* plan;
    } cases[] = {
        {"a 1e-8 ohm source carrying nanoamperes through gigaohms", R"(
            ┌ R:8.7e7    V:1e4:20 ┐
            │ .          .        R1:9e4
            │ .          .        │
            E3:100:2.4   .        . E1:1e-8:10.87
            └ R:1.6e9    ─        ┘
        )"},
        {"a 1e-8 ohm source and a 1e-9 ohm ammeter between open push-buttons", R"(
            ┌ E2:100:11.68 V2:1e3:20 ┐
            P3:1e12        .         . P3:1e12
            ├ ─            V2:1e4:20 ┤
            A3:1e-9:2      .         . R3:1.6e5
            └ E2:1e-8:4.23 V2:1e3:20 ┘
        )"},
        {"two 1e-8 ohm sources beside a 1e-9 ohm ammeter and an open push-button", R"(
            ┌ V:1e5:20     ┬ A2:1e-3:2 ┐
            E3:1e-8:17.5   . A3:1e-9:2 . E3:1e-8:16
            R1:164         . V3:1e5:20 . E1:1.7e-4:17.4
            └ P:1e12       ┴ V:1e5:20  ┘
        )"},
        {"a 1e-8 ohm source beside an open push-button", R"(
            ┌ E:1e-8:7.5 V:1e4:20 ┐
            │ .          .        R1:9e4
            └ P:1e12     R:1e3    ┘
        )"},
        {"a 1e-8 ohm source closed by an open push-button alone", R"(
            ┌ E:1e-8:7.5 P:1e12 ┐
            └ ─          ─      ┘
        )"},
        {"a 1e-8 ohm source through 1.6e9 ohms", R"(
            ┌ E:1e-8:7.5 R:8.7e7 V:1e4:20 ┐
            │ .          .       .        R1:9e4
            └ R:1.6e9    ─       ─        ┘
        )"},
        {"a 1e-8 ohm source in parallel with another source", R"(
            ┌ E:1e-8:12 ┬ P:1e12  ┐
            │ .         E1:0.5:9 . R1:100
            └ ─         ┴ ─       ┘
        )"},
        {"two 1e-8 ohm sources in parallel", R"(
            ┌ E:1e-8:12 ┬ P:1e12   ┐
            │ .         E1:1e-8:9 . R1:100
            └ V:1e7:20  ┴ R:1e6    ┘
        )"},
        {"three sources in parallel, two of them of 1e-8 ohms", R"(
            ┌ E:1e-8:12 ┐
            ├ E:1e-8:12 ┤
            ├ E:0.5:9   ┤
            └ P:1e12    ┘
        )"},
        {"1e-9 ohm ammeters in series with 1e12 ohms", R"(
            ┌ E:0.01:12 A:1e-9:2 P:1e12 A2:1e-9:2 ┐
            └ ─         ─        R:100  ─         ┘
        )"},
        {"1e-9 ohm ammeters in a loop of 1e12 ohms", R"(
            ┌ E:2:12  A:1e-9:2 V:1e5:20 A:1e-9:2 ┐
            P1:1e12   .        .        .        .  R1:1e12
            └ A:1e-9:2 R:1e3   P:1e12   V:1e3:20 ┘
        )"},
        {"a 1e-9 ohm ammeter across a voltmeter, fed through open push-buttons", R"(
            ┌ E:1e-8:24 P:1e12 ┬ A:1e-9:2 ┬ P:1e12 ┐
            │ .         .      └ V:1e8:20 ┘ .      │
            └ ─         ─      ─ ─        ─ ─      ┘
        )"},
        {"1e-9 ohm ammeters meeting a 1e-8 ohm resistor", R"(
            ┌ E:1e-8:6 ┬ A:1e-9:2  ┐
            │ .        A1:1e-9:2 . R1:1e12
            ├ R:1e-8   ┴ A2:1e-9:2 ┤
            └ P:1e12   ─ ─         ┘
        )"},
        {"a bulb on a 1e-8 ohm source, 1e-9 ohm ammeters and an open push-button", R"(
            ┌ E:1e-8:12 A:1e-9:2 B:21:12 ┐
            ├ P:1e12    ─        ─       ┤
            └ A2:1e-9:2 ─        R:1e-8  ┘
        )"},
        {"a bulb in series with 1e12 ohms and 1e-9 ohm ammeters", R"(
            ┌ E:1e-8:12 A:1e-9:2 B:21:12 ┐
            │ .         .        .       │
            └ A2:1e-9:2 R:1e12   P:1e12  ┘
        )"},
    };
    ExactComparison comparison;
    for (const auto& c : cases) {
        auto circuit = circuitFromPlan(c.plan);
        comparison.compare(*circuit, c.what);
    }
    comparison.report();
}

// Random meshes of every shape the board allows (crossings, every turn of every element), small
// and large, with resistances from 1e-9 to 1e12 ohms, bulbs in some, and many elements at the
// extremes of their kinds (sources of 1e-8 ohms, ammeters of 1e-9 ohms, open push-buttons);
// none is left out.
TEST(ExactComparison, RandomBoardsMatchTheExactAnswer) {
    std::mt19937 rng(20250312);
    ExactComparison comparison;
    constexpr int Boards = 600;
    for (int i = 0; i < Boards; ++i) {
        MeshOptions options;
        const int roll = std::uniform_int_distribution<int>(0, 9)(rng);
        options.bulbs = roll < 6 ? 0 : roll < 9 ? 1 : 3;
        options.maxSites = 3 + (roll % 2) + (i % 4);
        // Narrow windows of resistances as well as the whole range on one board.
        options.spreadDecades = std::uniform_real_distribution<double>(2, 20)(rng);
        options.extremeChance = std::uniform_real_distribution<double>(0, 0.5)(rng);
        auto circuit = circuitFromPlan(randomMesh(rng, options).text());
        comparison.compare(*circuit, "random board " + std::to_string(i));
        if (::testing::Test::HasFatalFailure()) return;
    }
    comparison.report();
}

}  // namespace
}  // namespace lumvar::test
