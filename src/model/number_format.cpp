#include "model/number_format.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

QString formatSignificant(int n, double x) {
    if (!std::isfinite(x)) return nonFinite(x);
    const QChar sep = decimalSeparator();
    const double ax = std::fabs(x);
    if (ax < 1e-50) return QStringLiteral("0") + sep + QStringLiteral("0");
    n = std::clamp(n, 1, 17);
    const int e = wholeDigits(ax);
    QString body;
    if (e > n) {
        Rounded r = roundSignificant(ax, n);
        if (r.exponent >= 6) {
            while (r.digits.size() > 1 && r.digits.endsWith(QLatin1Char('0')))
                r.digits.chop(1);
            body = mantissa(r.digits, sep) + exponentPart(r.exponent, false);
        } else {
            body = r.digits + QString(r.exponent + 1 - n, QLatin1Char('0'));
        }
    } else if (e < -4) {
        const Rounded r = roundSignificant(ax, n);
        body = mantissa(r.digits, sep) + exponentPart(r.exponent, true);
    } else {
        // The decimals come from the unrounded value: just below a power of ten the rounded
        // text gets one digit more (9,999 -> 10,00).
        body = QString::number(ax, 'f', n - e);
        body.replace(QLatin1Char('.'), sep);
    }
    if (x < 0) body.prepend(QLatin1Char('-'));
    return body.left(255);
}

QString formatGeneral(double x) {
    if (!std::isfinite(x)) return nonFinite(x);
    QString s = QString::number(x, 'g', 6);
    const qsizetype ePos = s.indexOf(QLatin1Char('e'));
    QString tail;
    if (ePos >= 0) {
        tail = exponentPart(s.mid(ePos + 1).toInt(), false);
        s.truncate(ePos);
    }
    s.replace(QLatin1Char('.'), decimalSeparator());
    return s + tail;
}

}  // namespace lumvar
