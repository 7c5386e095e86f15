// Where the program finds its manual and examples, in a build and once installed, and where
// the file dialogs start.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/program_folders.h"

namespace lumvar {
namespace {

TEST(ProgramFolders, TheManualIsBesideTheProgramInABuildAndInShareOnceInstalled) {
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("build/bin"));
    QDir(root.path()).mkpath(QStringLiteral("usr/bin"));
    QDir(root.path()).mkpath(QStringLiteral("usr/share/lumvar"));
    const QString build = root.filePath(QStringLiteral("build/bin"));
    QFile(build + QStringLiteral("/Lumvar.html")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ProgramFolders::locate(build).data, build);
    EXPECT_EQ(ProgramFolders::locate(root.filePath(QStringLiteral("usr/bin"))).data,
              root.filePath(QStringLiteral("usr/share/lumvar")));
    // A folder the program may write into keeps its result file.
    EXPECT_EQ(ProgramFolders::locate(build).results, build);
}

TEST(ProgramFolders, DialogsStartInTheFilesFolderElseTheLastOneElseTheDocuments) {
    QTemporaryDir dir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const struct {
        QString fileName, lastFolder, expected;
    } cases[] = {
        {dir.filePath(QStringLiteral("a.smt")), QStringLiteral("/usr"), dir.path()},
        {QString(), dir.path(), dir.path()},
        {QString(), dir.filePath(QStringLiteral("usunięty")), documents},
        {QString(), QString(), documents},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialogFolder(c.fileName, c.lastFolder), c.expected)
            << c.fileName.toStdString() << " | " << c.lastFolder.toStdString();
}

}  // namespace
}  // namespace lumvar
