#include "files/json_keys.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <vector>

namespace lumvar {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The string that starts at text[at] (its opening quote), decoded as QJsonDocument decodes
// it; `at` is left after its closing quote. The text has been parsed, so it is well formed.
QString decodeString(const QByteArray& text, qsizetype& at) {
    QString out;
    qsizetype run = ++at;
    const auto flush = [&](qsizetype end) { out += QString::fromUtf8(text.mid(run, end - run)); };
    while (at < text.size() && text[at] != '"') {
        if (text[at] != '\\') {
            ++at;
            continue;
        }
        flush(at);
        const char c = at + 1 < text.size() ? text[at + 1] : '\0';
        at += 2;
        switch (c) {
            case 'b':
                out += QLatin1Char('\b');
                break;
            case 'f':
                out += QLatin1Char('\f');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'u': {
                // Code units as they are: QJsonDocument keeps a lone surrogate too.
                char16_t unit = 0;
                for (int i = 0; i < 4 && at < text.size(); ++i, ++at)
                    unit = static_cast<char16_t>(unit * 16 + std::max(hexDigit(text[at]), 0));
                out += QChar(unit);
                break;
            }
            default:  // '"', '\\', '/'
                out += QLatin1Char(c);
        }
        run = at;
    }
    flush(at);
    ++at;
    return out;
}

// Moves `at` from a string's opening quote to after its closing one.
void skipString(const QByteArray& text, qsizetype& at) {
    for (++at; at < text.size() && text[at] != '"'; ++at)
        if (text[at] == '\\') ++at;
    ++at;
}

// Every object's members, counted; a name an object holds twice counts once.
qsizetype members(const QJsonValue& v) {
    qsizetype n = 0;
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        n += o.size();
        for (auto it = o.begin(); it != o.end(); ++it)
            n += members(it.value());
    } else if (v.isArray()) {
        for (const QJsonValue& item : v.toArray())
            n += members(item);
    }
    return n;
}

}  // namespace

std::optional<QString> repeatedJsonName(const QByteArray& text, const QJsonDocument& parsed) {
    struct Level {
        bool object = false;
        bool nameNext = false;  // the next string is a member's name
        QSet<QString> names;
    };
    std::vector<Level> levels;
    qsizetype named = 0;
    for (qsizetype at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            if (levels.empty() || !levels.back().nameNext) {
                skipString(text, at);
                continue;
            }
            Level& level = levels.back();
            level.nameNext = false;
            ++named;
            const QString name = decodeString(text, at);
            if (level.names.contains(name)) return name;
            level.names.insert(name);
            continue;
        }
        if (c == '{' || c == '[')
            levels.push_back({c == '{', c == '{', {}});
        else if ((c == '}' || c == ']') && !levels.empty())
            levels.pop_back();
        else if (c == ',' && !levels.empty())
            levels.back().nameNext = levels.back().object;
        ++at;
    }
    // Names that differ in the text but not to QJsonDocument: fewer members than names.
    const QJsonValue root =
        parsed.isObject() ? QJsonValue(parsed.object()) : QJsonValue(parsed.array());
    if (members(root) != named) return QString();
    return std::nullopt;
}

}  // namespace lumvar
