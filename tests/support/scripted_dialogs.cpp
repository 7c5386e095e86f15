/*
 * Answers each dialog call from the queues filled by answer() and answerFile(), taking and
 * removing the front entry, and logs every call in `asked` before answering. Tests can therefore
 * script answers in order and afterwards read or count the questions shown.
 */
#include "support/scripted_dialogs.h"

namespace lumvar {

MsgAnswer ScriptedDialogService::message(const QString& text, const QString& caption, MsgIcon icon,
                                         MsgButtons buttons) {
    asked.push_back({Kind::Message, text, caption, icon, buttons, {}});
    if (!answers.empty()) {
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // With no scripted answer, an Ok-only box gets Ok and every other set of buttons gets Yes.
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
}

std::optional<QString> ScriptedDialogService::openFile(const FileDialogRequest& request) {
    asked.push_back({Kind::Open, {}, {}, MsgIcon::None, MsgButtons::Ok, request});
    // An empty queue cancels the dialog. A queued nullopt also cancels, so a script can cancel one
    // dialog and answer a later one.
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<QString> ScriptedDialogService::saveFile(const FileDialogRequest& request) {
    asked.push_back({Kind::Save, {}, {}, MsgIcon::None, MsgButtons::Ok, request});
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

bool ScriptedDialogService::openDocument(const QString& path) {
    asked.push_back({Kind::Document, path, {}, MsgIcon::None, MsgButtons::Ok, {}});
    return documentOpens;
}

QStringList ScriptedDialogService::messages() const {
    QStringList out;
    for (const auto& q : asked)
        if (q.kind == Kind::Message) out << q.text;
    return out;
}

// For example, two openFile calls and one saveFile give count(Kind::Open) == 2.
int ScriptedDialogService::count(Kind kind) const {
    int n = 0;
    for (const auto& q : asked)
        n += q.kind == kind ? 1 : 0;
    return n;
}

}  // namespace lumvar
