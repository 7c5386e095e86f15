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

}  // namespace lumvar::cli
