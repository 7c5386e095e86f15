// Opening and saving a full board: 900 cells, every piece, turned elements, through the reader
// and the writer that Open and Save use.
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "files/schematic.h"

namespace {

using namespace lumvar;

// Builds a board with every cell filled, each piece turned up to three times, and returns it as
// written by writeSchematic, so both benchmarks start from the same bytes.
QByteArray fullBoardFile() {
    Circuit circuit;
    for (int row = 0; row < Circuit::Rows; ++row) {
        for (int column = 0; column < Circuit::Columns; ++column) {
            // k cycles through 0–17: below 12 it picks a wire piece, otherwise an element (k -
            // 12); row 0, column 13 gives k = 13 and elementPaletteItem(1).
            const int k = (row * 30 + column) % 18;
            Element* e = circuit.place(k < 12 ? wirePaletteItem(k) : elementPaletteItem(k - 12),
                                       {row, column}, NoiseModel::exact());
            for (int t = 0; t < (row + column) % 4; ++t)
                e->rotate();
        }
    }
    return writeSchematic(circuit);
}

void BM_OpenFullBoard(benchmark::State& state) {
    QByteArray bytes = fullBoardFile();
    const NoiseModel noise(12345, true);
    Circuit circuit;
    for (auto _ : state) {
        circuit.clear();  // as Open does before it reads
        // A fresh buffer each pass reads from byte zero again.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(readSchematic(buffer, circuit, noise));
    }
}
BENCHMARK(BM_OpenFullBoard)->Unit(benchmark::kMillisecond);

void BM_WriteFullBoard(benchmark::State& state) {
    QByteArray bytes = fullBoardFile();
    Circuit circuit;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Read once outside the loop, so only writing is timed.
    readSchematic(buffer, circuit, NoiseModel::exact());
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSchematic(circuit));
    // Throughput counts the generated file's size per iteration.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
