// Opening and saving a full board: 900 cells, every code, turned elements, through the
// reader and the writer that Open and Save use.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "board/board.h"
#include "files/schematic.h"
#include "platform/dialogs.h"

namespace {

using namespace lumvar;

QByteArray FullBoardFile() {
    Board board;
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 30; ++column) {
            const int k = (row * 30 + column) % 18;
            TBazowa* e = board.PlaceElement(k < 12 ? 20 + k : 40 + k - 12, row, column);
            for (int t = 0; t < (row + column) % 4; ++t)
                e->Rotate();
        }
    }
    return WriteSchematic(board);
}

void BM_OpenFullBoard(benchmark::State& state) {
    QByteArray bytes = FullBoardFile();
    ScriptedDialogService dialogs;
    Board board;
    board.Dialogs = &dialogs;
    for (auto _ : state) {
        board.ClearBoard();  // as Open does before it reads
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(ReadSchematic(board, buffer));
    }
}
BENCHMARK(BM_OpenFullBoard)->Unit(benchmark::kMillisecond);

void BM_WriteFullBoard(benchmark::State& state) {
    QByteArray bytes = FullBoardFile();
    Board board;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadSchematic(board, buffer);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSchematic(board));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
