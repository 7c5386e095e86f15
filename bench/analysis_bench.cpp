// One whole analysis (check, extraction, solution, delivery) on three boards, beside ngspice's
// shared library loading and solving the same network, and the bare elimination of the largest.
#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <QGuiApplication>
#include <QLocale>
#include <cmath>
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
        // (b) the fullest mesh within the limits among many random ones.
        std::mt19937 rng(7);
        BoardPlan best;
        int bestScore = -1;
        for (int i = 0; i < 3000; ++i) {
            MeshOptions o;
            o.minSites = 4;
            o.maxSites = 5;
            BoardPlan p = RandomMesh(rng, o);
            int nets = 0;
            const auto elements = p.circuit(nets);
            int branches = 0;
            for (const auto& e : elements)
                branches += e.code != 0;
            Board probe;
            probe.Dialogs = &dialogs;
            probe.EditMode = false;
            p.place(probe);
            RunAnalysis(probe);
            if (!dialogs.asked.empty()) {
                dialogs.asked.clear();
                continue;
            }
            std::vector<int> nodes;
            for (const auto& b : BranchList)
                for (int n : {b.startNode, b.endNode})
                    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
            const int score = static_cast<int>(BranchList.size()) + static_cast<int>(nodes.size());
            if (score > bestScore) {
                bestScore = score;
                best = p;
                largestBranches = static_cast<int>(BranchList.size());
                largestNodes = static_cast<int>(nodes.size()) - 1;
            }
        }
        best.place(largest);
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
