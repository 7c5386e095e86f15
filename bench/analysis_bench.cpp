// One whole analysis (check, extraction, solution, delivery) on three boards, beside ngspice's
// shared library loading and solving the same network, and the bare elimination of the largest.
#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../tests/analysis/board_maker.h"
#include "analysis/analysis.h"
#include "analysis/solver.h"
#include "board/board.h"
#include "platform/dialogs.h"
#include "shared/network.h"
#include "shared/noise.h"

using namespace lumvar;
using namespace lumvar::test;

namespace {

// 80 branches between 40 nodes besides node 0: a grid of 5 x 8 junction sites, 3 cells apart,
// with an element on each of its 67 edges, a second element in series on one edge (the 41st
// node) and 12 elements in parallel with vertical edges, each in the inside of its grid square.
// Of every eight elements one is a source, one an ammeter, one a voltmeter, one a push-button
// (a third of them open) and four are resistors of 10 ohms to 10 kilohms.
BoardPlan FullestPlan() {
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
                plan.element(r, c, 41, turns + 2 * (placed % 3 % 2), 0.5, 1 + placed % 24);
                break;
            case 2:
                plan.element(r, c, 43, turns + 2 * (placed % 2), 0.001, 2);
                break;
            case 4:
                plan.element(r, c, 44, turns + 2 * (placed % 5 % 2), 1e7, 20);
                break;
            case 6:
                plan.element(r, c, 45, turns,
                             placed % 3 ? ClosedSwitchResistance : OpenSwitchResistance, 0);
                break;
            default:
                plan.element(r, c, 40, turns, resistance(), 0);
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

struct Boards {
    ScriptedDialogService dialogs;
    Board lab, largest, bulb;
    int largestBranches = 0, largestNodes = 0;
    Boards() {
        for (Board* b : {&lab, &largest, &bulb}) {
            b->Dialogs = &dialogs;
            b->EditMode = false;
        }
        // (a) a source, R2 in series, an ammeter, R1 with a voltmeter across it.
        BoardPlan a;
        a.path({{0, 0},
                {0, 1},
                {0, 2},
                {0, 3},
                {1, 3},
                {2, 3},
                {2, 2},
                {2, 1},
                {2, 0},
                {1, 0},
                {0, 0}});
        a.path({{2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}});
        a.element(0, 1, 41, 0, 0.01, 12);
        a.element(0, 2, 40, 0, 50, 0);
        a.element(1, 3, 43, 3, 0.001, 2);
        a.element(2, 1, 40, 0, 100, 0);
        a.element(3, 1, 44, 2, 1e7, 20);
        a.place(lab);
        // (c) the same with a bulb in place of R2.
        a.element(0, 2, 42, 0, 21, 12);
        a.place(bulb);
        // (b) the network at both limits.
        FullestPlan().place(largest);
        RunAnalysis(largest);
        if (!dialogs.asked.empty()) {
            std::fprintf(stderr, "the largest board does not solve: %s\n",
                         qPrintable(dialogs.messages().join(QStringLiteral(" | "))));
            std::abort();
        }
        std::vector<int> nodes;
        for (const auto& b : BranchList)
            for (int n : {b.startNode, b.endNode})
                if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
        largestBranches = static_cast<int>(BranchList.size());
        largestNodes = static_cast<int>(nodes.size()) - 1;
    }
};

Boards& TheBoards() {
    static Boards boards;
    return boards;
}

// The network of a board as ngspice reads it, from the branch list of its last analysis.
std::vector<std::string> Netlist(Board& board) {
    RunAnalysis(board);
    std::vector<std::string> lines{"bench"};
    auto node = [](int n) { return n == 0 ? std::string("0") : "n" + std::to_string(n); };
    char buf[512];
    int k = 0;
    for (const TBranchRec& b : BranchList) {
        const std::string a = node(b.startNode), e = node(b.endNode);
        ++k;
        if (b.kind == gSEM) {
            // The solver's source: EMF * G driven into the start node through R.
            std::snprintf(buf, sizeof buf, "V%d %s x%d DC %.17g", k, a.c_str(), k, b.value2);
            lines.push_back(buf);
            std::snprintf(buf, sizeof buf, "R%d x%d %s %.17g", k, k, e.c_str(), b.value1);
        } else if (b.kind == gZarowki) {
            const double In = b.value1 / b.value2, low = 0.01 * b.value2;
            const double gain = In * std::pow(0.01, 0.6) / low;
            std::snprintf(buf, sizeof buf,
                          "B%d %s %s I = abs(V(%s,%s)) < %.17g ? V(%s,%s) * %.17g : %.17g * "
                          "sgn(V(%s,%s)) * pow(abs(V(%s,%s)) / %.17g, 0.6)",
                          k, a.c_str(), e.c_str(), a.c_str(), e.c_str(), low, a.c_str(), e.c_str(),
                          gain, In, a.c_str(), e.c_str(), a.c_str(), e.c_str(), b.value2);
        } else {
            std::snprintf(buf, sizeof buf, "R%d %s %s %.17g", k, a.c_str(), e.c_str(), b.value1);
        }
        lines.push_back(buf);
    }
    lines.push_back(".end");
    return lines;
}

int Quiet(char*, int, void*) {
    return 0;
}
int QuietStat(char*, int, void*) {
    return 0;
}
int Exited(int, NG_BOOL, NG_BOOL, int, void*) {
    return 0;
}

void InitNgspice() {
    static bool done = false;
    if (done) return;
    done = true;
    ngSpice_Init(Quiet, QuietStat, Exited, nullptr, nullptr, nullptr, nullptr);
}

void Analysis(benchmark::State& state, Board& board) {
    for (auto _ : state) {
        RunAnalysis(board);
        benchmark::ClobberMemory();
    }
}

void Ngspice(benchmark::State& state, Board& board) {
    InitNgspice();
    const auto lines = Netlist(board);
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
    Analysis(s, TheBoards().lab);
}
void BM_Ngspice_Lab(benchmark::State& s) {
    Ngspice(s, TheBoards().lab);
}
void BM_Analysis_Largest(benchmark::State& s) {
    s.counters["branches"] = TheBoards().largestBranches;
    s.counters["nodes"] = TheBoards().largestNodes;
    Analysis(s, TheBoards().largest);
}
void BM_Ngspice_Largest(benchmark::State& s) {
    Ngspice(s, TheBoards().largest);
}
void BM_Analysis_Bulb(benchmark::State& s) {
    Analysis(s, TheBoards().bulb);
}
void BM_Ngspice_Bulb(benchmark::State& s) {
    Ngspice(s, TheBoards().bulb);
}

void BM_BareElimination_Largest(benchmark::State& state) {
    Board& board = TheBoards().largest;
    RunAnalysis(board);
    TLios solver(board);
    solver.Solve();
    solver.Prepare();
    solver.Assemble();
    const TLios::MatrixType assembled = solver.Matrix;
    TLios::PotentialsType v{};
    for (auto _ : state) {
        solver.Matrix = assembled;
        benchmark::DoNotOptimize(solver.Eliminate(solver.Matrix, v, solver.NodeCount));
        benchmark::ClobberMemory();
    }
    state.counters["nodes"] = solver.NodeCount;
}

void BM_MatrixCopy(benchmark::State& state) {
    TLios::MatrixType a{}, b{};
    for (auto _ : state) {
        b = a;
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QGuiApplication app(argc, argv);
    RunSeed = 12345;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
