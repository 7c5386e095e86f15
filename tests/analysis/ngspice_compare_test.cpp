// Random boards solved by Lumvar and by ngspice must agree on every meter reading and every
// source value. ngspice reads the circuit from the board's cells on their own (nets of the
// wire pieces, the terminals and "+" marks of the elements), so the extraction is checked
// along with the solver.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "analysis/delivery.h"
#include "analysis/extraction.h"
#include "analysis/solver.h"
#include "ngspice_support.h"

namespace lumvar::test {
namespace {

// The last digits of a potential that a reference solution may get wrong.
constexpr double FloorDigits = 64;
constexpr double BulbTolerance = 0.01;
// How well ngspice must balance the currents at each net for its answer to be trusted.
constexpr double BalanceTolerance = 1e-8;

// The value that Lumvar delivered for a check.
double lumvarValue(const Circuit& circuit, const Readings& readings, const SpiceCheck& check) {
    const Element* e = circuit.at(check.cell);
    switch (check.quantity) {
        case SpiceCheck::SourceCurrent:
            return readings.source(e->id()).current;
        case SpiceCheck::SourceVoltage:
            return readings.source(e->id()).voltage;
        default:
            return readings.reading(e->id()).value_or(std::nan(""));
    }
}

TEST(NgspiceComparison, RandomBoardsAgree) {
    if (!QFileInfo::exists(QString::fromLatin1(NgspiceBinary)))
        GTEST_SKIP() << "ngspice is not installed (the project's scripts install the Debian "
                        "package ngspice); the comparison is skipped";
    std::mt19937 rng(20240611);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (qEnvironmentVariableIsSet("LUMVAR_KEEP_NETLISTS")) {
        dir.setAutoRemove(false);
        std::printf("netlists in %s\n", qPrintable(dir.path()));
    }

    // One workspace and one solver for every board, as the document keeps them.
    Network network;
    ExtractionWorkspace ws;
    NodalSolver solver;
    Solution solution;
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
            const auto circuit = circuitFromPlan(randomMesh(rng, options).text());
            const auto problem = extractNetwork(*circuit, network, ws);
            ASSERT_EQ(problem, std::nullopt)
                << "board " << i << ": " << problem->text.toStdString();
            const auto limit = solver.solve(network, solution);
            ASSERT_EQ(limit, std::nullopt) << "board " << i << ": " << limit->text.toStdString();
            ASSERT_TRUE(solution.notices.empty())
                << "board " << i << ": " << solution.notices.front().text.toStdString();
            const Readings readings = deliver(solution, *circuit, NoiseModel::exact());
            int nets = 0;
            const auto elements = circuitNets(*circuit, nets);
            cases.push_back(describeCircuit(elements, nets, QStringLiteral("b%1_").arg(i)));
            lumvar.emplace_back();
            for (const SpiceCheck& check : cases.back().checks)
                lumvar.back().push_back(lumvarValue(*circuit, readings, check));
        }
        const auto values = runNgspice(cases, first, QDir(dir.path()));
        ASSERT_FALSE(values.isEmpty()) << "ngspice did not run on boards " << start << "..";
        for (size_t c = first; c < cases.size(); ++c) {
            const SpiceCircuit& bc = cases[c];
            // ngspice is trusted only where its own answer holds together: at every net the
            // branch currents must balance to 1e-8 of the largest of them. Resistances 1e20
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
                    std::fabs(spicePotential(values, b.plus) - spicePotential(values, b.minus));
            }
            for (size_t k = 0; k < bc.checks.size(); ++k) {
                const SpiceCheck& check = bc.checks[k];
                ASSERT_TRUE(spiceHasValue(values, check))
                    << "ngspice found no solution for board " << c;
                const double ref = spiceValue(values, check);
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
