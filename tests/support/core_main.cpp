// Test main of the core test programs: a GUI application on the offscreen platform (pictures
// and text are drawn into images) under the Polish locale.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // lumvar-cli, run by the tests, answers in Polish under any locale of the machine, and no
    // language the user chose in the program reaches it.
    qputenv("LANGUAGE", "pl");
    const QTemporaryDir childConfig;
    qputenv("XDG_CONFIG_HOME", childConfig.path().toLocal8Bit());
    // The recovery copies and answer drafts, too.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    // Settings, documents and data folders of their own: tests never touch the user's.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
