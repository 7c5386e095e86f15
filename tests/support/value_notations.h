// Every way a number could be written out: to search a file or an output for a value that
// must not be in it.
#pragma once

#include <QByteArray>
#include <QString>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <set>

namespace lumvar::test {

// The value in fixed and scientific notation at every precision, with "." and ",", with "e"
// and "E" and every common exponent width and sign ("4.73e1", "4.73E+01",
// "4.7300000000000E+0001"), the shortest forms of a thousandth and a thousandfold of it
// (another prefix), in UTF-8 and UTF-16, and the double's eight bytes either way round and as
// hexadecimal. Forms without a separator or an exponent (a bare "47") are left out: they turn
// up in any text.
inline std::set<QByteArray> valueNotations(double value) {
    std::set<QByteArray> out;
    const auto both = [&out](QByteArray text) {
        out.insert(text);
        text.replace('.', ',');
        out.insert(text);
    };
    char buf[128];
    const auto chars = [&buf](auto... args) {
        const auto end = std::to_chars(buf, buf + sizeof buf, args...).ptr;
        return QByteArray(buf, static_cast<qsizetype>(end - buf));
    };
    for (const double v : {value, value / 1000, value * 1000}) {
        const QByteArray shortest = chars(v);
        if (shortest.contains('.')) both(shortest);
    }
    for (int precision = 1; precision <= 17; ++precision) {
        both(chars(value, std::chars_format::fixed, precision));
        const QByteArray sci = chars(value, std::chars_format::scientific, precision);
        const qsizetype e = sci.indexOf('e');
        const QByteArray mantissa = sci.left(e);
        const int exponent = sci.mid(e + 1).toInt();
        const QByteArray digits = QByteArray::number(exponent < 0 ? -exponent : exponent);
        const QByteArray sign = exponent < 0 ? "-" : "+";
        for (const QByteArray& width :
             {digits, digits.rightJustified(2, '0'), digits.rightJustified(3, '0'),
              digits.rightJustified(4, '0')})
            for (const char* mark : {"e", "E"}) {
                both(mantissa + mark + sign + width);
                if (exponent >= 0) both(mantissa + mark + width);
            }
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    char raw[8];
    std::memcpy(raw, &bits, 8);
    out.insert(QByteArray(raw, 8));
    std::reverse(raw, raw + 8);
    out.insert(QByteArray(raw, 8));
    const QByteArray hex = QByteArray::number(static_cast<qulonglong>(bits), 16);
    out.insert(hex);
    out.insert(hex.toUpper());
    // The same texts as UTF-16, as a picture's or a document's metadata might hold them.
    std::set<QByteArray> wide;
    for (const QByteArray& text : out) {
        const QString s = QString::fromLatin1(text);
        if (s.size() == text.size() && text.size() > 3 && text.at(0) != '\0')
            wide.insert(QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2));
    }
    out.insert(wide.begin(), wide.end());
    return out;
}

// The first notation of the value found in the bytes; empty when there is none.
inline QByteArray findValue(const QByteArray& bytes, double value) {
    for (const QByteArray& text : valueNotations(value))
        if (bytes.contains(text)) return text.toHex(' ');
    return {};
}

}  // namespace lumvar::test
