// Where the program finds what it brings and where it keeps what it writes on its own.
#pragma once

#include <QString>
#include <functional>

namespace lumvar {

struct ProgramFolders {
    // The folder of the running program.
    QString program;
    // Its manual and example circuits: beside the program in a build, in share/lumvar once
    // installed.
    QString data;
    // Where the program's own result file lives: the program's folder, or the application's
    // data folder when the pupil may not write into the program's (an installed program).
    QString results;

    static ProgramFolders locate(const QString& programFolder);
};

// The pupil's manual in the folder for a language ("en", "uk_UA"): Lumvar_<code>.html where
// that translation lies in the folder, else the Polish Lumvar.html. The file's name alone, as
// the messages about a missing manual name it.
QString manualPageFor(const QString& folder, const QString& language);

// The user's folder for the program's state that outlives a run but is no document (the
// recovery copy, the task answers as typed): $XDG_STATE_HOME/lumvar, ~/.local/state/lumvar by
// default.
QString stateFolder();

enum class FolderUse { Open, Save };

bool isWritableFolder(const QString& folder);

// The user's documents folder when it exists, else the home folder.
QString userFilesFolder();

// The folder the file dialogs start in: the current file's, else the one used last, else
// userFilesFolder(). A save dialog passes over folders the pupil may not write into (an
// example opened from the installed program's folder).
QString dialogFolder(const QString& fileName, const QString& lastFolder,
                     FolderUse use = FolderUse::Open,
                     const std::function<bool(const QString&)>& writable = isWritableFolder);

}  // namespace lumvar
