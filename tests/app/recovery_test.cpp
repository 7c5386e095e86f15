// The recovery copy: written as the pupil works, left behind by a program that is killed (and
// by it only: a running program's copy is never offered), gone after a save that covers it or a
// clean close; and the task answers kept by their task's id.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/answer_drafts.h"
#include "app/recovery.h"
#include "files/schematic_text.h"
#include "files/table_reader.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// A program that writes its copy and waits; started, it has written once it says so.
class Child {
  public:
    explicit Child(const QString& root) {
        process_.start(QStringLiteral(LUMVAR_RECOVERY_CHILD),
                       {root, test::lessonPath(QStringLiteral("1_prawo_ohma"))});
    }
    ~Child() { kill(); }
    bool written() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(30000)) return false;
        return process_.readLine() == "written\n";
    }
    // As the machine's power goes: no clean-up of any kind. Reaped, so the process is gone.
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(30000);
    }

  private:
    QProcess process_;
};

TEST(Recovery, AKilledProgramLeavesItsWorkAndARunningOneDoesNot) {
    QTemporaryDir root;
    Child killed(root.path()), running(root.path());
    ASSERT_TRUE(killed.written());
    ASSERT_TRUE(running.written());
    EXPECT_TRUE(leftCopies(root.path()).empty());

    killed.kill();
    std::vector<LeftCopy> left = leftCopies(root.path());
    ASSERT_EQ(left.size(), 1u);
    // Taken by this program while it offers it: a second one starting now finds nothing.
    EXPECT_TRUE(leftCopies(root.path()).empty());
    const auto work = left[0].read();
    ASSERT_TRUE(work) << work.error().toStdString();
    const auto table = readTable(work->table);
    ASSERT_TRUE(table) << table.error().toStdString();
    EXPECT_EQ(table->rows, 3);
    EXPECT_FALSE(table->columns.empty());
    EXPECT_TRUE(QFile::exists(work->schematicPath));
    EXPECT_TRUE(work->fileName.endsWith(QStringLiteral("zadanie_1_prawo_ohma.smt")))
        << work->fileName.toStdString();

    left[0].remove();
    EXPECT_FALSE(QDir(left[0].folder()).exists());
    running.kill();
}

constexpr const char* Loop = R"(
    ┌ E A ┐
    └ R ─ ┘
)";

class RecoveryCopyTest : public ::testing::Test, public test::DocumentFixture {
  protected:
    RecoveryCopyTest() {
        loadPlan(Loop);
        document.setRecordFlag(at(0, 2).id(), true);
    }
    bool copyExists() const {
        return QFile::exists(QDir(copy.folder()).filePath(QStringLiteral("stan.json")));
    }
    QTemporaryDir root;
    RecoveryCopy copy{document, files, root.path()};
};

TEST_F(RecoveryCopyTest, ASaveThatCoversTheWorkOrACleanCloseRemovesTheCopy) {
    EXPECT_TRUE(copy.writeNow());
    EXPECT_FALSE(copyExists());  // nothing unsaved, nothing kept
    ASSERT_TRUE(document.enterMeasurementMode());
    document.recordRow();
    ASSERT_TRUE(copy.writeNow());
    EXPECT_TRUE(copyExists());
    // The table saved, nothing is left unsaved: the copy goes.
    dialogs.answerFile(root.filePath(QStringLiteral("t.uis")));
    ASSERT_TRUE(files.saveTable());
    ASSERT_TRUE(copy.writeNow());
    EXPECT_FALSE(QDir(copy.folder()).exists());

    document.recordRow();
    ASSERT_TRUE(copy.writeNow());
    ASSERT_TRUE(copyExists());
    copy.discard();
    EXPECT_FALSE(QDir(copy.folder()).exists());
    EXPECT_TRUE(leftCopies(root.path()).empty());
}

TEST_F(RecoveryCopyTest, ADamagedCopyIsSetAsideAndNeverOfferedAgain) {
    ASSERT_TRUE(document.enterMeasurementMode());
    document.recordRow();
    struct Damage {
        const char* file;
        QByteArray bytes;
    };
    for (const Damage& d : {Damage{"stan.json", "{\"format\": \"lumvar-recovery\""},
                            Damage{"stan.json", "{\"format\": \"inny\", \"version\": 1}"},
                            Damage{"obwod.smt", {}}, Damage{"tabela.uis", {}}}) {
        SCOPED_TRACE(d.file);
        QTemporaryDir here;
        {
            // Its program ends without closing: the copy stays, its lock goes.
            RecoveryCopy left{document, files, here.path()};
            ASSERT_TRUE(left.writeNow());
            const QString part = QDir(left.folder()).filePath(QString::fromUtf8(d.file));
            if (d.bytes.isEmpty())
                ASSERT_TRUE(QFile::remove(part));
            else
                ASSERT_TRUE(test::writeAll(part, d.bytes));
        }
        std::vector<LeftCopy> found = leftCopies(here.path());
        ASSERT_EQ(found.size(), 1u);
        EXPECT_FALSE(found[0].read());
        const QString aside = found[0].setAside();
        EXPECT_TRUE(QDir(aside).exists());
        found.clear();
        EXPECT_TRUE(leftCopies(here.path()).empty());
    }
}

TEST(AnswerDrafts, KeptByTaskIdAndNeverOutsideTheirFolder) {
    QTemporaryDir dir;
    const AnswerDrafts drafts(dir.filePath(QStringLiteral("odpowiedzi")));
    TaskAnswer a{
        QStringLiteral("9f3c01"),
        QStringLiteral("Ala Kot"),
        QStringLiteral("2b"),
        {{QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 46.5, 0.5, QStringLiteral("Ω")}}};
    ASSERT_TRUE(drafts.store(a));
    EXPECT_EQ(drafts.load(a.taskId), a);
    EXPECT_FALSE(drafts.load(QStringLiteral("9f3c02")));
    // An id from a file a pupil edited names no path.
    TaskAnswer hostile = a;
    hostile.taskId = QStringLiteral("../../../x");
    ASSERT_TRUE(drafts.store(hostile));
    EXPECT_EQ(drafts.load(hostile.taskId), hostile);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("odpowiedzi"))).entryList(QDir::Files).size(), 2);
    // Emptied, a draft goes.
    a.pupilName.clear();
    a.pupilClass.clear();
    a.values[0].value.reset();
    a.values[0].uncertainty.reset();
    ASSERT_TRUE(drafts.store(a));
    EXPECT_FALSE(drafts.load(a.taskId));
}

}  // namespace
}  // namespace lumvar
