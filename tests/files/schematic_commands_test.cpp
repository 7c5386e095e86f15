// Save, Save As and Open as the main window's actions run them, with the pupil's answers
// scripted.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "board/board.h"
#include "files/schematic.h"
#include "files/schematic_support.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using Kind = ScriptedDialogService::Kind;

// The file-type filter as pipe-separated description and pattern pairs; both the Save As and the
// Open dialogs are expected to pass exactly this string.
const QString Filter = QStringLiteral(
    "Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
// The first message box that ConfirmClose and OpenSchematic show when the board has unsaved
// changes; the tests find it at dialogs.asked[0].
const QString SaveQuestion = QStringLiteral("Czy chcesz zapisać zmiany do pliku?");

// Counts modeChanged calls so the Open tests can tell that a return to edit mode was reported
// once, and not at all when the board was in edit mode already.
class ModeHooks : public BoardHooks {
  public:
    void modeChanged() override { ++modeChanges; }
    int modeChanges = 0;
};

class SchematicCommands : public ::testing::Test, public test::BoardFixture {
  protected:
    // board and dialogs come from test::BoardFixture; StartDir gets a trailing slash because each
    // dialog's initialDir is compared with it verbatim, and Hooks points at a member that lives as
    // long as the fixture.
    SchematicCommands() {
        board->StartDir = dir.path() + QLatin1Char('/');
        board->Hooks = &hooks;
        // A file to open: a closed push-button and a recorded resistor.
        other = dir.filePath(QStringLiteral("inny.smt"));
        // The file Open loads in several tests; its element at 5,5 and its recorded one at 5,6 are
        // what OpenReplacesTheBoardAndEmptiesTheTable checks.
        test::WriteAll(other, test::SchematicText(HeaderV14, {"WZN 5 5 45 1 1e-6 0 0 -1 -1",
                                                              "WZN 5 6 40 0 47 0 1 -1 -1", "END"}));
    }
    // Names inside the temporary folder, which QTemporaryDir removes with everything in it when
    // the fixture ends.
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    ModeHooks hooks;
    QString other;
};

// Without SchematicFileName, plain Save neither writes nor falls back to a dialog, and the unsaved
// mark stays.
TEST_F(SchematicCommands, SaveWithoutAFileNameDoesNothing) {
    board->PlaceElement(40, 0, 0);
    EXPECT_FALSE(SaveSchematic(*board));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(board->Modified);
}

TEST_F(SchematicCommands, SaveAsAsksForANameAndSaves) {
    board->PlaceElement(40, 0, 0);
    // A scripted nullopt is a cancelled dialog: Save As returns false and leaves both the empty
    // name and the Modified mark.
    dialogs.answerFile(std::nullopt);  // cancelled
    EXPECT_FALSE(SaveSchematicAs(*board));
    EXPECT_TRUE(board->SchematicFileName.isEmpty());
    EXPECT_TRUE(board->Modified);

    const QString path = Path("obwód.smt");
    dialogs.answerFile(path);
    EXPECT_TRUE(SaveSchematicAs(*board));
    // Two Save dialogs, one per Save As call; the request checked is the second one, answered with
    // path.
    ASSERT_EQ(dialogs.count(Kind::Save), 2);
    const FileDialogRequest& request = dialogs.asked.back().request;
    EXPECT_EQ(request.filter, Filter);
    EXPECT_EQ(request.defaultExt, QStringLiteral(".smt"));
    EXPECT_EQ(request.initialDir, board->StartDir);
    EXPECT_TRUE(request.promptOverwrite);
    EXPECT_EQ(board->SchematicFileName, path);
    EXPECT_FALSE(board->Modified);
    // The file must hold exactly the bytes WriteSchematic makes for the current board.
    EXPECT_EQ(test::ReadAll(path), WriteSchematic(*board));
    EXPECT_EQ(dialogs.count(Kind::Message), 0);

    // Ctrl+S now saves without a dialog.
    board->PlaceElement(22, 0, 1);
    // With the name set by Save As, plain Save writes again without a dialog, so the Save count
    // stays at 2 while the file takes in the new element.
    EXPECT_TRUE(SaveSchematic(*board));
    EXPECT_EQ(dialogs.count(Kind::Save), 2);
    EXPECT_EQ(test::ReadAll(path), WriteSchematic(*board));
    EXPECT_FALSE(board->Modified);
}

TEST_F(SchematicCommands, FileThatCannotBeCreatedIsReportedAndNothingChanges) {
    // A directory named like a schematic: the path exists, but no file can be opened at it.
    QDir(dir.path()).mkdir(QStringLiteral("folder.smt"));
    // Root may write anywhere, so the paths fail by their shape: a missing folder, a folder.
    for (const char* name : {"brak/plan.smt", "folder.smt"}) {
        SCOPED_TRACE(name);
        // Clearing the log for each path makes the count below cover only this attempt.
        dialogs.asked.clear();
        board->PlaceElement(40, 0, 0);
        const QString path = Path(name);
        dialogs.answerFile(path);
        EXPECT_FALSE(SaveSchematicAs(*board));
        ASSERT_EQ(dialogs.count(Kind::Message), 1);
        const auto& q = dialogs.asked.back();
        // The message names only the file, not its folder.
        EXPECT_EQ(q.text, QStringLiteral("Otwarcie pliku '") + QFileInfo(path).fileName() +
                              QStringLiteral("' nie powiodło się."));
        EXPECT_EQ(q.caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(q.icon, MsgIcon::Error);
        EXPECT_TRUE(board->Modified);
        EXPECT_EQ(board->SchematicFileName, path);  // the new name stays after Save As
        board->ClearBoard();
    }
    // A failed save creates nothing: the missing folder stays missing and the directory is left as
    // it was.
    EXPECT_FALSE(QFileInfo::exists(Path("brak")));
    EXPECT_TRUE(QFileInfo(Path("folder.smt")).isDir());
}

// While it lives, files may not grow beyond a few bytes: a write fails after the file was
// created.
class FileSizeLimit {
  public:
    // Lowers only the soft RLIMIT_FSIZE to 100 bytes. Going past it raises SIGXFSZ, which by
    // default ends the process, so the signal is ignored first and the write fails instead.
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &old_);
        handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores the limit before the handler, so the signal stays ignored for as long as the limit
    // is low.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, handler_);
    }

  private:
    rlimit old_{};
    sighandler_t handler_;
};

