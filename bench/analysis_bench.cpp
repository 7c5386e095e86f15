// One whole analysis (check, extraction, solution, delivery) on three boards, beside ngspice's
// shared library loading and solving the same network, and the bare elimination of the largest.
#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/extraction.h"
#include "analysis/solver.h"
#include "app/document.h"
#include "files/atomic_file.h"
#include "files/schematic.h"
#include "support/plan.h"
#include "support/scripted_dialogs.h"

using namespace lumvar;
using namespace lumvar::test;

namespace {

// 80 branches between 40 nodes besides node 0: a grid of 5 x 8 junction sites, 3 cells apart,
// with an element on each of its 67 edges, a second element in series on one edge (the 41st
// node) and 12 elements in parallel with vertical edges, each in the inside of its grid square.
// Of every eight elements one is a source, one an ammeter, one a voltmeter, one a push-button
// (a third of them open) and four are resistors of 10 ohms to 10 kilohms.
BoardPlan fullestPlan() {
    constexpr int Rows = 5, Columns = 8, Pitch = 3, Parallels = 12;
    BoardPlan plan;
    std::mt19937 rng(7);
    auto resistance = [&] {
        return std::pow(10.0, std::uniform_real_distribution<double>(1, 4)(rng));
    };
    int placed = 0;
    auto put = [&](int r, int c, bool vertical) {
        const int turns = vertical ? 1 : 0;
        switch (placed++ % 8) {
            case 0:
                plan.element({r, c}, Piece::Source, turns + 2 * (placed % 3 % 2), 0.5,
                             1 + placed % 24);
                break;
            case 2:
                plan.element({r, c}, Piece::Ammeter, turns + 2 * (placed % 2), 0.001, 2);
                break;
            case 4:
                plan.element({r, c}, Piece::Voltmeter, turns + 2 * (placed % 5 % 2), 1e7, 20);
                break;
            case 6:
                plan.element({r, c}, Piece::PushButton, turns,
                             placed % 3 ? ClosedSwitchResistance : OpenSwitchResistance, 0);
                break;
            default:
                plan.element({r, c}, Piece::Resistor, turns, resistance(), 0);
                break;
        }
    };
    // The squares whose left edge gets a parallel element, spread over the grid.
    std::vector<bool> parallel((Rows - 1) * (Columns - 1));
    for (int k = 0; k < Parallels; ++k)
        parallel[static_cast<size_t>(k * 5 % parallel.size())] = true;
    auto hasParallel = [&](int i, int j) {
        return i >= 0 && i < Rows - 1 && j >= 0 && j < Columns - 1 &&
               parallel[static_cast<size_t>(i * (Columns - 1) + j)];
    };
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Columns; ++j) {
            const int r = i * Pitch, c = j * Pitch;
            if (j + 1 < Columns) {
                plan.path({{r, c}, {r, c + 1}, {r, c + 2}, {r, c + 3}});
                // Under a parallel the edge's first cell carries the parallel's lower end.
                const bool seriesPair = i == 0 && j == 0;
                put(r, c + (hasParallel(i - 1, j) ? 2 : 1), false);
                if (seriesPair) put(r, c + 2, false);
            }
            if (i + 1 < Rows) {
                plan.path({{r, c}, {r + 1, c}, {r + 2, c}, {r + 3, c}});
                put(r + (hasParallel(i, j) ? 2 : 1), c, true);
            }
            if (hasParallel(i, j)) {
                plan.path({{r + 1, c}, {r + 1, c + 1}, {r + 2, c + 1}, {r + 3, c + 1}});
                put(r + 2, c + 1, true);
            }
        }
    return plan;
}

// (a) the lab board: a source, R2 in series, an ammeter, R1 with a voltmeter across it;
// (c) the same with a bulb in place of R2.
constexpr const char* LabPlan = R"(
    ┌ E:0.01:12 R:50 ┐
    │ .         .    A3:0.001:2
    ├ R:100     ─    ┤
    └ V2:1e7:20 ─    ┘
)";
constexpr const char* BulbPlan = R"(
    ┌ E:0.01:12 B:21:12 ┐
    │ .         .       A3:0.001:2
    ├ R:100     ─       ┤
    └ V2:1e7:20 ─       ┘
)";

