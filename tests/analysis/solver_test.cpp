// The nodal solver and its listing: the results, the compact node numbers, the bulb iteration
// and its limit.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/extraction.h"
#include "analysis/listing.h"
#include "analysis/solver.h"
#include "files/schematic.h"
#include "support/plan.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// The solution of a board that passes the check.
Solution solved(std::string_view plan) {
    const auto network = extractNetwork(*test::circuitFromPlan(plan));
    EXPECT_TRUE(network.hasValue()) << network.error().text.toStdString();
    if (!network) return {};
    auto solution = solve(*network);
    EXPECT_TRUE(solution.hasValue()) << solution.error().text.toStdString();
    if (!solution) return {};
    return *solution;
}

// "%10.4f" with the Polish separator, as the listing writes numbers.
QString listed(double x) {
    return QString::asprintf("%10.4f", x).replace(QLatin1Char('.'), QLatin1Char(','));
}

const QString Header = QStringLiteral("     WP WK      I          U          P          PZ");

TEST(SolverTest, SingleLoopListing) {
    const Solution s = solved(R"(
        ┌ E:0.01:12 ┐
        └ R:100     ┘
    )");
    EXPECT_TRUE(s.notices.empty());
    EXPECT_EQ(formatListing(s), (QStringList{
                                    "E1 0 1     0,0100    12,0000",
                                    "R1 0 1   100,0000     0,0000",
                                    "",
                                    "V0 =     0,0000",
                                    "V1 =   -11,9988",
                                    "",
                                    Header,
                                    "E1   0  1     0,1200     0,0012     0,0001     1,4399",
                                    "R1   0  1    -0,1200   -11,9988     1,4397     0,0000",
                                }));
    // The results carry the full values.
    ASSERT_EQ(s.branches.size(), 2u);
    EXPECT_DOUBLE_EQ(s.branches[0].current, 12 / 100.01);
    EXPECT_DOUBLE_EQ(s.branches[0].voltage, 12 / 100.01 * 0.01);
    EXPECT_DOUBLE_EQ(s.branches[1].voltage, -12 * 100 / 100.01);
    EXPECT_EQ(s.branches[0].sign, 1);
    EXPECT_EQ(s.branches[1].sign, 0);
    EXPECT_EQ(s.branches[1].label.toString(), "R1");
    EXPECT_EQ(s.branches[1].cell, (Cell{1, 1}));
    EXPECT_EQ(s.iterations, 1);
}

TEST(SolverTest, ParallelResistorsListing) {
    const Solution s = solved(R"(
        ┌ E:0.01:12 ┐
        ├ R:100     ┤
        └ R:100     ┘
    )");
    EXPECT_EQ(formatListing(s), (QStringList{
                                    "E1 0 4     0,0100    12,0000",
                                    "R1 0 4   100,0000     0,0000",
                                    "R2 0 4   100,0000     0,0000",
                                    "",
                                    "V0 =     0,0000",
                                    "V4 =   -11,9976",
                                    "",
                                    Header,
                                    "E1   0  4     0,2400     0,0024     0,0006     2,8794",
                                    "R1   0  4    -0,1200   -11,9976     1,4394     0,0000",
                                    "R2   0  4    -0,1200   -11,9976     1,4394     0,0000",
                                }));
}

TEST(SolverTest, NodesAreNumberedCompactlyInOrderOfAppearance) {
    // A triangle of nodes 3, 7 and 0: a 10 V source with 10 ohms inside from 3 to 7, then
    // 10 ohms from 7 to 0 and from 0 to 3. One loop current of 1/3 A leaves node 3 at +10/3 V
    // and node 7 at -10/3 V; mixed-up node numbers would swap or merge them.
    Network network;
    const int ends[3][2] = {{3, 7}, {7, 0}, {0, 3}};
    for (int k = 0; k < 3; ++k) {
        Branch& b = network.branches.emplace_back();
        b.kind = k == 0 ? BranchKind::Source : BranchKind::Resistor;
        b.label = ShortLabel(k == 0 ? "E1" : k == 1 ? "R1" : "R2");
        b.startNode = ends[k][0];
        b.endNode = ends[k][1];
        b.resistance = 10;
        b.emf = k == 0 ? 10 : 0;
    }
    const auto s = solve(network);
    ASSERT_TRUE(s.hasValue());
    EXPECT_EQ(s->nodeLabels, (std::vector<std::int32_t>{0, 3, 7}));
    ASSERT_EQ(s->potentials.size(), 3u);
    EXPECT_EQ(s->potentials[0], 0);
    EXPECT_NEAR(s->potentials[1], 10.0 / 3, 1e-12);
    EXPECT_NEAR(s->potentials[2], -10.0 / 3, 1e-12);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(s->branches[k].startNode, ends[k][0]);
        EXPECT_EQ(s->branches[k].endNode, ends[k][1]);
        EXPECT_NEAR(s->branches[k].current, 1.0 / 3, 1e-12) << k;
    }
    const QStringList listing = formatListing(*s);
    EXPECT_EQ(listing.mid(3, 5),
              (QStringList{"", "V0 =     0,0000", "V3 =     3,3333", "V7 =    -3,3333", ""}));
}

