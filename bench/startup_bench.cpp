// Start-up: a bare Qt Widgets window, one with a line of text and Lumvar's main window, each
// started as a process of its
// own up to its first painted window, taken in turns so that both meet the same load on the
// machine; the medians and their ratio are the counters. Run it on a real display server (under
// Xvfb: xvfb-run -a startup_bench), as a pupil's desktop starts the program. Also the main
// window created in-process and the pieces' pictures it draws at start.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>
#include <vector>

#include "render/piece_images.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace {

// Milliseconds from starting `program` (beside this one, in `environment`) to its first painted
// window; a negative value when it did not report one.
double startToFirstPaint(const char* program, QProcessEnvironment environment) {
    const auto launched = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    environment.insert(QStringLiteral("LUMVAR_LAUNCH_NS"), QString::number(launched));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                QString::fromLatin1(program));
    if (!child.waitForFinished(30000)) return -1;
    const QByteArray out = child.readAllStandardOutput().trimmed();
    double ms = -1;
    std::from_chars(out.data(), out.data() + out.size(), ms);
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A start as a pupil's click makes it, on a machine at rest: the last program's exit (its
// windows torn down by the display server, its memory returned) is let settle first. Started
// back to back, the second program of a pair met the first one's exit and took up to twice as
// long, whichever it was.
double startAtRest(const char* program, const QProcessEnvironment& environment) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return startToFirstPaint(program, environment);
}

// The time is the main window's; the counters are the medians of all three starts and the main
// window's ratios to the bare window and to a window that shows one line of text (a window with
// any text sets up the desktop's fonts first, which the bare window never does). The three take
// turns at going first.
void startUpBesideBareWindow(benchmark::State& state, const QProcessEnvironment& environment) {
    static constexpr const char* Programs[] = {"startup_bare_window", "startup_text_window",
                                               "startup_main_window"};
    std::vector<double> times[3];
    int first = 0;
    for (auto _ : state) {
        double t[3] = {};
        for (int i = 0; i < 3; ++i) {
            const int p = (first + i) % 3;
            t[p] = startAtRest(Programs[p], environment);
        }
        first = (first + 1) % 3;
        if (t[0] < 0 || t[1] < 0 || t[2] < 0) {
            state.SkipWithError("a window did not report its first paint");
            return;
        }
        for (int p = 0; p < 3; ++p)
            times[p].push_back(t[p]);
        state.SetIterationTime(t[2] / 1e3);
    }
    const double bare = median(times[0]), text = median(times[1]), main = median(times[2]);
    state.counters["bare_ms"] = bare;
    state.counters["text_ms"] = text;
    state.counters["main_ms"] = main;
    state.counters["ratio"] = bare > 0 ? main / bare : 0;
    state.counters["ratio_to_text"] = text > 0 ? main / text : 0;
}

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
    // The started windows get the display the benchmark was given, not its own platform.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark(
        "BM_StartUpBesideBareWindow",
        [&environment](benchmark::State& state) { startUpBesideBareWindow(state, environment); })
        ->UseManualTime()
        ->Iterations(21)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
