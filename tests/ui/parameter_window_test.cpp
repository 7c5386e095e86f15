// The parameter window as the program makes it (through the element windows, on the pupil's
// "Pokaż parametry"): its layout for each kind, filling once from the element, applying,
// automatic refresh, the keyboard, refused closing, the push-button and the bulb's voltages.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest/QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "parameter_window_fixture.h"
#include "render/piece_images.h"
#include "ui/number_edit.h"

namespace lumvar {
namespace {

using test::AmmeterCell;
using test::labLoop;
using test::MiddleCell;
using test::ParameterWindowTest;
using test::ResistorCell;
using test::SourceCell;

TEST_F(ParameterWindowTest, ResistorWindowChangesTheCircuitOnTheApplyButton) {
    Circuit circuit;
    test::placePlan(circuit, labLoop(), {}, document.noise());
    circuit.at(ResistorCell)->setSavedWindowPosition(300, 200);
    document.load(std::move(circuit));
    startMeasuring();
    expectReading();

    ParameterWindow* form = open(ResistorCell);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowFlags() & Qt::Tool);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Opornik-1"));
    EXPECT_EQ(form->size(), QSize(207, 168));
    EXPECT_EQ(form->pos(), QPoint(300, 200));
    EXPECT_EQ(resistor().windowPosition(), QPoint(300, 200));
    auto* apply = child<QPushButton>(form, "btZatwierdz");
    auto* automat = child<QToolButton>(form, "sbAutomat");
    auto* record = child<QCheckBox>(form, "cbZapisz");
    EXPECT_EQ(apply->text(), QStringLiteral("&Zatwierdź zmiany"));
    EXPECT_EQ(apply->geometry(), QRect(48, 110, 103, 25));
    EXPECT_EQ(automat->text(), QStringLiteral("Odśwież automatycznie"));
    // As wide as its text needs (at least as drawn), centred under the fields.
    EXPECT_GE(automat->width(), std::max(121, automat->sizeHint().width()));
    EXPECT_EQ(automat->y(), 80);
    EXPECT_EQ(automat->height(), 25);
    EXPECT_LE(std::abs(automat->geometry().center().x() - 207 / 2), 1);
    EXPECT_FALSE(automat->isChecked());
    EXPECT_EQ(record->text(), QStringLiteral("Zapisuj pomiary do tabeli"));
    EXPECT_EQ(record->pos(), QPoint(8, 52));
    EXPECT_FALSE(child<QPushButton>(form, "btPrzycisk")->isVisible());
    // Kilo-ohms, ohms, milli-ohms: each caption above its field with its ohm sign after it.
    struct Field {
        const char* spin;
        const char* caption;
        const char* text;
        int left;
    };
    const Field fields[] = {
        {"kiloField", "firstCaption", "k", 8},
        {"ohmsField", "secondCaption", "", 72},
        {"milliField", "thirdCaption", "m", 136},
    };
    const std::vector<QLabel*> ohms = ohmSigns(form);
    ASSERT_EQ(ohms.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(fields[i].spin);
        auto* spin = child<QSpinBox>(form, fields[i].spin);
        auto* caption = child<QLabel>(form, fields[i].caption);
        EXPECT_TRUE(spin->isVisible());
        EXPECT_EQ(spin->pos(), QPoint(fields[i].left, 20));
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 999);
        EXPECT_EQ(caption->text(), QString::fromLatin1(fields[i].text));
        EXPECT_EQ(caption->geometry().bottom() + 1, 20);
        EXPECT_GT(ohms[i]->x(), caption->x() + caption->width());
        EXPECT_LT(ohms[i]->x(), spin->x() + spin->width());
    }

    retype(child<QSpinBox>(form, "kiloField"), "1");
    retype(child<QSpinBox>(form, "ohmsField"), "5");
    retype(child<QSpinBox>(form, "milliField"), "250");
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 100));  // nothing taken yet
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 1005.25));
    expectReading();
    EXPECT_LT(std::abs(reading()), 0.02);  // about 12 V / 1 kΩ
    EXPECT_TRUE(dialogs.asked.empty());

    // 0, 0, 0 is stored as the small resistance, not as zero.
    for (const char* name : {"kiloField", "ohmsField", "milliField"})
        retype(child<QSpinBox>(form, name), "0");
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(resistor().resistance(), 1e-8);
    expectReading();
}