TEST(SolverTest, AShortedSourceNeedsNoNodeEquation) {
    // Both terminals at node 0: the source drives its EMF through its internal resistance.
    const Solution s = solved(R"(
        ┌ E:0.01:12 ┐
        └ ─         ┘
    )");
    EXPECT_EQ(s.nodeLabels, std::vector<std::int32_t>{0});
    ASSERT_EQ(s.branches.size(), 1u);
    EXPECT_DOUBLE_EQ(s.branches[0].current, 12 / 0.01);
    EXPECT_EQ(formatListing(s).mid(0, 4),
              (QStringList{"E1 0 0     0,0100    12,0000", "", "V0 =     0,0000", ""}));
}

TEST(SolverTest, ExtremeResistancesNeedNoPivotAlarm) {
    // A 1e-9 ohm ammeter and a 100 ohm resistor reached only through open switches: the
    // network is connected, so it solves without the elimination message, and the tiny
    // current through the open switches comes out right.
    const Solution s = solved(R"(
        ┌ E:0.01:12 P A:1e-9 R:100 P ┐
        └ ─         ─ ─      ─     ─ ┘
    )");
    EXPECT_TRUE(s.notices.empty()) << s.notices.front().text.toStdString();
    ASSERT_EQ(s.branches.size(), 5u);
    ASSERT_EQ(s.branches[1].resistance, OpenSwitchResistance);
    ASSERT_EQ(s.branches[4].resistance, OpenSwitchResistance);
    const double current = 12 / (0.01 + 2e12 + 1e-9 + 100);
    EXPECT_EQ(s.branches[2].label.toString(), "RA1");
    EXPECT_NEAR(std::fabs(s.branches[2].current), current, current * 1e-9);
    EXPECT_NEAR(std::fabs(s.branches[3].voltage), current * 100, current * 100 * 1e-9);
}

TEST(SolverTest, BulbSettlesInTwoIterations) {
    const Solution s = solved(R"(
        ┌ E:0.01:12 ┐
        └ B:21:12   ┘
    )");
    EXPECT_EQ(s.iterations, 2);
    EXPECT_TRUE(s.notices.empty());
    // The first pass with the bulb's 10 ohms, the second with the resistance that gave.
    const double u0 = 12 * 10 / 10.01;
    const double r1 = 144.0 / 21 * std::pow(u0 / 12, 0.4);
    EXPECT_LT(r1, 144.0 / 21);
    const QStringList lines = formatListing(s);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], "RZ1 0 1 " + listed(r1) + "     0,0000");
    const double u1 = 12 * r1 / (r1 + 0.01);
    const double power = u1 * u1 / r1;
    EXPECT_LT(power, 21);
    EXPECT_GT(power, 20.9);
    EXPECT_TRUE(lines[8].endsWith(listed(power) + "     0,0000")) << lines[8].toStdString();
}

TEST(SolverTest, BulbIterationEdgeCases) {
    {
        SCOPED_TRACE("a shorted bulb stays dark at 10 ohms after one pass");
        const Solution s = solved(R"(
            ┌ E ┐
            ├ B ┤
            └ ─ ┘
        )");
        EXPECT_EQ(s.iterations, 1);
        ASSERT_EQ(s.branches.size(), 2u);
        EXPECT_EQ(s.branches[1].voltage, 0);
        EXPECT_EQ(formatListing(s).at(1), "RZ1 0 0    10,0000     0,0000");
    }
    {
        SCOPED_TRACE("a bulb behind an open switch is still updated");
        const Solution s = solved(R"(
            ┌ E P ┐
            └ B ─ ┘
        )");
        ASSERT_EQ(s.branches.size(), 3u);
        EXPECT_EQ(s.branches[2].label.toString(), "RZ1");
        EXPECT_NE(s.branches[2].voltage, 0);
        EXPECT_GE(s.iterations, 2);
        EXPECT_TRUE(s.notices.empty());
    }
    {
        SCOPED_TRACE("bulbs at different voltages settle, each against its own voltage");
        // A second bulb, as a file may bring.
        const Solution s = solved(R"(
            ┌ E:0.01:24 B     ┐
            └ B:5       R:3   ┘
        )");
        EXPECT_LT(s.iterations, 20);
        ASSERT_EQ(s.branches.size(), 4u);
        EXPECT_NE(std::fabs(s.branches[1].voltage), std::fabs(s.branches[2].voltage));
        EXPECT_TRUE(s.notices.empty());
    }
}

