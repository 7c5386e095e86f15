// Opening outside input for reading: only a regular file is opened, without waiting (a pipe
// would block until a writer comes), so that a device or a pipe named as a file is refused
// instead of read for ever.
#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "model/expected.h"

namespace lumvar {

// The open file, or the system error number (NotRegularFileError for a device or a pipe,
// EISDIR for a folder).
Expected<std::unique_ptr<QFile>, int> openRegularFile(const QString& path);

}  // namespace lumvar
