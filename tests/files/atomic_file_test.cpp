// Writing a file: the new contents replace the old only when all of them are on the disk, and
// only a regular file (or a link to one) is ever replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "files/atomic_file.h"
#include "files/input_file.h"
#include "files/schematic.h"
#include "files/schematic_text.h"
#include "platform/file_names.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

class AtomicFile : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(AtomicFile, WritesAndReplacesThroughALink) {
    const QString target = path("cel.smt");
    ASSERT_TRUE(test::writeAll(target, "stare"));
    const QString link = path("dowiazanie.smt");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(writeFileAtomically(link, "nowe"));
    EXPECT_EQ(test::readAll(target), "nowe");
    EXPECT_TRUE(QFileInfo(link).isSymLink());  // the link stays a link
    EXPECT_FALSE(writeFileAtomically(path("nowy.smt"), "treść"));
    EXPECT_EQ(test::readAll(path("nowy.smt")), "treść");
}

// A pupil's file from a Windows share keeps its Windows-1250 name: it is written, replaced
// through links and read under its own bytes, never under the '?' or U+FFFD Qt makes of them.
TEST_F(AtomicFile, ANameThatIsNoUtf8IsWrittenAndReadUnderItsOwnBytes) {
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const auto cleanUp = qScopeGuard([&] { test::removeContents(folder); });
    const auto name = [&](const QByteArray& n) { return fileNameFromBytes(folder + n); };
    const auto contents = [&](const QByteArray& n) -> QByteArray {
        auto file = openRegularFile(name(n));
        return file ? (*file)->readAll() : QByteArray("(nie otwiera się)");
    };
    EXPECT_FALSE(writeFileAtomically(name("z\xf3\xb3w.smt"), "stare"));
    EXPECT_FALSE(writeFileAtomically(name("z\xf3\xb3w.smt"), "nowe"));
    EXPECT_EQ(contents("z\xf3\xb3w.smt"), "nowe");
    // A link of such a name to a target of such a name, relative; and one whose target is
    // not there yet.
    const QByteArray link = "\xbf\xf3\xb3ty.smt", dangling = "m\xf3j.smt";
    ASSERT_EQ(::symlink("z\xf3\xb3w.smt", (folder + link).constData()), 0);
    ASSERT_EQ(::symlink("nowy \xb3.smt", (folder + dangling).constData()), 0);
    EXPECT_FALSE(writeFileAtomically(name(link), "przez dowiązanie"));
    EXPECT_FALSE(writeFileAtomically(name(dangling), "nowy cel"));
    EXPECT_EQ(contents("z\xf3\xb3w.smt"), "przez dowiązanie");
    EXPECT_EQ(contents("nowy \xb3.smt"), "nowy cel");
    struct stat info {};
    ASSERT_EQ(::lstat((folder + link).constData(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));  // the link stays a link
    // Nothing else was made: no file under a name Qt's conversion would give.
    EXPECT_EQ(test::entriesOf(folder).size(), 4);

    auto opened = openRegularFile(name("brak \xb3.smt"));
    ASSERT_FALSE(opened);
    EXPECT_TRUE(openProblem(name("brak \xb3.smt"), opened.error())
                    .text.contains(QStringLiteral("'brak \uFFFD.smt'")));
}

TEST_F(AtomicFile, AFullDiskKeepsTheOldFileAndSaysSo) {
    const QString old = path("stary.uis");
    ASSERT_TRUE(test::writeAll(old, "stara tabela"));
    const QByteArray big(4096, 'x');
    std::optional<WriteFailure> onOld, onNew;
    {
        test::FileSizeLimit limit;
        onOld = writeFileAtomically(old, big);
        onNew = writeFileAtomically(path("nowy.uis"), big);
    }
    ASSERT_TRUE(onOld);
    EXPECT_EQ(onOld->stage, WriteFailure::Stage::Write);
    EXPECT_EQ(onOld->previous, WriteFailure::Previous::Kept);
    EXPECT_EQ(test::readAll(old), "stara tabela");
    ASSERT_TRUE(onNew);
    EXPECT_EQ(onNew->previous, WriteFailure::Previous::None);  // there was nothing to keep
    EXPECT_FALSE(QFileInfo::exists(path("nowy.uis")));
    // The pupil is told why, and that the old file is unchanged only when there was one.
    EXPECT_EQ(writeProblem(old, *onOld).text,
              QStringLiteral("Wystąpił błąd wejścia/wyjścia podczas zapisu pliku 'stary.uis'.\n"
                             "Plik przekroczyłby rozmiar, na jaki system pozwala.\n"
                             "Poprzednia zawartość pliku nie została zmieniona."));
    EXPECT_EQ(writeProblem(path("nowy.uis"), *onNew).text,
              QStringLiteral("Wystąpił błąd wejścia/wyjścia podczas zapisu pliku 'nowy.uis'.\n"
                             "Plik przekroczyłby rozmiar, na jaki system pozwala."));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
              1);  // no temporary left
}

TEST_F(AtomicFile, APipeOrAFolderIsNeverReplaced) {
    const QString fifo = path("potok.smt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const auto onFifo = writeFileAtomically(fifo, "treść");
    ASSERT_TRUE(onFifo);
    EXPECT_EQ(onFifo->stage, WriteFailure::Stage::Write);  // told as an input/output error
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.smt")));
    const auto onFolder = writeFileAtomically(path("folder.smt"), "treść");
    ASSERT_TRUE(onFolder);
    EXPECT_EQ(onFolder->stage, WriteFailure::Stage::Create);
    EXPECT_TRUE(QFileInfo(path("folder.smt")).isDir());
}

// /dev/stdout and /dev/fd/N lead through /proc to whatever the descriptor is open on, perhaps
// a shell's output file: a file renamed over it took the shell's output away.
TEST_F(AtomicFile, ADescriptorLinkIsNeverReplaced) {
    const QString shellOutput = path("wyjscie.txt");
    QFile open(shellOutput);
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    ASSERT_EQ(open.write("przed\n"), 6);
    ASSERT_TRUE(open.flush());
    const QString link = path("stdout");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/fd/%1").arg(open.handle()), link));
    const auto failure = writeFileAtomically(link, "obwód");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, QStringLiteral("To nie jest zwykły plik."));
    ASSERT_EQ(open.write("po\n"), 3);
    open.close();
    EXPECT_EQ(test::readAll(shellOutput), "przed\npo\n");
}

// Each failure says its own reason; they all used to be "an input/output error".
TEST_F(AtomicFile, EachFailureSaysWhy) {
    const struct {
        QString path;
        const char* reason;
        WriteFailure::Previous previous;
    } cases[] = {
        {path("brak/plan.smt"), "Folder nie istnieje.", WriteFailure::Previous::None},
        {path(QByteArray(300, 'x').constData()), "Nazwa pliku jest za długa.",
         WriteFailure::Previous::None},
        {QStringLiteral("/dev/null"), "To nie jest zwykły plik.", WriteFailure::Previous::Kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto failure = writeFileAtomically(c.path, "treść");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(failure->previous, c.previous);
    }
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace lumvar
