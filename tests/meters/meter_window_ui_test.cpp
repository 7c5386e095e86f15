// The meter window on a real board: what a new meter shows, and the pupil's range,
// resistance and record choices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include "analysis/analysis.h"
#include "meters/faces.h"
#include "meters/meter.h"
#include "meters/meter_window_ui.h"
#include "shared/noise.h"
#include "support/test_support.h"
#include "support/ui_support.h"

namespace lumvar {
namespace {

class MeterWindowsOnly : public WindowFactory {
  public:
    std::unique_ptr<ElementWindow> createMeterWindow(TBazowa& element) override {
        return CreateMeterWindow(element);
    }
    std::unique_ptr<ElementWindow> createParamWindow(TBazowa&) override { return nullptr; }
};

class MeterWindowTest : public test::BoardFixture, public testing::Test {
  protected:
    MeterWindowTest() {
        board->Windows = &factory;
        ammeter = board->PlaceElement(43, 0, 0);
        voltmeter = board->PlaceElement(44, 0, 2);
    }
    static TMiernikForm* Form(TBazowa* e) {
        return dynamic_cast<TMiernikForm*>(e->MeterWindow.get());
    }
    static QStringList Captions(TMiernikForm* f) {
        QStringList c;
        for (int k = 0; k < 8; ++k)
            c << f->RangeButton(k)->text();
        return c;
    }
    static int CheckedRange(TMiernikForm* f) {
        int down = -1;
        for (int k = 0; k < 8; ++k)
            if (f->RangeButton(k)->isChecked()) down = down == -1 ? k : 99;
        return down;
    }
    // A click on a window the window system first activates, as it does for the pupil's.
    static void ClickIn(QWidget* w, QPoint local) {
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        test::Click(w, local);
    }
    static void ClickRange(TMiernikForm* f, int k) {
        ClickIn(f->RangeButton(k), f->RangeButton(k)->rect().center());
    }

