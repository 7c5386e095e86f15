// The meter window on a real board: what a new meter shows, and the pupil's range,
// resistance and record choices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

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

TEST_F(MeterWindowTest, ChoosingARangeStoresItAndRunsNoAnalysis) {
    board->EditMode = false;  // an analysis now would refuse this board without a source
    ammeter->ShowMeterWindow();
    TMiernikForm* a = Form(ammeter);
    ClickRange(a, 5);  // "200 mA"
    EXPECT_EQ(ammeter->Param2, 0.2);
    EXPECT_EQ(CheckedRange(a), 5);
    EXPECT_TRUE(dialogs.asked.empty());
    // Both faces were repainted for the new range: the point moved before the last digit.
    EXPECT_EQ(a->PaintBox2()->shown().pixelColor(156, 60), face_colors::Black);
    EXPECT_EQ(a->PaintBox2()->shown().pixelColor(78, 60), face_colors::Silver);
    EXPECT_EQ(ammeter->Meter->DisplayText, QStringLiteral("0,0"));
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

TEST_F(MeterWindowTest, ChoosingAnInternalResistanceStoresIt) {
    ammeter->ShowMeterWindow();
    TMiernikForm* a = Form(ammeter);
    a->cbOporWe()->setFocus();
    QTest::keyClick(a->cbOporWe(), Qt::Key_Down);
    QTest::keyClick(a->cbOporWe(), Qt::Key_Down);
    EXPECT_EQ(a->cbOporWe()->currentText(), QStringLiteral("100 m"));
    EXPECT_EQ(ammeter->Param1, 0.1);

    // A value that matches no entry leaves the list without selection, and selecting from
    // code is not the pupil's choice: the element keeps its value.
    ammeter->Param1 = 0.05;
    ammeter->DeliverReading(0);
    EXPECT_EQ(a->cbOporWe()->currentIndex(), -1);
    EXPECT_EQ(ammeter->Param1, 0.05);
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
