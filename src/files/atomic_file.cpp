#include "files/atomic_file.h"

#include "model/expected.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace lumvar {

namespace {

using Stage = WriteFailure::Stage;
using Previous = WriteFailure::Previous;

// The error numbers a pupil meets, in words; the system's own text for the rest.
QString reasonOf(int error) {
    switch (error) {
        case ENOSPC:
            return QCoreApplication::translate("AtomicFile", "Brak miejsca na dysku.");
        case EDQUOT:
            return QCoreApplication::translate("AtomicFile",
                                               "Wyczerpany przydział miejsca na dysku.");
        case EFBIG:
            return QCoreApplication::translate(
                "AtomicFile", "Plik przekroczyłby rozmiar, na jaki system pozwala.");
        case ENAMETOOLONG:
            return QCoreApplication::translate("AtomicFile", "Nazwa pliku jest za długa.");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("AtomicFile", "Brak uprawnień do zapisu.");
        case EROFS:
            return QCoreApplication::translate("AtomicFile", "Dysk jest tylko do odczytu.");
        case ENOENT:
        case ENOTDIR:
            return QCoreApplication::translate("AtomicFile", "Folder nie istnieje.");
        case EISDIR:
            return QCoreApplication::translate("AtomicFile", "To jest folder.");
        case EIO:
            return QCoreApplication::translate("AtomicFile", "Błąd wejścia/wyjścia urządzenia.");
        default:
            return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
    }
}

WriteFailure failed(Stage stage, int error, Previous previous) {
    return {stage, reasonOf(error), previous};
}

// 0, or the error number; `at` < 0 writes at the descriptor's position (a stream).
int writeAll(int fd, const QByteArray& bytes, off_t at) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = at < 0 ? ::write(fd, data, static_cast<size_t>(left))
                                 : ::pwrite(fd, data, static_cast<size_t>(left), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        data += n;
        left -= n;
        if (at >= 0) at += n;
    }
    return 0;
}

// Follows the links of `path` one at a time: true when one of them is a descriptor link of
// /proc (/dev/stdout, /dev/fd/N). Its target is whatever the descriptor is open on, perhaps a
// shell's output file, and a file renamed over that would take the shell's output away.
bool throughDescriptorLink(QString path) {
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink()) return false;
        if (QFileInfo(info.absolutePath()).canonicalFilePath().startsWith(QLatin1String("/proc/")))
            return true;
        path = info.symLinkTarget();
    }
    return false;
}

// The write in place, for a folder that takes no new file: the old contents are read first
// and put back when the new ones do not fit (the room they took is free again by then).
std::optional<WriteFailure> writeInPlace(const QByteArray& target, const QByteArray& bytes) {
    bool readable = true;
    int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        readable = false;
        fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    }
    if (fd < 0) return failed(Stage::Create, errno, Previous::Kept);
    QByteArray old;
    struct stat info {};
    if (readable && ::fstat(fd, &info) == 0 && info.st_size < 256 * 1024 * 1024) {
        old.resize(static_cast<qsizetype>(info.st_size));
        readable = ::pread(fd, old.data(), static_cast<size_t>(old.size()), 0) == old.size();
    } else {
        readable = false;
    }
    int error = writeAll(fd, bytes, 0);
    if (!error && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    if (!error) {
        ::close(fd);
        return std::nullopt;
    }
    const bool restored = readable && writeAll(fd, old, 0) == 0 &&
                          ::ftruncate(fd, static_cast<off_t>(old.size())) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return failed(Stage::Write, error, restored ? Previous::Kept : Previous::MayBeDamaged);
}

// A file written beside its target, ready to take its place.
struct Staged {
    QByteArray temporary;
    QByteArray native;
    Previous kept = Previous::None;
};

