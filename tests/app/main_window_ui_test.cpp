/*
 * Drives the main window the way a user would, through widget clicks, key presses and direct calls
 * to its click handlers. A scripted dialog service records every question asked and replies with
 * whatever answer() last set. Each fixture test builds a fresh TMainForm over that service, shows
 * it and flushes events before checking anything. The checks read three things: widget state, the
 * board's public fields such as EditMode, Modified, StartDir and Table, and the service's record
 * through asked, messages() and count(). One test outside the fixture checks only what happens to
 * a result file when the window is destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/main_window_ui.h"
#include "board/board_grid_ui.h"
#include "meters/meter.h"
#include "platform/dialogs.h"

namespace lumvar {
namespace {

using Kind = ScriptedDialogService::Kind;

class MainWindowTest : public ::testing::Test {
  protected:
    // Processing events after show() lets show-time layout and visibility settle before the tests
    // read sizes and isVisible().
    void SetUp() override {
        window = std::make_unique<TMainForm>(&dialogs);
        window->show();
        QApplication::processEvents();
    }
    Board& board() { return window->board(); }

    // Declared before window, so the service is built first and destroyed last, outliving the
    // window that holds its address.
    ScriptedDialogService dialogs;
    std::unique_ptr<TMainForm> window;
};

TEST_F(MainWindowTest, StartsInEditModeWithThePolishPanel) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Symulator obwodu prądu stałego"));
    EXPECT_GE(window->width(), 658);
    EXPECT_EQ(window->minimumSize(), QSize(658, 554));
    EXPECT_EQ(window->PageControl1->count(), 2);
    EXPECT_EQ(window->PageControl1->tabText(0), QStringLiteral("Obwód"));
    EXPECT_EQ(window->PageControl1->tabText(1), QStringLiteral("Pomiary"));
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsObwod);
    EXPECT_TRUE(window->sbEdycja->isChecked());
    EXPECT_FALSE(window->sbPomiary->isChecked());
    EXPECT_TRUE(window->IsEditMode());
    EXPECT_FALSE(window->btGeneruj->isEnabled());
    EXPECT_FALSE(window->btGeneruj2->isEnabled());
    // The checkbox exists but is neither visible nor checked until something else turns it on.
    EXPECT_FALSE(window->cbPokarz->isVisible());
    EXPECT_FALSE(window->cbPokarz->isChecked());
    EXPECT_EQ(window->Panel1->width(), 148);
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {window->sbEdycja, "&Edycja"},
        {window->sbPomiary, "&Pomiary"},
        {window->btGeneruj, "&Zapisz do tabeli"},
        {window->spOtworz, "&Otwórz"},
        {window->sbZapisz, "Zapisz"},
        {window->sbCzysc, "&Czyść"},
        {window->btInformacje, "&Informacje"},
        {window->btZapisz, "&Zapisz"},
        {window->btCzysc, "&Czyść"},
        {window->btGeneruj2, "&Zapisz do tabeli"},
    };
    for (const auto& [button, text] : captions)
        EXPECT_EQ(button->text(), QString::fromUtf8(text));
    EXPECT_EQ(window->FGrid->size(), QSize(1229, 1229));
    // The header text sits in row 0, yet the first row number is in row 2, so data rows start two
    // rows down.
    EXPECT_EQ(window->sgPomiary->item(0, 0)->text(), QStringLiteral("Lp."));
    EXPECT_EQ(window->sgPomiary->item(2, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(window->Timer1->interval(), 50);
    EXPECT_TRUE(window->Timer1->isActive());
    // The trailing slash matters because file paths are made by appending a bare name, as in
    // StartDir + "wynik.txt" at exit and the folder quoted in the help error message.
    EXPECT_TRUE(board().StartDir.endsWith(QLatin1Char('/')));
}

// Actions are only re-evaluated when UpdateActions() is called, so the test calls it after every
// change to SchematicFileName. Save is enabled only once that name is non-empty.
TEST_F(MainWindowTest, ActionsFollowModeAndFileName) {
    window->UpdateActions();
    EXPECT_TRUE(window->ACCzysc->isEnabled());
    EXPECT_FALSE(window->ACZapisz->isEnabled());  // no file name yet
    EXPECT_TRUE(window->ACZapiszJako->isEnabled());
    EXPECT_TRUE(window->ACOtworz->isEnabled());
    EXPECT_EQ(window->ACZapisz->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(window->ACOtworz->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    board().SchematicFileName = QStringLiteral("/tmp/lekcja.smt");
    QApplication::processEvents();
    window->UpdateActions();
    EXPECT_TRUE(window->ACZapisz->isEnabled());
    // Ctrl+S with no file name does nothing visible.
    board().SchematicFileName.clear();
    window->UpdateActions();
    // An empty asked list means Ctrl+S opened neither a Save dialog nor a message.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());
}

// With nothing on the board, pressing Pomiary leaves the window in edit mode, with both mode
// buttons and the record button as they were at start.
TEST_F(MainWindowTest, MeasurementModeOnAnEmptyBoardFallsBackToEditMode) {
    QTest::mouseClick(window->sbPomiary, Qt::LeftButton);
    EXPECT_TRUE(window->sbEdycja->isChecked());
    EXPECT_FALSE(window->sbPomiary->isChecked());
    EXPECT_TRUE(window->IsEditMode());
    EXPECT_FALSE(window->btGeneruj->isEnabled());
}

TEST_F(MainWindowTest, ClearBoardAsksFirst) {
    // Placing an element sets Modified. After the No reply the element and that flag both stay,
    // and only the Yes reply empties the cell and resets Modified.
    board().PlaceElement(40, 1, 1);
    dialogs.answer(MsgAnswer::No);
    QTest::mouseClick(window->sbCzysc, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0], QStringLiteral("Czy na pewno chcesz wyczyścić planszę?"));
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Question);
    EXPECT_NE(board().At(1, 1), nullptr);
    EXPECT_TRUE(board().Modified);
    dialogs.answer(MsgAnswer::Yes);
    QTest::mouseClick(window->sbCzysc, Qt::LeftButton);
    EXPECT_EQ(board().At(1, 1), nullptr);
    EXPECT_FALSE(board().Modified);
}

TEST_F(MainWindowTest, ClosingAnUnchangedWindowAsksNothing) {
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainWindowTest, ClosingWithChangesAsksAndHonoursEveryAnswer) {
    board().PlaceElement(40, 0, 0);

    // The three replies are tried in turn on the same changed board. Cancel and an abandoned Save
    // keep the window open, while No closes it.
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

    dialogs.answer(MsgAnswer::No);
    EXPECT_TRUE(window->close());
    // The count stays at 1 because the No reply writes nothing and opens no further Save dialog.
    EXPECT_EQ(dialogs.count(Kind::Save), 1);  // nothing written
}

TEST_F(MainWindowTest, ReturningToEditModeResetsEveryMeter) {
    TBazowa* a = board().PlaceElement(43, 0, 0);
    TBazowa* v = board().PlaceElement(44, 0, 1);
    a->Value1 = 0.5;
    v->Value1 = 3;
    // Measurement mode is forced by setting EditMode and enabling both record buttons directly,
    // not by clicking Pomiary. Clicking Edycja must then zero each meter's Value1 and its Meter's
    // Reading and disable both buttons again.
    board().EditMode = false;
    window->btGeneruj->setEnabled(true);
    window->btGeneruj2->setEnabled(true);
    QTest::mouseClick(window->sbEdycja, Qt::LeftButton);
    EXPECT_TRUE(window->IsEditMode());
    EXPECT_EQ(a->Value1, 0.0);
    EXPECT_EQ(v->Value1, 0.0);
    ASSERT_NE(a->Meter, nullptr);
    EXPECT_EQ(a->Meter->Reading, 0.0);
    EXPECT_FALSE(window->btGeneruj->isEnabled());
    EXPECT_FALSE(window->btGeneruj2->isEnabled());
}

TEST_F(MainWindowTest, HelpMenuOpensOverTheButtonAndReportsAMissingManual) {
    window->btInformacjeClick();
    EXPECT_TRUE(window->HelpMenu->isVisible());
    EXPECT_EQ(window->HelpMenu->actions()[0]->text(), QStringLiteral("Informacje o programie"));
    EXPECT_EQ(window->HelpMenu->actions()[1]->text(), QStringLiteral("Instrukcja"));
    window->HelpMenu->hide();

    // The error text joins the file name Lumvar.html with StartDir exactly as stored. Its caption
    // "Uwaga !" has a space that the close prompt's "Uwaga!" lacks.
    board().StartDir = QStringLiteral("/nonexistent/lumvar/");
    window->Instrukcja1Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              QStringLiteral("Brak dostępu do pliku pomocy: Lumvar.html w folderze: "
                             "/nonexistent/lumvar/"));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Information);
}

TEST_F(MainWindowTest, ManualIsOpenedWithTheDesktopHandler) {
    // LUMVAR_SOURCE_DIR points at a data folder that holds the manual, so the first click asks the
    // service to open that document. Setting documentOpens to false makes the next open fail,
    // which produces the launch-failure message instead.
    board().StartDir = QStringLiteral(LUMVAR_SOURCE_DIR) + QStringLiteral("/data/");
    window->Instrukcja1Click();
    ASSERT_EQ(dialogs.count(Kind::Document), 1);
    EXPECT_TRUE(dialogs.asked[0].text.endsWith(QStringLiteral("/data/Lumvar.html")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    dialogs.documentOpens = false;
    window->Instrukcja1Click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(
        QStringLiteral("Błąd uruchomienia pliku pomocy: Lumvar.html w folderze: ")));
}

// Showing the page builds a column for each element flagged for recording, but only while no row
// has been recorded. After one row exists, a newly flagged second resistor gets no column at
// (0,2).
TEST_F(MainWindowTest, ShowingTheMeasurementsPageRebuildsOnlyAnEmptyTable) {
    TBazowa* r1 = board().PlaceElement(40, 0, 0);
    r1->SetRecordFlag(true);
    window->PageControl1->setCurrentWidget(window->tsPomiary);
    ASSERT_NE(window->sgPomiary->item(0, 1), nullptr);
    EXPECT_EQ(window->sgPomiary->item(0, 1)->text(), QStringLiteral("Opornik-1"));

    // Once a row is recorded, showing the page again leaves the table as it is.
    window->PageControl1->setCurrentWidget(window->tsObwod);
    board().EditMode = false;
    // QTest clicks on a disabled button are not delivered, so RecordedRows stays 0 until the
    // button is enabled.
    QTest::mouseClick(window->btGeneruj2, Qt::LeftButton);  // disabled: nothing happens
    EXPECT_EQ(board().Table.RecordedRows, 0);
    window->btGeneruj2->setEnabled(true);
    QTest::mouseClick(window->btGeneruj2, Qt::LeftButton);
    EXPECT_EQ(board().Table.RecordedRows, 1);
    TBazowa* r2 = board().PlaceElement(40, 0, 1);
    r2->SetRecordFlag(true);
    window->PageControl1->setCurrentWidget(window->tsPomiary);
    EXPECT_EQ(window->sgPomiary->item(2, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(window->sgPomiary->item(0, 2), nullptr);
}

TEST_F(MainWindowTest, AboutWindowIsFreshEachTimeAndGoesWhenClosed) {
    for (int i = 0; i < 2; ++i) {
        QString title;
        // The zero-delay timer fires inside the about box's modal loop, because
        // Informacjeoprogramie1Click does not return until the box closes. The lambda reads the
        // box's title and presses its OK button.
        QTimer::singleShot(0, [&title] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            auto* ok = box->findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        window->Informacjeoprogramie1Click();
        EXPECT_EQ(title, QStringLiteral("O programie"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // No QDialog child remains after closing, so each click makes a new box and the closed one
        // is removed.
        EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
    }
}

TEST(MainWindowLifetime, StaleResultFileIsDeletedAtExit) {
    ScriptedDialogService dialogs;
    QString path;
    {
        // The file is written while the window exists. The QFile is declared after the window, so
        // it closes first at scope end, and the window's destructor then deletes wynik.txt from
        // StartDir.
        TMainForm window(&dialogs);
        path = window.board().StartDir + QStringLiteral("wynik.txt");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stare wyniki");
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace lumvar
