// Save, Save As, closing and Open as the main window's actions run them, and the measurement
// table's "Zapisz", with the pupil's answers scripted.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/program_folders.h"
#include "files/atomic_file.h"
#include "files/input_file.h"
#include "files/schematic.h"
#include "files/schematic_text.h"
#include "files/table_file.h"
#include "platform/file_names.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using Kind = ScriptedDialogService::Kind;
using test::schematicText;

const QString Filter = QStringLiteral(
    "Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
// "Otwórz" takes tables too.
const QString OpenFilter = QStringLiteral(
    "Pliki schematu (*.smt)|*.smt|Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe "
    "(*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
const QString SaveQuestion = QStringLiteral("Czy chcesz zapisać zmiany do pliku?");

// A complete circuit: a source and a resistor joined at both ends.
constexpr const char* Loop = R"(
    ┌ E ┐
    └ R ┘
)";

using test::FileSizeLimit;

class DocumentFilesTest : public ::testing::Test, public test::DocumentFixture {
  protected:
    DocumentFilesTest() {
        files.setLastFolder(dir.path());
        QObject::connect(&document, &Document::modeChanged, [this] { ++modeChanges; });
        // A file to open: a closed push-button and a recorded resistor.
        other = path("inny.smt");
        test::writeAll(other, schematicText(headerV14(), {"WZN 5 5 45 1 1e-6 0 0 -1 -1",
                                                          "WZN 5 6 40 0 47 0 1 -1 -1", "END"}));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void drop(Piece piece, int row, int column) {
        ASSERT_TRUE(document.dropPiece(piece, {row, column}));
    }
    // Gives the document a file name through Save As (which writes the file when it can) and
    // forgets the dialogs shown so far.
    void giveName(const QString& file) {
        dialogs.answerFile(file);
        files.saveAs();
        ASSERT_EQ(document.fileName(), file);
        dialogs.asked.clear();
    }
    // The pupil's answers not used up by a case.
    void forgetAnswers() {
        dialogs.answers.clear();
        dialogs.files.clear();
        dialogs.asked.clear();
    }

    QTemporaryDir dir;
    QString other;
    int modeChanges = 0;
};

TEST_F(DocumentFilesTest, DialogsStartInTheFilesFolderElseTheLastOneElseTheDocuments) {
    const QString documents = userFilesFolder();  // documents, or home without them
    QDir(dir.path()).mkdir(QStringLiteral("lekcje"));
    const QString lessons = path("lekcje");
    QSignalSpy remembered(&files, &DocumentFiles::lastFolderChanged);
    auto startsIn = [&] {
        dialogs.asked.clear();
        files.saveTable();  // nothing recorded: no dialog
        dialogs.answerFile(std::nullopt);
        files.saveAs();
        return dialogs.asked.back().request.initialDir;
    };
    files.setLastFolder(QString());
    EXPECT_EQ(startsIn(), documents);  // never used: the user's documents
    files.setLastFolder(path("usunięty"));
    EXPECT_EQ(startsIn(), documents);  // the last one is gone
    files.setLastFolder(dir.path());
    EXPECT_EQ(startsIn(), dir.path());
    // A file chosen in a dialog is remembered, and the current file's folder comes first.
    dialogs.answerFile(lessons + QStringLiteral("/obwód.smt"));
    ASSERT_TRUE(files.saveAs());
    EXPECT_EQ(files.lastFolder(), lessons);
    ASSERT_EQ(remembered.size(), 1);
    EXPECT_EQ(remembered[0][0].toString(), lessons);
    files.setLastFolder(dir.path());
    EXPECT_EQ(startsIn(), lessons);
}

TEST_F(DocumentFilesTest, SaveWithoutAFileNameDoesNothing) {
    drop(Piece::Resistor, 0, 0);
    EXPECT_FALSE(files.save());
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(document.isModified());
}

TEST_F(DocumentFilesTest, SaveAsAsksForANameAndSaves) {
    drop(Piece::Resistor, 0, 0);
    dialogs.answerFile(std::nullopt);  // cancelled
    EXPECT_FALSE(files.saveAs());
    EXPECT_TRUE(document.fileName().isEmpty());
    EXPECT_TRUE(document.isModified());

    const QString file = path("obwód.smt");
    dialogs.answerFile(file);
    EXPECT_TRUE(files.saveAs());
    ASSERT_EQ(dialogs.count(Kind::Save), 2);
    const FileDialogRequest& request = dialogs.asked.back().request;
    EXPECT_EQ(request.filter, Filter);
    EXPECT_EQ(request.defaultExt, QStringLiteral(".smt"));
    EXPECT_EQ(request.initialDir, dir.path());  // the folder used last
    EXPECT_TRUE(request.promptOverwrite);
    EXPECT_EQ(document.fileName(), file);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(test::readAll(file), writeSchematic(document.circuit()));
    EXPECT_EQ(dialogs.count(Kind::Message), 0);

    // Ctrl+S now saves without a dialog; so does saveOrAsk.
    drop(Piece::Horizontal, 0, 1);
    EXPECT_TRUE(files.save());
    EXPECT_EQ(test::readAll(file), writeSchematic(document.circuit()));
    EXPECT_FALSE(document.isModified());
    drop(Piece::Horizontal, 0, 2);
    EXPECT_TRUE(files.saveOrAsk());
    EXPECT_EQ(test::readAll(file), writeSchematic(document.circuit()));
    EXPECT_EQ(dialogs.count(Kind::Save), 2);
}

TEST_F(DocumentFilesTest, FileThatCannotBeCreatedIsReportedAndNothingChanges) {
    QDir(dir.path()).mkdir(QStringLiteral("folder.smt"));
    // Root may write anywhere, so the paths fail by their shape: a missing folder, a folder.
    for (const char* name : {"brak/plan.smt", "folder.smt"}) {
        SCOPED_TRACE(name);
        dialogs.asked.clear();
        drop(Piece::Resistor, 0, 0);
        const QString file = path(name);
        dialogs.answerFile(file);
        EXPECT_FALSE(files.saveAs());
        ASSERT_EQ(dialogs.count(Kind::Message), 1);
        const auto& q = dialogs.asked.back();
        EXPECT_EQ(q.text, QStringLiteral("Otwarcie pliku '") + QFileInfo(file).fileName() +
                              QStringLiteral("' nie powiodło się.\n") +
                              (file.endsWith(QLatin1String("folder.smt"))
                                   ? QStringLiteral("To jest folder.")
                                   : QStringLiteral("Folder nie istnieje.")));
        EXPECT_EQ(q.caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(q.icon, MsgIcon::Error);
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(document.fileName(), file);  // the new name stays after Save As
        document.clearBoard(false);
    }
    EXPECT_FALSE(QFileInfo::exists(path("brak")));
    EXPECT_TRUE(QFileInfo(path("folder.smt")).isDir());
}

TEST_F(DocumentFilesTest, FailedWriteKeepsTheOldFile) {
    const QString file = path("stary.smt");
    giveName(file);
    ASSERT_TRUE(test::writeAll(file, "stara zawartość"));
    for (int i = 0; i < 30; ++i)
        drop(elementPaletteItem(i % ElementPieceCount), i, 0);
    bool saved = true;
    {
        FileSizeLimit limit;
        saved = files.save();
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(document.isModified());
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_EQ(dialogs.asked.back().text,
              QStringLiteral("Wystąpił błąd wejścia/wyjścia podczas zapisu pliku 'stary.smt'.\n"
                             "Plik przekroczyłby rozmiar, na jaki system pozwala.\n"
                             "Poprzednia zawartość pliku nie została zmieniona."));
    EXPECT_EQ(dialogs.asked.back().icon, MsgIcon::Error);
    EXPECT_EQ(test::readAll(file), QByteArray("stara zawartość"));
    // No temporary file left beside the two.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(DocumentFilesTest, ClosingAsksToSaveAndClosesOnlyAfterNoOrAWrittenSave) {
    const struct {
        const char* why;
        bool modified;
        MsgAnswer answer;
        const char* name;  // the file name; empty: Save As, whose dialog is cancelled
        bool failWrite;
        bool closes;
        int questions;  // message boxes shown, the save question included
    } cases[] = {
        {"unchanged", false, MsgAnswer::Yes, "plan.smt", false, true, 0},
        {"no", true, MsgAnswer::No, "plan.smt", false, true, 1},
        {"cancel", true, MsgAnswer::Cancel, "plan.smt", false, false, 1},
        {"yes, saved", true, MsgAnswer::Yes, "plan.smt", false, true, 1},
        {"yes, save dialog cancelled", true, MsgAnswer::Yes, "", false, false, 1},
        {"yes, cannot create", true, MsgAnswer::Yes, "brak/plan.smt", false, false, 2},
        {"yes, write fails", true, MsgAnswer::Yes, "plan.smt", true, false, 2},
    };
    const QString plan = path("plan.smt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        document.clearBoard(false);
        if (*c.name) giveName(path(c.name));
        QFile::remove(plan);
        forgetAnswers();
        if (c.modified)
            for (int i = 0; i < 3; ++i)
                drop(Piece::Resistor, i, 0);
        ASSERT_EQ(document.isModified(), c.modified);
        dialogs.answer(c.answer);
        bool closes = false;
        if (c.failWrite) {
            FileSizeLimit limit;
            closes = files.confirmClose();
        } else {
            closes = files.confirmClose();
        }
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(dialogs.count(Kind::Message), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(dialogs.asked[0].text, SaveQuestion);
            EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::YesNoCancel);
        }
        const bool written = c.answer == MsgAnswer::Yes && c.modified && !c.failWrite &&
                             QString::fromUtf8(c.name) == QStringLiteral("plan.smt");
        EXPECT_EQ(QFileInfo::exists(plan), written);
        EXPECT_EQ(document.isModified(), c.modified && !written);
    }
}

// Recorded rows are work a pupil would lose: closing asks about them as about the circuit, in
// one question naming both, and "Tak" saves each to its own file; a table saved is not asked
// about again, and a cancelled save keeps the window open.
TEST_F(DocumentFilesTest, ClosingAsksAboutTheTableAsWellAsTheCircuit) {
    loadPlan(Loop);
    document.setRecordFlag(at(1, 1).id(), true);
    ASSERT_TRUE(document.enterMeasurementMode());
    for (int i = 0; i < 3; ++i)
        document.recordRow();
    ASSERT_FALSE(document.isModified());

    dialogs.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(files.confirmClose());
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_EQ(dialogs.asked[0].text,
              SaveQuestion + QStringLiteral("\n\nNiezapisane: tabela pomiarów (zapisanych "
                                            "wierszy: 3)."));

    // Both unsaved: one question; "Tak" with the table's save dialog cancelled keeps it open.
    document.setSourceParameters(at(0, 1).id(), std::nullopt, 5.0, Refresh::Now);
    ASSERT_TRUE(document.isModified());
    dialogs.asked.clear();
    dialogs.answer(MsgAnswer::Yes);
    dialogs.answerFile(path("obwod.smt"));
    dialogs.answerFile(std::nullopt);
    EXPECT_FALSE(files.confirmClose());
    ASSERT_GE(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("obwód, tabela pomiarów")))
        << dialogs.asked[0].text.toStdString();

    dialogs.asked.clear();
    dialogs.answer(MsgAnswer::Yes);
    dialogs.answerFile(path("pomiary.uis"));
    EXPECT_TRUE(files.confirmClose()) << dialogs.messages().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("pomiary.uis")));
    dialogs.asked.clear();
    EXPECT_TRUE(files.confirmClose());
    EXPECT_EQ(dialogs.count(Kind::Message), 0);
}

