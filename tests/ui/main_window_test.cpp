// The main window's frame around the board: captions and states, the actions, the mode buttons,
// closing, the help menu and the manual, the About window, the measurement page's rule and the
// stale result file.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "main_window_fixture.h"

namespace lumvar {
namespace {

using Kind = ScriptedDialogService::Kind;
using test::MainWindowTest;

// A source feeding a resistor: enough for measurement mode.
constexpr std::string_view LoopPlan =
    "┌ E ┐\n"
    "└ R ┘";

TEST_F(MainWindowTest, StartsInEditModeWithThePolishPanel) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Symulator obwodu prądu stałego"));
    EXPECT_GE(window->width(), 658);
    // The smallest size is pinned exactly; PalettesAreWholeAtTheSmallestSize resizes the window to
    // it and checks that every palette cell shows whole.
    EXPECT_EQ(window->minimumSize(), QSize(658, 554));
    auto* pages = child<QTabWidget>("pages");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Obwód"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Pomiary"));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("Wykres"));
    EXPECT_EQ(pages->currentWidget(), child<QWidget>("tsObwod"));
    EXPECT_TRUE(child<QToolButton>("sbEdycja")->isChecked());
    EXPECT_FALSE(child<QToolButton>("sbPomiary")->isChecked());
    EXPECT_TRUE(document().isEditMode());
    EXPECT_FALSE(child<QPushButton>("btGeneruj")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btGenerujTable")->isEnabled());
    // The results window's switch is never shown, so it is not among the window's widgets,
    // where an accessibility tool would find it and could toggle it.
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("cbPokarz")));
    EXPECT_EQ(child<QWidget>("circuitPanel")->width(), 148);
    // An ampersand marks the letter used with Alt as the mnemonic; the circuit page's save button
    // and the CSV and chart buttons have none.
    const std::pair<const char*, const char*> captions[] = {
        {"sbEdycja", "&Edycja"},
        {"sbPomiary", "&Pomiary"},
        {"btGeneruj", "&Zapisz do tabeli"},
        {"spOtworz", "&Otwórz"},
        {"sbZapisz", "Zapisz"},
        {"sbCzysc", "&Czyść"},
        {"btInformacje", "&Informacje"},
        {"btZapisz", "&Zapisz"},
        {"btCzysc", "&Czyść"},
        {"btGenerujTable", "&Zapisz do tabeli"},
        {"btEksportujCsv", "Eksportuj CSV"},
        {"btZapiszWykres", "Zapisz wykres"},
    };
    for (const auto& [name, text] : captions)
        EXPECT_EQ(child<QAbstractButton>(name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(board()->size(), QSize(1229, 1229));
    const QAbstractItemModel* table = child<QTableView>("sgPomiary")->model();
    // Even with nothing recorded the table shows its title row and a first row numbered 1 at row
    // 2.
    EXPECT_EQ(table->index(0, 0).data().toString(), QStringLiteral("Lp."));
    EXPECT_EQ(table->index(2, 0).data().toString(), QStringLiteral("1"));
    // The needle timer is already running every 50 ms before any measurement starts.
    auto* timer = child<QTimer>("needleTimer");
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_TRUE(timer->isActive());
    // The manual folder ends in a slash because the manual's file name is appended to it directly,
    // as the manual tests check.
    EXPECT_TRUE(files().manualFolder().endsWith(QLatin1Char('/')));
}

TEST_F(MainWindowTest, PalettesAreWholeAtTheSmallestSize) {
    expectPalettesWholeAtTheSmallestSize();
    // The window keeps its drawn smallest size where the panel fits in it.
    EXPECT_GE(window->minimumWidth(), 658);
    EXPECT_GE(window->minimumHeight(), 554);
}

TEST_F(MainWindowTest, ActionsFollowModeAndFileName) {
    auto* clear = child<QAction>("ACCzysc");
    auto* save = child<QAction>("ACZapisz");
    // Action states are checked after an explicit refresh, here and after each change below.
    window->updateActions();
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_FALSE(save->isEnabled());  // no file name yet
    EXPECT_TRUE(child<QAction>("ACZapiszJako")->isEnabled());
    EXPECT_TRUE(child<QAction>("ACOtworz")->isEnabled());
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(child<QAction>("ACOtworz")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    // Ctrl+S with no file name does nothing visible.
    loadPlan(LoopPlan);
    // Dropping a piece marks the document modified, and Ctrl+S without a file name must leave it
    // so.
    document().dropPiece(Piece::Resistor, {5, 5});
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(document().isModified());

    // Once the board has a file, Ctrl+S writes it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    dialogs.answerFile(folder.filePath(QStringLiteral("lekcja.smt")));
    // saveAs takes the scripted file name and is the one save dialog counted; the later Ctrl+S
    // writes to that name without asking again, so the count stays 1.
    ASSERT_TRUE(files().saveAs());
    window->updateActions();
    EXPECT_TRUE(save->isEnabled());
    document().removeElement({5, 5});
    ASSERT_TRUE(document().isModified());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(dialogs.count(Kind::Save), 1);

    // The board cannot be cleared in measurement mode, by the action or its button.
    measure();
    window->updateActions();
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(child<QPushButton>("sbCzysc")->isEnabled());
    edit();
    window->updateActions();
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_TRUE(child<QPushButton>("sbCzysc")->isEnabled());
}

TEST_F(MainWindowTest, MeasurementModeOnAnEmptyBoardFallsBackToEditMode) {
    // With no element on the board the mode switch is refused with one message, and the edit
    // button is checked again.
    QTest::mouseClick(child<QToolButton>("sbPomiary"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Nie ma schematu obwodu.")});
    EXPECT_TRUE(child<QToolButton>("sbEdycja")->isChecked());
    EXPECT_FALSE(child<QToolButton>("sbPomiary")->isChecked());
    EXPECT_TRUE(document().isEditMode());
    EXPECT_FALSE(child<QPushButton>("btGeneruj")->isEnabled());
}

TEST_F(MainWindowTest, ClosingAnUnchangedWindowAsksNothing) {
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainWindowTest, ClosingWithChangesAsksAndHonoursEveryAnswer) {
    // A dropped piece modifies the document, so every close below asks first.
    document().dropPiece(Piece::Resistor, {0, 0});

    dialogs.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0], QStringLiteral("Czy chcesz zapisać zmiany do pliku?"));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::YesNoCancel);

    // Yes with no file name asks for one; cancelling that keeps the window (and the circuit).
    dialogs.answer(MsgAnswer::Yes);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.count(Kind::Save), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(at(0, 0), nullptr);

    // No closes without writing anything.
    dialogs.answer(MsgAnswer::No);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.count(Kind::Save), 1);

    // Yes with a file chosen writes it, then closes.
    window->show();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lekcja.smt"));
    // The previous No closed the window, so it was shown again; Yes now finds a scripted file,
    // writes it and then closes.
    dialogs.answer(MsgAnswer::Yes);
    dialogs.answerFile(path);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(document().isModified());
}

