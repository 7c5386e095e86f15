// The program as a desktop starts it: with a circuit file from the command line, and with the
// size and place its window had when it was closed.
#include <QTemporaryDir>

#include "files/schematic.h"
#include "files/schematic_text.h"
#include "main_window_fixture.h"

namespace lumvar::test {
namespace {

using Desktop = MainWindowTest;

TEST_F(Desktop, AFileGivenAtStartIsOpened) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lekcja.smt"));
    ASSERT_TRUE(writeAll(file, schematicText(headerV14(), {"WZN 2 3 40 0 47 0 0 -1 -1", "END"})));
    window->openFile(file);
    ASSERT_NE(at(2, 3), nullptr);
    EXPECT_EQ(at(2, 3)->resistance(), 47);
    EXPECT_EQ(document().fileName(), file);
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(child<QAction>("ACZapisz")->isEnabled());  // Ctrl+S saves it back
    EXPECT_TRUE(dialogs.asked.empty());

    // One that cannot be read gets the usual message and changes nothing.
    window->openFile(dir.filePath(QStringLiteral("brak.smt")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              QStringLiteral("Nie można otworzyć pliku 'brak.smt': plik nie istnieje."));
    EXPECT_NE(at(2, 3), nullptr);
    EXPECT_EQ(document().fileName(), file);
}

TEST_F(Desktop, TheWindowComesBackWhereItWasClosed) {
    EXPECT_FALSE(window->restoreSavedGeometry());  // the first run: nothing saved yet
    window->setGeometry(QRect(120, 90, 800, 600));
    const QRect closedAt = window->geometry();
    ASSERT_TRUE(window->close());
    MainWindow next(&dialogs);
    ASSERT_TRUE(next.restoreSavedGeometry());
    EXPECT_EQ(next.geometry(), closedAt);
}

TEST_F(Desktop, TheFolderUsedLastIsRememberedBetweenRuns) {
    QTemporaryDir dir;
    dialogs.answerFile(dir.filePath(QStringLiteral("obwód.smt")));
    loadPlan("R");
    QTest::mouseClick(child<QAbstractButton>("sbZapisz"), Qt::LeftButton);
    ASSERT_EQ(document().fileName(), dir.filePath(QStringLiteral("obwód.smt")));
    MainWindow next(&dialogs);
    EXPECT_EQ(next.document().lastFolder(), dir.path());
}

}  // namespace
}  // namespace lumvar::test
