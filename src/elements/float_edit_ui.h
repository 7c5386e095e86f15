// TFloatEdit: a one-line box for a real number with fixed decimals and bounds, filtering keys
// as the pupil types and correcting the text when the pupil leaves. The rules live in
// float_edit_rules; this class only wires them to a QLineEdit.
#pragma once

#include <QLineEdit>
#include <functional>

#include "platform/dialogs.h"

namespace lumvar {

class TFloatEdit : public QLineEdit {
    Q_OBJECT

  public:
    enum class TAlignment { Left, Right, Center };

    explicit TFloatEdit(QWidget* parent = nullptr);

    // Called with the control when Enter is pressed (no line break is ever inserted).
    std::function<void(TFloatEdit*)> OnEnterPress;

    int Digits() const { return digits_; }
    void SetDigits(int n);
    double Value() const;
    void SetValue(double x);
    double Min() const { return min_; }
    void SetMin(double x);
    double Max() const { return max_; }
    void SetMax(double x);
    const QString& ErrorMessage() const { return errorMessage_; }
    void SetErrorMessage(const QString& text) { errorMessage_ = text; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

    QChar DecimalChar() const { return decimalChar_; }
    double EnterValue() const { return enterValue_; }

    // Where the messages go; without one they appear in a Qt message box.
    void SetDialogs(DialogService* dialogs) { dialogs_ = dialogs; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void ShowMessage(const QString& text);
    void ShowErrorMessage();
    void Enter();
    void Exit();

    int digits_ = 2;
    double min_ = 0;
    double max_ = 99999999.9;
    QString errorMessage_;
    TAlignment alignment_ = TAlignment::Right;
    QChar decimalChar_;
    double enterValue_ = 0;
    bool inside_ = false;  // entered and not yet left (window switches do not count)
    DialogService* dialogs_ = nullptr;
};

}  // namespace lumvar
