/*
 * Opens outside input only when it is a regular file, without waiting on a pipe. The descriptor is
 * opened non-blocking and checked with fstat. Blocking is then restored and the descriptor is
 * handed to a QFile that closes it. openProblem turns the resulting error number into a translated
 * warning naming the file.
 */
#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/file_names.h"

namespace lumvar {

Expected<std::unique_ptr<QFile>, int> openRegularFile(const QString& path) {
    const QByteArray native = fileNameBytes(path);
    // O_NONBLOCK makes opening a FIFO with no writer return at once instead of waiting; O_CLOEXEC
    // keeps the descriptor out of child processes.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    // Looked at before a byte is read: only a regular file has an end.
    struct stat info {};
    // The descriptor is checked, not the path, so the file judged is the one that would be read.
    // When fstat fails, the zeroed info is no folder, and the result is NotRegularFileError.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode) ? EISDIR : NotRegularFileError;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    // After a successful open the QFile owns and closes the descriptor; on failure it is closed
    // here and EIO is returned.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return EIO;
    }
    return file;
}

Problem openProblem(const QString& path, int systemError) {
    QString what;
    // ENOTDIR, a file standing where a folder of the path should be, is also reported as a file
    // that does not exist.
    if (systemError == ENOENT || systemError == ENOTDIR)
        what = QCoreApplication::translate("InputFile", "plik nie istnieje.");
    else if (systemError == EACCES || systemError == EPERM)
        what = QCoreApplication::translate("InputFile", "brak uprawnień do odczytu.");
    else if (systemError == EISDIR)
        what = QCoreApplication::translate("InputFile", "to jest folder.");
    else if (systemError == NotRegularFileError)
        what = QCoreApplication::translate("InputFile", "to nie jest zwykły plik.");
    else
        what = QString::fromLocal8Bit(std::strerror(systemError)) + QLatin1Char('.');
    // Only the file's name is shown, through displayName, never its folder.
    return Problem::warning(
        QCoreApplication::translate("InputFile", "Nie można otworzyć pliku '%1': %2")
            .arg(displayName(QFileInfo(path).fileName()), what));
}

}  // namespace lumvar
