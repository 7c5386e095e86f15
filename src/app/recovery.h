// The recovery copy: the work done since the last save (the circuit, the recorded table, the
// task's answer as typed) kept in the user's state folder while the program runs, so that a
// program that was killed, crashed or lost its power gives it back at the next start.
//
// Each running program writes into a folder of its own under the recovery folder, locked for as
// long as it runs: two programs never share or overwrite one copy, and a folder whose lock
// nobody holds any more was left by a program that ended without closing.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/expected.h"
#include "model/task.h"

namespace lumvar {

class Document;
class DocumentFiles;

// What a copy holds, as it was read back.
struct RecoveredWork {
    QString schematicPath;  // the circuit, a schematic file inside the copy
    QString fileName;       // the name the board was saved under; empty for none
    bool modified = false;  // the board differed from that file
    QByteArray table;       // the table file's bytes; empty without rows
    std::optional<TaskAnswer> answer;
};

// A copy a program left, locked by this one while it is offered.
class LeftCopy {
  public:
    LeftCopy(QString folder, std::unique_ptr<QLockFile> lock);
    ~LeftCopy();
    LeftCopy(LeftCopy&&) noexcept;
    LeftCopy& operator=(LeftCopy&&) noexcept;

    const QString& folder() const { return folder_; }
    // The copy's contents; the reason when it is damaged.
    Expected<RecoveredWork, QString> read() const;
    // Restored or refused: the copy goes.
    void remove();
    // Damaged: moved aside beside the copies (never offered again, kept for a look); the
    // folder it went to.
    QString setAside();

  private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

// The copies left in `root` by programs that ended without closing, newest first. Each is
// locked for the caller, so that two programs starting together do not both offer one.
std::vector<LeftCopy> leftCopies(const QString& root);

class RecoveryCopy : public QObject {
    Q_OBJECT
  public:
    // Keeps the copy of `document`'s unsaved work in a new folder under `root`.
    RecoveryCopy(Document& document, DocumentFiles& files, QString root, QObject* parent = nullptr);
    ~RecoveryCopy() override;

    // The work changed: the copy follows within a few seconds.
    void changed();
    // Writes the copy now (or removes it when nothing is unsaved). False when writing failed.
    bool writeNow();
    // The program closes cleanly: the copy goes.
    void discard();
    // The folder this program's copy is kept in.
    const QString& folder() const { return folder_; }

  private:
    Document& document_;
    DocumentFiles& files_;
    QString folder_;
    QLockFile lock_;
    QTimer timer_;
};

}  // namespace lumvar
