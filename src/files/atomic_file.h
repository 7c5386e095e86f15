// Every file the program writes goes through here: the new contents replace an existing file
// only once all of them were written and flushed, so a failed save never destroys the old one.
// Only a file that is not a regular file is refused, and only a writable file in a folder the
// user may not write into is written in place, without the atomic replacement.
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
    Stage stage;
    QString reason;     // what happened, for the pupil
    bool previousKept;  // a file of that name existed and is as it was
};

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace lumvar
