/*
 * Holds the number box's text rules. Parsing accepts either separator and reads the text with the
 * user's locale. formatFixed writes at most 15 significant digits and pads the rest with zeros.
 * filterKey decides each keystroke on the text as it would look after the key. readValue and
 * clampWrittenValue force values into [min, max]. decideExit accepts, refuses or keeps the text
 * when the box is left.
 */
#include "model/number_text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace lumvar {

QString noErrorText() {
    return QStringLiteral("[No Text]");
}

std::optional<double> parseNumberText(const QString& s) {
    if (s.isEmpty()) return 0.0;
    QString t = s;
    const QChar sep = decimalSeparator();
    // Only the first occurrence of the other separator is swapped; with ',' as the user's
    // separator, "1.5" becomes "1,5" before the locale reads it.
    for (const QChar other : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (sep == other) continue;
        const qsizetype i = t.indexOf(other);
        if (i >= 0) t[i] = sep;
    }
    QLocale locale;
    // Group separators make the text unreadable rather than being skipped.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = locale.toDouble(t.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString formatFixed(double x, int digits) {
    digits = std::clamp(digits, 0, MaxNumberDecimals);
    // A double holds about 15 reliable digits; further decimals are filled with zeros rather
    // than with the binary representation's noise.
    int decimals = digits;
    const double ax = std::fabs(x);
    if (ax > 0 && std::isfinite(ax)) {
        const int whole = static_cast<int>(std::floor(std::log10(ax))) + 1;
        // Example: x = 12345.678 with 18 digits gives whole = 5 and decimals = 10; the remaining 8
        // decimals are then appended as zeros.
        decimals = std::clamp(15 - whole, 0, digits);
    }
    QString s = QString::number(x, 'f', decimals);
    if (decimals < digits) {
        // When no real decimals fit, a point is written first so that the padding zeros fall after
        // it.
        if (decimals == 0) s += QLatin1Char('.');
        s += QString(digits - decimals, QLatin1Char('0'));
    }
    // For example, -0.0004 with 3 digits formats as "-0.000", which loses its sign here.
    if (s.startsWith(QLatin1Char('-')) && std::all_of(s.begin() + 1, s.end(), [](QChar c) {
            return !c.isDigit() || c == QLatin1Char('0');
        }))
        s.remove(0, 1);  // a value that rounds to zero shows no sign
    s.replace(QLatin1Char('.'), decimalSeparator());
    return s;
}

KeyDecision filterKey(QChar key, const QString& text, int selStart, int selLength, double min,
                      int digits, QChar decimalChar) {
    const KeyDecision reject{KeyDecision::Reject, {}, 0, 0};
    const QChar typedKey = key;
    if (key == QLatin1Char('.') || key == QLatin1Char(',')) key = decimalChar;
    selStart = std::clamp(selStart, 0, static_cast<int>(text.size()));
    // The clamped selection keeps left() and mid() within the text, whatever the caller passes.
    selLength = std::clamp(selLength, 0, static_cast<int>(text.size()) - selStart);
    const QString before = text.left(selStart);
    const QString after = text.mid(selStart + selLength);
    const QString rest = before + after;
    const QString typed = before + key + after;
    const QChar minus = QLatin1Char('-');

    if (!(key >= QLatin1Char('0') && key <= QLatin1Char('9')) && key != decimalChar && key != minus)
        return reject;
    // Checking the text without the selection lets a key replace a selected separator or minus.
    if (key == decimalChar && rest.contains(decimalChar)) return reject;
    if (key == minus && rest.contains(minus)) return reject;
    if (key == minus && min >= 0) return reject;
    if (key == decimalChar && digits == 0) return reject;
    const qsizetype sepAt = typed.indexOf(decimalChar);
    // Decimals are counted after the insertion: with 2 digits allowed, typing '4' at the end of
    // "1.23" is refused.
    if (sepAt >= 0 && typed.size() - sepAt - 1 > digits) return reject;
    if (key == minus && typed.indexOf(minus) != 0) return reject;
    // A lone minus becomes "-0" with the 0 selected, so the next digit typed replaces it.
    if (typed == QString(minus)) return {KeyDecision::ReplaceText, QStringLiteral("-0"), 1, 1};
    // A lone separator becomes "0" + separator + "0", with the last 0 selected.
    if (typed == QString(decimalChar))
        return {KeyDecision::ReplaceText, QStringLiteral("0") + decimalChar + QStringLiteral("0"),
                2, 1};
    // The other separator goes in as the user's one.
    if (typedKey != key)
        return {KeyDecision::ReplaceText, typed, static_cast<int>(before.size()) + 1, 0};
    return {KeyDecision::Accept, {}, 0, 0};
}

double readValue(const QString& text, double min, double max, QChar decimalChar) {
    QString s = text;
    // Half-typed text reads as 0 before clamping; any other unreadable text falls back to min.
    if (s.isEmpty() || s == QStringLiteral("-") || s == QString(decimalChar) ||
        s == QStringLiteral(".") || s == QStringLiteral(","))
        s = QStringLiteral("0");
    double v = parseNumberText(s).value_or(min);
    if (v < min) v = min;
    if (v > max) v = max;
    return v;
}

WrittenValue clampWrittenValue(double x, double min, double max) {
    WrittenValue w{x, false};
    // max is checked before min, so min wins when both apply.
    if (w.value > max) {
        w.outOfRange = true;
        w.value = max;
    }
    if (w.value < min) {
        w.outOfRange = true;
        w.value = min;
    }
    return w;
}

ExitDecision decideExit(const QString& text, const QString& enteredText, double min, double max) {
    // Untouched or emptied text is left for the caller to handle.
    if (text.isEmpty() || text == enteredText) return {ExitDecision::Keep, 0};
    const std::optional<double> v = parseNumberText(text);
    if (!v || *v < min || *v > max) return {ExitDecision::Refuse, 0};
    return {ExitDecision::Accept, *v};
}

}  // namespace lumvar
