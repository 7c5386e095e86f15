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

// The reason and, when a file had the name, what became of it: two lines for a message.
QString writeFailureText(const WriteFailure& failure);

// lumvar-cli's "-o -" and "-o /dev/stdout": the bytes go to the standard output as it is,
// never to a file put in the place of whatever it is redirected to.
bool namesStandardOutput(const QString& path);
// Writes to the standard output when `path` names it, else to the file atomically.
std::optional<WriteFailure> writeOutput(const QString& path, const QByteArray& bytes);

}  // namespace lumvar