TEST(SolverTest, BulbThatNeverSettlesGivesTheLimitNotice) {
    // A bridge of bulbs and resistances whose ratings span twenty orders of magnitude (found by
    // a random search) makes the fixed-point iteration swing for ever.
    Circuit circuit;
    ASSERT_EQ(readSchematicFile(test::dataPath(QStringLiteral("bulbs_never_settle.smt")), circuit,
                                NoiseModel::exact())
                  .status,
              ReadStatus::Ok);
    const auto network = extractNetwork(circuit);
    ASSERT_TRUE(network.hasValue());
    const auto solution = solve(*network);
    ASSERT_TRUE(solution.hasValue()) << solution.error().text.toStdString();
    const Solution& s = *solution;
    EXPECT_EQ(s.iterations, NodalSolver::MaxBulbIterations + 1);
    ASSERT_EQ(s.notices.size(), 1u);
    EXPECT_EQ(s.notices[0].text, QStringLiteral("Wyliczenie danych dla schematu jest "
                                                "niemożliwe.\n\rProszę usunąć element "
                                                "nieliniowy."));
    EXPECT_EQ(s.notices[0].severity, Severity::Note);
    // The last pass is still listed and delivered.
    EXPECT_FALSE(formatListing(s).isEmpty());
}

// Negative ratings (only a file can bring them) are refused: the bulb law made the bulb a
// negative resistance, solved as if it were one.
TEST(SolverTest, NegativeBulbRatingsAreRefused) {
    for (const char* bulb : {"B:-21:12", "B:21:-12"}) {
        SCOPED_TRACE(bulb);
        const auto network =
            extractNetwork(*test::circuitFromPlan(std::string("┌ E:10:12 ┐\n└ ") + bulb + " ┘\n"));
        ASSERT_TRUE(network.hasValue());
        const auto solution = solve(*network);
        ASSERT_FALSE(solution.hasValue());
        EXPECT_EQ(solution.error().text,
                  QStringLiteral("Element Żarówka-1 ma ujemną moc lub ujemne napięcie "
                                 "znamionowe, a obliczenie wymaga wartości większych od "
                                 "zera.\r\nZmień parametry elementu."));
        EXPECT_EQ(solution.error().severity, Severity::Error);
    }
}

TEST(SolverTest, OneSolverServesOneBoardAfterAnother) {
    // The document keeps one solver for every analysis: a board solved after a larger one
    // must not see anything of it.
    const auto large = extractNetwork(*test::circuitFromPlan(R"(
        ┌ E:0.01:12 ┐
        ├ R:100     ┤
        ├ B         ┤
        └ R:50      ┘
    )"));
    const auto small = extractNetwork(*test::circuitFromPlan(R"(
        ┌ E:0.01:12 ┐
        └ R:100     ┘
    )"));
    ASSERT_TRUE(large.hasValue() && small.hasValue());
    NodalSolver solver;
    Solution reused;
    ASSERT_EQ(solver.solve(*large, reused), std::nullopt);
    ASSERT_EQ(solver.solve(*small, reused), std::nullopt);
    const auto fresh = solve(*small);
    ASSERT_TRUE(fresh.hasValue());
    EXPECT_EQ(formatListing(reused), formatListing(*fresh));
    EXPECT_EQ(reused.iterations, 1);
}

TEST(SolverTest, OneSolverFindsTheBlocksOfEachConnection) {
    // Boards of as many branches and nodes, connected differently: a pair of resistors hanging
    // from one node of the source's loop (no current can enter it) or closing a second loop.
    // A solver reused from board to board must give each the currents a fresh one gives.
    auto network = [](std::int32_t lastEnd) {
        Network n;
        auto add = [&](BranchKind kind, const char* label, int start, int end, double r,
                       double emf) {
            Branch b;
            b.kind = kind;
            b.label = ShortLabel(label);
            b.startNode = start;
            b.endNode = end;
            b.resistance = r;
            b.emf = emf;
            n.branches.push_back(b);
        };
        add(BranchKind::Source, "E1", 0, 1, 1, 10);
        add(BranchKind::Resistor, "R1", 1, 0, 100, 0);
        add(BranchKind::Resistor, "R2", 1, 2, 1e-9, 0);
        add(BranchKind::Resistor, "R3", 2, lastEnd, 20, 0);
        return n;
    };
    const Network hanging = network(1), looped = network(0);
    NodalSolver solver;
    Solution reused;
    for (const Network* n : {&hanging, &looped, &hanging}) {
        const bool live = n == &looped;
        SCOPED_TRACE(live ? "looped" : "hanging");
        ASSERT_EQ(solver.solve(*n, reused), std::nullopt);
        const auto fresh = solve(*n);
        ASSERT_TRUE(fresh.hasValue());
        EXPECT_EQ(formatListing(reused), formatListing(*fresh));
        for (size_t k : {2u, 3u}) {
            EXPECT_EQ(reused.branches[k].current, fresh->branches[k].current);
            if (live)
                EXPECT_NE(reused.branches[k].current, 0.0);
            else
                EXPECT_EQ(reused.branches[k].current, 0.0);  // exactly: not a rounding's noise
        }
    }
}

}  // namespace
}  // namespace lumvar
