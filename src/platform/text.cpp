/*
 * Puts numbers in the user's decimal separator and converts text to and from Windows-1250 through
 * iconv. convert runs one iconv descriptor over a whole buffer, growing the output as needed, and
 * reports any failure as an empty optional; toCp1250 falls back to converting character by
 * character, writing '?' for each one that fails.
 */
#include "platform/text.h"

#include <iconv.h>
#include <QLocale>

#include <cerrno>
#include <memory>

namespace lumvar {

QChar decimalSeparator() {
    const QString sep = QLocale().decimalPoint();
    // A locale with an empty decimal point falls back to '.'.
    return sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}

QString withUserSeparator(QString cNumber) {
    const QChar sep = decimalSeparator();
    // Each point is replaced: "3.14" becomes "3,14" under Polish settings.
    if (sep != QLatin1Char('.')) cNumber.replace(QLatin1Char('.'), sep);
    return cNumber;
}

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Runs iconv over the whole input; returns nothing when the input cannot be converted.
std::optional<QByteArray> convert(const char* to, const char* from, const QByteArray& in) {
    iconv_t raw = iconv_open(to, from);
    if (raw == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::unique_ptr<void, IconvCloser> cd(raw);
    QByteArray out;
    // Room for four output bytes per input byte plus 16; E2BIG grows it further.
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    while (srcLeft > 0) {
        if (iconv(raw, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                // The offset is kept because resize may move the buffer, and dst is rebuilt from
                // it.
                const auto used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = static_cast<size_t>(out.size() - used);
                continue;
            }
            return std::nullopt;
        }
    }
    out.resize(dst - out.data());
    return out;
}

}  // namespace

QByteArray toCp1250(const QString& text) {
    if (auto whole = convert("CP1250", "UTF-8", text.toUtf8())) return *whole;
    // Some character is missing from the code page: convert one by one and mark the gaps.
    QByteArray out;
    for (const QChar ch : text) {
        // QChar is one UTF-16 unit, so each half of a character outside the BMP is converted alone
        // and comes out as '?'.
        const QByteArray one = QString(ch).toUtf8();
        auto conv = convert("CP1250", "UTF-8", one);
        out += conv ? *conv : QByteArray("?");
    }
    return out;
}

std::optional<QString> fromCp1250(const QByteArray& bytes) {
    auto conv = convert("UTF-8", "CP1250", bytes);
    if (!conv) return std::nullopt;
    return QString::fromUtf8(*conv);
}

}  // namespace lumvar
