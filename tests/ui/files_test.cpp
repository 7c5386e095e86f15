// Files as the pupil meets them through the main window's buttons: a full disk when the table
// is saved, a pipe or a device chosen to open or to save over.
#include <sys/stat.h>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include "files/schematic_text.h"
#include "main_window_fixture.h"
#include "support/file_size_limit.h"

namespace lumvar::test {
namespace {

using Kind = ScriptedDialogService::Kind;

class WindowFiles : public MainWindowTest {
  protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString fifo(const char* name) const {
        const QString p = path(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0644), 0);
        return p;
    }
    static bool isFifo(const QString& p) {
        struct stat info {};
        return ::stat(QFile::encodeName(p).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    }
    void click(const char* name) {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }

    QTemporaryDir dir;
};

TEST_F(WindowFiles, TheTableSavedOnAFullDiskKeepsTheOldTableAndSaysSo) {
    loadPlan(R"(
        ┌ E ┐
        └ A ┘
    )");
    document().setRecordFlag(at(1, 1)->id(), true);
    measure();
    click("btGeneruj");
    ASSERT_TRUE(document().table().locked());
    auto* pages = child<QTabWidget>("pages");
    pages->setCurrentWidget(child<QWidget>("tsPomiary"));
    const QString old = path("wyniki.uis");
    ASSERT_TRUE(writeAll(old, "stara tabela"));
    dialogs.asked.clear();
    dialogs.answerFile(old);
    {
        FileSizeLimit limit(10);  // less than any table
        click("btZapisz");
    }
    // It used to say nothing and leave an empty file.
    ASSERT_EQ(dialogs.count(Kind::Save), 1);
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_TRUE(dialogs.messages().front().startsWith(
        QStringLiteral("Nie można zapisać pliku \"%1\".\n").arg(QDir::toNativeSeparators(old))));
    EXPECT_EQ(dialogs.asked.back().icon, MsgIcon::Error);
    EXPECT_EQ(readAll(old), "stara tabela");
    // With room on the disk the same button writes the table.
    dialogs.answerFile(old);
    click("btZapisz");
    EXPECT_TRUE(readAll(old).startsWith("Program LUMVAR w. 1.0\r\n"));
}

TEST_F(WindowFiles, OpeningAPipeOrADeviceComesBackWithAMessage) {
    const QString zero = path("zera.smt");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString& file : {fifo("x.smt"), zero}) {
        SCOPED_TRACE(file.toStdString());
        dialogs.asked.clear();
        dialogs.answerFile(file);
        click("spOtworz");  // used to block in open() or read for ever
        ASSERT_EQ(dialogs.count(Kind::Message), 1);
        EXPECT_EQ(dialogs.messages().front(),
                  QStringLiteral("Nie można otworzyć pliku '%1': to nie jest zwykły plik.")
                      .arg(QFileInfo(file).fileName()));
        EXPECT_TRUE(circuit().isEmpty());
        EXPECT_FALSE(document().isModified());
    }
}

TEST_F(WindowFiles, SavingOverAPipeLeavesThePipeAndSaysSo) {
    const QString pipe = fifo("x.smt");
    loadPlan(R"(
        ┌ E ┐
        └ R ┘
    )");
    dialogs.answerFile(pipe);
    click("sbZapisz");
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_EQ(dialogs.messages().front(),
              QStringLiteral("Wystąpił błąd wejścia/wyjścia podczas zapisu pliku 'x.smt'.\n"
                             "To nie jest zwykły plik.\n"
                             "Poprzednia zawartość pliku nie została zmieniona."));
    EXPECT_TRUE(isFifo(pipe));
}

}  // namespace
}  // namespace lumvar::test
