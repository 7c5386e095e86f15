// Platform layer: file names as the system has them. On Unix a name is bytes, not necessarily
// UTF-8: a pupil's file copied from a Windows share or a USB stick keeps its Windows-1250 name.
// Qt turns names into text and back through UTF-8 and loses such bytes, so that the file could
// no longer be opened. The program carries a name as text that keeps them: a byte that is no
// part of valid UTF-8 stands as the lone surrogate U+DC80 + (byte - 0x80) (Python's
// "surrogateescape"), which no valid name can hold. Whatever asks the system about a name or
// opens it goes through the bytes of fileNameBytes(), never through Qt's own conversion.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumvar {

// The name's bytes as text that gives them back.
QString fileNameFromBytes(const QByteArray& bytes);
// The bytes `name` stands for: the inverse of fileNameFromBytes().
QByteArray fileNameBytes(const QString& name);

// A program's arguments after its name, each as fileNameFromBytes() reads it: any of them may
// be a file's name.
QStringList commandLineArguments(int argc, char** argv);

// A name, or any text that came with one, for the pupil's eyes: each byte that was no UTF-8
// shown as U+FFFD, as a file manager shows it.
QString displayName(const QString& name);

// True when `path` names something that exists (a link counts as what it points to).
bool fileExists(const QString& path);
// True when `path` names a folder (or a link to one).
bool isFolder(const QString& path);
// Creates the folder and those above it that are missing; true when it is there afterwards.
bool makeFolders(const QString& path);

// The name a file dialog gave, as the file on the disk is named. A desktop's dialog hands Qt
// the chosen file as a URL, and the path Qt makes of it has U+FFFD for the bytes that are no
// UTF-8, which opens nothing; each part of `path` that does not exist is looked up in its
// folder among the names that read alike, and taken when exactly one of them does. Any other
// name comes back as it is. (Qt's own dialog leaves such names out of its lists.)
QString existingFileName(const QString& path);

}  // namespace lumvar
