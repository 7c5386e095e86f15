/*
 * Drives TFloatEdit, a line edit for decimal numbers written with a comma, through real key and
 * focus events in a shown window. The tests cover which typed characters are kept, the limit on
 * decimals, when a minus sign is allowed, Escape and Enter, and what happens when focus leaves
 * with a value that is out of range. The property setters are also checked: they clamp Digits,
 * Min, Max and the value, and report through ScriptedDialogService. Because checks run when focus
 * leaves the edit, the fixture keeps an active window with a second box to tab to.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <memory>

#include "elements/float_edit_ui.h"
#include "platform/dialogs.h"

namespace lumvar {
namespace {

// A shown window with the float edit (focused) and a second box to move the focus to.
class FloatEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new TFloatEdit(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->SetDialogs(&dialogs);
        window->show();
        window->activateWindow();
        // The window must be active for focus to move and for the focus assertions to hold.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        FocusEdit();
    }

    void FocusEdit() {
        edit->setFocus(Qt::TabFocusReason);
        // Processing events lets the focus change arrive before it is checked.
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit);
    }
    // Empties the box by keys, as the pupil would.
    void Empty() {
        // Emptying by select-all and Backspace goes through the same key handling a user triggers,
        // which setText would bypass.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_TRUE(edit->text().isEmpty());
    }
    // Tab tries to move the focus to `other`; the edit may keep it when its value is refused.
    void Leave() {
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    ScriptedDialogService dialogs;
    std::unique_ptr<QWidget> window;
    TFloatEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(FloatEditTest, StartsAsTheDefaults) {
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(edit->Digits(), 2);
    EXPECT_EQ(edit->Min(), 0);
    EXPECT_EQ(edit->Max(), 99999999.9);
    EXPECT_EQ(edit->ErrorMessage(), QStringLiteral("[No Text]"));
    EXPECT_EQ(edit->Alignment(), TFloatEdit::TAlignment::Right);
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    EXPECT_EQ(edit->DecimalChar(), QLatin1Char(','));
}

TEST_F(FloatEditTest, TypingKeepsOnlyWhatMakesANumber) {
    Empty();
    QTest::keyClicks(edit, QStringLiteral("1a 2.,345"));
    EXPECT_EQ(edit->text(), QStringLiteral("12,34"));  // letter, space, point, third decimal
    // The comma text reads back as the number 12.34.
    EXPECT_DOUBLE_EQ(edit->Value(), 12.34);
}

TEST_F(FloatEditTest, SeparatorIntoAnEmptyBoxGivesZeroCommaZero) {
    Empty();
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), QStringLiteral("0,0"));
    // The second zero is selected (start 2, length 1), so the next digit replaces it and gives
    // "0,5".
    EXPECT_EQ(edit->selectionStart(), 2);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0"));
    QTest::keyClick(edit, '5');
    EXPECT_EQ(edit->text(), QStringLiteral("0,5"));
}

TEST_F(FloatEditTest, OneDecimalIsAllThereIsRoomFor) {
    edit->SetDigits(1);
    edit->SetValue(12);
    EXPECT_EQ(edit->text(), QStringLiteral("12,0"));
    // Position 4 is the end of "12,0"; the single decimal place is already taken, so a digit there
    // is refused.
    edit->setCursorPosition(4);
    QTest::keyClick(edit, '7');
    EXPECT_EQ(edit->text(), QStringLiteral("12,0"));
    // Selecting the decimal digit (start 3, length 1) lets a typed digit replace it.
    edit->setSelection(3, 1);
    QTest::keyClick(edit, '7');
    EXPECT_EQ(edit->text(), QStringLiteral("12,7"));
}

TEST_F(FloatEditTest, MinusOnlyWithANegativeMin) {
    Empty();
    // With Min at 0 a minus is refused, both in an empty box and in front of "5".
    QTest::keyClick(edit, '-');
    EXPECT_TRUE(edit->text().isEmpty());
    QTest::keyClicks(edit, QStringLiteral("5-"));
    edit->setCursorPosition(0);
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), QStringLiteral("5"));

    edit->SetMin(-10);
    Empty();
    // Once Min is negative, a minus in an empty box gives "-0" with the zero selected, ready to be
    // typed over.
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), QStringLiteral("-0"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0"));
    QTest::keyClick(edit, '3');
    QTest::keyClick(edit, '-');  // not first
    EXPECT_EQ(edit->text(), QStringLiteral("-3"));
    EXPECT_DOUBLE_EQ(edit->Value(), -3);
}

// Escape restores the value the edit held when it gained focus. That is why the focus leaves and
// comes back after SetValue, and why the restored text comes back fully selected.
TEST_F(FloatEditTest, EscapeRestoresTheValueFromEntry) {
    edit->SetValue(5);
    other->setFocus(Qt::TabFocusReason);
    FocusEdit();
    Empty();
    QTest::keyClicks(edit, QStringLiteral("7,25"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("5,00"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("5,00"));
}

TEST_F(FloatEditTest, EnterCallsOnEnterPressAndInsertsNothing) {
    int calls = 0;
    edit->OnEnterPress = [&](TFloatEdit* sender) {
        EXPECT_EQ(sender, edit);
        ++calls;
    };
    edit->SetValue(3);
    QTest::keyClick(edit, Qt::Key_Return);
    // Both Return and the keypad's Enter call OnEnterPress with the edit as sender and leave the
    // text unchanged.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(edit->text(), QStringLiteral("3,00"));
}

TEST_F(FloatEditTest, LeavingOutOfRangeKeepsTheFocusSilently) {
    // A source's internal resistance: at most 1.
    edit->SetMax(1);
    edit->SetValue(0.25);
    other->setFocus(Qt::TabFocusReason);
    FocusEdit();
    Empty();
    QTest::keyClicks(edit, QStringLiteral("1,5"));
    // "1,5" is above Max 1, so leaving is refused: focus stays, and the text goes back to the
    // value from entry, fully selected. With the default "[No Text]" message, nothing is shown.
    Leave();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("0,25"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0,25"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // With an error message set, it is shown.
    edit->SetErrorMessage(QStringLiteral("Zła wartość"));
    Empty();
    QTest::keyClick(edit, '-');  // refused: Min is 0
    // With the minus refused, the box holds "7", which is above Max 1, so leaving now shows the
    // set message.
    QTest::keyClicks(edit, QStringLiteral("7"));
    Leave();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Zła wartość")});
}

TEST_F(FloatEditTest, LeavingWithAGoodValueNormalisesTheText) {
    edit->SetDigits(3);
    Empty();
    QTest::keyClicks(edit, QStringLiteral("2,5"));
    Leave();
    EXPECT_EQ(QApplication::focusWidget(), other);
    // On a good leave the text is rewritten with Digits decimals: "2,5" with three digits becomes
    // "2,500".
    EXPECT_EQ(edit->text(), QStringLiteral("2,500"));

    FocusEdit();
    Empty();
    // An empty box leaves as the value 0.
    Leave();
    EXPECT_EQ(edit->text(), QStringLiteral("0,000"));
}

TEST_F(FloatEditTest, PropertiesClampAndComplain) {
    // Digits is capped at 18.
    edit->SetDigits(25);
    EXPECT_EQ(edit->Digits(), 18);
    edit->SetDigits(1);

    // Text set by code may use a point; Value still reads it as 2.5.
    edit->setText(QStringLiteral("2.5"));  // set by code, with a point
    EXPECT_DOUBLE_EQ(edit->Value(), 2.5);
    edit->setText(QString());
    edit->SetMin(0.1);
    EXPECT_EQ(edit->text(), QStringLiteral("0,1"));  // the empty box read as 0, clamped

    edit->SetMax(50);
    // A Min above Max is clamped down to Max, and a Max below Min is kept at Min; each attempt
    // shows its own message.
    edit->SetMin(60);
    EXPECT_EQ(edit->Min(), 50);
    edit->SetMax(40);
    EXPECT_EQ(edit->Max(), 50);
    EXPECT_EQ(dialogs.messages(),
              (QStringList{QStringLiteral("Min-Value miusi byc mniejsze lub równe Max-Value !"),
                           QStringLiteral("Max-Value musi być większe lub równe Min-Value !")}));
    EXPECT_EQ(edit->text(), QStringLiteral("50,0"));

    // Values written by code are clamped; the message only when one is set.
    edit->SetMin(0);
    // 70 is clamped to Max 50 without a message while ErrorMessage is still the default.
    edit->SetValue(70);
    EXPECT_EQ(edit->text(), QStringLiteral("50,0"));
    EXPECT_EQ(dialogs.messages().size(), 2);
    edit->SetErrorMessage(QStringLiteral("Poza zakresem"));
    // -1 is clamped up to Min 0, and now the set message is shown.
    edit->SetValue(-1);
    EXPECT_EQ(edit->text(), QStringLiteral("0,0"));
    EXPECT_EQ(dialogs.messages().back(), QStringLiteral("Poza zakresem"));
}

}  // namespace
}  // namespace lumvar