TEST_F(ParameterWindowTest, AutomaticRefreshRecomputesOnEveryKeystroke) {
    loadPlan(labLoop());
    startMeasuring();
    ParameterWindow* form = open(ResistorCell);
    auto* ohms = child<QSpinBox>(form, "ohmsField");
    auto* automat = child<QToolButton>(form, "sbAutomat");
    auto* apply = child<QPushButton>(form, "btZatwierdz");
    retype(ohms, "100");
    retype(child<QSpinBox>(form, "milliField"), "0");

    QTest::mouseClick(automat, Qt::LeftButton);
    EXPECT_TRUE(automat->isChecked());
    EXPECT_FALSE(apply->isVisible());
    EXPECT_EQ(form->height(), 138);
    // Pressing it applied the fields at once.
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 100));
    expectReading();

    ohms->selectAll();
    for (const auto& [key, value] : {std::pair{'2', 2}, {'5', 25}, {'0', 250}}) {
        QTest::keyClick(ohms, key);
        EXPECT_EQ(ohms->value(), value);
        EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, value));
        expectReading();
    }

    // Letters and signs are refused; the keypad's digits, editing keys and arrows work as in
    // any spin box (they used to be swallowed, so that "250" could not be changed at all).
    for (const char key : {'a', '-', ',', ' '}) {
        QTest::keyClick(ohms, key);
        EXPECT_EQ(ohms->text(), QStringLiteral("250")) << key;
    }
    QTest::keyClick(ohms, Qt::Key_Backspace);
    EXPECT_EQ(ohms->text(), QStringLiteral("25"));
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 25));
    QTest::keyClick(ohms, Qt::Key_Home);
    QTest::keyClick(ohms, Qt::Key_Delete);
    EXPECT_EQ(ohms->text(), QStringLiteral("5"));
    QTest::keyClick(ohms, Qt::Key_End);
    QTest::keyClick(ohms, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(ohms->text(), QStringLiteral("57"));
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 57));
    QTest::keyClick(ohms, Qt::Key_Up);
    EXPECT_EQ(ohms->value(), 58);
    expectReading();

    QTest::mouseClick(automat, Qt::LeftButton);
    EXPECT_FALSE(automat->isChecked());
    EXPECT_TRUE(apply->isVisible());
    EXPECT_EQ(form->height(), 168);
    // Typing with the button up changes nothing until applied.
    retype(ohms, "9");
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 58));
}

TEST_F(ParameterWindowTest, SourceWindowTakesTheEmfAsTypedWithAutomaticRefresh) {
    loadPlan(labLoop());
    startMeasuring();
    ParameterWindow* form = open(SourceCell);
    auto* internal = child<NumberEdit>(form, "internalResistanceEdit");
    auto* emf = child<NumberEdit>(form, "emfEdit");
    EXPECT_EQ(child<QLabel>(form, "firstCaption")->text(), QStringLiteral("Opór wew. [0-1]"));
    EXPECT_EQ(ohmSigns(form).size(), 1u);
    EXPECT_EQ(child<QLabel>(form, "secondCaption")->text(), QStringLiteral("SEM V"));
    EXPECT_FALSE(child<QSpinBox>(form, "kiloField")->isVisible());
    EXPECT_EQ(internal->geometry(), QRect(8, 20, 53, internal->height()));
    EXPECT_EQ(emf->geometry(), QRect(120, 20, 53, emf->height()));
    EXPECT_EQ(internal->text(), QStringLiteral("0,010"));
    EXPECT_EQ(emf->text(), QString::number(source().emf(), 'f', 1).replace('.', ','));
    EXPECT_EQ(internal->maximum(), 1);
    EXPECT_EQ(emf->maximum(), 24);

    QTest::mouseClick(child<QToolButton>(form, "sbAutomat"), Qt::LeftButton);
    emf->setFocus();
    emf->selectAll();
    QTest::keyClick(emf, '6');
    EXPECT_EQ(source().emf(), noised(Piece::Source, 6));
    expectReading();
    QTest::keyClick(emf, ',');
    QTest::keyClick(emf, '5');
    EXPECT_EQ(source().emf(), noised(Piece::Source, 6.5));
    expectReading();

    // A zero internal resistance is stored as the small resistance, without noise.
    internal->selectAll();
    QTest::keyClick(internal, '0');
    EXPECT_EQ(source().internalResistance(), 1e-8);
    expectReading();
}