TEST_F(DocumentFilesTest, OpenReplacesTheBoardAndEmptiesTheTable) {
    // A recorded row, taken in measurement mode; Open returns to edit mode and clears it.
    loadPlan(Loop);
    document.setRecordFlag(at(1, 1).id(), true);
    giveName(path("stary.smt"));
    ASSERT_TRUE(document.enterMeasurementMode());
    document.recordRow();
    ASSERT_TRUE(document.table().locked());
    modeChanges = 0;
    // The recorded row is in no file: the pupil is asked, and lets it go.
    dialogs.answer(MsgAnswer::No);
    dialogs.answerFile(other);
    files.open();

    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].text,
              SaveQuestion + QStringLiteral("\n\nNiezapisane: tabela pomiarów "
                                            "(zapisanych wierszy: 1)."));
    EXPECT_EQ(dialogs.asked[1].kind, Kind::Open);
    EXPECT_EQ(dialogs.asked[1].request.filter, OpenFilter);
    EXPECT_EQ(dialogs.asked[1].request.defaultExt, QStringLiteral(".smt"));
    EXPECT_EQ(dialogs.asked[1].request.initialDir, dir.path());  // the current file's folder
    const Circuit& c = document.circuit();
    EXPECT_EQ(c.at({0, 0}), nullptr);
    ASSERT_NE(c.at({5, 5}), nullptr);
    EXPECT_EQ(c.at({5, 5})->resistance(), ClosedSwitchResistance);
    EXPECT_EQ(c.at({5, 5})->orientation(), 1);
    const Element* resistor = c.at({5, 6});
    ASSERT_NE(resistor, nullptr);
    EXPECT_EQ(resistor->name(), QStringLiteral("Opornik-1"));
    EXPECT_TRUE(document.table().records(*resistor));
    EXPECT_EQ(document.fileName(), other);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.isEditMode());
    EXPECT_EQ(modeChanges, 1);
    EXPECT_FALSE(document.table().locked());
    EXPECT_EQ(document.table().recordedRows(), 0);
    EXPECT_EQ(document.table().titledColumns(), 1);  // only "Lp."
}