// A document in measurement mode on one board; the noise is that of a fixed seed.
struct Bench {
    ScriptedDialogService dialogs;
    Document document{dialogs, NoiseModel(12345, true)};
    explicit Bench(const std::string& plan) {
        document.load(std::move(*circuitFromPlan(plan)));
        if (!document.enterMeasurementMode() || !dialogs.asked.empty()) {
            std::fprintf(stderr, "a benchmark board does not solve: %s\n",
                         qPrintable(dialogs.messages().join(QStringLiteral(" | "))));
            std::abort();
        }
    }
};

struct Boards {
    Bench lab{LabPlan};
    Bench largest{fullestPlan().text()};
    Bench bulb{BulbPlan};
};

Boards& theBoards() {
    static Boards boards;
    return boards;
}

// The network of a board as ngspice reads it, from the branches of its extraction.
std::vector<std::string> netlist(const Document& document) {
    const auto network = extractNetwork(document.circuit());
    std::vector<std::string> lines{"bench"};
    // Appended rather than joined with "+": GCC 12 takes the inlined join for an overlapping
    // copy at -O3 (a false -Wrestrict).
    auto node = [](int n) {
        std::string name = n == 0 ? "0" : "n";
        if (n != 0) name.append(std::to_string(n));
        return name;
    };
    // ngspice reads "."; to_chars writes it whatever the process locale is.
    auto g = [](double v) {
        char buf[40];
        const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
        return std::string(buf, end.ptr);
    };
    auto join = [](std::initializer_list<std::string_view> parts) {
        std::string line;
        for (const std::string_view p : parts)
            line.append(p);
        return line;
    };
    int k = 0;
    for (const Branch& b : network->branches) {
        const std::string a = node(b.startNode), e = node(b.endNode), i = std::to_string(++k);
        if (b.kind == BranchKind::Source) {
            // The solver's source: EMF * G driven into the start node through R.
            lines.push_back(join({"V", i, " ", a, " x", i, " DC ", g(b.emf)}));
            lines.push_back(join({"R", i, " x", i, " ", e, " ", g(b.resistance)}));
        } else if (b.kind == BranchKind::Bulb) {
            const double in = b.ratedPower() / b.ratedVoltage(), low = 0.01 * b.ratedVoltage();
            const double gain = in * std::pow(0.01, 0.6) / low;
            const std::string v = join({"V(", a, ",", e, ")"});
            lines.push_back(join({"B",
                                  i,
                                  " ",
                                  a,
                                  " ",
                                  e,
                                  " I = abs(",
                                  v,
                                  ") < ",
                                  g(low),
                                  " ? ",
                                  v,
                                  " * ",
                                  g(gain),
                                  " : ",
                                  g(in),
                                  " * sgn(",
                                  v,
                                  ") * pow(abs(",
                                  v,
                                  ") / ",
                                  g(b.ratedVoltage()),
                                  ", 0.6)"}));
        } else {
            lines.push_back(join({"R", i, " ", a, " ", e, " ", g(b.resistance)}));
        }
    }
    lines.push_back(".end");
    return lines;
}

int quiet(char*, int, void*) {
    return 0;
}
int quietStat(char*, int, void*) {
    return 0;
}
int exited(int, NG_BOOL, NG_BOOL, int, void*) {
    return 0;
}

void analysis(benchmark::State& state, Document& document) {
    for (auto _ : state) {
        document.analyse();
        benchmark::ClobberMemory();
    }
}

void ngspice(benchmark::State& state, const Document& document) {
    const auto lines = netlist(document);
    std::vector<std::vector<char>> storage;
    for (const auto& l : lines)
        storage.emplace_back(l.begin(), l.end()), storage.back().push_back('\0');
    std::vector<char*> circ;
    for (auto& s : storage)
        circ.push_back(s.data());
    circ.push_back(nullptr);
    char op[] = "op", rem[] = "remcirc", vec[] = "n1";
    double sink = 0;
    for (auto _ : state) {
        ngSpice_Circ(circ.data());
        ngSpice_Command(op);
        // ngGet_Vec_Info hands out one static structure: copy the value before the next call.
        if (pvector_info v = ngGet_Vec_Info(vec); v && v->v_realdata) sink += v->v_realdata[0];
        ngSpice_Command(rem);
    }
    benchmark::DoNotOptimize(sink);
}

