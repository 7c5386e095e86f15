// Start-up cost: creating and showing the main window in-process, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "render/piece_images.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace {

void BM_CreateAndShowMainWindow(benchmark::State& state) {
    lumvar::ScriptedDialogService dialogs;
    for (auto _ : state) {
        lumvar::MainWindow window(&dialogs);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_CreateAndShowMainWindow)->Unit(benchmark::kMillisecond);

// The pictures of every piece and turn, which each main window draws once when it starts.
void BM_DrawPieceImages(benchmark::State& state) {
    for (auto _ : state) {
        lumvar::PieceImages images;
        benchmark::DoNotOptimize(images.elementList().data());
    }
}
BENCHMARK(BM_DrawPieceImages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