TEST_F(SchematicCommands, FailedWriteKeepsTheOldFile) {
    const QString path = Path("stary.smt");
    ASSERT_TRUE(test::WriteAll(path, "stara zawartość"));
    // Thirty elements make the written text exceed the 100-byte limit; the first argument cycles
    // through 40 to 45 along row 0.
    for (int i = 0; i < 30; ++i)
        board->PlaceElement(40 + i % 6, i, 0);
    board->SchematicFileName = path;
    bool saved = true;
    {
        // The limit lives only for the save; the checks below read files without it.
        FileSizeLimit limit;
        saved = SaveSchematic(*board);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(board->Modified);
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_EQ(dialogs.asked.back().icon, MsgIcon::Error);
    EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("'stary.smt'")));
    EXPECT_EQ(test::ReadAll(path), QByteArray("stara zawartość"));
    // The two files are stary.smt and the fixture's inny.smt.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
}

TEST_F(SchematicCommands, ClosingAsksToSaveAndClosesOnlyAfterNoOrAWrittenSave) {
    // One row per way of answering the save question. questions counts message boxes only, so a
    // cancelled Save As dialog adds nothing, while a failed create or write adds an error message
    // after the question.
    const struct {
        const char* why;
        bool modified;
        MsgAnswer answer;
        const char* name;  // SchematicFileName; empty: Save As, whose dialog is cancelled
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        dialogs.asked.clear();
        // Each case starts without plan.smt, so the file existing afterwards shows that this case
        // wrote it.
        QFile::remove(Path("plan.smt"));
        board->PlaceElement(40, 0, 0);
        board->Modified = c.modified;
        board->SchematicFileName = *c.name ? Path(c.name) : QString();
        dialogs.answer(c.answer);
        bool closes = false;
        if (c.failWrite) {
            // Twenty-nine more elements push the file past the limit set just below.
            for (int i = 1; i < 30; ++i)
                board->PlaceElement(40, i, 0);
            board->Modified = true;
            FileSizeLimit limit;
            closes = ConfirmClose(*board);
        } else {
            closes = ConfirmClose(*board);
        }
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(dialogs.count(Kind::Message), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(dialogs.asked[0].text, SaveQuestion);
        }
        // A file appears only on Yes, with changes, a name that can be created and no write
        // failure: "unchanged" answers Yes but is never asked, and "brak/plan.smt" cannot be
        // created.
        const bool written = c.answer == MsgAnswer::Yes && c.modified && !c.failWrite &&
                             QString::fromUtf8(c.name) == QStringLiteral("plan.smt");
        EXPECT_EQ(QFileInfo::exists(Path("plan.smt")), written);
        // Only a written save clears Modified; "no" closes with the mark still set.
        EXPECT_EQ(board->Modified, c.modified && !written);
        // Drops an answer left unused, as in "unchanged", so it cannot carry into the next case.
        dialogs.answers.clear();
        board->ClearBoard();
    }
}

