#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QFile>
#include <memory>

namespace lumvar {

namespace {

constexpr char16_t FirstEscape = 0xDC80;  // stands for the byte 0x80
constexpr char16_t LastEscape = 0xDCFF;   // and this one for 0xFF

// The code point of the valid UTF-8 sequence at `s` and its length, or a length of 0. Valid as
// RFC 3629 has it: no overlong form, no surrogate, nothing beyond U+10FFFF; anything else
// would not come back as the same bytes.
int validSequence(const unsigned char* s, qsizetype left, char32_t& codePoint) {
    int length = 0;
    if (s[0] >= 0xC2 && s[0] <= 0xDF) {
        length = 2;
        codePoint = s[0] & 0x1Fu;
    } else if (s[0] >= 0xE0 && s[0] <= 0xEF) {
        length = 3;
        codePoint = s[0] & 0x0Fu;
    } else if (s[0] >= 0xF0 && s[0] <= 0xF4) {
        length = 4;
        codePoint = s[0] & 0x07u;
    } else {
        return 0;
    }
    if (left < length) return 0;
    for (int k = 1; k < length; ++k) {
        if ((s[k] & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (s[k] & 0x3Fu);
    }
    if (length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF)))
        return 0;
    if (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)) return 0;
    return length;
}

void appendUtf8(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        out.append(static_cast<char>(0xC0 | (c >> 6)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(static_cast<char>(0xE0 | (c >> 12)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (c >> 18)));
        out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character at `i` stands for a byte: an escape, not the second half of a pair.
bool isEscape(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    return c >= FirstEscape && c <= LastEscape && !(i > 0 && text[i - 1].isHighSurrogate());
}

bool exists(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

// A run of U+FFFD as one: one for each byte or one for each broken sequence, as the decoder
// that made the name went.
QString collapsedReplacements(QString name) {
    for (qsizetype i = name.size() - 1; i > 0; --i)
        if (name[i] == QChar::ReplacementCharacter && name[i - 1] == QChar::ReplacementCharacter)
            name.remove(i, 1);
    return name;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The one entry of `folder` that reads as `shown`; empty when none or more than one does.
QByteArray entryShownAs(const QByteArray& folder, const QString& shown) {
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.constData()));
    if (!dir) return {};
    const QString wanted = collapsedReplacements(shown);
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (collapsedReplacements(QFile::decodeName(name)) != wanted) continue;
        found = name;
        ++matches;
    }
    return matches == 1 ? found : QByteArray();
}

}  // namespace

QString fileNameFromBytes(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t c = s[i];
        const int length = c < 0x80 ? 1 : validSequence(s + i, n - i, c);
        if (length == 0) {
            out.append(QChar(static_cast<char16_t>(FirstEscape + (s[i] - 0x80))));
            ++i;
            continue;
        }
        if (c > 0xFFFF) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(static_cast<char16_t>(c)));
        }
        i += length;
    }
    return out;
}

QByteArray fileNameBytes(const QString& name) {
    QByteArray out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = name[i];
        if (isEscape(name, i)) {
            out.append(static_cast<char>(c.unicode() - FirstEscape + 0x80));
        } else if (c.isHighSurrogate() && i + 1 < n && name[i + 1].isLowSurrogate()) {
            appendUtf8(out, QChar::surrogateToUcs4(c, name[i + 1]));
            ++i;
        } else if (c.isSurrogate()) {
            appendUtf8(out, 0xFFFD);  // no name holds one; Qt's own conversion does the same
        } else {
            appendUtf8(out, c.unicode());
        }
    }
    return out;
}

QStringList commandLineArguments(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << fileNameFromBytes(QByteArray(argv[i]));
    return args;
}

QString displayName(const QString& name) {
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isEscape(name, i)) shown[i] = QChar::ReplacementCharacter;
    return shown;
}

bool fileExists(const QString& path) {
    struct stat info {};
    return ::stat(fileNameBytes(path).constData(), &info) == 0;
}

bool isFolder(const QString& path) {
    struct stat info {};
    return ::stat(fileNameBytes(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool makeFolders(const QString& path) {
    const QByteArray bytes = fileNameBytes(path);
    if (bytes.isEmpty()) return false;
    for (qsizetype slash = bytes.indexOf('/', 1); slash > 0; slash = bytes.indexOf('/', slash + 1))
        ::mkdir(bytes.left(slash).constData(), 0777);  // one that is there already is fine
    ::mkdir(bytes.constData(), 0777);
    return isFolder(path);
}

QString existingFileName(const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter) || exists(fileNameBytes(path))) return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QByteArray done;  // the parts so far, as the disk names them
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QByteArray prefix = i == 0 ? QByteArray() : done + '/';
        QByteArray next = prefix + fileNameBytes(parts[i]);
        if (parts[i].contains(QChar::ReplacementCharacter) && !exists(next)) {
            const QByteArray folder = i == 0           ? QByteArray(".")
                                      : done.isEmpty() ? QByteArray("/")
                                                       : done;
            const QByteArray entry = entryShownAs(folder, parts[i]);
            if (entry.isEmpty()) return path;
            next = prefix + entry;
        }
        done = next;
    }
    return fileNameFromBytes(done);
}

}  // namespace lumvar
