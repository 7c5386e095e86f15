/*
 * Wires a QLineEdit to the real-number rules in float_edit_rules, with the pupil's typing,
 * leaving, Enter and Escape each routed through them. Focus-in records the value at entry and sets
 * inside_. Focus-out, other than switching windows or opening a popup, validates the text. If the
 * text is rejected, the entry value comes back and focus is pulled back into the box. Bounds,
 * digits and values all pass through SetValue, so the shown text is always re-clamped and
 * formatted.
 */
#include "elements/float_edit_ui.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "elements/float_edit_rules.h"
#include "platform/dialogs_ui.h"
#include "platform/text.h"

namespace lumvar {

TFloatEdit::TFloatEdit(QWidget* parent)
    : QLineEdit(parent), errorMessage_(NoErrorText), decimalChar_(decimalSeparator()) {
    SetAlignment(TAlignment::Right);
    setText(FormatFixed(0, digits_));
}

void TFloatEdit::SetDigits(int n) {
    if (n == digits_) return;
    // Digits are clamped to 0..MaxFloatDigits, and the current value is rewritten with the new
    // count.
    digits_ = std::clamp(n, 0, MaxFloatDigits);
    SetValue(Value());
}

double TFloatEdit::Value() const {
    return ReadValue(text(), min_, max_, decimalChar_);
}

void TFloatEdit::SetValue(double x) {
    const WrittenValue w = ClampWrittenValue(x, min_, max_);
    // An out-of-range value shows the error message, and the clamped value is still written.
    if (w.outOfRange) ShowErrorMessage();
    setText(FormatFixed(w.value, digits_));
}

void TFloatEdit::SetMin(double x) {
    if (x == min_) return;
    // A minimum above the maximum is warned about and replaced by the maximum; the current value
    // is then re-clamped to the new bounds.
    if (x > max_) {
        ShowMessage(QStringLiteral("Min-Value miusi byc mniejsze lub równe Max-Value !"));
        x = max_;
    }
    min_ = x;
    SetValue(Value());
}

void TFloatEdit::SetMax(double x) {
    if (x == max_) return;
    if (x < min_) {
        ShowMessage(QStringLiteral("Max-Value musi być większe lub równe Min-Value !"));
        x = min_;
    }
    max_ = x;
    SetValue(Value());
}

void TFloatEdit::SetAlignment(TAlignment a) {
    alignment_ = a;
    switch (a) {
        case TAlignment::Left:
            setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case TAlignment::Right:
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case TAlignment::Center:
            setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            break;
    }
}

void TFloatEdit::ShowMessage(const QString& text) {
    if (dialogs_) {
        dialogs_->message(text, QStringLiteral("Uwaga!"), MsgIcon::Warning, MsgButtons::Ok);
    } else {
        QtDialogService(this).message(text, QStringLiteral("Uwaga!"), MsgIcon::Warning,
                                      MsgButtons::Ok);
    }
}

void TFloatEdit::ShowErrorMessage() {
    if (errorMessage_ != NoErrorText) ShowMessage(errorMessage_);
}

void TFloatEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const int key = event->key();
    // Enter is consumed here and only fires OnEnterPress, so the line edit never sees it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || typed == QStringLiteral("\r") ||
        typed == QStringLiteral("\n")) {
        event->accept();
        if (OnEnterPress) OnEnterPress(this);
        return;
    }
    if (key == Qt::Key_Escape) {
        // Escape restores the value held when the box was entered.
        SetValue(enterValue_);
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
    // Printable input of more than one character is swallowed whole.
    if (typed.size() != 1) {
        event->accept();
        return;
    }
    // The filter sees the selection range, or an empty range at the cursor, so a typed character
    // replaces the selection.
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selLength = hasSelectedText() ? selectionLength() : 0;
    const KeyDecision d =
        FilterKey(typed.at(0), text(), selStart, selLength, min_, digits_, decimalChar_);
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

void TFloatEdit::Enter() {
    inside_ = true;
    // The entry value is what Escape and a rejected exit restore.
    enterValue_ = Value();
}

void TFloatEdit::Exit() {
    inside_ = false;
    const ExitDecision d = DecideExit(text(), min_, max_);
    if (!d.accepted) {
        ShowErrorMessage();
        SetValue(enterValue_);
        selectAll();
        // Focus is pulled back so the pupil cannot leave with rejected text.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    setText(FormatFixed(d.value, digits_));
    // The formatted text is parsed again and passed through SetValue, so the result obeys the
    // bounds; if parsing fails, the decided value is used.
    SetValue(ParseFloatText(text()).value_or(d.value));
}

void TFloatEdit::focusInEvent(QFocusEvent* event) {
    if (!inside_) Enter();
    QLineEdit::focusInEvent(event);
}

void TFloatEdit::focusOutEvent(QFocusEvent* event) {
    // The base handler runs first, and only real departures trigger validation.
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu is not leaving the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (inside_) Exit();
}

void TFloatEdit::hideEvent(QHideEvent* event) {
    // A closed window is entered afresh when it is shown again.
    inside_ = false;
    QLineEdit::hideEvent(event);
}

}  // namespace lumvar
