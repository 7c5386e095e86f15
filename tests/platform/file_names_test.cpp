// File names as bytes: a name that is no UTF-8 (a pupil's Windows-1250 name) survives the way
// through the program's text and back, is shown recognisably, and the name a file dialog makes
// of it still finds the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/file_names.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

TEST(FileNames, BytesComeBackAsTheyWereAndShowAsFarAsTheyAreText) {
    const struct {
        QByteArray bytes;
        QString shown;  // U+FFFD for each byte that is no UTF-8
    } cases[] = {
        {"obwod.smt", QStringLiteral("obwod.smt")},
        {"obwód łąka.smt", QStringLiteral("obwód łąka.smt")},  // valid UTF-8 is the text itself
        {"z\xf3\xb3w.odp.json", QStringLiteral("z\uFFFD\uFFFDw.odp.json")},  // Windows-1250
        {"\xb9", QStringLiteral("\uFFFD")},                                  // alone
        {"ko\xc5", QStringLiteral("ko\uFFFD")},                  // a sequence cut at the end
        {"\xc5\xc5\x82", QStringLiteral("\uFFFDł")},             // a broken one before a whole one
        {"\xc0\xaf", QStringLiteral("\uFFFD\uFFFD")},            // an overlong "/"
        {"\xed\xa0\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD")},  // an encoded surrogate
        {"\xf4\x90\x80\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")},  // beyond U+10FFFF
        // U+10080: its UTF-16 pair ends in U+DC80, the escape of the byte 0x80.
        {"\xf0\x90\x82\x80\x80", QString::fromUtf8("\xf0\x90\x82\x80") + QChar(0xFFFD)},
        {"\xf0\x9f\x98\x80.smt", QString::fromUtf8("\xf0\x9f\x98\x80.smt")},
    };
    for (const auto& c : cases) {
        const QString name = fileNameFromBytes(c.bytes);
        EXPECT_EQ(fileNameBytes(name), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(displayName(name), c.shown) << c.bytes.toHex().toStdString();
    }
    // Texts no name decodes to still become bytes: a lone surrogate as U+FFFD, as Qt does.
    EXPECT_EQ(fileNameBytes(QString(QChar(0xD800)) + QLatin1Char('a')),
              "\xef\xbf\xbd"
              "a");

    char program[] = "lumvar";
    char file[] = "/tmp/z\xf3\xb3w.smt";
    char* argv[] = {program, file, nullptr};
    const QStringList args = commandLineArguments(2, argv);
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(fileNameBytes(args.first()), QByteArray(file));
}

class FileNamesOnDisk : public ::testing::Test {
  protected:
    ~FileNamesOnDisk() override { test::removeContents(QFile::encodeName(dir.path())); }
    QByteArray bytes(const QByteArray& name) const { return QFile::encodeName(dir.path()) + name; }
    void put(const QByteArray& name) const {
        const int fd = ::open(bytes(name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
    }
    QTemporaryDir dir;
};

// A desktop's file dialog hands Qt the chosen file as a URL, the name's bytes percent-encoded;
// the path Qt makes of it has U+FFFD in their place.
QString asADialogGivesIt(const QByteArray& path) {
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/")).toLocalFile();
}

TEST_F(FileNamesOnDisk, ADialogsNameFindsTheFileWhenOnlyOneNameReadsAlike) {
    ASSERT_EQ(::mkdir(bytes("/klasa \xb3").constData(), 0755), 0);
    put("/klasa \xb3/z\xf3\xb3w.smt");
    // Two names shown alike: neither can be told from the other.
    put("/a\xb3.smt");
    put("/a\xb9.smt");
    put("/zwykly.smt");

    const QString shown = asADialogGivesIt(bytes("/klasa \xb3/z\xf3\xb3w.smt"));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/klasa \uFFFD/z\uFFFD\uFFFDw.smt")));
    EXPECT_FALSE(fileExists(shown));
    const QString found = existingFileName(shown);
    EXPECT_EQ(fileNameBytes(found), bytes("/klasa \xb3/z\xf3\xb3w.smt"));
    EXPECT_TRUE(fileExists(found));
    EXPECT_TRUE(isFolder(existingFileName(asADialogGivesIt(bytes("/klasa \xb3")))));

    for (const QString& asIs : {asADialogGivesIt(bytes("/a\xb3.smt")), dir.path() + "/zwykly.smt",
                                dir.path() + QStringLiteral("/nowy \uFFFD.smt")})
        EXPECT_EQ(existingFileName(asIs), asIs) << asIs.toStdString();
}

TEST_F(FileNamesOnDisk, FoldersAreMadeAndQuestionedUnderTheirOwnBytes) {
    const QString nested = fileNameFromBytes(bytes("/klasa \xb3/grupa \xb9"));
    EXPECT_FALSE(fileExists(nested));
    EXPECT_TRUE(makeFolders(nested));
    EXPECT_TRUE(makeFolders(nested));  // there already
    EXPECT_TRUE(isFolder(nested));
    struct stat info {};
    EXPECT_EQ(::stat(bytes("/klasa \xb3/grupa \xb9").constData(), &info), 0);
    // Nothing was made under the names Qt's conversion would have used.
    EXPECT_EQ(test::entriesOf(QFile::encodeName(dir.path())), QList<QByteArray>{"klasa \xb3"});

    put("/plik \xb3");
    EXPECT_TRUE(fileExists(fileNameFromBytes(bytes("/plik \xb3"))));
    EXPECT_FALSE(isFolder(fileNameFromBytes(bytes("/plik \xb3"))));
    EXPECT_FALSE(makeFolders(fileNameFromBytes(bytes("/plik \xb3/pod"))));
}

}  // namespace
}  // namespace lumvar
