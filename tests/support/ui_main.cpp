// Test main of the window test programs: a widget application on the offscreen platform under
// the Polish locale, with Qt's Polish translation as the program loads it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/qt_dialogs.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef LUMVAR_TEST_SCALE_FACTOR
    // A program of tests for a high-density screen.
    qputenv("QT_SCALE_FACTOR", LUMVAR_TEST_SCALE_FACTOR);
#endif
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
    QApplication app(argc, argv);
    // ctest runs every test as a process of its own, several at once: each keeps its settings
    // apart, or one test's clearing of them would land in the middle of another's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    lumvar::installPolishTranslation(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
