#include "ui/start.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include "platform/language.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"

namespace lumvar {

namespace {

// Watches a window for its first paint; once that paint is done, sets the icon and goes.
class IconAfterFirstPaint : public QObject {
  public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("lumvar")));
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void prepareApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Lumvar"));
    QApplication::setOrganizationName(QStringLiteral("Lumvar"));
    // No display name: Qt would append it to every window's caption ("Uwaga! — Lumvar"), and
    // the narrow element windows would show it instead of the element's name.
    // The language chosen in "Informacje", else the system's; its number format with it.
    QLocale::setDefault(startNumberLocale());
    installLanguage(app, startLanguage());
}

SplashScreen* showSplashScreen() {
    auto* splash = new SplashScreen;
    splash->move(splash->screen()->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    return splash;
}

void placeMainWindow(MainWindow& window) {
    if (!window.restoreSavedGeometry())
        window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

void setIconAfterFirstPaint(QWidget& window) {
    new IconAfterFirstPaint(window);
}

}  // namespace lumvar