void BM_Analysis_Lab(benchmark::State& s) {
    analysis(s, theBoards().lab.document);
}
void BM_Ngspice_Lab(benchmark::State& s) {
    ngspice(s, theBoards().lab.document);
}
void BM_Analysis_Largest(benchmark::State& s) {
    const Solution* solution = theBoards().largest.document.lastSolution();
    s.counters["branches"] = static_cast<double>(solution->branches.size());
    s.counters["nodes"] = static_cast<double>(solution->potentials.size() - 1);
    analysis(s, theBoards().largest.document);
}
void BM_Ngspice_Largest(benchmark::State& s) {
    ngspice(s, theBoards().largest.document);
}
void BM_Analysis_Bulb(benchmark::State& s) {
    analysis(s, theBoards().bulb.document);
}
void BM_Ngspice_Bulb(benchmark::State& s) {
    ngspice(s, theBoards().bulb.document);
}

// The elimination alone, on the largest board's assembled matrix: what the analysis costs
// beyond it is extraction, set-up and delivery.
void BM_BareElimination_Largest(benchmark::State& state) {
    const auto network = extractNetwork(theBoards().largest.document.circuit());
    // Every branch a conductance between its compact nodes, as the solver assembles it.
    std::vector<int> compact(256, -1);
    compact[0] = 0;
    int n = 0;
    auto number = [&](int node) {
        if (compact[static_cast<size_t>(node)] < 0) compact[static_cast<size_t>(node)] = ++n;
        return compact[static_cast<size_t>(node)];
    };
    for (const Branch& b : network->branches)
        number(b.startNode);
    for (const Branch& b : network->branches)
        number(b.endNode);
    NodalSolver::MatrixType assembled{};
    for (const Branch& b : network->branches) {
        const auto s = static_cast<size_t>(number(b.startNode));
        const auto e = static_cast<size_t>(number(b.endNode));
        const double g = 1 / (b.kind == BranchKind::Bulb ? 10.0 : b.resistance);
        assembled[s][s] += g;
        assembled[e][e] += g;
        assembled[s][e] -= g;
        assembled[e][s] -= g;
        if (b.kind == BranchKind::Source) {
            assembled[s][static_cast<size_t>(n + 1)] += b.emf * g;
            assembled[e][static_cast<size_t>(n + 1)] -= b.emf * g;
        }
    }
    auto solver = std::make_unique<NodalSolver>();
    auto matrix = std::make_unique<NodalSolver::MatrixType>();
    NodalSolver::PotentialsType v{};
    for (auto _ : state) {
        *matrix = assembled;
        benchmark::DoNotOptimize(solver->eliminate(*matrix, v, n));
        benchmark::ClobberMemory();
    }
    state.counters["nodes"] = n;
}

void BM_MatrixCopy(benchmark::State& state) {
    auto a = std::make_unique<NodalSolver::MatrixType>();
    auto b = std::make_unique<NodalSolver::MatrixType>();
    for (auto _ : state) {
        *b = *a;
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(b);
}

BENCHMARK(BM_Analysis_Lab);
BENCHMARK(BM_Ngspice_Lab);
BENCHMARK(BM_Analysis_Largest);
BENCHMARK(BM_Ngspice_Largest);
BENCHMARK(BM_Analysis_Bulb);
BENCHMARK(BM_Ngspice_Bulb);
BENCHMARK(BM_BareElimination_Largest);
BENCHMARK(BM_MatrixCopy);

}  // namespace

// The boards as files, for timing whole processes (bench/cli_vs_ngspice.sh): NAME.smt for
// lumvar-cli and NAME.cir (an operating point, whose node voltages ngspice -b prints).
int writeBoards(const QString& folder) {
    const std::pair<const char*, const Document*> boards[] = {
        {"lab", &theBoards().lab.document},
        {"largest", &theBoards().largest.document},
        {"bulb", &theBoards().bulb.document}};
    for (const auto& [name, document] : boards) {
        auto lines = netlist(*document);
        lines.insert(lines.end() - 1, ".op");
        QByteArray deck;
        for (const auto& l : lines)
            deck.append(l.c_str()).append('\n');
        const QString base = folder + QLatin1Char('/') + QLatin1String(name);
        for (const auto& [path, bytes] :
             {std::pair{base + QStringLiteral(".smt"), writeSchematic(document->circuit())},
              std::pair{base + QStringLiteral(".cir"), deck}})
            if (const auto failure = writeFileAtomically(path, bytes)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
    }
    return 0;
}

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    if (argc == 3 && std::string(argv[1]) == "--write-boards")
        return writeBoards(QString::fromLocal8Bit(argv[2]));
    ngSpice_Init(quiet, quietStat, exited, nullptr, nullptr, nullptr, nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
