// The fuzz targets read their input through a real file as well as from memory: a private
// temporary file per process, rewritten for each input.
#pragma once

#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace lumvar::fuzz {

inline QString inputFile() {
    return QDir::tempPath() + QStringLiteral("/lumvar-fuzz-%1.smt").arg(::getpid());
}

// Writes the input to the process's file and returns its path.
inline QString asFile(const QByteArray& bytes) {
    const QString path = inputFile();
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}

}  // namespace lumvar::fuzz
