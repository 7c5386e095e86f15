// Lumvar: the program's entry point. Shows the splash window, then the main window; the
// splash goes 800 ms after the main window is first shown.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/qt_dialogs.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumvar"));
    // No display name: Qt would append it to every window's caption ("Uwaga! — Lumvar"), and
    // the narrow element windows would show it instead of the element's name.
    lumvar::installPolishTranslation(app);

    auto* splash = new lumvar::SplashScreen;
    splash->move(splash->screen()->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    lumvar::MainWindow window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    // The splash stays 800 ms after the main window appears; a timer keeps the window live
    // meanwhile instead of blocking it.
    QObject::connect(&window, &lumvar::MainWindow::firstShown, splash, [splash] {
        splash->raise();  // stays above the new window even where no window manager keeps it
        QTimer::singleShot(800, splash, [splash] { splash->deleteLater(); });
    });
    window.show();
    return app.exec();
}
