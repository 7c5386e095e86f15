// Schematic files (".smt"): header, an empty line, one "WZN" record per occupied cell in
// row-major order, "END"; Windows-1250 with CR LF. Four format versions are read; a task is
// written as 1.5, every other circuit as 1.4.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "model/circuit.h"
#include "model/problem.h"

class QIODevice;

namespace lumvar {

QString headerV10();
QString headerV12();
QString headerV14();
// A task: the circuit has a task text or hidden or locked elements. A "ZAD" line before the
// records holds the task; each record has a tenth field, 1 for a locked element; a hidden
// element's record is tagged "WZU" and holds its two numbers masked (16 hexadecimal digits).
QString headerV15();

// A real as the file writes it: 23 characters, " 1.00000000000000E+0002".
QByteArray formatSchematicReal(double value);

// The whole file for the circuit as it stands. An element's window position is where its
// window is now; -1 -1 when it has none.
QByteArray writeSchematic(const Circuit& circuit);

// How far into a file its "END" must come. A whole board with the longest task the program
// writes takes some 130 KB; a file whose records go on further is refused as no schematic (a
// header before megabytes of blank lines once kept the window from appearing for seconds).
// What follows "END" is never read.
constexpr qint64 MaxSchematicFileSize = 1024 * 1024;

enum class ReadStatus {
    Ok,            // "END" was reached
    NotSchematic,  // the header is none of the four
    ReadError,     // a record could not be read or placed; the records before it stay
    CannotOpen,    // no such file, no permission, or not a regular file (a folder, a device)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    // A record refused because all 255 numbers of its kind are in use; told before the read
    // error it causes.
    std::optional<Problem> refusal;
    // What the pupil is told about a status other than Ok.
    std::optional<Problem> problem;
};

// Places the records of a schematic into the circuit (which the caller has emptied); new
// elements get their kind's defaults with `noise` before the file's values replace them.
ReadResult readSchematic(QIODevice& in, Circuit& circuit, const NoiseModel& noise);
// Opens `path` and reads it; only a regular file is read.
ReadResult readSchematicFile(const QString& path, Circuit& circuit, const NoiseModel& noise);

// What the pupil is told about a header that is none of the three, or a read error; `detail`
// ("Wiersz 7: nieznany kod elementu 99.") follows the read error's text on a line of its own.
Problem readProblem(ReadStatus status, const QString& detail = QString());

struct WriteFailure;
// What the pupil is told when a schematic could not be written to `path`.
Problem writeProblem(const QString& path, const WriteFailure& failure);

}  // namespace lumvar
