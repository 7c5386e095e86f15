// What lumvar-cli's drawing modules do before they start Qt's GUI: the offscreen platform
// unless another is asked for (no display is needed), and no complaint of Qt's about a
// missing runtime folder (a headless session), which is no message of ours; the language
// the main program chose, installed anew.
#pragma once

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>

#include "platform/language.h"

namespace lumvar::cli {

inline void quietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Also ends the core application lumvar-cli started for its translations: a process holds one
// application, and the GUI one that follows installs them again (installLanguage()).
inline void prepareOffscreenGui() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietAboutRuntimeFolder);
    delete QCoreApplication::instance();
}

// The GUI application a drawing module draws with (QGuiApplication, or QApplication where Qt
// Charts needs widgets), offscreen and in the chosen language, for as long as it lives.
template <class App>
class OffscreenApplication {
  public:
    OffscreenApplication() : app_((prepareOffscreenGui(), argc_), argv_) {
        installLanguage(app_, startLanguage());
    }

  private:
    // Qt keeps the arguments it is given: they live as long as the application.
    int argc_ = 1;
    char name_[11] = "lumvar-cli";
    char* argv_[2] = {name_, nullptr};
    App app_;
};

}  // namespace lumvar::cli
