// lumvar-cli and the files it is given and writes: pipes and devices, size limits, writes in
// place and to standard output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "analysis/extraction.h"
#include "analysis/ngspice_support.h"
#include "cli/cli_process.h"
#include "files/schematic.h"
#include "files/schematic_text.h"
#include "render/board_image.h"
#include "support/exact_solver.h"
#include "support/plan.h"

#include "cli/cli_fixture.h"

namespace lumvar::test {
namespace {

TEST_F(LumvarCli, PipesAndDevicesAreNeitherReadNorReplaced) {
    const QString fifo = dir.filePath(QStringLiteral("x.smt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString zero = dir.filePath(QStringLiteral("zera.smt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    // Reading /dev/zero never met a line end and a pipe blocked in open(): both came back
    // only when killed.
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, zero}) {
        for (const char* command : {"check", "solve"}) {
            const Result r = cli({QString::fromUtf8(command), path});
            EXPECT_EQ(r.code, 3) << command << " " << path.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("to nie jest zwykły plik.")))
                << r.err.toStdString();
        }
    }
    // Saving onto a pipe reported success and left an ordinary file in its place.
    const QString plan = put("plan.smt", {"WZN 0 0 22 0 0 0 0 -1 -1", "END"});
    const Result r = cli({QStringLiteral("upgrade"), plan, QStringLiteral("-o"), fifo});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("błąd wejścia/wyjścia"))) << r.err.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Under a shell's "ulimit -f" every writer died of SIGXFSZ (exit 153) without a word; a write
// that hits the limit is told like a full disk, and an older file of the name stays.
TEST_F(LumvarCli, AFileSizeLimitIsToldLikeAFullDisk) {
    const test::ChildLimits limit{100};
    const QString table = QStringLiteral(LUMVAR_SOURCE_DIR "/tests/data/table_twelve_rows.uis");
    const QString old = dir.filePath(QStringLiteral("stary"));
    const struct {
        const char* command;
        QStringList args;
    } writers[] = {
        {"upgrade", {QStringLiteral("upgrade"), example("prawo_ohma.smt"), QStringLiteral("-o")}},
        {"render", {QStringLiteral("render"), example("prawo_ohma.smt"), QStringLiteral("-o")}},
        {"plot",
         {QStringLiteral("plot"), table, QStringLiteral("--x"), QStringLiteral("1"),
          QStringLiteral("--y"), QStringLiteral("2"), QStringLiteral("-o")}},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.command);
        const QString fresh = dir.filePath(QStringLiteral("nowy.png"));
        const Result onNew = test::runCli(w.args + QStringList{fresh}, {}, limit);
        EXPECT_EQ(onNew.code, 3) << onNew.err.toStdString();
        EXPECT_TRUE(onNew.err.contains(QStringLiteral("Plik przekroczyłby rozmiar")))
            << onNew.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(fresh));

        const QString kept = old + QStringLiteral(".png");
        ASSERT_TRUE(test::writeAll(kept, "stara zawartość"));
        const Result onOld = test::runCli(w.args + QStringList{kept}, {}, limit);
        EXPECT_EQ(onOld.code, 3);
        EXPECT_TRUE(onOld.err.contains(QStringLiteral(
            "Plik przekroczyłby rozmiar, na jaki system pozwala. Poprzednia zawartość pliku nie "
            "została zmieniona.")))
            << onOld.err.toStdString();
        EXPECT_EQ(test::readAll(kept), "stara zawartość");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// In a folder the user may not write into, a writable file is written in place: a failed
// write puts the old contents back, and says plainly when it could not.
TEST_F(LumvarCli, AWriteInPlaceKeepsTheOldFileOrSaysItMayBeDamaged) {
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadOther | QFileDevice::ExeOther));
    const auto writable = [](const QString& path) {
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadOther | QFileDevice::WriteOther);
    };
    const QString source = example("oporniki_szeregowo_i_rownolegle.smt");
    const QString target = dir.filePath(QStringLiteral("cel.smt"));
    const QStringList upgrade{QStringLiteral("upgrade"), source, QStringLiteral("-o"), target};
    const QByteArray whole = writeSchematic(*open(source));
    ASSERT_GT(whole.size(), 1000);
    const struct {
        const char* why;
        QByteArray old;
        const char* told;
        bool kept;
    } cases[] = {
        {"the old contents fit again", QByteArray(300, 'x'),
         "Poprzednia zawartość pliku nie została zmieniona.", true},
        {"the old file was larger than the limit", QByteArray(800, 'x'),
         "Poprzednia zawartość pliku mogła zostać uszkodzona.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(test::writeAll(target, c.old));
        ASSERT_TRUE(writable(target));
        const Result r = test::runCli(upgrade, {}, {500, true});
        EXPECT_EQ(r.code, 3);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.told))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Unknown error")));
        // Restored or not, the bytes beyond the limit were never touched: only a kept file's
        // contents are certain.
        if (c.kept) {
            EXPECT_EQ(test::readAll(target), c.old);
        }
    }
    // Without a limit the file is written in place, whole.
    const Result r = test::runCli(upgrade, {}, {RLIM_INFINITY, true});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(test::readAll(target), whole);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// "-o -" and "-o /dev/stdout" write to the standard output as the shell set it up; a file
// renamed over the shell's output file took "before" and "after" away.
TEST_F(LumvarCli, StandardOutputIsWrittenIntoNotReplaced) {
    const QString source = example("prawo_ohma.smt");
    const QByteArray circuit = writeSchematic(*open(source));
    const Result dash =
        cli({QStringLiteral("upgrade"), source, QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(dash.code, 0);
    EXPECT_EQ(dash.out.toUtf8(), QString::fromUtf8(circuit).toUtf8());
    EXPECT_TRUE(dash.out.startsWith(QStringLiteral("Lumvar v1.4"))) << dash.out.toStdString();

    const QString out = dir.filePath(QStringLiteral("wyjscie.txt"));
    const QString errors = dir.filePath(QStringLiteral("bledy.txt"));
    for (const char* target : {"/dev/stdout", "/dev/stderr"}) {
        SCOPED_TRACE(target);
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("{ echo before; \"$0\" upgrade \"$1\" -o %1; echo \"exit $?\"; "
                                    "echo after; } > \"$2\" 2> \"$3\"")
                         .arg(QString::fromUtf8(target)),
                     QStringLiteral(LUMVAR_CLI), source, out, errors});
        ASSERT_TRUE(shell.waitForFinished(60000));
        const QByteArray written = test::readAll(out);
        if (QByteArray(target) == "/dev/stdout") {
            EXPECT_EQ(written, "before\n" + circuit + "exit 0\nafter\n");
        } else {
            // Another descriptor is no file to replace either: refused, the shell's file kept.
            EXPECT_EQ(written, "before\nexit 3\nafter\n");
            EXPECT_TRUE(test::readAll(errors).contains("To nie jest zwykły plik."))
                << test::readAll(errors).toStdString();
        }
    }
}

// Results called success that are not: a bulb with a negative rating was solved as a negative
// resistance, a meter without a range read nothing; each is a problem, told, and no "ok".

}  // namespace
}  // namespace lumvar::test