TEST_F(ParameterWindowTest, ClosingWithAnEmptiedFieldIsRefusedAndOtherwiseOnlyHides) {
    loadPlan(labLoop());
    startMeasuring();
    ParameterWindow* form = open(ResistorCell);
    auto* automat = child<QToolButton>(form, "sbAutomat");
    auto* kilo = child<QSpinBox>(form, "kiloField");
    QTest::mouseClick(automat, Qt::LeftButton);
    const double stored = resistor().resistance();

    // The pupil cuts the kilo-ohms away; with automatic refresh that is skipped silently.
    kilo->findChild<QLineEdit*>()->clear();
    EXPECT_TRUE(kilo->text().isEmpty());
    EXPECT_TRUE(dialogs.asked.empty());
    QTest::keyClick(child<QSpinBox>(form, "milliField"), '7');  // another field: still skipped
    EXPECT_EQ(resistor().resistance(), stored);

    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Pola parametrów elementu nie mogą być puste.")});
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(resistor().resistance(), stored);

    // The apply button tells the same, and still recomputes what the board holds (here a
    // source changed meanwhile).
    QTest::mouseClick(automat, Qt::LeftButton);
    document.setSourceParameters(source().id(), source().internalResistance(), 6);
    QTest::mouseClick(child<QPushButton>(form, "btZatwierdz"), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(resistor().resistance(), stored);
    expectReading();
    const double before = reading();

    retype(kilo, "2");
    retype(child<QSpinBox>(form, "ohmsField"), "0");
    retype(child<QSpinBox>(form, "milliField"), "0");
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(windows.window(resistor().id()), form);  // hidden, not destroyed
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 2000));
    EXPECT_EQ(reading(), before);  // closing runs no analysis

    // Shown again as it was left, not refilled from the element.
    ASSERT_TRUE(document.setResistorFields(resistor().id(), "0", "47", "0"));
    EXPECT_EQ(open(ResistorCell), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(kilo->value(), 2);
    EXPECT_EQ(child<QSpinBox>(form, "ohmsField")->value(), 0);
    EXPECT_FALSE(automat->isChecked());
}