TEST_F(SchematicCommands, OpenReplacesTheBoardAndEmptiesTheTable) {
    // A recorded row, taken in measurement mode; Open returns to edit mode and clears it.
    board->PlaceElement(40, 0, 0)->SetRecordFlag(true);
    board->EditMode = false;
    board->Table.RecordRow(*board);
    ASSERT_TRUE(board->TableHasRows);
    board->SchematicFileName = Path("stary.smt");
    board->Modified = false;
    dialogs.answerFile(other);
    OpenSchematic(*board);

    // Modified is false, so no question is asked and the only dialog is Open.
    ASSERT_EQ(dialogs.asked.size(), 1u);  // no question: nothing was changed
    EXPECT_EQ(dialogs.asked[0].kind, Kind::Open);
    EXPECT_EQ(dialogs.asked[0].request.filter, Filter);
    EXPECT_EQ(dialogs.asked[0].request.defaultExt, QStringLiteral(".smt"));
    EXPECT_EQ(dialogs.asked[0].request.initialDir, board->StartDir);
    // The old element is gone, and the recording list is rebuilt from the opened file alone.
    EXPECT_EQ(board->At(0, 0), nullptr);
    ASSERT_NE(board->At(5, 5), nullptr);
    EXPECT_EQ(board->At(5, 5)->Param1, ClosedSwitchResistance);
    EXPECT_EQ(board->At(5, 5)->Orientation, 1);
    EXPECT_EQ(board->At(5, 6)->Name, QStringLiteral("Opornik-1"));
    EXPECT_EQ(board->RecordingList, std::vector<TBazowa*>{board->At(5, 6)});
    EXPECT_EQ(board->SchematicFileName, other);
    EXPECT_FALSE(board->Modified);
    EXPECT_TRUE(board->EditMode);
    // One mode change: Open switched the board from measurement mode back to edit mode.
    EXPECT_EQ(hooks.modeChanges, 1);
    EXPECT_FALSE(board->TableHasRows);
    EXPECT_EQ(board->Table.RecordedRows, 0);
}

TEST_F(SchematicCommands, CancelledOpenDialogChangesNothing) {
    board->EditMode = false;
    board->PlaceElement(40, 0, 0);
    board->SchematicFileName = Path("stary.smt");
    board->Modified = false;
    OpenSchematic(*board);  // the scripted dialog cancels
    EXPECT_EQ(dialogs.count(Kind::Open), 1);
    // Nothing is cleared and the mode is not switched unless a file is chosen.
    EXPECT_NE(board->At(0, 0), nullptr);
    EXPECT_FALSE(board->EditMode);
    EXPECT_EQ(board->SchematicFileName, Path("stary.smt"));
}

