/*
 * Exercises TParamForm, the parameter window of one element, on a real TMainForm whose factory
 * creates the window when ShowParamWindow is called. Most tests build a series loop of source,
 * resistor, ammeter and wire or push-button, then switch to measuring with sbPomiary. They check
 * the window's layout, how the fields are filled from the element, and how changes reach Param1
 * and Param2, either through the apply button or the automatic refresh. They also check that the
 * ammeter's Value1 then matches the loop's current. The expected current is computed from the
 * elements' own stored parameters, so it holds whatever noise those carry; RunSeed is fixed so
 * that failures repeat.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest/QTest>
#include <cmath>

#include "app/main_window_ui.h"
#include "elements/float_edit_ui.h"
#include "elements/param_window_ui.h"
#include "elements/pictures.h"
#include "shared/noise.h"

namespace lumvar {
namespace {

// The parameter window on a real main window, whose factory creates it. The lab loop:
//   row 0: corner 20, source, `middle` (a straight wire or a push-button), corner 21
//   row 1: corner 23, resistor, ammeter, corner 24
class ParamWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TMainForm>(&dialogs);
        RunSeed = 12345;  // the window drew one from the clock; keep failures repeatable
        window->show();
        QApplication::processEvents();
    }
    Board& board() { return window->board(); }

    void BuildLoop(int middle = 22) {
        // Row 0 runs corner 20, source 41, `middle`, corner 21; row 1 runs corner 23, resistor 40,
        // ammeter 43, corner 24. Without an argument, `middle` is 22.
        const int cells[2][4] = {{20, 41, middle, 21}, {23, 40, 43, 24}};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column)
                ASSERT_NE(board().PlaceElement(cells[row][column], row, column), nullptr);
        // These pointers stay valid only while the board holds those elements.
        source = board().At(0, 1);
        resistor = board().At(1, 1);
        ammeter = board().At(1, 2);
    }
    void StartMeasuring() {
        // If the board refuses to leave edit mode, the failure shows the dialog messages joined by
        // "|", so the reason is visible.
        QTest::mouseClick(window->sbPomiary, Qt::LeftButton);
        ASSERT_FALSE(board().IsEditMode())
            << dialogs.messages().join(QLatin1Char('|')).toStdString();
    }
    static TParamForm* Open(TBazowa* e) {
        e->ShowParamWindow();
        // The element owns its window; the cast gives null if the window is not a TParamForm, so
        // callers assert on it before use.
        return dynamic_cast<TParamForm*>(e->ParamWindow.get());
    }
    // What the ammeter must read for the loop as the elements now stand.
    double ExpectedReading(double extra = 0) const {
        // The current is the EMF divided by the sum of the resistor's, the source's and the
        // ammeter's resistances, plus `extra` for a push-button in the loop, with the ammeter's
        // noise applied. For example, 12 V over about 100 + 0.01 + 0.001 Ω gives roughly 0.12 A.
        return NoisyValue(
            43, source->Param2 / (resistor->Param1 + source->Param1 + ammeter->Param1 + extra));
    }
    void ExpectReading(double extra = 0) const {
        const double expected = ExpectedReading(extra);
        // The absolute value is compared because the sign depends on direction. The small absolute
        // term keeps the check meaningful for currents near zero, as with an open push-button.
        EXPECT_NEAR(std::abs(ammeter->Value1), expected, 1e-9 * expected + 1e-15);
    }
    // Select-all then typing replaces the whole number, and each key is delivered to the spin box.
    static void Retype(QSpinBox* spin, const char* digits) {
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(digits));
    }

    ScriptedDialogService dialogs;
    std::unique_ptr<TMainForm> window;
    TBazowa* source = nullptr;
    TBazowa* resistor = nullptr;
    TBazowa* ammeter = nullptr;
};

TEST_F(ParamWindowTest, ResistorWindowChangesTheCircuitOnTheApplyButton) {
    BuildLoop();
    // A saved position is used when the window is first shown; GetWindowLeft then reports the live
    // window.
    resistor->SavedWindowLeft = 300;
    resistor->SavedWindowTop = 200;
    StartMeasuring();
    ExpectReading();

    TParamForm* form = Open(resistor);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowFlags() & Qt::Tool);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Opornik-1"));
    EXPECT_EQ(form->size(), QSize(207, 168));
    EXPECT_EQ(form->screenPosition(), QPoint(300, 200));
    EXPECT_EQ(resistor->GetWindowLeft(), 300);
    EXPECT_EQ(form->btZatwierdz->text(), QStringLiteral("&Zatwierdź zmiany"));
    EXPECT_EQ(form->btZatwierdz->geometry(), QRect(48, 110, 103, 25));
    EXPECT_EQ(form->sbAutomat->text(), QStringLiteral("Odśwież automatycznie"));
    EXPECT_EQ(form->sbAutomat->geometry(), QRect(39, 80, 121, 25));
    EXPECT_FALSE(form->sbAutomat->isChecked());
    EXPECT_EQ(form->cbZapisz->text(), QStringLiteral("Zapisuj pomiary do tabeli"));
    EXPECT_EQ(form->cbZapisz->pos(), QPoint(8, 52));
    // The push-button's toggle is hidden for a resistor.
    EXPECT_FALSE(form->btPrzycisk->isVisible());
    // Kilo-ohms, ohms, milli-ohms: each caption with its ohm sign after it, above its field.
    const std::tuple<QSpinBox*, QLabel*, QLabel*, const char*, int> fields[] = {
        {form->SpinEdit1, form->Label1, form->lbOhm1, "k", 8},
        {form->SpinEdit2, form->Label2, form->lbOhm2, "", 72},
        {form->SpinEdit3, form->Label3, form->lbOhm3, "m", 136},
    };
    // The ohm sign must stand to the right of its caption's end, and each caption ends one pixel
    // above its field.
    for (const auto& [spin, label, ohm, text, left] : fields) {
        EXPECT_TRUE(spin->isVisible());
        EXPECT_EQ(spin->pos(), QPoint(left, 20));
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 999);
        EXPECT_EQ(label->text(), QString::fromLatin1(text));
        EXPECT_EQ(label->geometry().bottom() + 1, 20);
        EXPECT_EQ(ohm->text(), QStringLiteral("Ω"));
        EXPECT_TRUE(ohm->isVisible());
        EXPECT_GT(ohm->x(), label->x() + label->width());
    }

    // The typed fields 1 kΩ, 5 Ω and 250 mΩ give 1005.25 Ω, but only once the apply button is
    // clicked.
    Retype(form->SpinEdit1, "1");
    Retype(form->SpinEdit2, "5");
    Retype(form->SpinEdit3, "250");
    EXPECT_EQ(resistor->Param1, NoisyValue(40, 100));  // nothing taken over while typing
    QTest::mouseClick(form->btZatwierdz, Qt::LeftButton);
    EXPECT_EQ(resistor->Param1, NoisyValue(40, 1005.25));
    ExpectReading();
    // Roughly 12 V / 1005 Ω, about 0.012 A.
    EXPECT_LT(std::abs(ammeter->Value1), 0.02);  // about 12 V / 1 kΩ
    EXPECT_TRUE(dialogs.asked.empty());

    // 0, 0, 0 is stored as the small resistance, not as zero.
    for (QSpinBox* s : {form->SpinEdit1, form->SpinEdit2, form->SpinEdit3})
        Retype(s, "0");
    QTest::mouseClick(form->btZatwierdz, Qt::LeftButton);
    // The small resistance, stored without noise.
    EXPECT_EQ(resistor->Param1, 1e-8);
    ExpectReading();
}

TEST_F(ParamWindowTest, AutomaticRefreshRecomputesOnEveryKeystroke) {
    BuildLoop();
    StartMeasuring();
    TParamForm* form = Open(resistor);
    Retype(form->SpinEdit2, "100");
    Retype(form->SpinEdit3, "0");

    // Pressing the automatic refresh hides the apply button, shrinks the window from 168 to 138,
    // and applies the current fields at once.
    QTest::mouseClick(form->sbAutomat, Qt::LeftButton);
    EXPECT_TRUE(form->sbAutomat->isChecked());
    EXPECT_FALSE(form->btZatwierdz->isVisible());
    EXPECT_EQ(form->height(), 138);
    // Pressing it applied the fields at once.
    EXPECT_EQ(resistor->Param1, NoisyValue(40, 100));
    ExpectReading();

    // After select-all the keys build 2, 25 and 250, and each keystroke is applied and the circuit
    // recomputed.
    form->SpinEdit2->selectAll();
    for (const auto& [key, ohms] : {std::pair{'2', 2}, {'5', 25}, {'0', 250}}) {
        QTest::keyClick(form->SpinEdit2, key);
        EXPECT_EQ(form->SpinEdit2->value(), ohms);
        EXPECT_EQ(resistor->Param1, NoisyValue(40, ohms));
        ExpectReading();
    }

    // Only the main keyboard's digits reach the field: editing keys, arrows, letters and the
    // keypad's digits are swallowed.
    const double reading = ammeter->Value1;
    // The reading is captured first, so that an unchanged Value1 shows that no swallowed key
    // started an analysis.
    for (const auto& [key, mods] : {std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                    {Qt::Key_Delete, Qt::NoModifier},
                                    {Qt::Key_Left, Qt::NoModifier},
                                    {Qt::Key_Up, Qt::NoModifier},
                                    {Qt::Key_A, Qt::NoModifier},
                                    {Qt::Key_Minus, Qt::NoModifier},
                                    {Qt::Key_7, Qt::KeypadModifier}}) {
        QTest::keyClick(form->SpinEdit2, key, mods);
        EXPECT_EQ(form->SpinEdit2->text(), QStringLiteral("250")) << key;
    }
    EXPECT_EQ(ammeter->Value1, reading);

    // Releasing the toggle brings the apply button back and restores the height.
    QTest::mouseClick(form->sbAutomat, Qt::LeftButton);
    EXPECT_FALSE(form->sbAutomat->isChecked());
    EXPECT_TRUE(form->btZatwierdz->isVisible());
    EXPECT_EQ(form->height(), 168);
    // Typing with the button up changes nothing until applied.
    Retype(form->SpinEdit2, "9");
    EXPECT_EQ(resistor->Param1, NoisyValue(40, 250));
}

TEST_F(ParamWindowTest, SourceWindowTakesTheEmfAsTypedWithAutomaticRefresh) {
    BuildLoop();
    StartMeasuring();
    TParamForm* form = Open(source);
    // A source's window uses two float edits in place of spin boxes.
    TFloatEdit* internal = form->FirstParamControl;
    TFloatEdit* emf = form->SecondParamEdit();
    ASSERT_NE(internal, nullptr);
    ASSERT_NE(emf, nullptr);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Opór wew. [0-1]"));
    EXPECT_TRUE(form->lbOhm1->isVisible());
    EXPECT_EQ(form->Label2->text(), QStringLiteral("SEM V"));
    EXPECT_FALSE(form->SpinEdit1->isVisible());
    EXPECT_EQ(internal->geometry(), QRect(8, 20, 53, internal->height()));
    EXPECT_EQ(emf->geometry(), QRect(120, 20, 53, emf->height()));
    // The internal resistance shows three decimals and the EMF one.
    EXPECT_EQ(internal->text(), QStringLiteral("0,010"));
    EXPECT_EQ(emf->text(), QString::number(source->Param2, 'f', 1).replace('.', ','));
    EXPECT_EQ(internal->Max(), 1);
    EXPECT_EQ(emf->Max(), 24);

    QTest::mouseClick(form->sbAutomat, Qt::LeftButton);
    emf->setFocus();
    emf->selectAll();
    // After select-all, "6" replaces the EMF; the comma and "5" then make it 6.5, each key applied
    // on its own.
    QTest::keyClick(emf, '6');
    EXPECT_EQ(source->Param2, NoisyValue(41, 6));
    ExpectReading();
    QTest::keyClick(emf, ',');
    QTest::keyClick(emf, '5');
    EXPECT_EQ(source->Param2, NoisyValue(41, 6.5));
    ExpectReading();

    // A zero internal resistance is stored as the small resistance, without noise.
    internal->selectAll();
    // A zero internal resistance is stored exactly as 1e-8.
    QTest::keyClick(internal, '0');
    EXPECT_EQ(source->Param1, 1e-8);
    ExpectReading();
}

TEST_F(ParamWindowTest, ClosingWithAnEmptiedFieldIsRefusedAndOtherwiseOnlyHides) {
    BuildLoop();
    StartMeasuring();
    TParamForm* form = Open(resistor);
    QTest::mouseClick(form->sbAutomat, Qt::LeftButton);
    const double stored = resistor->Param1;

    // The pupil cuts the kilo-ohms away; with automatic refresh that is skipped silently.
    form->SpinEdit1->findChild<QLineEdit*>()->clear();
    // An emptied field is skipped while automatic refresh is on, even when another field changes,
    // and no message is shown.
    EXPECT_TRUE(form->SpinEdit1->text().isEmpty());
    EXPECT_TRUE(dialogs.asked.empty());
    QTest::keyClick(form->SpinEdit3, '7');  // a change in another field: still skipped
    EXPECT_EQ(resistor->Param1, stored);

    // close() returns false: the window stays open and shows one Ok-only warning.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Pola parametrów elementu nie mogą być puste.")});
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(resistor->Param1, stored);

    // The apply button tells the same, and still recomputes what the board holds (here a
    // source changed meanwhile).
    QTest::mouseClick(form->sbAutomat, Qt::LeftButton);
    // The source is changed behind the window's back, so the analysis run by the apply button has
    // something new to show.
    source->Param2 = 6;
    // The apply button warns about the empty field, leaves Param1 alone, yet still recomputes the
    // circuit.
    QTest::mouseClick(form->btZatwierdz, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(resistor->Param1, stored);
    ExpectReading();
    const double reading = ammeter->Value1;

    // With all fields filled, closing is allowed and applies 2 kΩ.
    Retype(form->SpinEdit1, "2");
    Retype(form->SpinEdit2, "0");
    Retype(form->SpinEdit3, "0");
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(resistor->ParamWindow.get(), form);  // hidden, not destroyed
    EXPECT_EQ(resistor->Param1, NoisyValue(40, 2000));
    EXPECT_EQ(ammeter->Value1, reading);  // closing runs no analysis

    // Shown again as it was left, not refilled from the element.
    resistor->Param1 = 47;
    // Reopening returns the same window, still holding 2, 0, 0 and automatic refresh off as it was
    // left, and ignores the 47 written to the element meanwhile.
    EXPECT_EQ(Open(resistor), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->SpinEdit1->value(), 2);
    EXPECT_EQ(form->SpinEdit2->value(), 0);
    EXPECT_FALSE(form->sbAutomat->isChecked());
}

TEST_F(ParamWindowTest, PushButtonSwitchesTheCircuitAndItsPicture) {
    BuildLoop(45);
    TBazowa* button = board().At(0, 2);
    // Orientation counts quarter turns; rotating leaves Flags unchanged.
    button->Rotate();
    button->Rotate();  // two quarter turns: lying the other way round
    ASSERT_EQ(button->Orientation, 2);
    ASSERT_EQ(button->Flags, 5);
    StartMeasuring();
    // The push-button starts with Param1 at 1e12, so the loop carries almost no current.
    ExpectReading(1e12);

    TParamForm* form = Open(button);
    // A push-button's window holds only its toggle button and is sized for it.
    EXPECT_EQ(form->size(), QSize(152, 70));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Przycisk-1"));
    EXPECT_TRUE(form->btPrzycisk->isVisible());
    EXPECT_EQ(form->btPrzycisk->geometry(), QRect(35, 12, 75, 25));
    for (QWidget* w : std::initializer_list<QWidget*>{form->btZatwierdz, form->sbAutomat,
                                                      form->cbZapisz, form->SpinEdit1})
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(form->btPrzycisk->text(), QStringLiteral("&Zamknij"));

    // The expected pictures are entries of the shared ElementPictures table at the listed indices,
    // for this orientation.
    const ImageList& pictures = ElementPictures();
    const struct {
        double param1;
        const char* caption;
        int picture;
    } turns[] = {{1e-6, "&Otworz", 14}, {1e12, "&Zamknij", 10}};
    for (const auto& t : turns) {
        // Each click flips Param1 between 1e-6 and 1e12, changes the caption and the element's
        // picture, and recomputes the circuit.
        QTest::mouseClick(form->btPrzycisk, Qt::LeftButton);
        EXPECT_EQ(button->Param1, t.param1);
        EXPECT_EQ(form->btPrzycisk->text(), QString::fromUtf8(t.caption));
        EXPECT_EQ(button->Picture, pictures.pictures[static_cast<size_t>(t.picture)]);
        ExpectReading(t.param1);
    }
    // After the second click the button is back at 1e12: about 12 V / 1e12 Ω, above zero but below
    // 1e-9 A.
    EXPECT_GT(std::abs(ammeter->Value1), 0);
    EXPECT_LT(std::abs(ammeter->Value1), 1e-9);
}

TEST_F(ParamWindowTest, AClosedSwitchIsFilledWithThePolishOpenCaption) {
    TBazowa* button = board().PlaceElement(45, 3, 3);
    // The switch is toggled before its window exists, so the caption comes from the element's
    // state when the window is filled.
    button->ToggleSwitch();
    EXPECT_EQ(Open(button)->btPrzycisk->text(), QStringLiteral("&Otwórz"));
}

TEST_F(ParamWindowTest, BulbWindowSelectsTheNearestRatedVoltageNotBelow) {
    // 12 V gives index 3, 3 V gives index 1, and 9 V goes up to the next item, 12 V (index 3).
    const std::pair<double, int> cases[] = {{12, 3}, {3, 1}, {9, 3}};
    int column = 0;
    for (const auto& [volts, index] : cases) {
        TBazowa* bulb = board().PlaceElement(42, 5, column++);
        bulb->Param2 = volts;
        TParamForm* form = Open(bulb);
        QComboBox* list = form->SecondParamList();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->itemText(0), QStringLiteral("1,5"));
        EXPECT_EQ(list->currentIndex(), index) << volts;
    }

    TBazowa* bulb = board().At(5, 0);
    TParamForm* form = Open(bulb);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Moc znamionowa"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("[W]"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Napięcie znam."));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("[V]"));
    // The unit label sits 2 px to the right of the power field, which starts at 8 and is 53 wide.
    EXPECT_EQ(form->Label4->pos(), QPoint(8 + 53 + 2, 20));
    EXPECT_FALSE(form->lbOhm1->isVisible());
    // The rated power is limited to 0.1 through 60.
    EXPECT_EQ(form->FirstParamControl->Min(), 0.1);
    EXPECT_EQ(form->FirstParamControl->Max(), 60);
    // The list's change is taken over only while the automatic refresh is down.
    QComboBox* list = form->SecondParamList();
    const double rated = bulb->Param2;
    // Key Up moves from 12 V (index 3) to 6 V, but Param2 keeps its value while the automatic
    // refresh is up.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(bulb->Param2, rated);
    // With the refresh down, Up moves to 3 V and is applied at once, together with the power
    // field, both noised.
    QTest::mouseClick(form->sbAutomat, Qt::LeftButton);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(bulb->Param2, NoisyValue(42, 3));
    EXPECT_EQ(bulb->Param1, NoisyValue(42, form->FirstParamControl->Value()));
}

TEST_F(ParamWindowTest, ResistorFieldsReadTheStoredResistanceToTheMilliOhm) {
    const struct {
        double ohms;
        int k, o, m;
    } cases[] = {{99.8, 0, 99, 800}, {100.2, 0, 100, 200}, {1700, 1, 700, 0}, {2500, 2, 500, 0}};
    int column = 0;
    for (const auto& c : cases) {
        TBazowa* r = board().PlaceElement(40, 6, column++);
        // Param1 is written directly without noise, so the fields show its exact split, for
        // example 99.8 Ω as 0, 99, 800.
        r->Param1 = c.ohms;
        TParamForm* form = Open(r);
        EXPECT_EQ(form->SpinEdit1->value(), c.k) << c.ohms;
        EXPECT_EQ(form->SpinEdit2->value(), c.o) << c.ohms;
        EXPECT_EQ(form->SpinEdit3->value(), c.m) << c.ohms;
        // Applied unchanged, the resistance stays (apart from the measurement noise).
        QTest::mouseClick(form->btZatwierdz, Qt::LeftButton);
        // Splitting and rebuilding may differ in the last bits, hence the double comparison.
        EXPECT_DOUBLE_EQ(r->Param1, NoisyValue(40, c.ohms)) << c.ohms;
    }
}

TEST_F(ParamWindowTest, RecordBoxFollowsTheTable) {
    TBazowa* r = board().PlaceElement(40, 0, 0);
    TParamForm* form = Open(r);
    EXPECT_TRUE(form->cbZapisz->isEnabled());
    // Ticking the box sets the record flag and puts the element on the board's RecordingList.
    QTest::mouseClick(form->cbZapisz, Qt::LeftButton);
    EXPECT_TRUE(r->GetRecordFlag());
    EXPECT_EQ(board().RecordingList, std::vector<TBazowa*>{r});

    // Windows opened while the table holds rows: no box to tick, and the element stays out of
    // the table unless it was recorded already.
    TBazowa* recorded = board().PlaceElement(41, 0, 1);
    // `idle` is placed before TableHasRows is set, so its exclusion can only come from opening its
    // window.
    TBazowa* idle = board().PlaceElement(42, 0, 2);
    recorded->SetRecordFlag(true);
    // While the table has rows, the box is disabled, ticked only for the already recorded element,
    // and the other element is kept out of the table.
    board().TableHasRows = true;
    for (TBazowa* e : {recorded, idle}) {
        TParamForm* f = Open(e);
        EXPECT_FALSE(f->cbZapisz->isEnabled());
        EXPECT_EQ(f->cbZapisz->isChecked(), e == recorded);
    }
    EXPECT_FALSE(recorded->ExcludedFromTable);
    EXPECT_TRUE(idle->ExcludedFromTable);
}

}  // namespace
}  // namespace lumvar
