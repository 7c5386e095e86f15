// Nothing lost between lessons, in the window: the work of a window that ended without closing
// is offered back at the next start (or let go, or set aside when damaged), a table saved in
// one lesson is opened from the measurement page in the next, and the task panel finds the
// answer typed for each task when the task is opened again.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/program_folders.h"
#include "app/recovery.h"
#include "files/schematic_text.h"
#include "files/table_file.h"
#include "main_window_fixture.h"
#include "ui/task_panel.h"

namespace lumvar::test {
namespace {

using Kind = ScriptedDialogService::Kind;

class RecoveryWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        // Copies an earlier test in this process left.
        QDir(stateFolder()).removeRecursively();
        MainWindowTest::SetUp();
    }
    // A task for a pupil, as a file the pupil opens.
    QString task(const char* lesson, const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeAll(
            path, lessonTask(QString::fromUtf8(lesson), {QStringLiteral("Opornik-1")}).file));
        return path;
    }
    void recordRows(int rows) {
        circuit().forEach([&](const Element& e, Cell) {
            if (isMeter(e.piece())) document().setRecordFlag(e.id(), true);
        });
        window->enterMeasurementMode();
        ASSERT_FALSE(document().isEditMode()) << dialogs.messages().join('|').toStdString();
        for (int i = 0; i < rows; ++i)
            document().recordRow();
    }
    QLineEdit* nameField() { return child<QLineEdit>("edImie"); }
    QLineEdit* valueField() { return child<QLineEdit>("edWartosc"); }
    // The window ends as a killed program does: no question, no clean-up; a new one starts.
    void crashAndStartAgain() {
        window.reset();
        window = std::make_unique<MainWindow>(&dialogs);
        document().setNoise(NoiseModel(TestSeed, true));
        window->show();
        dialogs.asked.clear();
    }
    QTemporaryDir dir;
};

TEST_F(RecoveryWindowTest, TheWorkOfAWindowThatDidNotCloseIsOfferedBack) {
    const QString file = task("1_prawo_ohma", QStringLiteral("zadanie.smt"));
    window->openFile(file);
    recordRows(2);
    QTest::keyClicks(nameField(), QStringLiteral("Ala Kot"));
    QTest::keyClicks(valueField(), QStringLiteral("46,5"));
    ASSERT_TRUE(window->recovery().writeNow());
    const QByteArray table = tableFileContents(document().table());

    crashAndStartAgain();
    dialogs.answer(MsgAnswer::Yes);
    ASSERT_TRUE(window->offerRecovery());
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::RestoreDiscard);
    const QString question = dialogs.asked[0].text;
    for (const char* part :
         {"obwód „zadanie.smt”", "tabela pomiarów (zapisanych wierszy: 2)", "odpowiedź do zadania"})
        EXPECT_TRUE(question.contains(QString::fromUtf8(part))) << question.toStdString();
    EXPECT_EQ(document().fileName(), file);
    EXPECT_EQ(tableFileContents(document().table()), table);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Ala Kot"));
    EXPECT_EQ(valueField()->text(), QStringLiteral("46,5"));
    // The pupil goes on where the table ended.
    window->enterMeasurementMode();
    document().recordRow();
    EXPECT_EQ(document().table().recordedRows(), 3);
    // Nothing of it is in a file yet: closing asks.
    EXPECT_GT(files().unsavedWork().tableRows, 0);

    // "Odrzuć" lets it go: the next start offers nothing.
    ASSERT_TRUE(window->recovery().writeNow());
    crashAndStartAgain();
    dialogs.answer(MsgAnswer::No);
    EXPECT_FALSE(window->offerRecovery());
    EXPECT_EQ(document().table().recordedRows(), 0);
    crashAndStartAgain();
    EXPECT_FALSE(window->offerRecovery());
    EXPECT_EQ(dialogs.count(Kind::Message), 0);
}

TEST_F(RecoveryWindowTest, ADamagedCopyIsToldAndTheStartGoesOn) {
    window->openFile(task("1_prawo_ohma", QStringLiteral("zadanie.smt")));
    recordRows(1);
    ASSERT_TRUE(window->recovery().writeNow());
    ASSERT_TRUE(writeAll(QDir(window->recovery().folder()).filePath(QStringLiteral("obwod.smt")),
                         "to nie jest obwód"));
    crashAndStartAgain();
    EXPECT_FALSE(window->offerRecovery());
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("Odłożono ją do folderu")))
        << dialogs.asked[0].text.toStdString();
    EXPECT_TRUE(circuit().isEmpty());
    crashAndStartAgain();
    EXPECT_FALSE(window->offerRecovery());
    EXPECT_EQ(dialogs.count(Kind::Message), 0);
}

TEST_F(RecoveryWindowTest, TheMeasurementPageOpensLastLessonsTable) {
    const QString file = task("1_prawo_ohma", QStringLiteral("zadanie.smt"));
    window->openFile(file);
    recordRows(2);
    const QString saved = dir.filePath(QStringLiteral("pomiary.uis"));
    dialogs.answerFile(saved);
    ASSERT_TRUE(files().saveTable());

    // The next lesson: the circuit first, then the table from the page's own "Otwórz".
    crashAndStartAgain();
    window->openFile(file);
    dialogs.answerFile(saved);
    child<QPushButton>("btOtworz")->click();
    EXPECT_EQ(dialogs.count(Kind::Message), 0) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(document().table().recordedRows(), 2);
    EXPECT_TRUE(child<QLabel>("lbTylkoDoOdczytu")->isHidden());
    window->enterMeasurementMode();
    child<QPushButton>("btGenerujTable")->click();
    EXPECT_EQ(document().table().recordedRows(), 3);

    // Without its circuit the table is for reading: the page says why.
    crashAndStartAgain();
    dialogs.answerFile(saved);
    child<QPushButton>("btOtworz")->click();
    EXPECT_EQ(document().table().recordedRows(), 2);
    QLabel* why = child<QLabel>("lbTylkoDoOdczytu");
    EXPECT_FALSE(why->isHidden());
    EXPECT_TRUE(why->text().contains(QStringLiteral("otwórz najpierw obwód")))
        << why->text().toStdString();
}

TEST_F(RecoveryWindowTest, EachTaskFindsItsAnswerAgain) {
    const QString first = task("1_prawo_ohma", QStringLiteral("a.smt"));
    const QString second = task("1_prawo_ohma", QStringLiteral("b.smt"));  // another id
    window->openFile(first);
    QTest::keyClicks(nameField(), QStringLiteral("Ala Kot"));
    QTest::keyClicks(valueField(), QStringLiteral("46,5"));
    window->taskPanel().keepDraft();

    window->openFile(second);
    EXPECT_TRUE(valueField()->text().isEmpty());
    QTest::keyClicks(valueField(), QStringLiteral("12"));
    window->openFile(first);
    EXPECT_EQ(valueField()->text(), QStringLiteral("46,5"));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Ala Kot"));
    // And in the next lesson.
    dialogs.answer(MsgAnswer::No);
    window->close();
    crashAndStartAgain();
    window->openFile(second);
    EXPECT_EQ(valueField()->text(), QStringLiteral("12"));
}

}  // namespace
}  // namespace lumvar::test
