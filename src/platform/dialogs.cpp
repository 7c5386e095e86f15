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

}  // namespace lumvar