TEST_F(MainWindowTest, HelpMenuOpensFromTheInformationButton) {
    QTest::mouseClick(child<QPushButton>("btInformacje"), Qt::LeftButton);
    auto* menu = child<QMenu>("HelpMenu");
    EXPECT_TRUE(menu->isVisible());
    // A teacher's items come after a separator: teacher mode, and what it offers once on.
    QStringList visible;
    // Separators and hidden items are skipped, so the list holds only the items the menu shows
    // now.
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) visible << a->text();
    EXPECT_EQ(visible,
              QStringList({QStringLiteral("Informacje o programie"), QStringLiteral("Instrukcja"),
                           QStringLiteral("Tryb &nauczyciela")}));
    // Its manual item acts on a click.
    files().setManualFolder(QStringLiteral("/nonexistent/lumvar/"));
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(menu->actions()[1]).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(MainWindowTest, ManualOpensWithTheDesktopHandlerOrTellsWhyNot) {
    const QString dataFolder = QStringLiteral(LUMVAR_SOURCE_DIR "/data/");
    ASSERT_TRUE(QFile::exists(dataFolder + QStringLiteral("Lumvar.html")));
    struct Case {
        QString folder;
        bool opens;         // what the desktop answers
        bool handedOver;    // the manual went to the desktop
        const char* about;  // the message, before the folder; none when the manual opened
    };
    // The folder is checked before the desktop is asked: a missing manual gives the no-access
    // message even though the desktop would open it, and a desktop that refuses gives a
    // launch-error message after the hand-over.
    const Case cases[] = {
        {QStringLiteral("/nonexistent/lumvar/"), true, false,
         "Brak dostępu do pliku pomocy: Lumvar.html w folderze: "},
        {dataFolder, true, true, nullptr},
        {dataFolder, false, true, "Błąd uruchomienia pliku pomocy: Lumvar.html w folderze: "},
    };
    auto* manual = child<QAction>("actionManual");
    for (const Case& c : cases) {
        const std::string what = c.folder.toStdString() + (c.opens ? "" : " (fails)");
        dialogs.asked.clear();
        // The desktop handler's scripted answer for this case; the asked list is cleared so the
        // counts below cover this case only.
        dialogs.documentOpens = c.opens;
        files().setManualFolder(c.folder);
        manual->trigger();
        ASSERT_EQ(dialogs.count(Kind::Document), c.handedOver ? 1 : 0) << what;
        if (c.handedOver) {
            EXPECT_EQ(dialogs.asked[0].text, dataFolder + QStringLiteral("Lumvar.html"));
        }
        if (!c.about) {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << what;
            continue;
        }
        // The message is the fixed text followed by the folder exactly as set, under a caption
        // with a space before its mark.
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.about) + c.folder}) << what;
        EXPECT_EQ(dialogs.asked.back().caption, QStringLiteral("Uwaga !"));
        EXPECT_EQ(dialogs.asked.back().icon, MsgIcon::Information);
    }
}

