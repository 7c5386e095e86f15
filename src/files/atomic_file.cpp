#include "files/atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lumvar {

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);  // a symbolic link counts as what it points to
    const bool existed = target.exists();
    // A folder cannot be a file; a device or a pipe would be replaced by an ordinary file.
    if (target.isDir())
        return WriteFailure{WriteFailure::Stage::Create, QStringLiteral("To jest folder."), true};
    if (existed && !target.isFile())
        return WriteFailure{WriteFailure::Stage::Write, QStringLiteral("To nie jest zwykły plik."),
                            true};
    // In a folder the user may not write into, no new file can take the old one's place; a
    // writable file there is written in place (the one case without the atomic replacement).
    const bool inPlace = existed && !QFileInfo(target.absolutePath()).isWritable();
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailure{WriteFailure::Stage::Create, file.errorString(), existed};
    // Flushed and checked before the commit: a small file stays in Qt's buffer until then,
    // and a commit whose own flush fails still puts the short file in place.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return WriteFailure{WriteFailure::Stage::Write, reason, existed && !inPlace};
    }
    if (!file.commit())
        return WriteFailure{WriteFailure::Stage::Write, file.errorString(), existed && !inPlace};
    return std::nullopt;
}

}  // namespace lumvar
