/*
 * Shows Qt message boxes and file dialogs for the windows' DialogService and hands documents to
 * the desktop. Each box or dialog runs modally inside a StayOnTopLowered scope: its constructor
 * clears the stay-on-top flag of the visible top-level windows, and its destructor sets the flag
 * again once exec() has returned. Names chosen in a file dialog pass through existingFileName so
 * that a name whose bytes are no UTF-8 still reaches the file on the disk.
 */
#include "platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

#include "platform/file_names.h"

namespace lumvar {

StayOnTopLowered::StayOnTopLowered() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            // Changing a visible widget's window flags hides it, hence the show() that follows.
            w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
            w->show();
            // QPointer becomes null if the window is destroyed while the box is open, and the
            // destructor then skips it.
            lowered_.append(w);
        }
    }
}

// Restores only the windows this object lowered.
StayOnTopLowered::~StayOnTopLowered() {
    for (const auto& w : lowered_) {
        if (!w) continue;
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        w->show();
    }
}

MsgAnswer QtDialogService::message(const QString& text, const QString& caption, MsgIcon icon,
                                   MsgButtons buttons) {
    StayOnTopLowered lowered;
    // The owner while it is alive, else the active window; with neither, the box has no parent.
    QMessageBox box(owner_ ? owner_.data() : QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(messageBoxText(text));
    switch (icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MsgButtons::RestoreDiscard:
            // The Yes and No roles are kept so that the answers map as for YesNo: Yes means
            // restore, No discard; the texts are replaced after setStandardButtons has made the
            // buttons.
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)
                ->setText(QCoreApplication::translate("DialogService", "Przywróć"));
            box.button(QMessageBox::No)
                ->setText(QCoreApplication::translate("DialogService", "Odrzuć"));
            // Escape means discard.
            box.setEscapeButton(QMessageBox::No);
            break;
    }
    // exec() returns the standard button clicked; any other result falls through to the
    // close-button rules below.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        default:
            break;
    }
    // Closing a question box with its close button means Cancel, or No without Cancel.
    if (buttons == MsgButtons::YesNoCancel) return MsgAnswer::Cancel;
    if (buttons == MsgButtons::YesNo || buttons == MsgButtons::RestoreDiscard) return MsgAnswer::No;
    // An Ok box answers Ok whether its button was clicked or the box was closed.
    return MsgAnswer::Ok;
}

namespace {

// Serves both openFile and saveFile; `save` picks the title, accept mode and file mode. Gives
// nullopt when the dialog is cancelled or selects nothing.
std::optional<QString> runFileDialog(QWidget* owner, const FileDialogRequest& request, bool save) {
    StayOnTopLowered lowered;
    QFileDialog dlg(owner,
                    save ? QCoreApplication::translate("FileDialog", "Zapisz jako")
                         : QCoreApplication::translate("FileDialog", "Otwórz"),
                    request.initialDir, toQtFilter(request.filter));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFile for opening, so that only an existing file is accepted.
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString ext = request.defaultExt;
    // The dialog wants the suffix without its dot: ".txt" becomes "txt".
    if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    dlg.setDefaultSuffix(ext);
    // Inverted: promptOverwrite true clears the option, so the dialog asks before overwriting.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !request.promptOverwrite);
    dlg.setOption(QFileDialog::ReadOnly, false);
    dlg.setSizeGripEnabled(true);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    // A desktop's dialog gives a name that is no UTF-8 with U+FFFD; the file is found by its
    // bytes.
    return existingFileName(dlg.selectedFiles().first());
}

}  // namespace

std::optional<QString> QtDialogService::openFile(const FileDialogRequest& request) {
    return runFileDialog(owner_, request, false);
}

std::optional<QString> QtDialogService::saveFile(const FileDialogRequest& request) {
    return runFileDialog(owner_, request, true);
}

bool QtDialogService::openDocument(const QString& path) {
    // Returns whether the desktop took the file URL made from the path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void installPolishTranslation(QCoreApplication& app) {
    // Owned by the application; deleted when Qt's Polish file does not load.
    auto* translator = new QTranslator(&app);
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_pl"), dir))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace lumvar