// With Yes the command ends after the save attempt and Open never shows its dialog; only No goes
// on to open the other file, and Cancel stops at once.
TEST_F(SchematicCommands, OpenAsksToSaveChanges) {
    const struct {
        MsgAnswer answer;
        bool named;      // SchematicFileName set before Open
        Kind then;       // the dialog that follows the question (Message: none)
        bool opened;     // the other file is on the board afterwards
        bool savedFile;  // the named file was written
    } cases[] = {
        {MsgAnswer::Yes, true, Kind::Message, false, true},
        {MsgAnswer::Yes, false, Kind::Save, false, false},
        {MsgAnswer::No, true, Kind::Open, true, false},
        {MsgAnswer::Cancel, true, Kind::Message, false, false},
    };
    for (const auto& c : cases) {
        // Combines answer and named into one number to tell the cases apart in the failure output.
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.named);
        board->ClearBoard();
        dialogs.asked.clear();
        const QString named = Path("zmieniony.smt");
        QFile::remove(named);
        board->PlaceElement(44, 2, 2);
        if (c.named) board->SchematicFileName = named;
        dialogs.answer(c.answer);
        // The only file dialog is the one that follows the question; Save As is cancelled.
        dialogs.answerFile(c.then == Kind::Save ? std::nullopt : std::optional<QString>(other));
        OpenSchematic(*board);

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
        // 5,5 holds an element of the other file and 2,2 the one placed above; exactly one of them
        // is on the board.
        EXPECT_EQ(board->At(5, 5) != nullptr, c.opened);
        EXPECT_EQ(board->At(2, 2) != nullptr, !c.opened);
        EXPECT_EQ(QFileInfo::exists(named), c.savedFile);
        // Drops a file answer that Yes and Cancel leave unused.
        dialogs.files.clear();
    }
}

// With no file name, Yes leads to Save As; after saving under nowy.smt, Open stops without its
// file dialog and the board keeps the saved schematic.
TEST_F(SchematicCommands, SaveAsFromTheQuestionSavesUnderTheChosenName) {
    board->PlaceElement(44, 2, 2);
    dialogs.answer(MsgAnswer::Yes);
    dialogs.answerFile(Path("nowy.smt"));
    OpenSchematic(*board);
    EXPECT_EQ(dialogs.count(Kind::Open), 0);
    EXPECT_EQ(board->SchematicFileName, Path("nowy.smt"));
    EXPECT_FALSE(board->Modified);
    EXPECT_EQ(test::ReadAll(Path("nowy.smt")), WriteSchematic(*board));
}

TEST_F(SchematicCommands, OpenOfADamagedFileKeepsTheNameAndWhatWasRead) {
    const QString damaged = Path("zly.smt");
    // The test expects this file to produce one message while its first record still reaches the
    // board.
    test::WriteAll(damaged, test::SchematicText(HeaderV14, {"WZN 0 0 40 0 100 0 0 -1 -1",
                                                            "WZN 0 1 40 0 1,5 0 0 -1 -1", "END"}));
    board->PlaceElement(41, 9, 9);
    board->Modified = false;
    dialogs.answerFile(damaged);
    OpenSchematic(*board);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_NE(board->At(0, 0), nullptr);
    // The previous board is replaced even though the read reported a problem, and
    // SchematicFileName takes the damaged file's path.
    EXPECT_EQ(board->At(9, 9), nullptr);
    EXPECT_EQ(board->SchematicFileName, damaged);
    EXPECT_FALSE(board->Modified);
    EXPECT_EQ(hooks.modeChanges, 0);  // it was in edit mode already
}

}  // namespace
}  // namespace lumvar
