// The dialog service of the tests, benchmarks and fuzz targets: nothing modal ever blocks them.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/dialogs.h"

namespace lumvar {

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
