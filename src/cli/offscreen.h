// What lumvar-cli's drawing modules do before they start Qt's GUI: the offscreen platform
// unless another is asked for (no display is needed), and no complaint of Qt's about a
// missing runtime folder (a headless session), which is no message of ours.
#pragma once

#include <QtGlobal>
#include <cstdio>

namespace lumvar::cli {

inline void quietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext& context,
                                    const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

inline void prepareOffscreenGui() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietAboutRuntimeFolder);
}

}  // namespace lumvar::cli