// Writes the bytes to a new file beside the target; the failure, or `inPlace` set when the
// folder takes no new file but the target may be written in place.
Expected<Staged, WriteFailure> stage(const QString& path, const QByteArray& bytes,
                                     bool* inPlace = nullptr) {
    if (throughDescriptorLink(path))
        return WriteFailure{Stage::Write,
                            QCoreApplication::translate("AtomicFile", "To nie jest zwykły plik."),
                            Previous::Kept};
    const QFileInfo info(path);  // a symbolic link counts as what it points to
    const bool existed = info.exists();
    // A folder cannot be a file; a device or a pipe would be replaced by an ordinary file.
    if (info.isDir()) return WriteFailure{Stage::Create, reasonOf(EISDIR), Previous::None};
    if (existed && !info.isFile())
        return WriteFailure{Stage::Write,
                            QCoreApplication::translate("AtomicFile", "To nie jest zwykły plik."),
                            Previous::Kept};
    Staged staged;
    staged.kept = existed ? Previous::Kept : Previous::None;
    // The file a link points to is the one replaced; the link stays.
    const QString target = existed            ? info.canonicalFilePath()
                           : info.isSymLink() ? info.symLinkTarget()
                                              : info.absoluteFilePath();
    staged.native = QFile::encodeName(target);
    struct stat old {};
    if (existed && ::stat(staged.native.constData(), &old) != 0)
        return failed(Stage::Create, errno, staged.kept);

    // A new file beside the target, named apart from it so that a long name still fits.
    const QString folder = QFileInfo(target).absolutePath();
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        staged.temporary = QFile::encodeName(
            folder + QStringLiteral("/.lumvar-%1.tmp")
                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(staged.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        if (inPlace) *inPlace = existed && (error == EACCES || error == EPERM);
        return failed(Stage::Create, error, staged.kept);
    }
    int error = 0;
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (!error) error = writeAll(fd, bytes, 0);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) return staged;
    ::unlink(staged.temporary.constData());
    return failed(Stage::Write, error, staged.kept);
}

std::optional<WriteFailure> putInPlace(const Staged& staged) {
    if (::rename(staged.temporary.constData(), staged.native.constData()) == 0) return std::nullopt;
    const int error = errno;
    ::unlink(staged.temporary.constData());
    return failed(Stage::Write, error, staged.kept);
}

}  // namespace

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    bool inPlace = false;
    const auto staged = stage(path, bytes, &inPlace);
    // In a folder the user may not write into, no new file can take the old one's place; a
    // writable file there is written in place.
    if (!staged && inPlace)
        return writeInPlace(QFile::encodeName(QFileInfo(path).canonicalFilePath()), bytes);
    if (!staged) return staged.error();
    return putInPlace(*staged);
}

std::optional<GroupWriteFailure> writeFilesTogether(const std::vector<FileToWrite>& files) {
    std::vector<Staged> staged;
    const auto discard = [&staged] {
        for (const Staged& s : staged)
            ::unlink(s.temporary.constData());
    };
    for (size_t i = 0; i < files.size(); ++i) {
        auto written = stage(files[i].path, files[i].bytes);
        if (!written) {
            discard();
            return GroupWriteFailure{i, written.error()};
        }
        staged.push_back(*written);
    }
    // Renames within a folder that took a new file do not fail but for a vanished folder.
    for (size_t i = 0; i < staged.size(); ++i)
        if (auto failure = putInPlace(staged[i])) {
            staged.erase(staged.begin(), staged.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            discard();
            return GroupWriteFailure{i, *failure};
        }
    return std::nullopt;
}

namespace {

// Where a name leads: the real path of an existing file, else its real folder and its name
// (a dangling link leads to its target).
QString realPath(QString path) {
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (info.exists()) return info.canonicalFilePath();
        if (!info.isSymLink()) {
            const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
            return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') +
                   info.fileName();
        }
        path = info.symLinkTarget();
    }
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

bool sameFile(const QString& a, const QString& b) {
    struct stat x {};
    struct stat y {};
    // Hard links are one file under two names, whatever their paths.
    if (::stat(QFile::encodeName(a).constData(), &x) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &y) == 0)
        return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
    return realPath(a) == realPath(b);
}

QString writeFailureText(const WriteFailure& failure) {
    QString text = failure.reason;
    if (failure.previous == Previous::Kept)
        text += QCoreApplication::translate("AtomicFile",
                                            "\nPoprzednia zawartość pliku nie została zmieniona.");
    else if (failure.previous == Previous::MayBeDamaged)
        text += QCoreApplication::translate(
            "AtomicFile", "\nPoprzednia zawartość pliku mogła zostać uszkodzona.");
    return text;
}

bool namesStandardOutput(const QString& path) {
    return path == QLatin1String("-") || path == QLatin1String("/dev/stdout") ||
           path == QLatin1String("/dev/fd/1") || path == QLatin1String("/proc/self/fd/1");
}

std::optional<WriteFailure> writeOutput(const QString& path, const QByteArray& bytes) {
    if (!namesStandardOutput(path)) return writeFileAtomically(path, bytes);
    if (const int error = writeAll(STDOUT_FILENO, bytes, -1))
        return failed(Stage::Write, error, Previous::None);
    return std::nullopt;
}

}  // namespace lumvar