// A pupil's file with a Windows-1250 name, as "lumvar FILE" or a dialog names it: it opens, is
// saved back under its own bytes, and a failure names it recognisably.
TEST_F(DocumentFilesTest, AFileNamedInWindows1250OpensAndSavesUnderItsOwnName) {
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const auto cleanUp = qScopeGuard([&] { test::removeContents(folder); });
    const QString file = fileNameFromBytes(folder + "ga\xb3\xb9\x9f.smt");  // "gałąź.smt"
    ASSERT_FALSE(writeFileAtomically(file, test::readAll(other)));
    files.openFile(file);
    ASSERT_EQ(dialogs.count(Kind::Message), 0) << dialogs.messages().join('\n').toStdString();
    ASSERT_NE(document.circuit().at({5, 6}), nullptr);
    EXPECT_EQ(document.fileName(), file);
    drop(Piece::Resistor, 0, 0);
    EXPECT_TRUE(files.save());
    auto saved = openRegularFile(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)->readAll(), writeSchematic(document.circuit()));
    // Saved over the same file: the folder holds the two it had.
    EXPECT_EQ(test::entriesOf(folder).size(), 2);

    const QString missing = fileNameFromBytes(folder + "brak \xb3/plan.smt");
    dialogs.answerFile(missing);
    EXPECT_FALSE(files.saveAs());
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    files.openFile(fileNameFromBytes(folder + "brak \xb3.smt"));
    const QStringList messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(QStringLiteral("'brak \uFFFD.smt'")))
        << messages[1].toStdString();
}

