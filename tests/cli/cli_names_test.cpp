// lumvar-cli and file names that are no UTF-8, as a Windows share or a USB stick gives them
// (Windows-1250): every command reads and writes such files under their own bytes, and its
// messages show the names with U+FFFD for the bytes that are no text, in either locale.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli/cli_process.h"
#include "files/schematic_text.h"
#include "files/task_files.h"
#include "platform/file_names.h"
#include "support/test_support.h"

namespace lumvar::test {
namespace {

// Names in the test's folder, in Windows-1250: "gałąź", "mój", "łąka", "żółw", "łąki".
const QByteArray Circuit = "ga\xb3\xb9\x9f.smt";
const QByteArray NoCircuit = "m\xf3j plik.smt";
const QByteArray Table = "\xb3\xb9ka.uis";
const QByteArray OtherTable = "\xbf\xf3\xb3w.uis";
const QByteArray Key = "klucz \xb3\xb9ki.json";
const QByteArray Answer = "\xbf\xf3\xb3w.odp.json";

// An argument naming a file in the test's folder.
QByteArray at(const QByteArray& name) {
    return '@' + name;
}

// The name as messages show it: U+FFFD for each byte that is no UTF-8.
QString shown(const char* utf8WithMarks) {
    return QString::fromUtf8(utf8WithMarks).replace(QLatin1Char('#'), QChar::ReplacementCharacter);
}

struct NamesCase {
    const char* what;
    QList<QByteArray> args;
    int code;
    QList<QByteArray> written;  // files (in the folder) the command writes
    QString inMessages;         // a name as the output shows it, or nothing to look for
    bool missing = false;       // a file it names is not there
};

// Whether the output calls a file missing, in either language.
bool saysMissing(const CliResult& r) {
    for (const char* phrase :
         {"nie ma pliku", "plik nie istnieje", "no such file", "does not exist"})
        if ((r.out + r.err).contains(QLatin1String(phrase))) return true;
    return false;
}

class CliNames : public ::testing::TestWithParam<const char*> {
  protected:
    ~CliNames() override { removeContents(QFile::encodeName(dir.path())); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        put(Circuit, readAll(QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/prawo_ohma.smt")));
        const QByteArray table = readAll(QStringLiteral(LUMVAR_TEST_DATA "/table_twelve_rows.uis"));
        put(Table, table);
        put(OtherTable, table);
        const QByteArray key =
            answerKeyBytes({QStringLiteral("Prawo Ohma"),
                            5,
                            {{QStringLiteral("0123456789abcdef"),
                              {{QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 68}}}}});
        put(Key, key);
        const auto read = readAnswerKey(key);
        ASSERT_TRUE(read);
        put(Answer, answerFileBytes({{read->variants.front().taskId,
                                      QStringLiteral("Zoja Żółw"),
                                      QStringLiteral("3a"),
                                      {}},
                                     {}}));
        put(NoCircuit, "GIF89a");
    }
    QByteArray inFolder(const QByteArray& name) const {
        return QFile::encodeName(dir.path()) + '/' + name;
    }
    void put(const QByteArray& name, const QByteArray& bytes) const {
        const int fd = ::open(inFolder(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
        ::close(fd);
    }
    qint64 sizeOf(const QByteArray& name) const {
        struct stat info {};
        return ::stat(inFolder(name).constData(), &info) == 0 ? info.st_size : -1;
    }
    CliResult run(const QList<QByteArray>& args) const {
        QList<QByteArray> expanded;
        for (const QByteArray& a : args)
            expanded << (a.startsWith('@') ? inFolder(a.mid(1)) : a);
        const QString locale = QString::fromLatin1(GetParam());
        return runCliWithBytes(
            expanded, {QStringLiteral("LANG=") + locale, QStringLiteral("LC_ALL=") + locale,
                       QStringLiteral("LANGUAGE="), QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    }

    QTemporaryDir dir;
};

TEST_P(CliNames, EveryCommandReadsAndWritesFilesNamedInWindows1250) {
    const QList<QByteArray> plot{"--x", "3", "--y", "1"};
    const NamesCase cases[] = {
        {"check", {"check", at(Circuit)}, 0, {}, {}},
        {"solve", {"solve", at(Circuit), "--exact", "--json"}, 0, {}, {}},
        {"render",
         {"render", at(Circuit), "-o", at("plansza \xb3.png")},
         0,
         {"plansza \xb3.png"},
         {}},
        {"upgrade", {"upgrade", at(Circuit), "-o", at("nowy \xb3.smt")}, 0, {"nowy \xb3.smt"}, {}},
        {"plot",
         QList<QByteArray>{"plot", at(Table), "-o", at("wykres \xb3.svg")} + plot,
         0,
         {"wykres \xb3.svg"},
         {}},
        {"report",
         QList<QByteArray>{"report", at(Circuit), at(Table), "-o", at("sprawozdanie \xb3.pdf")} +
             plot,
         0,
         {"sprawozdanie \xb3.pdf"},
         {}},
        {"a class's reports into a new folder",
         QList<QByteArray>{"report", at(Circuit), at(Table), at(OtherTable), "-o",
                           at("klasa \xb3")} +
             plot,
         0,
         {"klasa \xb3/\xb3\xb9ka.pdf", "klasa \xb3/\xbf\xf3\xb3w.pdf"},
         {}},
        {"task",
         {"task", at(Circuit), "-o", at("zadanie \xb3.smt"), "--key", at("klucz \xb9.json"),
          "--hide", "Opornik-1"},
         0,
         {"zadanie \xb3.smt", "klucz \xb9.json"},
         shown("zadanie #.smt")},
        // Graded: the pupil's row, not a file that could not be read.
        {"grade", {"grade", at(Key), at(Answer)}, 0, {}, shown("Zoja Żółw\t3a\t")},
        {"a missing answer",
         {"grade", at(Key), at("brak \xbf.odp.json")},
         4,
         {},
         shown("brak #.odp.json\t"),
         true},
        {"a missing circuit", {"check", at("brak \xb3.smt")}, 3, {}, shown("brak #.smt"), true},
        {"a file that is no circuit", {"solve", at(NoCircuit)}, 3, {}, shown("m#j plik.smt")},
        {"a missing table",
         QList<QByteArray>{"plot", at("brak \xb3.uis"), "--json"} + plot,
         3,
         {},
         shown("brak #.uis"),
         true},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CliResult r = run(c.args);
        const std::string output = (r.out + r.err).toStdString();
        EXPECT_EQ(r.code, c.code) << output;
        for (const QByteArray& file : c.written)
            EXPECT_GT(sizeOf(file), 0) << file.toStdString();
        if (!c.inMessages.isEmpty()) {
            EXPECT_TRUE((r.out + r.err).contains(c.inMessages)) << output;
        }
        // A file that is there is never called missing; one that is not is.
        EXPECT_EQ(saysMissing(r), c.missing) << output;
    }
    // grade --json keeps a name's bytes: a script gets them back from the "\udcXX" escapes.
    const QJsonObject graded = jsonOf(run({"grade", at(Key), at(Answer), "--json"}));
    EXPECT_EQ(fileNameBytes(graded["pupils"][0]["file"].toString()), inFolder(Answer));
    // What upgrade wrote is the circuit it read.
    EXPECT_EQ(sizeOf("nowy \xb3.smt"), sizeOf(Circuit));
}

INSTANTIATE_TEST_SUITE_P(Locales, CliNames, ::testing::Values("pl_PL.UTF-8", "C.UTF-8"));

}  // namespace
}  // namespace lumvar::test
