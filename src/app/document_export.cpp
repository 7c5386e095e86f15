// The document's exports: the table for a spreadsheet, and whatever a window makes of the
// document (the plot) written through the same dialog, atomic write and message.
#include <QDir>

#include "app/document.h"
#include "files/atomic_file.h"
#include "files/table_export.h"

namespace lumvar {

void Document::exportTableCsv() {
    if (!table_.locked()) return;
    FileDialogRequest request;
    request.filter =
        QStringLiteral("Pliki CSV arkusza kalkulacyjnego (*.csv)|*.csv|Wszystkie pliki (*.*)|*.*");
    request.defaultExt = QStringLiteral(".csv");
    exportFile(request, [this](const QString&) { return tableCsv(table_); });
}

bool Document::exportFile(const FileDialogRequest& request,
                          const std::function<QByteArray(const QString& path)>& contents) {
    FileDialogRequest r = request;
    r.initialDir = dialogFolder(FolderUse::Save);
    r.promptOverwrite = true;
    const std::optional<QString> path = dialogs_.saveFile(r);
    if (!path) return false;
    noteChosen(*path);
    const auto failure = writeFileAtomically(*path, contents(*path));
    if (!failure) return true;
    report(
        {QStringLiteral("Nie można zapisać pliku \"%1\".\n").arg(QDir::toNativeSeparators(*path)) +
             writeFailureText(*failure),
         Severity::Error, std::nullopt});
    return false;
}

}  // namespace lumvar
