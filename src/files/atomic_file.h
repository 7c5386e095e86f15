// Every file the program writes goes through here: the new contents replace an existing file
// only once all of them were written and flushed, so a failed save never destroys the old one.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumvar {

struct WriteFailure {
    enum class Stage {
        Create,  // the file could not be created
        Write,   // writing, flushing or replacing the old file failed
    };
    Stage stage;
    QString reason;  // the system's description
};

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace lumvar
