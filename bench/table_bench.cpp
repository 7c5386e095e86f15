// Long tables: recording the n-th row with "Zapisz do tabeli", undoing it, and plotting n
// rows on the "Wykres" page, as PNG and as SVG, for 100, 1 000 and 10 000 rows. Each should
// cost about the same per row whatever n is (the row, the undo), or grow with n alone (the
// plot); the resident memory after the rows were recorded is reported beside.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QTabWidget>
#include <chrono>

#include "app/document.h"
#include "chart/plot_chart.h"
#include "model/plot.h"
#include "model/table_series.h"
#include "support/plan.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"

namespace lumvar {
namespace {

// A source, R1 and the ammeter in series with R2, the voltmeter across R2; R1, the ammeter
// and the voltmeter are recorded.
constexpr const char* LabPlan = R"(
    ┌ E R A ┐
    ├ R ─ ─ ┤
    └ V ─ ─ ┘
)";

double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The main window on the lab board in measurement mode with `rows` rows recorded, then the
// page `page` in front.
class Lab {
  public:
    Lab(int rows, const char* page) : window_(&dialogs_) {
        window_.show();
        Document& d = document();
        d.load(std::move(*test::circuitFromPlan(LabPlan, {}, d.noise())));
        for (Cell c : {Cell{0, 2}, Cell{0, 3}, Cell{2, 1}})
            d.setRecordFlag(d.circuit().at(c)->id(), true);
        window_.enterMeasurementMode();
        // The rows are recorded where the pupil presses "Zapisz do tabeli".
        auto* pages = window_.findChild<QTabWidget*>(QStringLiteral("pages"));
        pages->setCurrentWidget(window_.findChild<QWidget*>(QStringLiteral("tsPomiary")));
        for (int i = 0; i < rows; ++i) {
            d.recordRow();
            if (i % 100 == 0) QApplication::processEvents();
        }
        pages->setCurrentWidget(window_.findChild<QWidget*>(QString::fromLatin1(page)));
        QApplication::processEvents();
    }
    bool ready() { return !window_.document().isEditMode(); }
    Document& document() { return window_.document(); }
    MainWindow& window() { return window_; }

  private:
    ScriptedDialogService dialogs_;
    MainWindow window_;
};

template <typename Step>
double timed(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RecordNthRow(benchmark::State& state) {
    Lab lab(static_cast<int>(state.range(0)) - 1, "tsPomiary");
    if (!lab.ready()) return state.SkipWithError("the lab board did not pass the circuit check");
    const double memory = residentMegabytes();
    double seconds = 0;
    for (auto _ : state)
        seconds += timed([&] {
            lab.document().recordRow();
            QApplication::processEvents();  // the grid is repainted here
        });
    state.counters["ms_per_row"] = seconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["rss_mb"] = memory;
}
BENCHMARK(BM_RecordNthRow)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_UndoRow(benchmark::State& state) {
    Lab lab(static_cast<int>(state.range(0)), "tsPomiary");
    if (!lab.ready()) return state.SkipWithError("the lab board did not pass the circuit check");
    double seconds = 0;
    for (auto _ : state) {
        seconds += timed([&] {
            lab.document().history().undo();
            QApplication::processEvents();
        });
        lab.document().history().redo();
        QApplication::processEvents();
    }
    if (lab.document().table().recordedRows() != state.range(0))
        state.SkipWithError("undo and redo did not bring the rows back");
    state.counters["ms_per_undo"] = seconds * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UndoRow)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The "Wykres" page redrawn (the fit switched between its two kinds) and painted.
void BM_PlotRowsInTheWindow(benchmark::State& state) {
    Lab lab(static_cast<int>(state.range(0)), "tsWykres");
    if (!lab.ready()) return state.SkipWithError("the lab board did not pass the circuit check");
    auto* fit = lab.window().findChild<QComboBox*>(QStringLiteral("cbDopasowanie"));
    double seconds = 0;
    int n = 0;
    for (auto _ : state)
        seconds += timed([&] {
            fit->setCurrentIndex(++n % 2);
            QApplication::processEvents();
        });
    state.counters["ms_per_plot"] = seconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["rss_mb"] = residentMegabytes();
}
BENCHMARK(BM_PlotRowsInTheWindow)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

template <QByteArray (*Draw)(const Plot&)>
void plotPicture(benchmark::State& state) {
    Lab lab(static_cast<int>(state.range(0)), "tsPomiary");
    if (!lab.ready()) return state.SkipWithError("the lab board did not pass the circuit check");
    const ColumnTable table = columnTable(lab.document().table());
    // The ammeter along X, the voltmeter along Y, as the page chooses them.
    const AxisChoice axes = followAxes({}, {}, table);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const Plot plot = makePlot(table, axes.x, axes.y, FitKind::Line);
        bytes = Draw(plot).size();
    }
    if (bytes == 0) state.SkipWithError("no picture");
    state.counters["kB"] = static_cast<double>(bytes) / 1024;
}
void BM_PlotRowsPng(benchmark::State& state) {
    plotPicture<plotPng>(state);
}
void BM_PlotRowsSvg(benchmark::State& state) {
    plotPicture<plotSvg>(state);
}
BENCHMARK(BM_PlotRowsPng)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotRowsSvg)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumvar

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
