/*
 * Works out the folders the program reads from and writes to, and where file dialogs open. locate
 * puts the data folder beside the program when the Polish manual lies there, and puts the results
 * folder in the program's folder when it is writable. manualPageFor picks a manual's file name by
 * language. dialogFolder falls back from the current file's folder to the last one used and then
 * to userFilesFolder.
 */
#include "app/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumvar {

ProgramFolders ProgramFolders::locate(const QString& programFolder) {
    ProgramFolders f;
    f.program = QDir(programFolder).absolutePath();
    const QString beside = f.program;
    // The installed location, given relative to the program's folder by LUMVAR_DATA_FROM_BIN, with
    // any .. steps cleaned away.
    const QString installed = QDir::cleanPath(f.program + QStringLiteral("/" LUMVAR_DATA_FROM_BIN));
    f.data = QFileInfo::exists(beside + QStringLiteral("/Lumvar.html")) ? beside : installed;
    f.results = QFileInfo(f.program).isWritable()
                    ? f.program
                    : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return f;
}

QString manualPageFor(const QString& folder, const QString& language) {
    const QString polish = QStringLiteral("Lumvar.html");
    const QString code =
        language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (code.isEmpty() || code == QLatin1String("pl")) return polish;
    const QString translated = QStringLiteral("Lumvar_%1.html").arg(code);
    return QFileInfo::exists(QDir(folder).filePath(translated)) ? translated : polish;
}

QString stateFolder() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation) +
           QStringLiteral("/lumvar");
#else
    // Qt gives the state folder from 6.7 on; before, by the same rule it follows.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // An empty or relative XDG_STATE_HOME is passed over for ~/.local/state, as the XDG rule asks.
    if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/lumvar");
#endif
}

bool isWritableFolder(const QString& folder) {
    return QFileInfo(folder).isWritable();
}

QString dialogFolder(const QString& fileName, const QString& lastFolder, FolderUse use,
                     const std::function<bool(const QString&)>& writable) {
    // An open dialog takes any folder; a save dialog takes only one that the writable test
    // accepts.
    auto usable = [&](const QString& folder) { return use == FolderUse::Open || writable(folder); };
    if (!fileName.isEmpty()) {
        const QString folder = QFileInfo(fileName).absolutePath();
        if (usable(folder)) return folder;
    }
    // The last folder counts only while it still exists as a folder.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() && usable(lastFolder))
        return lastFolder;
    return userFilesFolder();
}

QString userFilesFolder() {
    // A dialog started in a folder that is not there offers the folder's name as the file's.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace lumvar
