// Schematic files: the ".smt" text format (its writer and its reader) and the three commands
// that use it, Save (ACZapisz), Save As (ACZapiszJako) and Open (ACOtworz), as core operations
// that the main window's actions and lumvar-cli call.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace lumvar {

class Board;
struct FileDialogRequest;

inline const QString HeaderV10 =
    QStringLiteral("Lumvar v1.0 - program do obliczania układów prądu stałego.");
inline const QString HeaderV12 =
    QStringLiteral("Lumvar v1.2 - program do obliczania układów prądu stałego.");
inline const QString HeaderV14 =
    QStringLiteral("Lumvar v1.4 - program do obliczania układów prądu stałego.");

// The filter and default extension of both file dialogs, with the board's start folder.
FileDialogRequest SchematicDialogRequest(const Board& board, bool promptOverwrite);

// A real as the file writes it: 23 characters, " 1.00000000000000E+0002".
QByteArray FormatSchematicReal(double value);

// The whole file for the board as it stands: header, empty line, one record per occupied
// cell by rows, "END"; Windows-1250 with CR LF.
QByteArray WriteSchematic(const Board& board);

enum class ReadStatus {
    Ok,            // "END" was reached
    NotSchematic,  // the header is none of the three (or the file could not be opened)
    ReadError,     // a record could not be read or placed; the records before it stay
};

// Reads records into the board through PlaceElement. Asks and tells nothing itself (apart
// from what PlaceElement tells); the caller reports the status.
ReadStatus ReadSchematic(Board& board, QIODevice& in);

// Open's reading half: reads `path` into the (cleared) board, shows the message that the
// status calls for, and leaves Modified false.
ReadStatus LoadSchematic(Board& board, const QString& path);

// Writes the board to `path` without touching the old file unless everything was written.
// Shows the failure messages; true when the file was written. Leaves Modified alone.
bool WriteSchematicFile(Board& board, const QString& path);

// ACZapiszExecute: writes the board to SchematicFileName; true when the file was written.
bool SaveSchematic(Board& board);
// ACZapiszJakoExecute: asks for a file name, then saves; true when the file was written.
bool SaveSchematicAs(Board& board);
// The answer Yes to a save question: Save when a file name is known, else Save As.
bool SaveSchematicOrAsk(Board& board);
// The main window's closing (FormClose): with unsaved changes asks whether to save them and
// saves on Yes. True when the window may close: after No and after a save that was written;
// false after Cancel, a cancelled save dialog, or a save that failed.
bool ConfirmClose(Board& board);
// ACOtworzExecute: offers to save changes, then replaces the board by a file's contents.
void OpenSchematic(Board& board);

}  // namespace lumvar
