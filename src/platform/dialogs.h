// Platform layer: the questions the program asks the pupil (message boxes, file dialogs).
// Core code asks through DialogService; the windows install a Qt implementation, tests and
// lumvar-cli install the scripted one, so that nothing modal ever blocks them.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace lumvar {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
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

// Records every question and answers from a script; unscripted questions get the default
// answer (the first button for message boxes, a cancel for file dialogs).
class ScriptedDialogService : public DialogService {
  public:
    enum class Kind { Message, Open, Save, Document };
    struct Question {
        Kind kind;
        QString text;
        QString caption;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        FileDialogRequest request;
    };

    MsgAnswer message(const QString& text, const QString& caption, MsgIcon icon,
                      MsgButtons buttons) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool openDocument(const QString& path) override;

    void answer(MsgAnswer a) { answers.push_back(a); }
    void answerFile(std::optional<QString> path) { files.push_back(std::move(path)); }
    // Texts of the message boxes shown so far, in order.
    QStringList messages() const;
    int count(Kind kind) const;

    std::vector<Question> asked;
    std::deque<MsgAnswer> answers;
    std::deque<std::optional<QString>> files;
    bool documentOpens = true;  // what openDocument answers
};

}  // namespace lumvar
