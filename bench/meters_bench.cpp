// Meter faces: painting each face once, and one 50 ms timer tick over 20 meter windows (every
// needle moves one step), reported as the share of the tick's period it uses.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <chrono>
#include <vector>

#include "board/board.h"
#include "meters/faces.h"
#include "meters/meter.h"
#include "meters/meter_window_ui.h"
#include "platform/dialogs.h"

namespace {

using namespace lumvar;

void BM_PaintAnalogFace(benchmark::State& state) {
    MeterState meter;
    meter.FullScale = 0.2;
    meter.UnitLetter = QStringLiteral("A");
    QImage buffer(200, 75, QImage::Format_RGB32);
    int n = 0;
    for (auto _ : state) {
        meter.Reading = (n++ % 40) * 0.01;  // keep the needle moving
        PaintAnalogFace(meter, buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_PaintAnalogFace)->Unit(benchmark::kMicrosecond);

void BM_PaintDigitalFace(benchmark::State& state) {
    MeterState meter;
    meter.FullScale = 20;
    meter.UnitLetter = QStringLiteral("V");
    QImage buffer(200, 75, QImage::Format_RGB32);
    int n = 0;
    for (auto _ : state) {
        meter.Reading = (n++ % 2000) * 0.01 - 10;
        PaintDigitalFace(meter, buffer);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BM_PaintDigitalFace)->Unit(benchmark::kMicrosecond);

class MeterWindowsOnly : public WindowFactory {
  public:
    std::unique_ptr<ElementWindow> createMeterWindow(TBazowa& element) override {
        return CreateMeterWindow(element);
    }
    std::unique_ptr<ElementWindow> createParamWindow(TBazowa&) override { return nullptr; }
};

// Argument 0: the windows stay hidden (only the faces are composed); 1: they are shown and
// the window system's repaint of each analog page is included.
void BM_TimerTick20MeterWindows(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    ScriptedDialogService dialogs;
    MeterWindowsOnly factory;
    Board board;
    board.Dialogs = &dialogs;
    board.Windows = &factory;
    std::vector<TBazowa*> meters;
    for (int i = 0; i < 20; ++i) {
        TBazowa* m = board.PlaceElement(i % 2 ? 44 : 43, i / 10, i % 10);
        m->SavedWindowLeft = (i % 5) * 210;
        m->SavedWindowTop = (i / 5) * 230;
        if (shown)
            m->ShowMeterWindow();
        else
            m->DeliverReading(0);
        meters.push_back(m);
    }
    QApplication::processEvents();
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (n++ % 40 == 0)  // a new reading now and then, so the needles keep gliding
            for (TBazowa* m : meters)
                m->DeliverReading((n / 40 % 2) ? 1.0 : 0.1);
        state.ResumeTiming();
        const auto start = Clock::now();
        for (TBazowa* m : meters)
            m->MeterWindow->timerTick();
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