TEST_F(MainWindowTest, TheManualIsTheProgramsLanguagesOrElseThePolishOne) {
    const QString dataFolder = QStringLiteral(LUMVAR_SOURCE_DIR "/data/");
    // A folder holding only the Polish page, for the fallback case; its path gets a trailing slash
    // below, as manual folders need.
    QTemporaryDir polishOnly;
    ASSERT_TRUE(QFile::copy(dataFolder + QStringLiteral("Lumvar.html"),
                            polishOnly.filePath(QStringLiteral("Lumvar.html"))));
    // English and Ukrainian have their own pages with the language as a suffix; Polish uses the
    // plain name, and a language whose page is missing from the folder falls back to it.
    const struct {
        QString folder;
        const char* language;
        const char* page;
    } cases[] = {
        {dataFolder, "en", "Lumvar_en.html"},
        {dataFolder, "uk", "Lumvar_uk.html"},
        {dataFolder, "pl", "Lumvar.html"},
        {polishOnly.path() + u'/', "uk", "Lumvar.html"},
    };
    for (const auto& c : cases) {
        dialogs.asked.clear();
        files().setManualFolder(c.folder, QString::fromLatin1(c.language));
        child<QAction>("actionManual")->trigger();
        ASSERT_EQ(dialogs.count(Kind::Document), 1) << c.language;
        EXPECT_EQ(dialogs.asked[0].text, c.folder + QString::fromLatin1(c.page)) << c.language;
    }
}

TEST_F(MainWindowTest, ShowingTheMeasurementsPageRebuildsOnlyAnEmptyTable) {
    loadPlan(LoopPlan);
    // In LoopPlan the resistor sits at (1, 1), so its flag gives the table a column titled for it.
    document().setRecordFlag(idAt(1, 1), true);
    auto* pages = child<QTabWidget>("pages");
    const QAbstractItemModel* table = child<QTableView>("sgPomiary")->model();
    pages->setCurrentWidget(child<QWidget>("tsPomiary"));
    EXPECT_EQ(table->index(0, 1).data().toString(), QStringLiteral("Opornik-1"));

    // Once a row is recorded, showing the page again leaves the table as it is.
    pages->setCurrentWidget(child<QWidget>("tsObwod"));
    auto* record = child<QPushButton>("btGenerujTable");
    QTest::mouseClick(record, Qt::LeftButton);  // disabled in edit mode: nothing happens
    EXPECT_EQ(document().table().recordedRows(), 0);
    measure();
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_EQ(document().table().recordedRows(), 1);
    // Every cell's text joined into one string, to compare the whole table before and after
    // showing the page.
    auto contents = [table] {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                texts << table->index(r, c).data().toString();
        return texts.join(u'|').toStdString();
    };
    const std::string recorded = contents();
    ASSERT_FALSE(
        table->index(2, 1).data().toString().isEmpty());  // the resistance in the first row
    // Showing the page again must neither drop the recorded row nor rebuild the titles.
    pages->setCurrentWidget(child<QWidget>("tsPomiary"));
    EXPECT_EQ(document().table().recordedRows(), 1);
    EXPECT_EQ(contents(), recorded);
}

TEST_F(MainWindowTest, AboutWindowIsFreshEachTimeAndGoesWhenClosed) {
    auto* about = child<QAction>("actionAbout");
    // Run twice to check that a new dialog appears each time and none is left among the window's
    // children after OK.
    for (int i = 0; i < 2; ++i) {
        QString title;
        // The About box is modal, so trigger returns only once it closes; this zero-delay timer
        // fires inside its event loop, reads the title and presses OK. A failed assertion here
        // only leaves the lambda.
        QTimer::singleShot(0, [&title] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            auto* ok = box->findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        about->trigger();
        EXPECT_EQ(title, QStringLiteral("O programie"));
        // Pending events are processed so the closed box is gone before the checks.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
    }
}

// The window is built in its own scope so that its destructor runs before the check; the file
// written to its results folder while it lives must be gone afterwards.
TEST(MainWindowLifetime, StaleResultFileIsDeletedAtExit) {
    ScriptedDialogService dialogs;
    QString path;
    {
        MainWindow window(&dialogs);
        path = window.folders().results + QStringLiteral("/wynik.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stare wyniki");
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace lumvar
