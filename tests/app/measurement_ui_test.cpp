// A lesson on the real main window: a circuit built on the board, measurement mode, readings,
// rows recorded into the table, the frozen record boxes and ranges, and clearing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/main_window_ui.h"
#include "meters/meter.h"
#include "meters/meter_window_ui.h"
#include "platform/dialogs.h"
#include "shared/format.h"
#include "shared/noise.h"

namespace lumvar {
namespace {

// A source and an ammeter in series feeding a resistor with a voltmeter across it:
//   row 0:  corner  source     ammeter  corner
//   row 1:  tee     resistor   wire     tee
//   row 2:  corner  voltmeter  wire     corner
class LessonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<TMainForm>(&dialogs);
        window->show();
        QApplication::processEvents();
        Board& b = window->board();
        const int plan[3][4] = {{20, 41, 43, 21}, {26, 40, 22, 27}, {23, 44, 22, 24}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                ASSERT_NE(b.PlaceElement(plan[r][c], r, c), nullptr);
        source = b.At(0, 1);
        ammeter = b.At(0, 2);
        resistor = b.At(1, 1);
        voltmeter = b.At(2, 1);
        ammeter->Param2 = 0.2;  // the "200 mA" range
    }
    void Measure() {
        QTest::mouseClick(window->sbPomiary, Qt::LeftButton);
        ASSERT_FALSE(window->IsEditMode())
            << dialogs.messages().join(QLatin1Char('|')).toStdString();
    }
    QString Cell(int row, int column) {
        QTableWidgetItem* item = window->sgPomiary->item(row, column);
        return item ? item->text() : QString();
    }
    TMiernikForm* MeterWindow(TBazowa* meter) {
        return dynamic_cast<TMiernikForm*>(meter->MeterWindow.get());
    }

    ScriptedDialogService dialogs;
    std::unique_ptr<TMainForm> window;
    TBazowa* source = nullptr;
    TBazowa* ammeter = nullptr;
    TBazowa* resistor = nullptr;
    TBazowa* voltmeter = nullptr;
};

TEST_F(LessonTest, MeasurementModeGivesReadingsAndEditModeTakesThemAway) {
    Measure();
    const double current = source->Param2 / (resistor->Param1 + source->Param1 + ammeter->Param1);
    EXPECT_NEAR(std::fabs(ammeter->Value1), current, current * 0.02);
    EXPECT_NEAR(std::fabs(voltmeter->Value1), current * resistor->Param1, 0.3);
    EXPECT_NEAR(std::fabs(source->Value2), current, current * 0.01);
    EXPECT_TRUE(window->btGeneruj->isEnabled());
    EXPECT_TRUE(window->btGeneruj2->isEnabled());
    ASSERT_NE(MeterWindow(ammeter), nullptr);  // made hidden with the first reading
    EXPECT_FALSE(MeterWindow(ammeter)->isVisible());
    EXPECT_FALSE(ammeter->Meter->DisplayText.isEmpty());

    QTest::mouseClick(window->sbEdycja, Qt::LeftButton);
    EXPECT_EQ(ammeter->Value1, 0.0);
    EXPECT_EQ(voltmeter->Value1, 0.0);
    EXPECT_EQ(ammeter->Meter->DisplayText, QStringLiteral("0,0"));
    EXPECT_EQ(voltmeter->Meter->DisplayText, QStringLiteral("0,00"));
}

TEST_F(LessonTest, RecordingFreezesAndClearingReleases) {
    for (TBazowa* e : {source, ammeter, voltmeter})
        e->SetRecordFlag(true);
    Measure();
    QTest::mouseClick(window->btGeneruj, Qt::LeftButton);
    QTest::mouseClick(window->btGeneruj2, Qt::LeftButton);

    const QStringList titles = {QStringLiteral("Lp."),           QStringLiteral("Źródło-1"),
                                QStringLiteral("Źródło-1"),      QStringLiteral("Źródło-1"),
                                QStringLiteral("Amperomierz-1"), QStringLiteral("Woltomierz-1")};
    const QStringList units = {QString(),
                               QStringLiteral("[mOhm]"),
                               QStringLiteral("[V]"),
                               QStringLiteral("[A]"),
                               QStringLiteral("[mA]"),
                               QStringLiteral("[V]")};
    for (int c = 0; c < titles.size(); ++c) {
        EXPECT_EQ(Cell(0, c), titles[c]) << c;
        EXPECT_EQ(Cell(1, c), units[c]) << c;
    }
    EXPECT_EQ(Cell(0, 6), QString());  // the resistor is not recorded
    for (int row : {2, 3}) {
        EXPECT_EQ(Cell(row, 0), QString::number(row - 1));
        EXPECT_EQ(Cell(row, 1), QStringLiteral("10,0"));
        EXPECT_EQ(Cell(row, 2), FormatSignificant(3, source->Param2));
        EXPECT_EQ(Cell(row, 3), FormatSignificant(3, source->Value2));
        EXPECT_EQ(Cell(row, 4), ammeter->Meter->DisplayText);
        EXPECT_EQ(Cell(row, 5), voltmeter->Meter->DisplayText);
    }
    EXPECT_TRUE(Cell(2, 4).contains(QLatin1Char(',')));  // the user's separator
    EXPECT_EQ(window->sgPomiary->rowCount(), 5);         // two title rows, two rows, one empty

    // Recording froze the record boxes and the recorded meters' ranges.
    EXPECT_TRUE(window->board().TableHasRows);
    TMiernikForm* a = MeterWindow(ammeter);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->cbZapisz()->isEnabled());
    a->bringUp();
    QTest::mouseClick(a->RangeButton(7), Qt::LeftButton);  // "20 A"
    EXPECT_EQ(ammeter->Param2, 0.2);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("Zakresu miernika")));
    EXPECT_TRUE(a->RangeButton(5)->isChecked());

    QTest::mouseClick(window->btCzysc, Qt::LeftButton);
    EXPECT_FALSE(window->board().TableHasRows);
    EXPECT_TRUE(a->cbZapisz()->isEnabled());
    EXPECT_EQ(Cell(2, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(2, 1), QString());
    EXPECT_EQ(Cell(0, 4), QStringLiteral("Amperomierz-1"));  // the titles come back at once
    QTest::mouseClick(a->RangeButton(7), Qt::LeftButton);
    EXPECT_EQ(ammeter->Param2, 20.0);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

}  // namespace
}  // namespace lumvar
