// Schematic files as the tests write them by hand, in the program's encoding, and whole-file
// reads and writes (the file format, the document's file commands and lumvar-cli tests).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/text.h"

namespace lumvar::test {

// A file: the header, the skipped second line, then `lines`, each with CR LF.
inline QByteArray schematicText(const QString& header, const QStringList& lines) {
    QByteArray out = toCp1250(header) + "\r\n\r\n";
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace lumvar::test
