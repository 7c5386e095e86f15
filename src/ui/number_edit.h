// A one-line box for a real number with fixed decimals and bounds (NumberEdit), filtering keys
// as the pupil types and correcting the text when the pupil leaves. The rules live in
// model/number_text; this class only wires them to a QLineEdit.
#pragma once

#include <QLineEdit>
#include <optional>

#include "platform/dialogs.h"

namespace lumvar {

class NumberEdit : public QLineEdit {
    Q_OBJECT

  public:
    enum class TextAlignment { Left, Right, Center };

    explicit NumberEdit(QWidget* parent = nullptr);

    int decimals() const { return decimals_; }
    void setDecimals(int n);
    double value() const;
    void setValue(double x);
    // Shows a value as it is, even outside the bounds (an element's stored value that the
    // window cannot otherwise show); typing then keeps to the bounds.
    void showValue(double x);
    // The number the text holds when it is one within the bounds; nothing for an empty box,
    // unreadable text or a number outside the bounds.
    std::optional<double> typedValue() const;
    // What leaving the box does, while the pupil is still in it (Enter, the apply button,
    // closing the window): false when the text was refused (told when an error message is
    // set, the text from entry put back, the focus kept).
    bool commit();
    double minimum() const { return min_; }
    void setMinimum(double x);
    double maximum() const { return max_; }
    void setMaximum(double x);
    const QString& errorMessage() const { return errorMessage_; }
    void setErrorMessage(const QString& text) { errorMessage_ = text; }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a);

    QChar decimalChar() const { return decimalChar_; }

    // Where the messages go; without one they appear in a Qt message box.
    void setDialogs(DialogService* dialogs) { dialogs_ = dialogs; }

  signals:
    // Enter was pressed (no line break is ever inserted).
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void showMessage(const QString& text);
    void showErrorMessage();
    void enter();
    bool leave();

    int decimals_ = 2;
    double min_ = 0;
    double max_ = 99999999.9;
    QString errorMessage_;
    TextAlignment alignment_ = TextAlignment::Right;
    QChar decimalChar_;
    // The text when the pupil entered the box, put back when the pupil leaves it wrongly or
    // presses Escape (the text, not its value: a stored value outside the bounds is kept).
    QString enterText_;
    bool inside_ = false;  // entered and not yet left (window switches do not count)
    DialogService* dialogs_ = nullptr;
};

}  // namespace lumvar
