// The number edit as the pupil types into it: the key filter, Escape and Enter, leaving with a
// bad or a good value, and the properties the parameter window sets by code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <memory>

#include "support/scripted_dialogs.h"
#include "ui/number_edit.h"

namespace lumvar {
namespace {

// A shown window with the number edit (focused) and a second box to move the focus to.
class NumberEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new NumberEdit(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->setDialogs(&dialogs);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        focusEdit();
    }

    void focusEdit() {
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit);
    }
    // Empties the box by keys, as the pupil would.
    void emptyBox() {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_TRUE(edit->text().isEmpty());
    }
    void leave() {
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    ScriptedDialogService dialogs;
    std::unique_ptr<QWidget> window;
    NumberEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NumberEditTest, StartsAsTheDefaults) {
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(edit->decimals(), 2);
    EXPECT_EQ(edit->minimum(), 0);
    EXPECT_EQ(edit->maximum(), 99999999.9);
    EXPECT_EQ(edit->errorMessage(), QStringLiteral("[No Text]"));
    EXPECT_EQ(edit->textAlignment(), NumberEdit::TextAlignment::Right);
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    EXPECT_EQ(edit->decimalChar(), QLatin1Char(','));
}

TEST_F(NumberEditTest, TypingKeepsOnlyWhatMakesANumber) {
    emptyBox();
    QTest::keyClicks(edit, QStringLiteral("1a 2.,345"));
    EXPECT_EQ(edit->text(), QStringLiteral("12,34"));  // letter, space, point, third decimal
    EXPECT_DOUBLE_EQ(edit->value(), 12.34);
}

TEST_F(NumberEditTest, SeparatorIntoAnEmptyBoxGivesZeroCommaZero) {
    emptyBox();
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), QStringLiteral("0,0"));
    EXPECT_EQ(edit->selectionStart(), 2);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0"));
    QTest::keyClick(edit, '5');
    EXPECT_EQ(edit->text(), QStringLiteral("0,5"));
}

TEST_F(NumberEditTest, OneDecimalIsAllThereIsRoomFor) {
    edit->setDecimals(1);
    edit->setValue(12);
    EXPECT_EQ(edit->text(), QStringLiteral("12,0"));
    edit->setCursorPosition(4);
    QTest::keyClick(edit, '7');
    EXPECT_EQ(edit->text(), QStringLiteral("12,0"));
    edit->setSelection(3, 1);
    QTest::keyClick(edit, '7');
    EXPECT_EQ(edit->text(), QStringLiteral("12,7"));
}

