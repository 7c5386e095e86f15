// Lumvar: the program's entry point. Shows the splash window, then the main window; the
// splash goes 800 ms after the main window is first shown.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "app/about_ui.h"
#include "app/main_window_ui.h"
#include "platform/dialogs_ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumvar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumvar"));
    lumvar::InstallPolishTranslation();

    auto* splash = new lumvar::Tsplash;
    splash->move(splash->screen()->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    lumvar::TMainForm window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    // The splash stays 800 ms after the main window appears; a timer keeps the window live
    // meanwhile instead of blocking it.
    QObject::connect(&window, &lumvar::TMainForm::firstShown, splash, [splash] {
        splash->raise();  // stays above the new window even where no window manager keeps it
        QTimer::singleShot(800, splash, [splash] { splash->deleteLater(); });
    });
    window.show();
    return app.exec();
}