TEST_F(DocumentFilesTest, CancelledOpenDialogChangesNothing) {
    loadPlan(Loop);
    giveName(path("stary.smt"));
    ASSERT_TRUE(document.enterMeasurementMode());
    files.open();  // the scripted dialog cancels
    EXPECT_EQ(dialogs.count(Kind::Open), 1);
    EXPECT_NE(document.circuit().at({0, 0}), nullptr);
    EXPECT_FALSE(document.isEditMode());
    EXPECT_EQ(document.fileName(), path("stary.smt"));
}

TEST_F(DocumentFilesTest, OpenAsksToSaveChanges) {
    const struct {
        MsgAnswer answer;
        bool named;      // a file name before Open
        Kind then;       // the dialog that follows the question (Message: none)
        bool opened;     // the other file is on the board afterwards
        bool savedFile;  // the named file was written
    } cases[] = {
        {MsgAnswer::Yes, true, Kind::Message, false, true},
        {MsgAnswer::Yes, false, Kind::Save, false, false},
        {MsgAnswer::No, true, Kind::Open, true, false},
        {MsgAnswer::Cancel, true, Kind::Message, false, false},
    };
    const QString named = path("zmieniony.smt");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.named);
        document.clearBoard(false);
        if (c.named) giveName(named);
        QFile::remove(named);
        forgetAnswers();
        drop(Piece::Voltmeter, 2, 2);
        dialogs.answer(c.answer);
        // The only file dialog is the one that follows the question; Save As is cancelled.
        dialogs.answerFile(c.then == Kind::Save ? std::nullopt : std::optional<QString>(other));
        files.open();

        ASSERT_GE(dialogs.asked.size(), 1u);
        const auto& q = dialogs.asked[0];
        EXPECT_EQ(q.kind, Kind::Message);
        EXPECT_EQ(q.text, SaveQuestion);
        EXPECT_EQ(q.caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(q.icon, MsgIcon::Question);
        EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
        if (c.then == Kind::Message) {
            EXPECT_EQ(dialogs.asked.size(), 1u);
        } else {
            ASSERT_EQ(dialogs.asked.size(), 2u);
            EXPECT_EQ(dialogs.asked[1].kind, c.then);
        }
        EXPECT_EQ(document.circuit().at({5, 5}) != nullptr, c.opened);
        EXPECT_EQ(document.circuit().at({2, 2}) != nullptr, !c.opened);
        EXPECT_EQ(QFileInfo::exists(named), c.savedFile);
    }
}

