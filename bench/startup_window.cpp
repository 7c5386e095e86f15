// One start of a program up to its first painted window, for startup_bench: a bare Qt Widgets
// window, the same with one line of text (built with LUMVAR_TEXT_WINDOW), or (built with
// LUMVAR_MAIN_WINDOW) Lumvar's start as its program does it, each linked as its program is, so
// that the libraries loaded at start count. Prints the milliseconds from the moment the
// benchmark started it (LUMVAR_LAUNCH_NS on the steady clock, which processes share) to the end
// of the window's first paint, and quits.
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <charconv>
#include <chrono>
#include <cstdio>

#ifdef LUMVAR_MAIN_WINDOW
#include "ui/main_window.h"
#include "ui/start.h"
#endif

namespace {

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits for the first paint of `window` (its own or a child's: the window paints as one), and
// once that paint is done reports the time and quits.
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget& window, long long launched) : window_(window), launched_(launched) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == &window_) {
                done_ = true;
                QTimer::singleShot(0, this, [this] { report(); });
            }
        }
        return false;
    }

  private:
    void report() {
        char text[32];
        const double ms = static_cast<double>(nowNs() - launched_) / 1e6;
        const auto end = std::to_chars(text, text + sizeof text - 1, ms).ptr;
        *end = '\n';
        std::fwrite(text, 1, static_cast<size_t>(end - text + 1), stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QWidget& window_;
    long long launched_;
    bool done_ = false;
};

long long launchTime() {
    const QByteArray text = qgetenv("LUMVAR_LAUNCH_NS");
    long long ns = nowNs();
    std::from_chars(text.data(), text.data() + text.size(), ns);
    return ns;
}

}  // namespace

int main(int argc, char** argv) {
    const long long launched = launchTime();
    QApplication app(argc, argv);
#ifdef LUMVAR_MAIN_WINDOW
    // The program's own steps up to its main window.
    lumvar::prepareApplication(app);
    lumvar::showSplashScreen();
    lumvar::MainWindow window;
    lumvar::placeMainWindow(window);
    lumvar::setIconAfterFirstPaint(window);
#else
    QWidget window;
    window.resize(640, 480);
#ifdef LUMVAR_TEXT_WINDOW
    QLabel line(QStringLiteral("Lumvar"), &window);
#endif
#endif
    FirstPaint watch(window, launched);
    app.installEventFilter(&watch);
    window.show();
    return app.exec();
}
