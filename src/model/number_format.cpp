#include "model/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/text.h"

namespace lumvar {

namespace {

QString nonFinite(double x) {
    if (std::isnan(x)) return QStringLiteral("NAN");
    return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Digits before the decimal point of ax > 0 (zero or negative below 1). log10 alone can be
// off by one next to a power of ten, so the result is checked against the powers themselves.
int wholeDigits(double ax) {
    int e = static_cast<int>(std::floor(std::log10(ax))) + 1;
    if (ax < std::pow(10.0, e - 1))
        --e;
    else if (ax >= std::pow(10.0, e))
        ++e;
    return e;
}

// ax rounded to n significant digits: the n digits and the decimal exponent of the first.
struct Rounded {
    QString digits;
    int exponent = 0;
};

Rounded roundSignificant(double ax, int n) {
    const QString s = QString::number(ax, 'e', n - 1);  // d.ddde+XX, correctly rounded
    const qsizetype ePos = s.indexOf(QLatin1Char('e'));
    Rounded r;
    r.digits = s.left(ePos);
    r.digits.remove(QLatin1Char('.'));
    r.exponent = s.mid(ePos + 1).toInt();
    return r;
}

// The first digit, then the separator and the rest when there is a rest.
QString mantissa(const QString& digits, QChar sep) {
    if (digits.size() <= 1) return digits;
    return digits.left(1) + sep + digits.mid(1);
}

QString exponentPart(int exponent, bool withPlus) {
    QString s = QStringLiteral("E");
    if (exponent < 0)
        s += QLatin1Char('-');
    else if (withPlus)
        s += QLatin1Char('+');
    return s + QString::number(std::abs(exponent));
}

// The number a C-locale text of the formatters stands for; the text is always well formed.
ShownNumber shownOf(const QString& cText) {
    return parseShown(cText).value_or(ShownNumber{});
}

ShownNumber nonFiniteNumber(double x) {
    return {x, 0, 0, ShownNumber::Notation::Fixed};
}

}  // namespace

double ShownNumber::lastDigit() const {
    return isNumber() ? std::pow(10.0, exponent - decimals) : 0.0;
}

QString formatShown(const ShownNumber& n) {
    if (!n.isNumber()) return {};
    if (!std::isfinite(n.value)) return nonFinite(n.value);
    const double a = std::fabs(n.value);
    QString body;
    if (n.notation == ShownNumber::Notation::Fixed) {
        body = QString::number(a, 'f', n.decimals);
    } else {
        // The mantissa as 'e' rounds it from the value itself, then the exponent written out.
        body = QString::number(a, 'e', n.decimals);
        body = body.left(body.indexOf(QLatin1Char('e'))) + exponentPart(n.exponent, false);
    }
    body.replace(QLatin1Char('.'), decimalSeparator());
    if (std::signbit(n.value)) body.prepend(QLatin1Char('-'));
    return body;
}

std::optional<ShownNumber> parseShown(QStringView text) {
    text = text.trimmed();
    ShownNumber out;
    std::string ascii;  // what from_chars reads: "-" digits "." digits "e" exponent
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digits = [&] {
        const qsizetype start = i;
        for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
            ascii.push_back(static_cast<char>(text[i].unicode()));
        return static_cast<int>(i - start);
    };
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-')) ascii.push_back('-');
        ++i;
    }
    ascii.push_back('0');  // a leading zero reads ",5" as 0.5 and changes nothing else
    const int whole = digits();
    int decimals = 0;
    if (i < n && (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.'))) {
        ++i;
        ascii.push_back('.');
        decimals = digits();
    }
    if (whole + decimals == 0) return std::nullopt;
    out.notation = ShownNumber::Notation::Fixed;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        const std::size_t start = ascii.size() + 1;
        ascii.push_back('e');
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
            if (text[i] == QLatin1Char('-')) ascii.push_back('-');
            ++i;
        }
        const int expDigits = digits();
        if (expDigits == 0 || expDigits > 4) return std::nullopt;
        int exponent = 0;
        std::from_chars(ascii.data() + start, ascii.data() + ascii.size(), exponent);
        out.exponent = static_cast<std::int16_t>(exponent);
        out.notation = ShownNumber::Notation::Scientific;
    }
    if (i != n || decimals > 255) return std::nullopt;
    out.decimals = static_cast<std::uint8_t>(decimals);
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), out.value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(out.value))
        return std::nullopt;
    return out;
}

ShownNumber significantNumber(int n, double x) {
    if (!std::isfinite(x)) return nonFiniteNumber(x);
    const double ax = std::fabs(x);
    if (ax < 1e-50) return {0.0, 0, 1, ShownNumber::Notation::Fixed};
    n = std::clamp(n, 1, 17);
    const int e = wholeDigits(ax);
    QString body;
    if (e > n) {
        Rounded r = roundSignificant(ax, n);
        if (r.exponent >= 6) {
            while (r.digits.size() > 1 && r.digits.endsWith(QLatin1Char('0')))
                r.digits.chop(1);
            body = mantissa(r.digits, QLatin1Char('.')) + exponentPart(r.exponent, false);
            // Rounded up past the largest double ("1,8E308"): the digits as written stand for
            // x itself.
            if (!parseShown(body))
                return {x, static_cast<std::int16_t>(r.exponent),
                        static_cast<std::uint8_t>(r.digits.size() - 1),
                        ShownNumber::Notation::Scientific};
        } else {
            body = r.digits + QString(r.exponent + 1 - n, QLatin1Char('0'));
        }
    } else if (e < -4) {
        const Rounded r = roundSignificant(ax, n);
        body = mantissa(r.digits, QLatin1Char('.')) + exponentPart(r.exponent, true);
    } else {
        // The decimals come from the unrounded value: just below a power of ten the rounded
        // text gets one digit more (9,999 -> 10,00).
        body = QString::number(ax, 'f', n - e);
    }
    if (x < 0) body.prepend(QLatin1Char('-'));
    return shownOf(body);
}

ShownNumber generalShown(double x) {
    if (!std::isfinite(x)) return nonFiniteNumber(x);
    return shownOf(QString::number(x, 'g', 6));
}

QString formatSignificant(int n, double x) {
    return formatShown(significantNumber(n, x));
}

QString formatGeneral(double x) {
    return formatShown(generalShown(x));
}

}  // namespace lumvar
