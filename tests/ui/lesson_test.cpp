// A lesson on the real main window: a circuit on the board, measurement mode, readings, rows
// recorded into the table, the frozen record boxes and ranges, and clearing.
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <cmath>

#include "main_window_fixture.h"
#include "model/number_format.h"

namespace lumvar {
namespace {

// A source and an ammeter (on its "200 mA" range) in series feeding a resistor, with a
// voltmeter across the resistor.
class LessonTest : public test::MainWindowTest {
  protected:
    // The base SetUp must run first, since it makes and shows the window whose document loadPlan
    // fills. Each space-separated item of a plan row takes one column from 0, so the corner sits
    // at column 0, the source at (0, 1), the ammeter at (0, 2), and the resistor and voltmeter
    // below the source in column 1.
    void SetUp() override {
        MainWindowTest::SetUp();
        loadPlan(
            "┌ E A:0.001:0.2 ┐\n"
            "├ R ─ ┤\n"
            "└ V ─ ┘");
        source = at(0, 1);
        ammeter = at(0, 2);
        resistor = at(1, 1);
        voltmeter = at(2, 1);
    }
    // Text of one cell of the measurement table: row 0 holds the titles, row 1 the units, and the
    // recorded rows start at row 2, as the tests below read them.
    QString cell(int row, int column) {
        return child<QTableView>("sgPomiary")->model()->index(row, column).data().toString();
    }
    MeterWindow* meterWindow(const Element* meter) {
        return window->elementWindows().meterWindow(meter->id());
    }
    // Range buttons are found by the object name "range" and an index; null when there is no such
    // button.
    static QToolButton* rangeButton(MeterWindow* w, int index) {
        return w->findChild<QToolButton*>(QStringLiteral("range%1").arg(index));
    }

    const Element* source = nullptr;
    const Element* ammeter = nullptr;
    const Element* resistor = nullptr;
    const Element* voltmeter = nullptr;
};

TEST_F(LessonTest, MeasurementModeGivesReadingsAndEditModeTakesThemAway) {
    measure();
    // Ohm's law over the whole loop: the emf over the resistor plus both internal resistances; the
    // voltmeter is left out and the fixture turns noise on, so the readings below are compared
    // within a tolerance.
    const double current = source->emf() / (resistor->resistance() + source->internalResistance() +
                                            ammeter->internalResistance());
    ASSERT_TRUE(document().readings().reading(ammeter->id()));
    ASSERT_TRUE(document().readings().reading(voltmeter->id()));
    // Only magnitudes are compared, so the sign a meter shows for its place in the loop does not
    // matter.
    EXPECT_NEAR(std::fabs(*document().readings().reading(ammeter->id())), current, current * 0.02);
    EXPECT_NEAR(std::fabs(*document().readings().reading(voltmeter->id())),
                current * resistor->resistance(), 0.3);
    EXPECT_NEAR(std::fabs(document().readings().source(source->id()).current), current,
                current * 0.01);
    EXPECT_TRUE(child<QPushButton>("btGeneruj")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btGenerujTable")->isEnabled());
    EXPECT_EQ(meterWindow(ammeter), nullptr);  // a reading makes no window; the pupil asks
    EXPECT_FALSE(document().readings().display(ammeter->id()).isEmpty());

    edit();
    // Edit mode zeroes every reading; the displays keep their meters' digits, one decimal for the
    // ammeter and two for the voltmeter, with the comma separator.
    EXPECT_EQ(document().readings().reading(ammeter->id()), 0.0);
    EXPECT_EQ(document().readings().reading(voltmeter->id()), 0.0);
    EXPECT_EQ(document().readings().display(ammeter->id()), QStringLiteral("0,0"));
    EXPECT_EQ(document().readings().display(voltmeter->id()), QStringLiteral("0,00"));
    EXPECT_TRUE(child<QToolButton>("sbEdycja")->isChecked());
    EXPECT_FALSE(child<QPushButton>("btGeneruj")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btGenerujTable")->isEnabled());
}

TEST_F(LessonTest, RecordingFreezesAndClearingReleases) {
    for (const Element* e : {source, ammeter, voltmeter})
        document().setRecordFlag(e->id(), true);
    measure();
    // Each of the two record buttons adds one row, so rows 2 and 3 hold the same readings.
    QTest::mouseClick(child<QPushButton>("btGeneruj"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("btGenerujTable"), Qt::LeftButton);

    // The source fills three columns, one per quantity with its own unit, before the ammeter and
    // the voltmeter.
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
        EXPECT_EQ(cell(0, c), titles[c]) << c;
        EXPECT_EQ(cell(1, c), units[c]) << c;
    }
    EXPECT_EQ(cell(0, 6), QString());  // the resistor is not recorded
    for (int row : {2, 3}) {
        // Lp. numbers the recorded rows from 1: row 2 shows 1, row 3 shows 2.
        EXPECT_EQ(cell(row, 0), QString::number(row - 1));
        EXPECT_EQ(cell(row, 1), QStringLiteral("10,0"));
        EXPECT_EQ(cell(row, 2), formatSignificant(3, source->emf()));
        EXPECT_EQ(cell(row, 3),
                  formatSignificant(3, document().readings().source(source->id()).current));
        EXPECT_EQ(cell(row, 4), document().readings().display(ammeter->id()));
        EXPECT_EQ(cell(row, 5), document().readings().display(voltmeter->id()));
    }
    EXPECT_TRUE(cell(2, 4).contains(QLatin1Char(',')));  // the user's separator
    EXPECT_EQ(child<QTableView>("sgPomiary")->model()->rowCount(),
              5);  // titles, two rows, one empty

    // Recording froze the record boxes and the recorded meters' ranges.
    EXPECT_TRUE(document().table().locked());
    // The meter window is shown by the ammeter's cell, (0, 2), found from its id.
    window->elementWindows().show(*document().circuit().cellOf(ammeter->id()));
    MeterWindow* a = meterWindow(ammeter);
    ASSERT_NE(a, nullptr);
    auto* recordBox = a->findChild<QCheckBox*>(QStringLiteral("cbZapisz"));
    ASSERT_NE(recordBox, nullptr);
    EXPECT_FALSE(recordBox->isEnabled());
    a->bringUp();
    // While the table is locked the range change is refused: full scale stays at 0.2, one message
    // explains it and the range 5 button stays checked.
    QTest::mouseClick(rangeButton(a, 7), Qt::LeftButton);  // "20 A"
    EXPECT_EQ(ammeter->fullScale(), 0.2);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith(QStringLiteral("Zakresu miernika")));
    EXPECT_TRUE(rangeButton(a, 5)->isChecked());

    // Clearing unlocks the table and empties the recorded values; row 2 keeps only its number.
    QTest::mouseClick(child<QPushButton>("btCzysc"), Qt::LeftButton);
    EXPECT_FALSE(document().table().locked());
    EXPECT_TRUE(recordBox->isEnabled());
    EXPECT_EQ(cell(2, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(cell(0, 4), QStringLiteral("Amperomierz-1"));  // the titles come back at once
    // Unlocked, the same button now sets the 20 A range, and no further message appears.
    QTest::mouseClick(rangeButton(a, 7), Qt::LeftButton);
    EXPECT_EQ(ammeter->fullScale(), 20.0);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

}  // namespace
}  // namespace lumvar
