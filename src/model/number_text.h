// The number edit's text rules, apart from the widget: parsing, the key filter, reading and
// writing the value, fixed-point text and the decision when the pupil leaves the box.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace lumvar {

// The text that means "no message" in NumberEdit::errorMessage.
QString noErrorText();
constexpr int MaxNumberDecimals = 18;

// A number typed with either "." or "," as the decimal separator, read with the user's
// locale; 0 for empty text; nothing when the text is not a number.
std::optional<double> parseNumberText(const QString& s);

// Fixed point with `digits` decimals, the user's separator and no thousands separators.
QString formatFixed(double x, int digits);

struct KeyDecision {
    enum Action {
        Accept,       // insert the key as typed
        Reject,       // the text stays as it is
        ReplaceText,  // the key is dropped and the text becomes `text`, `selStart`/`selLength`
    };
    Action action = Accept;
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// What typing the printable character `key` does to `text` with the selection
// [selStart, selStart + selLength). "." and "," both stand for `decimalChar`: a pupil types
// the one the keyboard has, and the text gets the user's separator.
KeyDecision filterKey(QChar key, const QString& text, int selStart, int selLength, double min,
                      int digits, QChar decimalChar);

// Value as read from the box: never fails, clamps into [min, max].
double readValue(const QString& text, double min, double max, QChar decimalChar);

struct WrittenValue {
    double value = 0;         // clamped into [min, max]
    bool outOfRange = false;  // the error message is due (when one is set)
};
WrittenValue clampWrittenValue(double x, double min, double max);

struct ExitDecision {
    enum Action {
        Keep,    // the text stays as it is
        Accept,  // the text becomes `value` in fixed point
        Refuse,  // the text from entry is put back and the box keeps the focus
    };
    Action action = Keep;
    double value = 0;  // the value typed, when accepted
};
// Leaving the box that held `enteredText` on entry: unreadable or out-of-range text is
// refused. Text left as it was needs no correction (a stored value outside the bounds stays
// shown as it is), and an emptied box stays empty, for the window to refuse as it refuses
// any empty field.
ExitDecision decideExit(const QString& text, const QString& enteredText, double min, double max);

}  // namespace lumvar