TEST_F(DocumentFilesTest, SaveAsFromTheQuestionSavesUnderTheChosenName) {
    drop(Piece::Voltmeter, 2, 2);
    dialogs.answer(MsgAnswer::Yes);
    dialogs.answerFile(path("nowy.smt"));
    files.open();
    EXPECT_EQ(dialogs.count(Kind::Open), 0);
    EXPECT_EQ(document.fileName(), path("nowy.smt"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(test::readAll(path("nowy.smt")), writeSchematic(document.circuit()));
}

// Open of a file that cannot be read loses nothing of the pupil's work: a file that is no
// schematic or cannot be opened changes nothing; one that stops early shows what was read as a
// step that Cofnij takes back, under no file name, so that saving asks where.
TEST_F(DocumentFilesTest, FailedOpenLosesNothing) {
    QStringList full;
    for (int i = 0; i < 256; ++i)
        full << QStringLiteral("WZN %1 %2 40 0 100 0 0 -1 -1").arg(i / 30).arg(i % 30);
    full << "END";
    const QString damaged = path("zly.smt");
    const struct {
        const char* why;
        QByteArray bytes;  // empty: no file at all
        QStringList messages;
        int kept;  // elements read; 0: the open changed nothing
    } cases[] = {
        {"damaged record",
         schematicText(headerV14(),
                       {"WZN 0 0 40 0 100 0 0 -1 -1", "WZN 0 1 99 0 1.5 0 0 -1 -1", "END"}),
         {readProblem(ReadStatus::ReadError).text +
          QStringLiteral("\nWiersz 4: nieznany kod elementu 99.")},
         1},
        {"no free number",
         schematicText(headerV14(), full),
         {numbersExhaustedProblem().text,
          readProblem(ReadStatus::ReadError).text +
              QStringLiteral(
                  "\nWiersz 258: to już 256. element tego rodzaju, a numerów jest 255.")},
         255},
        {"not a schematic",
         "GIF89a\r\n\r\nWZN 0 0 40 0 100 0 0 -1 -1\r\n",
         {readProblem(ReadStatus::NotSchematic).text},
         0},
        {"no such file", {}, {openProblem(damaged, ENOENT).text}, 0},
        // A table is opened as the table; a damaged one changes nothing either.
        {"a damaged measurement table",
         "Program LUMVAR w. 1.0\r\nTabela wynik\xf3w\r\nLp. \tOpornik-1\r\n1\tx\r\n",
         {QStringLiteral("Nie można otworzyć tabeli pomiarów \"%1\".\nLinia 4 pliku: w kolumnie "
                         "„Opornik-1” „x” nie jest liczbą.")
              .arg(displayName(damaged))},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        document.clearBoard(false);
        document.history().clear();
        loadPlan(Loop);
        document.setRecordFlag(at(1, 1).id(), true);
        giveName(path("stary.smt"));
        ASSERT_TRUE(document.enterMeasurementMode());
        document.recordRow();
        const QByteArray saved = writeSchematic(document.circuit());
        const MeasurementTable table = document.table();
        QFile::remove(damaged);
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(test::writeAll(damaged, c.bytes));
        }
        // The recorded row is in no file: the pupil lets it go, and the open fails.
        dialogs.answer(MsgAnswer::No);
        dialogs.answerFile(damaged);
        files.open();
        dialogs.asked.erase(dialogs.asked.begin());
        EXPECT_EQ(dialogs.messages(), c.messages);
        if (c.kept == 0) {
            EXPECT_EQ(writeSchematic(document.circuit()), saved);
            EXPECT_TRUE(document.table() == table);
            EXPECT_FALSE(document.isEditMode());
            EXPECT_EQ(document.fileName(), path("stary.smt"));
            EXPECT_FALSE(document.isModified());
            continue;
        }
        int kept = 0;
        document.circuit().forEach([&](const Element&, Cell) { ++kept; });
        EXPECT_EQ(kept, c.kept);
        EXPECT_NE(document.circuit().at({0, 0}), nullptr);
        EXPECT_TRUE(document.fileName().isEmpty());
        EXPECT_TRUE(document.isModified());  // closing asks
        // Saving asks for a name and never writes over the damaged file.
        dialogs.asked.clear();
        files.saveOrAsk();  // cancelled
        EXPECT_EQ(dialogs.count(Kind::Save), 1);
        EXPECT_EQ(test::readAll(damaged), c.bytes);

        document.history().undo();
        EXPECT_EQ(writeSchematic(document.circuit()), saved);
        EXPECT_TRUE(document.table() == table);
        EXPECT_EQ(document.fileName(), path("stary.smt"));
        EXPECT_FALSE(document.isModified());
    }
}

// "Zapisz" on the measurement page.
TEST_F(DocumentFilesTest, TableIsSavedOnlyWithRecordedRowsAndFailuresAreTold) {
    loadPlan(Loop);
    document.setRecordFlag(at(0, 1).id(), true);
    ASSERT_TRUE(document.enterMeasurementMode());
    files.saveTable();
    EXPECT_EQ(dialogs.count(Kind::Save), 0);

    document.recordRow();
    files.saveTable();  // cancelled
    ASSERT_EQ(dialogs.count(Kind::Save), 1);
    const FileDialogRequest& request = dialogs.asked.back().request;
    EXPECT_EQ(request.defaultExt, QStringLiteral(".uis"));
    EXPECT_EQ(request.filter, QStringLiteral("Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe "
                                             "(*.txt)|*.txt|Wszystkie pliki (*.*)|*.*"));
    EXPECT_EQ(request.initialDir, dir.path());
    EXPECT_TRUE(request.promptOverwrite);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("inny.smt")});

    // An older file is replaced whole.
    const QString file = path("wyniki.uis");
    ASSERT_TRUE(test::writeAll(file, QByteArray(1000, 'x')));
    const QByteArray contents = tableFileContents(document.table());
    dialogs.answerFile(file);
    files.saveTable();
    EXPECT_EQ(test::readAll(file), contents);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(document.table().recordedRows(), 1);

    // A file that cannot be created, and one whose writing fails, through "Zapisz" and
    // "Eksportuj CSV": the pupil is told why, and whether an older file was kept; the table and
    // an older file stay as they were.
    const QString missing = path("brak/wyniki.uis");
    const struct {
        const char* how;
        bool (DocumentFiles::*save)();
    } savers[] = {{"Zapisz", &DocumentFiles::saveTable},
                  {"Eksportuj CSV", &DocumentFiles::exportTableCsv}};
    for (const auto& saver : savers) {
        for (const QString& target : {missing, file}) {
            SCOPED_TRACE(saver.how + (" " + target.toStdString()));
            dialogs.asked.clear();
            ASSERT_TRUE(test::writeAll(file, "stare wyniki"));
            dialogs.answerFile(target);
            if (target == file) {
                FileSizeLimit limit(10);  // less than either file
                (files.*saver.save)();
            } else {
                (files.*saver.save)();
            }
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(
                dialogs.asked.back().text,
                QStringLiteral("Nie można zapisać pliku \"%1\".\n")
                        .arg(QDir::toNativeSeparators(target)) +
                    (target == file ? QStringLiteral("Plik przekroczyłby rozmiar, na jaki system "
                                                     "pozwala.\nPoprzednia zawartość pliku nie "
                                                     "została zmieniona.")
                                    : QStringLiteral("Folder nie istnieje.")));
            EXPECT_EQ(dialogs.asked.back().caption, QStringLiteral("Uwaga!"));
            EXPECT_EQ(dialogs.asked.back().icon, MsgIcon::Error);
            EXPECT_EQ(test::readAll(file), QByteArray("stare wyniki"));
            EXPECT_EQ(tableFileContents(document.table()), contents);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
}  // namespace lumvar
