#include "app/document_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

#include "app/answer_drafts.h"
#include "app/document.h"
#include "app/problem_message.h"
#include "app/program_folders.h"
#include "files/atomic_file.h"
#include "files/schematic.h"
#include "files/table_export.h"
#include "files/table_file.h"
#include "files/table_reader.h"
#include "files/task_files.h"
#include "platform/file_names.h"

namespace lumvar {

namespace {

FileDialogRequest schematicRequest(const QString& folder, bool promptOverwrite) {
    FileDialogRequest request;
    request.filter = DocumentFiles::tr(
        "Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
    request.defaultExt = QStringLiteral(".smt");
    request.initialDir = folder;
    request.promptOverwrite = promptOverwrite;
    return request;
}

// "Otwórz" takes tables as well as circuits: a table file is known by its content.
FileDialogRequest openRequest(const QString& folder) {
    FileDialogRequest request = schematicRequest(folder, false);
    const qsizetype first = request.filter.indexOf(QLatin1Char('|'));
    const qsizetype second = request.filter.indexOf(QLatin1Char('|'), first + 1);
    if (second > 0)
        request.filter.insert(second + 1, DocumentFiles::tr("Pliki tabeli pomiarów (*.uis)|*.uis") +
                                              QLatin1Char('|'));
    return request;
}

}  // namespace

DocumentFiles::DocumentFiles(Document& document, DialogService& dialogs, QObject* parent)
    : QObject(parent), document_(document), dialogs_(dialogs) {}

void DocumentFiles::setManualFolder(const QString& folder, const QString& language) {
    manualLanguage_ = language;
    manualFolder_ = QDir::toNativeSeparators(folder);
    if (!manualFolder_.endsWith(QDir::separator())) manualFolder_ += QDir::separator();
}

QString DocumentFiles::dialogFolder(FolderUse use) const {
    return lumvar::dialogFolder(document_.fileName(), lastFolder_, use);
}

void DocumentFiles::noteChosen(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (folder == lastFolder_) return;
    lastFolder_ = folder;
    emit lastFolderChanged(folder);
}

// --- The schematic -----------------------------------------------------------------------------

DocumentFiles::WriteResult DocumentFiles::write(const QString& path) {
    const auto failure = writeFileAtomically(path, writeSchematic(document_.circuit()));
    if (!failure) return WriteResult::Written;
    document_.report(writeProblem(path, *failure));
    return WriteResult::Failed;
}

DocumentFiles::WriteResult DocumentFiles::saveResult() {
    const QString name = document_.fileName();
    if (name.isEmpty()) return WriteResult::NotSaved;
    const WriteResult result = write(name);
    if (result == WriteResult::Written) document_.markSaved();
    return result;
}

DocumentFiles::WriteResult DocumentFiles::saveAsResult() {
    const auto path = dialogs_.saveFile(schematicRequest(dialogFolder(FolderUse::Save), true));
    if (!path || path->isEmpty()) return WriteResult::NotSaved;
    noteChosen(*path);
    // The name is taken before writing: a failed write leaves the board unsaved under it.
    document_.setFileName(*path);
    return saveResult();
}

DocumentFiles::WriteResult DocumentFiles::saveOrAskResult() {
    return document_.fileName().isEmpty() ? saveAsResult() : saveResult();
}

bool DocumentFiles::save() {
    return saveResult() == WriteResult::Written;
}

bool DocumentFiles::saveAs() {
    return saveAsResult() == WriteResult::Written;
}

bool DocumentFiles::saveOrAsk() {
    return saveOrAskResult() == WriteResult::Written;
}

DocumentFiles::UnsavedWork DocumentFiles::unsavedWork() const {
    UnsavedWork work;
    work.circuit = document_.isModified();
    const MeasurementTable& table = document_.table();
    if (table.recordedRows() > 0 && tableFileContents(table) != savedTable_)
        work.tableRows = table.recordedRows();
    if (answerDraft_) {
        auto draft = answerDraft_();
        if (draft && hasTypedAnswer(*draft) && draft != savedAnswer_)
            work.answer = std::move(draft);
    }
    return work;
}

std::optional<bool> DocumentFiles::settleUnsavedWork(bool tableOnly) {
    UnsavedWork work = unsavedWork();
    if (tableOnly) work = {false, work.tableRows, std::nullopt};
    if (!work.any()) return false;
    // The circuit's own question as it always was; what else would be lost is named after it.
    QString question = tr("Czy chcesz zapisać zmiany do pliku?");
    if (work.tableRows > 0 || work.answer) {
        QStringList lost;
        if (work.circuit) lost << tr("obwód");
        if (work.tableRows > 0)
            lost << tr("tabela pomiarów (zapisanych wierszy: %1)").arg(work.tableRows);
        if (work.answer) lost << tr("odpowiedź do zadania");
        question +=
            QStringLiteral("\n\n") + tr("Niezapisane: %1.").arg(lost.join(QStringLiteral(", ")));
    }
    const MsgAnswer answer =
        dialogs_.message(question, attentionCaption(), MsgIcon::Question, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::No) return false;
    if (answer != MsgAnswer::Yes) return std::nullopt;
    // Each is saved to its own file; one that is not saved keeps everything as it was.
    if (work.circuit && saveOrAskResult() != WriteResult::Written) return std::nullopt;
    if (work.tableRows > 0 && !saveTable()) return std::nullopt;
    if (work.answer && !saveAnswer(*work.answer)) return std::nullopt;
    return true;
}

bool DocumentFiles::confirmClose() {
    // Only saves that were really written let the window go: closing after a cancelled or
    // failed save would lose what the pupil just asked to keep.
    return settleUnsavedWork().has_value();
}

void DocumentFiles::open() {
    const auto settled = settleUnsavedWork();
    // Saving ends the command: the pupil opens the file with a second press.
    if (!settled || *settled) return;
    const auto path = dialogs_.openFile(openRequest(dialogFolder(FolderUse::Open)));
    if (!path || path->isEmpty()) return;
    noteChosen(*path);
    openFile(*path);
}

void DocumentFiles::openTable() {
    const auto settled = settleUnsavedWork(true);
    if (!settled || *settled) return;
    FileDialogRequest request;
    request.filter =
        tr("Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki "
           "(*.*)|*.*");
    request.defaultExt = QStringLiteral(".uis");
    request.initialDir = dialogFolder(FolderUse::Open);
    request.promptOverwrite = false;
    const auto path = dialogs_.openFile(request);
    if (!path || path->isEmpty()) return;
    noteChosen(*path);
    openTableFile(*path);
}

void DocumentFiles::openTableFile(const QString& path) {
    const auto table = readTableFile(path);
    if (!table) {
        document_.report({tr("Nie można otworzyć tabeli pomiarów \"%1\".\n%2")
                              .arg(displayName(path), table.error()),
                          Severity::Error, std::nullopt});
        return;
    }
    document_.openTable(*table);
    // What was opened is in its file already.
    savedTable_ = tableFileContents(document_.table());
}

void DocumentFiles::openFile(const QString& path) {
    if (isTableFile(path)) {
        openTableFile(path);
        return;
    }
    // The file is read beside the pupil's board: a file that cannot be read costs nothing.
    Circuit loaded;
    loaded.reserveIdsBelow(document_.circuit().nextId());
    const ReadResult result = readSchematicFile(path, loaded, document_.noise());
    if (result.status == ReadStatus::Ok) {
        document_.load(std::move(loaded));
        document_.setFileName(path);
        return;
    }
    if (result.status == ReadStatus::ReadError) document_.loadPartly(std::move(loaded));
    if (result.refusal) document_.report(*result.refusal);
    if (result.problem) document_.report(*result.problem);
}

// --- Tasks and answers -------------------------------------------------------------------------

QString taskKeyPath(const QString& taskPath) {
    const QFileInfo info(taskPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".klucz.json"));
}

bool DocumentFiles::saveTask(const VariantRule& rule) {
    if (!document_.teacherMode()) return false;
    // A key holds only values its maker could see: none of a task opened from a file.
    if (const auto refusal = keyRefusal(document_.circuit())) {
        document_.report(*refusal);
        return false;
    }
    // A board with no mark and no text yet is a task all the same once saved as one.
    if (!document_.circuit().task()) document_.setTaskText(QString(), QString());
    const auto path = dialogs_.saveFile(schematicRequest(dialogFolder(FolderUse::Save), true));
    if (!path || path->isEmpty()) return false;
    noteChosen(*path);

    const bool variants = rule.count > 1;
    const TaskOutput output =
        taskOutput(document_.circuit(), *path, taskKeyPath(*path),
                   variants ? std::optional(rule) : std::nullopt, *QRandomGenerator::system());
    const std::vector<FileToWrite>& files = output.files;
    // The tasks and their key are written together or not at all: a key out of step with its
    // task would grade every answer as another task's.
    if (const auto failure = writeFilesTogether(files)) {
        Problem problem = writeProblem(files[failure->file].path, failure->failure);
        problem.text += QLatin1Char('\n') + tr("Nie zapisano żadnego pliku zadania.");
        document_.report(problem);
        return false;
    }
    // One task is the board saved under its name; variants leave the board as it was, the
    // teacher's plain circuit.
    if (!variants) {
        document_.setFileName(*path);
        document_.markSaved();
    }
    return true;
}

bool DocumentFiles::saveAnswer(const TaskAnswer& answer) {
    FileDialogRequest request;
    request.filter = tr("Odpowiedzi do zadania (*%1)|*%1|Wszystkie pliki (*.*)|*.*")
                         .arg(QString::fromUtf8(AnswerFileSuffix));
    request.defaultExt = QString::fromUtf8(AnswerFileSuffix);
    const bool written = exportFile(request, [&](const QString&) {
        return answerFileBytes({answer, taskAnswerEvidence(document_.table())});
    });
    if (written) savedAnswer_ = answer;
    return written;
}

// --- The manual --------------------------------------------------------------------------------

void DocumentFiles::showManual() {
    // The page of the program's language; the Polish one where that translation is missing.
    const QString name = manualPageFor(manualFolder_, manualLanguage_);
    const QString path = manualFolder_ + name;
    const QString caption = tr("Uwaga !");
    if (!QFile::exists(path)) {
        dialogs_.message(
            tr("Brak dostępu do pliku pomocy: %1 w folderze: %2").arg(name, manualFolder_), caption,
            MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    if (!dialogs_.openDocument(path))
        dialogs_.message(
            tr("Błąd uruchomienia pliku pomocy: %1 w folderze: %2").arg(name, manualFolder_),
            caption, MsgIcon::Information, MsgButtons::Ok);
}

// --- The table and exports ---------------------------------------------------------------------

bool DocumentFiles::saveTable() {
    if (!document_.table().locked()) return false;
    FileDialogRequest request;
    request.filter =
        tr("Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki "
           "(*.*)|*.*");
    request.defaultExt = QStringLiteral(".uis");
    const QByteArray contents = tableFileContents(document_.table());
    if (!exportFile(request, [&contents](const QString&) { return contents; })) return false;
    savedTable_ = contents;
    return true;
}

bool DocumentFiles::exportTableCsv() {
    if (!document_.table().locked()) return false;
    FileDialogRequest request;
    request.filter = tr("Pliki CSV arkusza kalkulacyjnego (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*");
    request.defaultExt = QStringLiteral(".csv");
    return exportFile(request, [this](const QString&) { return tableCsv(document_.table()); });
}

bool DocumentFiles::exportFile(const FileDialogRequest& request,
                               const std::function<QByteArray(const QString& path)>& contents) {
    FileDialogRequest r = request;
    r.initialDir = dialogFolder(FolderUse::Save);
    r.promptOverwrite = true;
    const std::optional<QString> path = dialogs_.saveFile(r);
    if (!path) return false;
    noteChosen(*path);
    const auto failure = writeFileAtomically(*path, contents(*path));
    if (!failure) return true;
    document_.report({tr("Nie można zapisać pliku \"%1\".\n").arg(displayName(*path)) +
                          writeFailureText(*failure),
                      Severity::Error, std::nullopt});
    return false;
}

}  // namespace lumvar
