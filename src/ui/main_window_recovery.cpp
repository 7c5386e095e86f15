// The main window's part in keeping work through a crash: the recovery copy written as the
// pupil works and offered back at the next start, and the task answers kept by their task.
#include <QDir>
#include <QTimer>

#include "app/answer_drafts.h"
#include "app/document.h"
#include "app/document_files.h"
#include "app/program_folders.h"
#include "app/recovery.h"
#include "files/schematic.h"
#include "files/table_reader.h"
#include "platform/file_names.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/task_panel.h"

namespace lumvar {

namespace {

QString recoveryRoot() {
    return stateFolder() + QStringLiteral("/odzysk");
}

}  // namespace

void MainWindow::buildRecovery() {
    drafts_ = std::make_unique<AnswerDrafts>(stateFolder() + QStringLiteral("/odpowiedzi"));
    taskPanel_->setDrafts(drafts_.get());
    recovery_ = new RecoveryCopy(*document_, *files_, recoveryRoot(), this);
    const auto soon = [this] { recovery_->changed(); };
    // A recorded row, and a save that may have made the copy needless, are followed at once
    // (once the command is over).
    const auto now = [this] { QTimer::singleShot(0, recovery_, &RecoveryCopy::writeNow); };
    connect(document_.get(), &Document::circuitChanged, recovery_, soon);
    connect(document_.get(), &Document::elementChanged, recovery_, soon);
    connect(document_.get(), &Document::taskChanged, recovery_, soon);
    connect(taskPanel_, &TaskPanel::answerEdited, recovery_, soon);
    connect(document_.get(), &Document::tableChanged, recovery_, now);
    connect(document_.get(), &Document::fileStateChanged, recovery_, now);
}

bool MainWindow::offerRecovery() {
    DialogService& dialogs = document_->dialogs();
    const QString caption = tr("Niezapisana praca");
    for (LeftCopy& copy : leftCopies(recoveryRoot())) {
        const auto work = copy.read();
        // Everything is read before anything is put on the board: a copy is given back whole.
        Circuit circuit;
        const bool circuitRead =
            work && readSchematicFile(work->schematicPath, circuit, document_->noise()).status ==
                        ReadStatus::Ok;
        std::optional<ColumnTable> table;
        QString damage = work ? QString() : work.error();
        if (work && !circuitRead) damage = tr("Obwodu z kopii nie da się odczytać.");
        if (work && circuitRead && !work->table.isEmpty()) {
            auto read = readTable(work->table);
            if (read)
                table = std::move(*read);
            else
                damage = read.error();
        }
        if (!damage.isEmpty()) {
            const QString aside = copy.setAside();
            dialogs.message(tr("Kopii niezapisanej pracy z poprzedniego uruchomienia nie da się "
                               "odczytać: %1\nOdłożono ją do folderu: %2")
                                .arg(damage, displayName(aside)),
                            caption, MsgIcon::Warning, MsgButtons::Ok);
            continue;
        }
        QStringList what;
        what << (work->fileName.isEmpty() ? tr("obwód bez nazwy")
                                          : tr("obwód „%1”").arg(QDir(work->fileName).dirName()));
        if (table) what << tr("tabela pomiarów (zapisanych wierszy: %1)").arg(table->rows);
        if (work->answer) what << tr("odpowiedź do zadania");
        const MsgAnswer answer = dialogs.message(
            tr("Program nie został poprawnie zamknięty. Zostało po nim: %1.\n\nPrzywrócić tę "
               "pracę?")
                .arg(what.join(QStringLiteral(", "))),
            caption, MsgIcon::Question, MsgButtons::RestoreDiscard);
        if (answer != MsgAnswer::Yes) {
            copy.remove();
            continue;
        }
        document_->restore(std::move(circuit), work->fileName, work->modified);
        if (table) document_->openTable(*table);
        if (work->answer) taskPanel_->setAnswer(*work->answer);
        // This program's own copy holds the work from now on.
        recovery_->writeNow();
        copy.remove();
        board_->update();
        updateActions();
        return true;
    }
    return false;
}

}  // namespace lumvar
