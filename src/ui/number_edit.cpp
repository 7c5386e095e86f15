/*
 * A line edit for a bounded real number with a fixed count of decimals, with its key, focus and
 * bound handling. Each printable key goes through filterKey, which accepts it, refuses it or
 * rewrites the whole text and selection. Entering the box (focusInEvent) stores enterText_.
 * Leaving it (a real focus loss, or commit) runs decideExit, which keeps, refuses or reformats the
 * text. Changing the bounds or decimals re-clamps the current value through setValue(value()).
 */
#include "ui/number_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "model/number_text.h"
#include "platform/qt_dialogs.h"
#include "platform/text.h"

namespace lumvar {

NumberEdit::NumberEdit(QWidget* parent)
    : QLineEdit(parent), errorMessage_(noErrorText()), decimalChar_(decimalSeparator()) {
    setTextAlignment(TextAlignment::Right);
    setText(formatFixed(0, decimals_));
}

void NumberEdit::setDecimals(int n) {
    if (n == decimals_) return;
    // The comparison is made before clamping, so an out-of-range n that clamps to the current
    // count still redraws the text in that count.
    decimals_ = std::clamp(n, 0, MaxNumberDecimals);
    setValue(value());
}

double NumberEdit::value() const {
    return readValue(text(), min_, max_, decimalChar_);
}

void NumberEdit::setValue(double x) {
    // A value outside [min_, max_] is written clamped, and the pupil is told first when an error
    // message is set.
    const WrittenValue w = clampWrittenValue(x, min_, max_);
    if (w.outOfRange) showErrorMessage();
    setText(formatFixed(w.value, decimals_));
}

void NumberEdit::showValue(double x) {
    setText(formatFixed(x, decimals_));
}

std::optional<double> NumberEdit::typedValue() const {
    const std::optional<double> v = parseNumberText(text());
    // An empty box, unreadable text and a number past either bound all give nullopt, so callers
    // can tell "not yet a valid number" from zero.
    if (text().isEmpty() || !v || *v < min_ || *v > max_) return std::nullopt;
    return v;
}

bool NumberEdit::commit() {
    // Outside the box nothing is pending. leave() clears inside_, so it is set back, and an
    // accepted text becomes the new Escape and refusal baseline.
    if (!inside_) return true;
    const bool accepted = leave();
    inside_ = true;  // still in the box
    if (accepted) enterText_ = text();
    return accepted;
}

void NumberEdit::setMinimum(double x) {
    if (x == min_) return;
    // Keeps min_ <= max_: a minimum above the maximum is told and pulled down to it, and the
    // current value is then clamped to the new bounds.
    if (x > max_) {
        showMessage(tr("Min-Value miusi byc mniejsze lub równe Max-Value !"));
        x = max_;
    }
    min_ = x;
    setValue(value());
}

void NumberEdit::setMaximum(double x) {
    if (x == max_) return;
    if (x < min_) {
        showMessage(tr("Max-Value musi być większe lub równe Min-Value !"));
        x = min_;
    }
    max_ = x;
    setValue(value());
}

void NumberEdit::setTextAlignment(TextAlignment a) {
    alignment_ = a;
    switch (a) {
        case TextAlignment::Left:
            setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case TextAlignment::Right:
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case TextAlignment::Center:
            setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            break;
    }
}

void NumberEdit::showMessage(const QString& text) {
    if (dialogs_) {
        dialogs_->message(text, tr("Uwaga!"), MsgIcon::Warning, MsgButtons::Ok);
    } else {
        QtDialogService(this).message(text, tr("Uwaga!"), MsgIcon::Warning, MsgButtons::Ok);
    }
}

void NumberEdit::showErrorMessage() {
    // With the error message left at noErrorText(), out-of-range and refused values pass silently.
    if (errorMessage_ != noErrorText()) showMessage(errorMessage_);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || typed == QStringLiteral("\r") ||
        typed == QStringLiteral("\n")) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Escape restores the text from entry and selects it before the line edit sees the key.
        setText(enterText_);
        selectAll();
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Control keys, editing keys and shortcuts keep the line edit's own handling.
    if (typed.isEmpty() ||
        !std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); })) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // filterKey judges one character at a time, so a key event carrying several printable
    // characters is dropped whole.
    if (typed.size() != 1) {
        event->accept();
        return;
    }
    // With no selection, the cursor is passed as an empty selection, which filterKey treats as the
    // insertion point.
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selLength = hasSelectedText() ? selectionLength() : 0;
    const KeyDecision d =
        filterKey(typed.at(0), text(), selStart, selLength, min_, decimals_, decimalChar_);
    switch (d.action) {
        case KeyDecision::Accept:
            QLineEdit::keyPressEvent(event);
            return;
        case KeyDecision::Reject:
            event->accept();
            return;
        case KeyDecision::ReplaceText:
            event->accept();
            setText(d.text);
            setSelection(d.selStart, d.selLength);
            return;
    }
}

void NumberEdit::enter() {
    inside_ = true;
    enterText_ = text();
}

bool NumberEdit::leave() {
    inside_ = false;
    // A box to read ("?" for a hidden value) holds nothing to take or refuse.
    if (isReadOnly()) return true;
    const ExitDecision d = decideExit(text(), enterText_, min_, max_);
    switch (d.action) {
        case ExitDecision::Keep:
            return true;
        case ExitDecision::Refuse:
            // Put back before the message, so that the box never shows a refused value while
            // the pupil reads why.
            setText(enterText_);
            selectAll();
            setFocus(Qt::OtherFocusReason);
            showErrorMessage();
            return false;
        case ExitDecision::Accept:
            setText(formatFixed(d.value, decimals_));
            // The reformatted text is parsed again and clamped by setValue. Text that cannot be
            // read falls back to d.value.
            setValue(parseNumberText(text()).value_or(d.value));
            return true;
    }
    return true;
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    // Focus coming back after a window switch or popup finds inside_ still set, so the text from
    // the first entry stays the baseline.
    if (!inside_) enter();
    QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu is not leaving the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (inside_) leave();
}

void NumberEdit::hideEvent(QHideEvent* event) {
    // A closed window is entered afresh when it is shown again.
    inside_ = false;
    QLineEdit::hideEvent(event);
}

}  // namespace lumvar
