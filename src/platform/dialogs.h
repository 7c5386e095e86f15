// Platform layer: the questions the program asks the pupil (message boxes, file dialogs).
// The document asks through DialogService; the windows install a Qt implementation, the tests
// a scripted one (tests/support), so that nothing modal ever blocks them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumvar {

enum class MsgIcon { None, Information, Warning, Error, Question };
// RestoreDiscard: "Przywróć" (answered Yes) and "Odrzuć" (No), for work a program left.
enum class MsgButtons { Ok, YesNo, YesNoCancel, RestoreDiscard };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// A file dialog's settings. The filter uses the "Caption|*.ext|Caption|*.ext" form of the
// program's original dialogs; toQtFilter() turns it into Qt's "Caption (*.ext);;..." form.
struct FileDialogRequest {
    QString filter;
    QString defaultExt;  // with its leading dot, e.g. ".smt"
    QString initialDir;
    bool promptOverwrite = true;
};

QString toQtFilter(const QString& pipeFilter);

// A message as a box shows it: the program's texts break lines with "\n\r" or "\r\n" (and
// keep them so, as the pupil's files and the tests know them); on screen each is one break.
QString messageBoxText(const QString& text);

class DialogService {
  public:
    virtual ~DialogService() = default;
    virtual MsgAnswer message(const QString& text, const QString& caption, MsgIcon icon,
                              MsgButtons buttons) = 0;
    // Empty when the pupil cancels.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // Opens a document with the desktop's default program; false when that failed.
    virtual bool openDocument(const QString& path) = 0;
};

}  // namespace lumvar
