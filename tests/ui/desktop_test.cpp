// The program as a desktop starts it: with a circuit file from the command line, and with the
// size and place its window had when it was closed.
#include <QScreen>
#include <QTemporaryDir>

#include "files/schematic.h"
#include "files/schematic_text.h"
#include "main_window_fixture.h"
#include "ui/start.h"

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
    EXPECT_EQ(next.files().lastFolder(), dir.path());
}

TEST_F(Desktop, ElementWindowsOpenWholeOnTheScreenNearTheMainWindow) {
    // Places saved on a larger monitor, and elements with none.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("duży.smt"));
    ASSERT_TRUE(writeAll(file, schematicText(headerV14(), {"WZN 2 3 40 0 47 0 0 2400 1400",
                                                           "WZN 2 5 40 0 47 0 0 -1 -1",
                                                           "WZN 2 7 40 0 47 0 0 -1 -1", "END"})));
    window->setGeometry(QRect(100, 60, 658, 554));
    window->openFile(file);
    const QRect available = window->screen()->availableGeometry();
    for (const int column : {3, 5, 7}) {
        SCOPED_TRACE(column);
        window->elementWindows().show({2, column});
        ElementWindow* w = window->elementWindows().window(idAt(2, column));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(available.contains(w->frameGeometry()));
        // The document knows where the window now stands.
        EXPECT_EQ(at(2, column)->windowPosition(), w->pos());
        if (column == 3) continue;
        // Near the main window (on this small screen there is no room beside it), a little
        // apart from each other.
        EXPECT_TRUE(window->frameGeometry().contains(w->pos()));
    }
    EXPECT_NE(window->elementWindows().window(idAt(2, 5))->pos(),
              window->elementWindows().window(idAt(2, 7))->pos());

    // Placing the pure rule's cases: a window larger than the screen keeps its corner on it.
    const QRect screen(0, 0, 1000, 700);
    const QRect main(50, 50, 600, 500);
    EXPECT_EQ(elementWindowPlace({200, 150}, QPoint(2400, 1400), main, screen, 0),
              QPoint(800, 550));
    EXPECT_EQ(elementWindowPlace({200, 150}, QPoint(-300, 20), main, screen, 0), QPoint(0, 20));
    EXPECT_EQ(elementWindowPlace({200, 150}, QPoint(300, 200), main, screen, 0), QPoint(300, 200));
    EXPECT_EQ(elementWindowPlace({1200, 900}, QPoint(300, 200), main, screen, 0), QPoint(0, 0));
    // With no place of its own: beside the main window, or over it where there is no room.
    EXPECT_EQ(elementWindowPlace({200, 150}, std::nullopt, main, screen, 0), QPoint(658, 50));
    EXPECT_EQ(elementWindowPlace({200, 150}, std::nullopt, main, screen, 2), QPoint(706, 98));
    EXPECT_EQ(elementWindowPlace({400, 150}, std::nullopt, main, screen, 0), QPoint(98, 98));
    EXPECT_EQ(elementWindowPlace({400, 150}, std::nullopt, main, screen, 2), QPoint(146, 146));
    // A screen beside the primary one, at negative coordinates.
    EXPECT_EQ(elementWindowPlace({200, 150}, QPoint(10, 10), main, QRect(-1280, 0, 1280, 1024), 0),
              QPoint(-200, 10));
}

// The program's icon is looked up only once the main window has painted, so that the search
// through the desktop's icon themes does not hold the window back; then the window gets it.
TEST(DesktopStart, TheIconComesOnceTheMainWindowHasPainted) {
    // Counts the icon changes that reach the window, and whether it had painted by then.
    struct IconWatch : QObject {
        bool painted = false;
        int iconsBeforePaint = 0, icons = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            if (event->type() == QEvent::ApplicationWindowIconChange) {
                ++icons;
                if (!painted) ++iconsBeforePaint;
            }
            return false;
        }
    } watch;
    ScriptedDialogService dialogs;
    MainWindow window(&dialogs);
    window.installEventFilter(&watch);
    setIconAfterFirstPaint(window);
    QCoreApplication::processEvents();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 100 && watch.icons == 0; ++i)
        QTest::qWait(20);
    EXPECT_TRUE(watch.painted);
    EXPECT_EQ(watch.icons, 1);
    EXPECT_EQ(watch.iconsBeforePaint, 0);
}

}  // namespace
}  // namespace lumvar::test
