// Where the program finds its manual and examples, in a build and once installed, and where
// the file dialogs start.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

TEST(ProgramFolders, TheManualFollowsTheLanguageWithPolishWhereNoTranslationLies) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"Lumvar.html", "Lumvar_en.html", "Lumvar_uk.html"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    const struct {
        const char* language;
        const char* page;
    } cases[] = {
        {"pl", "Lumvar.html"},       {"pl_PL", "Lumvar.html"},    {"en", "Lumvar_en.html"},
        {"en_GB", "Lumvar_en.html"}, {"uk_UA", "Lumvar_uk.html"}, {"uk-UA", "Lumvar_uk.html"},
        {"UK", "Lumvar_uk.html"},    {"de", "Lumvar.html"},       {"", "Lumvar.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manualPageFor(dir.path(), QString::fromLatin1(c.language)),
                  QString::fromLatin1(c.page))
            << c.language;
    // A translation missing from the installation leaves the pupil the Polish manual.
    QTemporaryDir polishOnly;
    QFile(polishOnly.filePath(QStringLiteral("Lumvar.html"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(manualPageFor(polishOnly.path(), QStringLiteral("uk")),
              QStringLiteral("Lumvar.html"));
}

TEST(ProgramFolders, DialogsStartInTheFilesFolderElseTheLastOneElseTheDocuments) {
    QTemporaryDir dir;
    const QString documents = userFilesFolder();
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

// A home without a documents folder: the dialogs start at home (a dialog started in the
// missing folder offered "Documents" as the file's name).
TEST(ProgramFolders, DialogsStartAtHomeWhenThereIsNoDocumentsFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString missing = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_FALSE(QFileInfo(missing).exists()) << missing.toStdString();
    EXPECT_EQ(dialogFolder(QString(), QString()), QDir::homePath());
    EXPECT_EQ(dialogFolder(QString(), QString(), FolderUse::Save), QDir::homePath());
    ASSERT_TRUE(QDir().mkpath(missing));
    EXPECT_EQ(dialogFolder(QString(), QString(), FolderUse::Save), missing);
    qputenv("HOME", oldHome);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

// An example opened from the installed program's folder is saved elsewhere: a save dialog
// passes over the folders the pupil may not write into. (Root may write anywhere, so the
// folders' writability is the test's.)
TEST(ProgramFolders, SaveDialogsPassOverFoldersThePupilMayNotWrite) {
    QTemporaryDir examples, last;
    ASSERT_TRUE(examples.isValid() && last.isValid());
    const QString documents = userFilesFolder();
    const QString example = examples.filePath(QStringLiteral("prawo_ohma.smt"));
    // Everything but the examples' folder may be written.
    auto writable = [&](const QString& folder) { return folder != examples.path(); };
    EXPECT_EQ(dialogFolder(example, last.path(), FolderUse::Open, writable), examples.path());
    EXPECT_EQ(dialogFolder(example, last.path(), FolderUse::Save, writable), last.path());
    EXPECT_EQ(dialogFolder(example, examples.path(), FolderUse::Save, writable), documents);
    EXPECT_EQ(dialogFolder(example, QString(), FolderUse::Save, writable), documents);
}

}  // namespace
}  // namespace lumvar
