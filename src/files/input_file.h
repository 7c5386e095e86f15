// Opening outside input for reading: only a regular file is opened, without waiting (a pipe
// would block until a writer comes), so that a device or a pipe named as a file is refused
// instead of read for ever.
#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "model/expected.h"
#include "model/problem.h"

namespace lumvar {

// A file that is there but is no regular file (a device, a pipe), as an error number of its own.
constexpr int NotRegularFileError = -1;

// The open file, or the system error number (NotRegularFileError for a device or a pipe,
// EISDIR for a folder).
Expected<std::unique_ptr<QFile>, int> openRegularFile(const QString& path);

// What the pupil is told when `path` cannot be opened for the system error `systemError`
// (ENOENT, EACCES, EISDIR, NotRegularFileError, ...): it says what happened.
Problem openProblem(const QString& path, int systemError);

}  // namespace lumvar
