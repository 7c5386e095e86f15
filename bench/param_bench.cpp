// Keystroke to readings: one change typed into a resistor's parameter window with
// "Odśwież automatycznie" down, on the typical lab board with both meter windows open,
// up to the repainted faces on screen. Reported against a 16 ms frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QSpinBox>
#include <QToolButton>
#include <chrono>
#include <cmath>

#include "app/document.h"
#include "support/plan.h"
#include "support/scripted_dialogs.h"
#include "ui/element_windows.h"
#include "ui/main_window.h"
#include "ui/meter_window.h"

namespace lumvar {
namespace {

constexpr double FrameSeconds = 0.016;

// A source, R1 and the ammeter in series with R2, the voltmeter across R2.
constexpr const char* LabPlan = R"(
    ┌ E R A ┐
    ├ R ─ ─ ┤
    └ V ─ ─ ┘
)";

// Counts the paint events that reach the watched face boxes.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A key press and release as the window system delivers them to the focused field.
void typeDigit(QWidget* field, Qt::Key key) {
    const QString text(QChar(u'0' + (key - Qt::Key_0)));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

void BM_KeystrokeToReadings(benchmark::State& state) {
    ScriptedDialogService dialogs;
    MainWindow window(&dialogs);
    window.show();
    Document& document = window.document();
    document.load(std::move(*test::circuitFromPlan(LabPlan, {}, document.noise())));
    window.enterMeasurementMode();
    if (document.isEditMode()) {
        state.SkipWithError("the lab board did not pass the circuit check");
        return;
    }
    PaintCounter counter;
    for (const Cell c : {Cell{0, 3}, Cell{2, 1}}) {
        window.elementWindows().show(c);
        // Both faces are drawn on every reading; the page on top shows its face on screen.
        auto* w = window.elementWindows().meterWindow(document.circuit().at(c)->id());
        w->findChild<QWidget*>(QStringLiteral("analogFace"))->installEventFilter(&counter);
        w->findChild<QWidget*>(QStringLiteral("digitalFace"))->installEventFilter(&counter);
    }
    window.elementWindows().show({0, 2});
    QWidget* form = window.elementWindows().window(document.circuit().at({0, 2})->id());
    form->findChild<QToolButton*>(QStringLiteral("sbAutomat"))->click();
    auto* ohms = form->findChild<QSpinBox*>(QStringLiteral("ohmsField"));
    ohms->selectAll();
    QApplication::processEvents();
    counter.paints = 0;

    // Alternate two values so that every keystroke changes the field, and therefore the
    // circuit, the readings and both faces of both meters.
    const Qt::Key keys[2] = {Qt::Key_5, Qt::Key_6};
    std::size_t n = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ohms->selectAll();
        typeDigit(ohms, keys[n++ % 2]);
        QApplication::processEvents();  // the faces are painted here
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!dialogs.asked.empty()) state.SkipWithError("a message box was asked");
    // The field's ohms went into the circuit: 12 V over R1 of 5 or 6 ohms and R2 of 100
    // drive some 0.11 A (0.06 A with R1 at its first 100 ohms).
    if (std::abs(document.readings().reading(document.circuit().at({0, 3})->id()).value_or(0)) <
        0.1)
        state.SkipWithError("the readings did not follow");
    const double perKeystroke = seconds / static_cast<double>(state.iterations());
    state.counters["ms_per_keystroke"] = perKeystroke * 1e3;
    state.counters["face_paints_per_keystroke"] =
        counter.paints / static_cast<double>(state.iterations());
    state.counters["share_of_16ms_frame"] = perKeystroke / FrameSeconds;
}
BENCHMARK(BM_KeystrokeToReadings)->Unit(benchmark::kMillisecond);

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
