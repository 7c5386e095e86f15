// Every file the program writes goes through here: the new contents replace an existing file
// only once all of them were written and flushed, so a failed save never destroys the old one.
// Only a regular file (or a link to one) is ever replaced: a folder, a device, a pipe or a
// descriptor link such as /dev/stdout is refused, never replaced by an ordinary file. Only a
// writable file in a folder the user may not write into is written in place; its old contents
// are put back when that write fails, and the pupil is told plainly when they could not be.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace lumvar {

struct WriteFailure {
    enum class Stage {
        Create,  // the file could not be created
        Write,   // writing, flushing or replacing the old file failed, or it is no regular file
    };
    // What became of a file that had the name before.
    enum class Previous {
        None,          // there was none
        Kept,          // it is as it was
        MayBeDamaged,  // it was written in place and could not be put back
    };
    Stage stage;
    QString reason;  // what happened, a sentence for the pupil ("Brak miejsca na dysku.")
    Previous previous;
};

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes);

// Files that belong together, as a task and its answer key: every one is written beside its
// target first, and only when all were written are they put in place, so that a failure
// leaves every old file as it was (none is written in place).
struct FileToWrite {
    QString path;
    QByteArray bytes;
};
struct GroupWriteFailure {
    size_t file;  // the index of the file that failed
    WriteFailure failure;
};
std::optional<GroupWriteFailure> writeFilesTogether(const std::vector<FileToWrite>& files);
// The same file under two names (through links, "." or "..", or a link to the other): what a
// group of outputs must never hold twice. Names of files that do not exist yet are compared
// by their folder's real path.
bool sameFile(const QString& a, const QString& b);

// The reason and, when a file had the name, what became of it: two lines for a message.
QString writeFailureText(const WriteFailure& failure);

// lumvar-cli's "-o -" and "-o /dev/stdout": the bytes go to the standard output as it is,
// never to a file put in the place of whatever it is redirected to.
bool namesStandardOutput(const QString& path);
// Writes to the standard output when `path` names it, else to the file atomically.
std::optional<WriteFailure> writeOutput(const QString& path, const QByteArray& bytes);

}  // namespace lumvar
