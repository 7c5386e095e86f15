#include "app/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumvar {

ProgramFolders ProgramFolders::locate(const QString& programFolder) {
    ProgramFolders f;
    f.program = QDir(programFolder).absolutePath();
    const QString beside = f.program;
    const QString installed = QDir::cleanPath(f.program + QStringLiteral("/" LUMVAR_DATA_FROM_BIN));
    f.data = QFileInfo::exists(beside + QStringLiteral("/Lumvar.html")) ? beside : installed;
    f.results = QFileInfo(f.program).isWritable()
                    ? f.program
                    : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return f;
}

QString dialogFolder(const QString& fileName, const QString& lastFolder) {
    if (!fileName.isEmpty()) return QFileInfo(fileName).absolutePath();
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}  // namespace lumvar