    MeterWindowsOnly factory;
    TBazowa* ammeter = nullptr;
    TBazowa* voltmeter = nullptr;
};

TEST_F(MeterWindowTest, ANewMeterShowsItsDefaults) {
    ammeter->ShowMeterWindow();
    voltmeter->DeliverReading(0);
    TMiernikForm* a = Form(ammeter);
    TMiernikForm* v = Form(voltmeter);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(a->isShown());
    EXPECT_FALSE(v->isShown());  // a delivered reading does not show the window
    EXPECT_EQ(a->windowTitle(), ammeter->Name);
    EXPECT_TRUE(a->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(a->size(), QSize(208, 201));
    EXPECT_EQ(a->PageControl1()->tabText(0), QStringLiteral("Analogowy"));
    EXPECT_EQ(a->PageControl1()->tabText(1), QStringLiteral("Cyfrowy"));
    EXPECT_EQ(a->PageControl1()->currentIndex(), 0);
    EXPECT_EQ(a->lbJedn()->text(), QStringLiteral("Ω"));
    EXPECT_EQ(a->cbZapisz()->text(), QStringLiteral("Zapisuj pomiary do tablicy"));

    EXPECT_EQ(Captions(a), QStringList({QStringLiteral("2 µA"), "20 µA", "200 µA", "2 mA", "20 mA",
                                        "200 mA", "2 A", "20 A"}));
    EXPECT_EQ(CheckedRange(a), 6);  // "2 A"
    EXPECT_EQ(a->cbOporWe()->count(), 9);
    EXPECT_EQ(a->cbOporWe()->currentText(), QStringLiteral("1 m"));

    EXPECT_EQ(Captions(v), QStringList({QStringLiteral("200 µV"), "2 mV", "20 mV", "200 mV", "2 V",
                                        "20 V", "200 V", "2 kV"}));
    EXPECT_EQ(CheckedRange(v), 5);  // "20 V"
    EXPECT_EQ(v->cbOporWe()->count(), 6);
    EXPECT_EQ(v->cbOporWe()->currentText(), QStringLiteral("10 M"));

    // Both faces are on show: the scale on one page, the digits with their point on the other.
    const QImage analog = a->PaintBox1()->shown();
    const QImage digital = a->PaintBox2()->shown();
    ASSERT_EQ(analog.size(), QSize(200, 75));
    ASSERT_EQ(digital.size(), QSize(200, 75));
    EXPECT_EQ(analog.pixelColor(100, 8), face_colors::Black);
    EXPECT_EQ(digital.pixelColor(78, 60), face_colors::Black);  // the point of "0.000"
    EXPECT_EQ(digital.pixelColor(20, 40), face_colors::Silver);
    EXPECT_EQ(ammeter->Meter->DisplayText, QStringLiteral("0,000"));
}

TEST_F(MeterWindowTest, ARecordedMeterRefusesRangeChangesWhileTheTableHasRows) {
    ammeter->ShowMeterWindow();
    voltmeter->SavedWindowLeft = 400;  // side by side, as the pupil would place them
    voltmeter->SavedWindowTop = 0;
    voltmeter->ShowMeterWindow();
    TMiernikForm* a = Form(ammeter);
    ClickIn(a->cbZapisz(), a->cbZapisz()->rect().center());
    ASSERT_TRUE(ammeter->RecordFlag);
    board->TableHasRows = true;

    ClickRange(a, 3);
    EXPECT_EQ(CheckedRange(a), 6);  // the pupil's click is undone
    EXPECT_EQ(ammeter->Param2, 2);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              QStringLiteral("Zakresu miernika nie można zmieniać po wprowadzeniu danych do "
                             "tabeli.\n\rZmiana zakresu jest możliwa po wyczyszczeniu tabeli."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Information);

    ClickRange(Form(voltmeter), 4);  // an unrecorded meter still changes range
    EXPECT_EQ(voltmeter->Param2, 2);
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// In measurement mode on a closed loop: source and 10 Ω above, the ammeter below.
class MeterInACircuitTest : public MeterWindowTest {
  protected:
    MeterInACircuitTest() {
        NoiseEnabled = false;
        board->RemoveElement(0, 0);
        board->RemoveElement(0, 2);
        board->PlaceElement(20, 0, 0);  // corner right-bottom
        source = board->PlaceElement(41, 0, 1);
        resistor = board->PlaceElement(40, 0, 2);
        board->PlaceElement(21, 0, 3);  // corner left-bottom
        board->PlaceElement(23, 1, 0);  // corner top-right
        ammeter = board->PlaceElement(43, 1, 1);
        ammeter->Rotate();  // two quarter turns: its "+" mark where the current comes in
        ammeter->Rotate();
        board->PlaceElement(22, 1, 2);  // horizontal
        board->PlaceElement(24, 1, 3);  // corner left-top
        source->Param1 = 0.01;
        source->Param2 = 12;
        resistor->Param1 = 10;
        board->EditMode = false;
        RunAnalysis(*board);
        ammeter->ShowMeterWindow();
        form = Form(ammeter);
    }
    ~MeterInACircuitTest() override { NoiseEnabled = true; }
    double Current() const { return 12 / (0.01 + 10 + ammeter->Param1); }
    TBazowa* source = nullptr;
    TBazowa* resistor = nullptr;
    TMiernikForm* form = nullptr;
};

TEST_F(MeterInACircuitTest, ChoosingARangeRedrawsButRunsNoAnalysis) {
    ASSERT_TRUE(dialogs.asked.empty());
    ASSERT_NEAR(ammeter->Value1, Current(), 1e-12);
    EXPECT_EQ(ammeter->Meter->DisplayText, QStringLiteral("1,199"));
    source->Param2 = 24;  // an analysis now would double the reading
    ClickRange(form, 7);  // "20 A"
    EXPECT_EQ(ammeter->Param2, 20);
    EXPECT_EQ(CheckedRange(form), 7);
    EXPECT_NEAR(ammeter->Value1, Current(), 1e-12);
    EXPECT_EQ(ammeter->Meter->DisplayText, QStringLiteral("1,20"));
    // The digital page was repainted: the point now stands before the last two digits.
    EXPECT_EQ(form->PaintBox2()->shown().pixelColor(117, 60), face_colors::Black);
    EXPECT_EQ(form->PaintBox2()->shown().pixelColor(78, 60), face_colors::Silver);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MeterInACircuitTest, ChoosingAnInternalResistanceRecomputesTheCircuit) {
    QComboBox* list = form->cbOporWe();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), QStringLiteral("100 m"));
    EXPECT_EQ(ammeter->Param1, 0.1);
    EXPECT_NEAR(ammeter->Value1, 12 / 10.11, 1e-12);
    EXPECT_EQ(ammeter->Meter->DisplayText, QStringLiteral("1,187"));
    EXPECT_EQ(list->currentIndex(), 8);  // the new reading keeps the pupil's choice

    // A value that matches no entry leaves the list without selection, and selecting from
    // code is not the pupil's choice: the element keeps its value.
    ammeter->Param1 = 0.05;
    RunAnalysis(*board);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(ammeter->Param1, 0.05);
    EXPECT_NEAR(ammeter->Value1, Current(), 1e-12);
}

TEST_F(MeterWindowTest, TimerTicksMoveTheNeedleAndClosingOnlyHides) {
    NoiseEnabled = false;
    ammeter->ShowMeterWindow();
    ammeter->DeliverReading(1);  // half scale: the needle heads for the top
    TMiernikForm* a = Form(ammeter);
    const QImage before = a->PaintBox1()->shown();
    const double left = 0 - ammeter->Meter->NeedleAngle;
    a->timerTick();
    EXPECT_NEAR(0 - ammeter->Meter->NeedleAngle, 0.8 * left, 1e-12);
    EXPECT_NE(a->PaintBox1()->shown(), before);
    NoiseEnabled = true;

    a->close();
    EXPECT_FALSE(a->isShown());
    EXPECT_EQ(Form(ammeter), a);
    ammeter->ShowMeterWindow();
    EXPECT_TRUE(a->isShown());
}

}  // namespace
}  // namespace lumvar
