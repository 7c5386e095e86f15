// Meter faces: painting each face once, and one 50 ms timer tick over 20 meter windows (every
// needle moves one step), reported as the share of the tick's period it uses.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <chrono>
#include <string>
#include <vector>

#include "app/document.h"
#include "render/faces.h"
#include "support/plan.h"
#include "support/scripted_dialogs.h"
#include "ui/element_windows.h"
#include "ui/meter_window.h"

namespace {

using namespace lumvar;

void BM_PaintAnalogFace(benchmark::State& state) {
    FaceReading meter{0, 0.2, QStringLiteral("A")};
    Needle needle;
    QImage buffer(200, 75, QImage::Format_RGB32);
    int n = 0;
    for (auto _ : state) {
        meter.reading = (n++ % 40) * 0.01;  // keep the needle moving
        paintAnalogFace(buffer, meter, needle);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_PaintAnalogFace)->Unit(benchmark::kMicrosecond);

void BM_PaintDigitalFace(benchmark::State& state) {
    FaceReading meter{0, 20, QStringLiteral("V")};
    QImage buffer(200, 75, QImage::Format_RGB32);
    int n = 0;
    for (auto _ : state) {
        meter.reading = (n++ % 2000) * 0.01 - 10;
        paintDigitalFace(buffer, meter);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_PaintDigitalFace)->Unit(benchmark::kMicrosecond);

// 20 meters in one loop with a source, each with its window (hidden, or shown); the source's
// EMF changes now and then, so that the needles keep gliding.
struct TwentyMeters {
    ScriptedDialogService dialogs;
    Document document{dialogs, NoiseModel::exact()};
    ElementWindows windows{document};
    ElementId source = 0;
    explicit TwentyMeters(bool shown) {
        std::string row0 = "┌ E", row1 = "└ ─";
        for (int i = 0; i < 20; ++i) {
            row0 += i % 2 ? " V" : " A:1e-9:2e-6";  // the ammeters on their finest range
            row1 += " ─";
        }
        Circuit circuit;
        test::placePlan(circuit, row0 + " ┐\n" + row1 + " ┘", {}, NoiseModel::exact());
        source = circuit.at({0, 1})->id();
        int i = 0;
        circuit.forEach([&](Element& m, Cell) {
            if (m.isMeter()) m.setSavedWindowPosition((i % 5) * 210, (i / 5 % 4) * 230), ++i;
        });
        document.load(std::move(circuit));
        // Each window opened as the pupil opens it; a hidden one was closed again.
        for (ElementId id : document.circuit().meters()) {
            windows.show(*document.circuit().cellOf(id));
            if (!shown) windows.window(id)->hide();
        }
        document.enterMeasurementMode();
    }
};

// Argument 0: the windows stay hidden (only the faces are composed); 1: they are shown and
// the window system's repaint of each analog page is included.
void BM_TimerTick20MeterWindows(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    TwentyMeters board(shown);
    QApplication::processEvents();
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (n++ % 40 == 0) {
            board.document.setSourceParameters(board.source, 0.01, (n / 40 % 2) ? 20.0 : 5.0);
            board.document.analyse();
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        board.windows.animateNeedles();
        if (shown) QApplication::processEvents();
        spent += Clock::now() - start;
    }
    const double perTick = std::chrono::duration<double>(spent).count() / state.iterations();
    state.counters["share_of_50ms"] = perTick / 0.050;
}
BENCHMARK(BM_TimerTick20MeterWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