TEST_F(NumberEditTest, MinusOnlyWithANegativeMin) {
    emptyBox();
    QTest::keyClick(edit, '-');
    EXPECT_TRUE(edit->text().isEmpty());
    QTest::keyClicks(edit, QStringLiteral("5-"));
    edit->setCursorPosition(0);
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), QStringLiteral("5"));

    edit->setMinimum(-10);
    emptyBox();
    QTest::keyClick(edit, '-');
    EXPECT_EQ(edit->text(), QStringLiteral("-0"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0"));
    QTest::keyClick(edit, '3');
    QTest::keyClick(edit, '-');  // not first
    EXPECT_EQ(edit->text(), QStringLiteral("-3"));
    EXPECT_DOUBLE_EQ(edit->value(), -3);
}

TEST_F(NumberEditTest, EscapeRestoresTheValueFromEntry) {
    edit->setValue(5);
    other->setFocus(Qt::TabFocusReason);
    focusEdit();
    emptyBox();
    QTest::keyClicks(edit, QStringLiteral("7,25"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QStringLiteral("5,00"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("5,00"));
}

TEST_F(NumberEditTest, EnterSignalsEnterPressedAndInsertsNothing) {
    QSignalSpy entered(edit, &NumberEdit::enterPressed);
    edit->setValue(3);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(entered.count(), 2);
    EXPECT_EQ(edit->text(), QStringLiteral("3,00"));
}

TEST_F(NumberEditTest, LeavingOutOfRangeKeepsTheFocusSilently) {
    // A source's internal resistance: at most 1.
    edit->setMaximum(1);
    edit->setValue(0.25);
    other->setFocus(Qt::TabFocusReason);
    focusEdit();
    emptyBox();
    QTest::keyClicks(edit, QStringLiteral("1,5"));
    leave();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("0,25"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("0,25"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // With an error message set, it is shown.
    edit->setErrorMessage(QStringLiteral("Zła wartość"));
    emptyBox();
    QTest::keyClick(edit, '-');  // refused: Min is 0
    QTest::keyClicks(edit, QStringLiteral("7"));
    leave();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Zła wartość")});
}

TEST_F(NumberEditTest, LeavingWithAGoodValueNormalisesTheText) {
    edit->setDecimals(3);
    emptyBox();
    QTest::keyClicks(edit, QStringLiteral("2,5"));
    leave();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(edit->text(), QStringLiteral("2,500"));

    // An emptied box stays empty (the parameter window refuses it, as it refuses every empty
    // field); untouched text outside the bounds, shown as stored, stays too.
    focusEdit();
    emptyBox();
    leave();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_TRUE(edit->text().isEmpty());
    edit->setMaximum(24);
    edit->showValue(100);
    focusEdit();
    leave();
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(edit->text(), QStringLiteral("100,000"));
    EXPECT_FALSE(edit->typedValue().has_value());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(NumberEditTest, EitherSeparatorIsTyped) {
    emptyBox();
    QTest::keyClicks(edit, QStringLiteral("5.5"));
    EXPECT_EQ(edit->text(), QStringLiteral("5,5"));
    EXPECT_EQ(edit->typedValue(), 5.5);
    // The point counts as the separator already there.
    QTest::keyClick(edit, '.');
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), QStringLiteral("5,5"));
    // In the middle of the number, the cursor after it.
    emptyBox();
    QTest::keyClicks(edit, QStringLiteral("125"));
    edit->setCursorPosition(2);
    QTest::keyClick(edit, '.');
    QTest::keyClick(edit, '7');
    EXPECT_EQ(edit->text(), QStringLiteral("12,75"));
}

TEST_F(NumberEditTest, PropertiesClampAndComplain) {
    edit->setDecimals(25);
    EXPECT_EQ(edit->decimals(), 18);
    edit->setDecimals(1);

    edit->setText(QStringLiteral("2.5"));  // set by code, with a point
    EXPECT_DOUBLE_EQ(edit->value(), 2.5);
    edit->setText(QString());
    edit->setMinimum(0.1);
    EXPECT_EQ(edit->text(), QStringLiteral("0,1"));  // the empty box read as 0, clamped

    edit->setMaximum(50);
    edit->setMinimum(60);
    EXPECT_EQ(edit->minimum(), 50);
    edit->setMaximum(40);
    EXPECT_EQ(edit->maximum(), 50);
    EXPECT_EQ(dialogs.messages(),
              (QStringList{QStringLiteral("Min-Value miusi byc mniejsze lub równe Max-Value !"),
                           QStringLiteral("Max-Value musi być większe lub równe Min-Value !")}));
    EXPECT_EQ(edit->text(), QStringLiteral("50,0"));

    // Values written by code are clamped; the message only when one is set.
    edit->setMinimum(0);
    edit->setValue(70);
    EXPECT_EQ(edit->text(), QStringLiteral("50,0"));
    EXPECT_EQ(dialogs.messages().size(), 2);
    edit->setErrorMessage(QStringLiteral("Poza zakresem"));
    edit->setValue(-1);
    EXPECT_EQ(edit->text(), QStringLiteral("0,0"));
    EXPECT_EQ(dialogs.messages().back(), QStringLiteral("Poza zakresem"));
}

}  // namespace
}  // namespace lumvar
