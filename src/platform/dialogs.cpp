#include "platform/dialogs.h"

namespace lumvar {

QString toQtFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Captions already name their patterns ("Pliki schematu (*.smt)"); Qt reads the part in
        // parentheses as the pattern, so keep it as it is.
        if (!caption.contains(QLatin1Char('('))) caption += QStringLiteral(" (") + pattern + ')';
        out << caption;
    }
    return out.join(QStringLiteral(";;"));
}

QString messageBoxText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\n\r"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MsgAnswer ScriptedDialogService::message(const QString& text, const QString& caption, MsgIcon icon,
                                         MsgButtons buttons) {
    asked.push_back({Kind::Message, text, caption, icon, buttons, {}});
    if (!answers.empty()) {
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
}

std::optional<QString> ScriptedDialogService::openFile(const FileDialogRequest& request) {
    asked.push_back({Kind::Open, {}, {}, MsgIcon::None, MsgButtons::Ok, request});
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

int ScriptedDialogService::count(Kind kind) const {
    int n = 0;
    for (const auto& q : asked)
        n += q.kind == kind ? 1 : 0;
    return n;
}

}  // namespace lumvar
