#include "files/atomic_file.h"

#include <QSaveFile>

namespace lumvar {

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailure{WriteFailure::Stage::Create, file.errorString()};
    // Flushed and checked before the commit: a small file stays in Qt's buffer until then,
    // and a commit whose own flush fails still puts the short file in place.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return WriteFailure{WriteFailure::Stage::Write, reason};
    }
    if (!file.commit()) return WriteFailure{WriteFailure::Stage::Write, file.errorString()};
    return std::nullopt;
}

}  // namespace lumvar
