// The fuzz targets read their input through a real file as well as from memory: a private
// file per process, rewritten for each input, in memory where the system has a memory file
// system. On a disk the file was cut short and written again for every input, and ext4 writes
// such a file out when it is closed: under load one close took up to seconds, and the fuzzer called
// an input slow that reads in a millisecond.
#pragma once

#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace lumvar::fuzz {

// The process's file, removed when the process ends (in memory it would outlive it otherwise).
inline QString inputFile() {
    static const struct File {
        QString path;
        ~File() { ::unlink(QFile::encodeName(path).constData()); }
    } file{[] {
        const QString memory = QStringLiteral("/dev/shm");
        const QString folder = QFileInfo(memory).isDir() ? memory : QDir::tempPath();
        return folder + QStringLiteral("/lumvar-fuzz-%1.smt").arg(::getpid());
    }()};
    return file.path;
}

// Writes the input to the process's file and returns its path.
inline QString asFile(const QByteArray& bytes) {
    const QString path = inputFile();
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}

}  // namespace lumvar::fuzz
