// The document's files and the dialogs around them: open, save, save as, the question on closing,
// the table's files and exports, the pupil's manual, and the folders the file dialogs start in.
// The document keeps the board and its history; this class asks the pupil and moves files in
// and out through the document's commands.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/program_folders.h"
#include "model/task.h"
#include "model/task_rules.h"
#include "platform/dialogs.h"

namespace lumvar {

class Document;

// Where "Zapisz jako zadanie…" writes a task's answer key: beside the task, "lekcja.klucz.json"
// for "lekcja.smt".
QString taskKeyPath(const QString& taskPath);

class DocumentFiles : public QObject {
    Q_OBJECT
  public:
    DocumentFiles(Document& document, DialogService& dialogs, QObject* parent = nullptr);

    // The folder the pupil's manual lives in, with a trailing separator.
    const QString& manualFolder() const { return manualFolder_; }
    // The manual's folder and the program's language ("en", "uk"; empty or "pl" for Polish),
    // which picks the manual's page.
    void setManualFolder(const QString& folder, const QString& language = {});
    // The folder a file dialog chose from last (the window remembers it between runs).
    const QString& lastFolder() const { return lastFolder_; }
    void setLastFolder(const QString& folder) { lastFolder_ = folder; }

    bool save();
    bool saveAs();
    // Save when a file name is known, else Save As.
    bool saveOrAsk();
    // Closing: with unsaved work (the circuit, the recorded table, the task's answer) asks
    // once whether to save it, naming what would be lost; "Tak" saves each to its file. True
    // when the window may close.
    bool confirmClose();
    // Where the task panel's answer as typed is read from, for the question on closing.
    void setAnswerDraft(std::function<std::optional<TaskAnswer>()> draft) {
        answerDraft_ = std::move(draft);
    }
    // "Otwórz": offers to save changes, then replaces the board by a file's contents.
    void open();
    // Open's second half, for a file the pupil chose otherwise (on the command line): edit mode,
    // the board and the table replaced by the file's. A file that cannot be opened changes
    // nothing; one that breaks off while being read leaves what was read as an undoable step
    // under no file name. Its problems are told.
    // A table file (known by its content) is opened as the measurement table instead.
    void openFile(const QString& path);
    // "Otwórz" on the measurement page: asks about unsaved rows, then for a table file, and
    // shows it as the measurement table (Document::openTable()).
    void openTable();
    // The pupil's manual beside the program.
    void showManual();

    // "Zapisz" on the measurement page: asks for a file and writes the table. False when
    // nothing was written.
    bool saveTable();
    // "Eksportuj CSV" on the measurement page: asks for a file and writes the table for a
    // spreadsheet; like "Zapisz", only once rows were recorded.
    bool exportTableCsv();
    // "Zapisz jako zadanie…" (teacher mode): asks for a file and saves the board there as a
    // task, and beside it the task's answer key (taskKeyPath()); all or nothing. The board is
    // saved under that name, as by Save As. With variants, NAME-01.smt, NAME-02.smt, ... each
    // with its own id and values and one key for all of them; the board stays unsaved. Refused,
    // with a message, for a board whose values came hidden with a file.
    bool saveTask(const VariantRule& rule = {});
    // "Zapisz odpowiedź": asks for a file and writes the pupil's answer to the task, the
    // recorded table as its evidence.
    bool saveAnswer(const TaskAnswer& answer);

    // Asks for a file to export into (the dialog starts in the user's folders), writes what
    // `contents` makes for the chosen name and tells a failure. False when nothing was written.
    bool exportFile(const FileDialogRequest& request,
                    const std::function<QByteArray(const QString& path)>& contents);

    // What would be lost; the answer draft when it is unsaved.
    struct UnsavedWork {
        bool circuit = false;
        int tableRows = 0;  // recorded rows not in any saved table file
        std::optional<TaskAnswer> answer;
        bool any() const { return circuit || tableRows > 0 || answer; }
    };
    UnsavedWork unsavedWork() const;

  signals:
    // A file dialog chose from this folder.
    void lastFolderChanged(const QString& folder);

  private:
    enum class WriteResult { Written, NotSaved, Failed };
    WriteResult write(const QString& path);
    WriteResult saveResult();
    WriteResult saveAsResult();
    WriteResult saveOrAskResult();
    // Asks about unsaved work and saves it when asked to: nothing when the pupil cancelled or a
    // save did not happen, else whether anything was saved.
    // With `tableOnly`, only the table's rows are asked about (opening a table keeps the rest).
    std::optional<bool> settleUnsavedWork(bool tableOnly = false);
    void openTableFile(const QString& path);
    // The folder a file dialog starts in, and noting the one it chose.
    QString dialogFolder(FolderUse use) const;
    void noteChosen(const QString& path);

    Document& document_;
    DialogService& dialogs_;
    QString manualFolder_;
    QString manualLanguage_;
    QString lastFolder_;
    // The table as last written to a file, and the answer as last written.
    QByteArray savedTable_;
    std::optional<TaskAnswer> savedAnswer_;
    std::function<std::optional<TaskAnswer>()> answerDraft_;
};

}  // namespace lumvar