TEST_F(ParameterWindowTest, TheKeyboardEmptiesMovesAndApplies) {
    loadPlan(labLoop());
    startMeasuring();
    ParameterWindow* form = open(ResistorCell);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* kilo = child<QSpinBox>(form, "kiloField");
    auto* ohms = child<QSpinBox>(form, "ohmsField");
    auto* apply = child<QPushButton>(form, "btZatwierdz");
    retype(child<QSpinBox>(form, "milliField"), "0");
    const double stored = resistor().resistance();

    // Emptied with the keyboard and applied with the mouse: the click takes the focus away,
    // and the spin box used to put the old value back before the button saw the field, so
    // the message never came.
    ohms->setFocus();
    ohms->selectAll();
    QTest::keyClick(ohms, Qt::Key_Backspace);
    ASSERT_TRUE(ohms->text().isEmpty());
    apply->setFocus();  // as the press on the button does
    EXPECT_TRUE(ohms->text().isEmpty());
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Pola parametrów elementu nie mogą być puste.")});
    EXPECT_EQ(resistor().resistance(), stored);

    // Tab and Shift+Tab move between the fields (the fields used to keep the focus).
    kilo->setFocus();
    QTest::keyClick(kilo, Qt::Key_Tab);
    EXPECT_TRUE(ohms->hasFocus());
    QTest::keyClick(ohms, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(kilo->hasFocus());

    // Enter applies, as the button does, in a field as well as in the window.
    ohms->setFocus();
    QTest::keyClicks(ohms, QStringLiteral("47"));
    QTest::keyClick(ohms, Qt::Key_Return);
    EXPECT_EQ(resistor().resistance(), noised(Piece::Resistor, 47));
    expectReading();
}

TEST_F(ParameterWindowTest, PushButtonSwitchesTheCircuitAndItsPicture) {
    loadPlan(labLoop("P2"));  // two quarter turns: lying the other way round
    const Element& button = at(MiddleCell.row, MiddleCell.column);
    ASSERT_EQ(button.orientation(), 2);
    startMeasuring();
    expectReading(1e12);

    ParameterWindow* form = open(MiddleCell);
    auto* switchButton = child<QPushButton>(form, "btPrzycisk");
    EXPECT_EQ(form->size(), QSize(152, 70));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Przycisk-1"));
    EXPECT_TRUE(switchButton->isVisible());
    EXPECT_EQ(switchButton->geometry(), QRect(35, 12, 75, 25));
    for (const char* hidden : {"btZatwierdz", "sbAutomat", "cbZapisz", "kiloField"})
        EXPECT_FALSE(child<QWidget>(form, hidden)->isVisible()) << hidden;
    EXPECT_EQ(switchButton->text(), QStringLiteral("&Zamknij"));

    // The element list holds the open push-button's turns at 5, 9..11 and the closed one's at
    // 12..15.
    const struct {
        double resistance;
        const char* caption;
        size_t picture;
    } turns[] = {{1e-6, "&Otworz", 14}, {1e12, "&Zamknij", 10}};
    for (const auto& t : turns) {
        QTest::mouseClick(switchButton, Qt::LeftButton);
        EXPECT_EQ(button.resistance(), t.resistance);
        EXPECT_EQ(switchButton->text(), QString::fromUtf8(t.caption));
        EXPECT_TRUE(images.picture(button) == images.elementList()[t.picture]) << t.caption;
        expectReading(t.resistance);
    }
    EXPECT_GT(std::abs(reading()), 0);
    EXPECT_LT(std::abs(reading()), 1e-9);
}

TEST_F(ParameterWindowTest, AClosedSwitchIsFilledWithThePolishOpenCaption) {
    loadPlan("P:1e-6");
    EXPECT_EQ(child<QPushButton>(open({0, 0}), "btPrzycisk")->text(), QStringLiteral("&Otwórz"));
}

TEST_F(ParameterWindowTest, BulbWindowSelectsTheNearestRatedVoltageNotBelow) {
    loadPlan("B:21:12 B:21:3 B:21:9");
    const int expected[] = {3, 1, 3};
    for (int column = 0; column < 3; ++column) {
        auto* list = child<QComboBox>(open({0, column}), "voltageList");
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->itemText(0), QStringLiteral("1,5"));
        EXPECT_EQ(list->currentIndex(), expected[column]) << at(0, column).ratedVoltage();
    }

    const Element& bulb = at(0, 0);
    ParameterWindow* form = open({0, 0});
    auto* power = child<NumberEdit>(form, "powerEdit");
    EXPECT_EQ(child<QLabel>(form, "firstCaption")->text(), QStringLiteral("Moc znamionowa"));
    EXPECT_EQ(child<QLabel>(form, "unitLabel")->text(), QStringLiteral("[W]"));
    EXPECT_EQ(child<QLabel>(form, "secondCaption")->text(), QStringLiteral("Napięcie znam."));
    EXPECT_EQ(child<QLabel>(form, "thirdCaption")->text(), QStringLiteral("[V]"));
    EXPECT_EQ(child<QLabel>(form, "unitLabel")->pos(), QPoint(8 + 53 + 2, 20));
    EXPECT_TRUE(ohmSigns(form).empty());
    EXPECT_EQ(power->minimum(), 0.1);
    EXPECT_EQ(power->maximum(), 60);
    // The list's change is taken over only while the automatic refresh is down.
    auto* list = child<QComboBox>(form, "voltageList");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(bulb.ratedVoltage(), 12);
    const double storedPower = bulb.ratedPower();
    QTest::mouseClick(child<QToolButton>(form, "sbAutomat"), Qt::LeftButton);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(bulb.ratedVoltage(), noised(Piece::Bulb, 3));
    EXPECT_EQ(bulb.ratedPower(), storedPower);  // not touched, not applied again
}

}  // namespace
}  // namespace lumvar
