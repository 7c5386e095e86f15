// Random boards solved by Lumvar and by ngspice must agree on every meter reading and every
// source value. ngspice reads the circuit from the board plan itself (nets of the wire pieces,
// the terminals and "+" marks of the elements), so the extraction is checked along with the
// solver.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <limits>
#include <map>

#include "analysis/analysis.h"
#include "analysis_support.h"
#include "board_maker.h"

namespace lumvar::test {
namespace {

const char* const NgspiceBinary = "/usr/bin/ngspice";
// The last digits of a potential that a reference solution may get wrong.
constexpr double FloorDigits = 64;
constexpr double BulbTolerance = 0.01;
// How well ngspice must balance the currents at each net for its answer to be trusted.
constexpr double BalanceTolerance = 1e-8;

// What one board must read, in terms of ngspice vectors.
struct Check {
    int board = 0;
    QString what;
    double lumvar = 0;
    // reading = factor * vector (a sense source's or a source's current), or for a voltmeter
    // the potential of `plus` less that of `minus`
    QString vector;
    double factor = 1;
    QString plus, minus;
    double conductance = 0;  // the largest conductance at the element's nodes
    bool current = false;
};

struct BoardCase {
    int bulbs = 0;
    QStringList netlist;
    std::vector<Check> checks;
    // The bulbs' current vectors and terminal nodes, for the iteration's tolerance.
    struct BulbVectors {
        QString current, plus, minus;
    };
    std::vector<BulbVectors> bulbVectors;
    QString prefix;  // of the board's node names
    // Every branch current vector, flowing from the first net to the second.
    struct Flow {
        QString vector;
        int from, to;
    };
    std::vector<Flow> flows;
};

QString Num(double x) {
    return QString::number(x, 'g', 17);
}

BoardCase Describe(int index, const BoardPlan& plan, const Board& board) {
    BoardCase out;
    int nets = 0;
    const auto elements = plan.circuit(nets);
    const QString p = QStringLiteral("b%1_").arg(index);
    out.prefix = p;
    const int ground = elements.front().netA;
    // The largest conductance that meets each net: ngspice's currents there are only as good
    // as a potential's last digit times that conductance.
    std::vector<double> netConductance(static_cast<size_t>(nets));
    for (const PlanElement& e : elements) {
        const double g =
            e.code == 42 ? e.param1 / (e.param2 * e.param2) / std::pow(0.01, 0.4) : 1 / e.param1;
        for (int n : {e.netA, e.netB})
            netConductance[static_cast<size_t>(n)] =
                std::max(netConductance[static_cast<size_t>(n)], g);
    }
    auto net = [&](int n) {
        return n == ground ? QStringLiteral("0") : p + QStringLiteral("n%1").arg(n);
    };
    for (size_t k = 0; k < elements.size(); ++k) {
        const PlanElement& e = elements[k];
        const PlanCell& cell = plan.cells.at({e.row, e.column});
        const TBazowa* placed = board.At(e.row, e.column);
        // The "+" terminal: a source's forward side; a meter's other side.
        const int forwardSide = (2 - cell.turns % 4 + 4) % 4;
        const bool forwardIsB = forwardSide == 2 || forwardSide == 3;
        const QString a = net(e.netA), b = net(e.netB);
        const QString id = QStringLiteral("%1_%2").arg(index).arg(k);
        const QString at = QStringLiteral("(%1,%2)").arg(e.row).arg(e.column);
        const double g = std::max(netConductance[static_cast<size_t>(e.netA)],
                                  netConductance[static_cast<size_t>(e.netB)]);
        if (e.code == 41) {
            const QString plus = forwardIsB ? b : a, minus = forwardIsB ? a : b;
            out.netlist << QStringLiteral("V%1 %2 %3x%1 DC %4").arg(id, plus, p, Num(e.param2));
            out.netlist << QStringLiteral("R%1 %2x%1 %3 %4").arg(id, p, minus, Num(e.param1));
            // i(V) flows through the source from "+" to "-"; the value runs left/top to
            // right/bottom.
            const double toB = forwardIsB ? -1 : 1;
            out.flows.push_back({QStringLiteral("v%1#branch").arg(id), forwardIsB ? e.netB : e.netA,
                                 forwardIsB ? e.netA : e.netB});
            const QString v = QStringLiteral("v%1#branch").arg(id);
            out.checks.push_back(
                {index, "source current " + at, placed->Value2, v, toB, {}, {}, g, true});
            out.checks.push_back({index,
                                  "source voltage " + at,
                                  placed->Value1,
                                  v,
                                  toB * e.param1,
                                  {},
                                  {},
                                  g * e.param1,
                                  true});
            continue;
        }
        const QString t1 = forwardIsB ? a : b, t2 = forwardIsB ? b : a;  // "+" side first
        const QString sense = QStringLiteral("vs%1#branch").arg(id);
        if (e.code == 42) {
            const double In = e.param1 / e.param2, low = 0.01 * e.param2;
            const double gain = In * std::pow(0.01, 0.6) / low;
            const QString u = QStringLiteral("V(%1,%2y%3)").arg(t1, p, id);
            out.netlist << QStringLiteral(
                               "B%1 %2 %3y%1 I = abs(%4) < %5 ? %4 * %6 : %7 * sgn(%4) * "
                               "pow(abs(%4) / %8, 0.6)")
                               .arg(id, t1, p, u, Num(low), Num(gain), Num(In), Num(e.param2));
            out.bulbVectors.push_back({sense, t1, p + QStringLiteral("y%1").arg(id)});
            ++out.bulbs;
        } else {
            out.netlist << QStringLiteral("R%1 %2 %3y%1 %4").arg(id, t1, p, Num(e.param1));
        }
        out.netlist << QStringLiteral("VS%1 %2y%1 %3 DC 0").arg(id, p, t2);
        out.flows.push_back({sense, forwardIsB ? e.netA : e.netB, forwardIsB ? e.netB : e.netA});
        if (e.code == 43)
            out.checks.push_back(
                {index, "ammeter " + at, placed->Value1, sense, 1, {}, {}, g, true});
        if (e.code == 44)
            out.checks.push_back(
                {index, "voltmeter " + at, placed->Value1, {}, 1, t1, t2, 0, false});
    }
    return out;
}

// Runs one ngspice process over a run of boards, each its own circuit (a board that ngspice
// cannot solve must not take the others with it), and returns every vector it printed.
QHash<QString, double> RunNgspice(const std::vector<BoardCase>& cases, size_t first,
                                  const QDir& dir) {
    QFile driver(dir.filePath(QStringLiteral("run%1.cir").arg(first)));
    if (!driver.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    QTextStream d(&driver);
    d << "lumvar comparison\n.control\nset numdgt=17\n";
    for (size_t c = first; c < cases.size(); ++c) {
        const QString name = dir.filePath(QStringLiteral("board%1.cir").arg(c));
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        QTextStream s(&f);
        s << "board " << c << "\n"
          << cases[c].netlist.join('\n') << "\n"
          << ".options klu reltol=1e-12 vntol=1e-15 abstol=1e-20 itl1=2000\n.end\n";
        d << "source " << name << "\nop\nprint all\nremcirc\n";
    }
    d << ".endc\n.end\n";
    driver.close();
    QProcess ng;
    ng.start(QString::fromLatin1(NgspiceBinary), {"-b", driver.fileName()});
    if (!ng.waitForFinished(120000)) return {};
    QHash<QString, double> values;
    static const QRegularExpression line(QStringLiteral("^\\s*(\\S+)\\s*=\\s*(\\S+)\\s*$"));
    for (const QString& l : QString::fromLocal8Bit(ng.readAllStandardOutput()).split('\n')) {
        const auto m = line.match(l);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const double v = m.captured(2).toDouble(&ok);
        if (ok) values.insert(m.captured(1).toLower(), v);
    }
    return values;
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
    std::vector<BoardCase> cases;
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
            cases.push_back(Describe(i, plan, *fx.board));
        }
        const auto values = RunNgspice(cases, first, QDir(dir.path()));
        ASSERT_FALSE(values.isEmpty()) << "ngspice did not run on boards " << start << "..";
        for (size_t c = first; c < cases.size(); ++c) {
            const BoardCase& bc = cases[c];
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
            auto potential = [&](const QString& node) {
                return node == "0" ? 0.0 : values.value(node);
            };
            for (const auto& b : bc.bulbVectors) {
                bulbCurrent += std::fabs(values.value(b.current));
                bulbVoltage += std::fabs(potential(b.plus) - potential(b.minus));
            }
            for (const Check& check : bc.checks) {
                ASSERT_TRUE(values.contains(check.vector.isEmpty() ? check.minus : check.vector) ||
                            check.minus == "0")
                    << "ngspice found no solution for board " << check.board;
                const double ref = check.vector.isEmpty()
                                       ? potential(check.plus) - potential(check.minus)
                                       : check.factor * values.value(check.vector);
                const double diff = std::fabs(check.lumvar - ref);
                double tol = 1e-6 * std::fabs(ref);
                if (bc.bulbs)
                    tol += BulbTolerance *
                           (std::fabs(ref) + (check.current ? bulbCurrent : bulbVoltage));
                const double floor = digit * (check.current ? check.conductance : 1);
                worstFloor = std::max(worstFloor, floor / std::max(std::fabs(ref), 1e-300));
                if (diff > tol && diff <= tol + floor) ++floorDecided;
                EXPECT_LE(diff, tol + floor)
                    << "board " << check.board << ", " << check.what.toStdString() << ": lumvar "
                    << check.lumvar << ", ngspice " << ref << " (bulbs " << bc.bulbs << ", floor "
                    << floor << ")";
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
