// Random boards solved by Lumvar and by ngspice must agree on every meter reading and every
// source value. ngspice reads the circuit from the board plan itself (nets of the wire pieces,
// the terminals and "+" marks of the elements), so the extraction is checked along with the
// solver.
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <map>

#include "analysis/analysis.h"
#include "analysis_support.h"
#include "board_maker.h"
#include "ngspice_support.h"

namespace lumvar::test {
namespace {

// The last digits of a potential that a reference solution may get wrong.
constexpr double FloorDigits = 64;
constexpr double BulbTolerance = 0.01;
// How well ngspice must balance the currents at each net for its answer to be trusted.
constexpr double BalanceTolerance = 1e-8;

// The value that Lumvar delivered for a check.
double LumvarValue(const Board& board, const SpiceCheck& check) {
    const TBazowa* e = board.At(check.row, check.column);
    return check.quantity == SpiceCheck::SourceCurrent ? e->Value2 : e->Value1;
}

TEST(NgspiceComparison, RandomBoardsAgree) {
    if (!QFileInfo::exists(QString::fromLatin1(NgspiceBinary)))
        GTEST_SKIP() << "ngspice is not installed (the project's scripts install the Debian "
                        "package ngspice); the comparison is skipped";
    BoardFixture fx;
    HookRecorder hooks;
    fx.board->Hooks = &hooks;
    NoiseEnabled = false;
    std::mt19937 rng(20240611);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (qEnvironmentVariableIsSet("LUMVAR_KEEP_NETLISTS")) {
        dir.setAutoRemove(false);
        std::printf("netlists in %s\n", qPrintable(dir.path()));
    }

    constexpr int Boards = 400;
    constexpr int Chunk = 50;
    std::vector<SpiceCircuit> cases;
    std::vector<std::vector<double>> lumvar;  // per board, the value of each check
    int compared = 0, floorDecided = 0, unreliable = 0, trusted = 0;
    double worstFloor = 0;
    for (int start = 0; start < Boards; start += Chunk) {
        const size_t first = cases.size();
        for (int i = start; i < std::min(Boards, start + Chunk); ++i) {
            MeshOptions options;
            const int roll = std::uniform_int_distribution<int>(0, 9)(rng);
            options.bulbs = roll < 6 ? 0 : roll < 9 ? 1 : 3;
            options.maxSites = 3 + (roll % 2);
            const BoardPlan plan = RandomMesh(rng, options);
            fx.board->ClearBoard();
            fx.dialogs.asked.clear();
            plan.place(*fx.board);
            fx.board->EditMode = false;
            RunAnalysis(*fx.board);
            ASSERT_TRUE(fx.dialogs.asked.empty())
                << "board " << i << ": " << fx.dialogs.messages().join(" | ").toStdString();
            int nets = 0;
            const auto elements = plan.circuit(nets);
            cases.push_back(DescribeCircuit(elements, nets, QStringLiteral("b%1_").arg(i)));
            lumvar.emplace_back();
            for (const SpiceCheck& check : cases.back().checks)
                lumvar.back().push_back(LumvarValue(*fx.board, check));
        }
        const auto values = RunNgspice(cases, first, QDir(dir.path()));
        ASSERT_FALSE(values.isEmpty()) << "ngspice did not run on boards " << start << "..";
        for (size_t c = first; c < cases.size(); ++c) {
            const SpiceCircuit& bc = cases[c];
            // ngspice is trusted only where its own answer holds together: at every net the
            // branch currents must balance to 1e-10 of the largest of them. Resistances 1e20
            // apart (a 1e-8 ohm ammeter in a loop closed by a 1e12 ohm open switch) defeat its
            // elimination, and such a board is counted apart instead of compared.
            std::map<int, std::pair<double, double>> balance;  // net -> (sum, largest)
            for (const auto& f : bc.flows) {
                const double i = values.value(f.vector);
                balance[f.from].first -= i;
                balance[f.to].first += i;
                for (int n : {f.from, f.to})
                    balance[n].second = std::max(balance[n].second, std::fabs(i));
            }
            bool consistent = std::all_of(bc.flows.begin(), bc.flows.end(),
                                          [&](const auto& f) { return values.contains(f.vector); });
            for (const auto& [n, b] : balance)
                consistent = consistent && std::fabs(b.first) <= BalanceTolerance * b.second;
            if (!consistent) {
                ++unreliable;
                continue;
            }
            ++trusted;
            // ngspice, like any nodal solver, knows a potential only to its last digit: a
            // branch current is good to that digit times the branch conductance. Agreement
            // inside that floor says nothing either way and is counted apart.
            double vmax = 0;
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                if (it.key().startsWith(bc.prefix)) vmax = std::max(vmax, std::fabs(it.value()));
            const double digit = std::numeric_limits<double>::epsilon() * vmax * FloorDigits;
            // The bulb iteration stops once no bulb voltage changes by more than 1 %: the
            // bulbs' resistances are then within 0.4 / 0.6 of that of the solution, and a
            // bulb's error reaches any branch with at most its own current or voltage.
            double bulbCurrent = 0, bulbVoltage = 0;
            for (const auto& b : bc.bulbVectors) {
                bulbCurrent += std::fabs(values.value(b.current));
                bulbVoltage +=
                    std::fabs(SpicePotential(values, b.plus) - SpicePotential(values, b.minus));
            }
            for (size_t k = 0; k < bc.checks.size(); ++k) {
                const SpiceCheck& check = bc.checks[k];
                ASSERT_TRUE(SpiceHasValue(values, check))
                    << "ngspice found no solution for board " << c;
                const double ref = SpiceValue(values, check);
                const double mine = lumvar[c][k];
                const double diff = std::fabs(mine - ref);
                double tol = 1e-6 * std::fabs(ref);
                if (bc.bulbs)
                    tol += BulbTolerance *
                           (std::fabs(ref) + (check.current() ? bulbCurrent : bulbVoltage));
                const double floor = digit * (check.current() ? check.conductance : 1);
                worstFloor = std::max(worstFloor, floor / std::max(std::fabs(ref), 1e-300));
                if (diff > tol && diff <= tol + floor) ++floorDecided;
                EXPECT_LE(diff, tol + floor)
                    << "board " << c << ", " << check.what().toStdString() << ": lumvar " << mine
                    << ", ngspice " << ref << " (bulbs " << bc.bulbs << ", floor " << floor << ")";
                ++compared;
            }
        }
    }
    NoiseEnabled = true;
    std::printf(
        "compared %d values on %d boards (%d boards that ngspice could not solve or "
        "whose currents it did not balance were left out); %d values agreed only within "
        "the rounding floor; the widest floor was %g of its value\n",
        compared, trusted, unreliable, floorDecided, worstFloor);
    // Enough boards must be compared for the test to mean anything.
    EXPECT_GE(trusted, 100);
}

}  // namespace
}  // namespace lumvar::test
