// Lumvar: the program's entry point. Shows the splash window, then the main window; the
// splash goes 800 ms after the main window is first shown.
#include <QApplication>
#include <QTimer>
#include <csignal>

#include "platform/file_names.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"
#include "ui/start.h"

int main(int argc, char** argv) {
    // A file-size limit would kill the program in the middle of a save, and the pupil's unsaved
    // work with it; ignored, the write fails with EFBIG and is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    lumvar::prepareApplication(app);
    lumvar::SplashScreen* splash = lumvar::showSplashScreen();
    lumvar::MainWindow window;
    lumvar::placeMainWindow(window);
    lumvar::setIconAfterFirstPaint(window);
    // The splash stays 800 ms after the main window appears; a timer keeps the window live
    // meanwhile instead of blocking it.
    QObject::connect(&window, &lumvar::MainWindow::firstShown, splash, [splash] {
        splash->raise();  // stays above the new window even where no window manager keeps it
        QTimer::singleShot(800, splash, [splash] { splash->deleteLater(); });
    });
    window.show();
    // "lumvar FILE.smt", as the desktop opens a circuit file with the program. Taken from the
    // arguments Qt left (without its own options) as bytes: the name need not be UTF-8.
    const QStringList args = lumvar::commandLineArguments(argc, argv);
    // Work a crash left comes first; given back, it is not replaced by the file.
    const bool restored = window.offerRecovery();
    if (!args.isEmpty() && !restored) window.openFile(args.first());
    return app.exec();
}
