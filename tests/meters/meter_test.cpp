// Meter arithmetic: prefixes and decimals of the ranges, the 3½-digit display, the needle's
// glide and the range and resistance choices.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "meters/faces.h"
#include "meters/meter.h"
#include "shared/noise.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// The five cells as the pupil reads them: digits, ' ' for blank, '-' for the minus sign.
QString CellsText(const DisplayReading& r) {
    QString s;
    // Each code maps to one character: 0 to 9 become digits, MinusCode becomes '-', and BlankCode
    // or any negative code becomes a space. Any other code becomes '?', so an unexpected code
    // shows up in the failing comparison instead of passing as a blank.
    for (int code : r.codes) {
        if (code >= 0 && code <= 9)
            s += QChar('0' + code);
        else if (code == MinusCode)
            s += QLatin1Char('-');
        else if (code == BlankCode || code < 0)
            s += QLatin1Char(' ');
        else
            s += QLatin1Char('?');
    }
    return s;
}

// One row per range: the meter type, the index passed to RangeValue, the expected prefix and
// decimals, and the largest value with its displayed text.
struct RangeCase {
    bool voltmeter;
    int k;
    const char* prefix;
    int decimals;
    double largest;  // one count below twice the leading figure
    const char* largestText;
};

// Every range of both meters: prefix, decimals, the largest value it displays and the first
// value it does not.
TEST(MeterDisplay, EveryRangeHasItsPrefixDecimalsAndCapacity) {
    // Sixteen rows: voltmeter indices 0 to 7 and ammeter indices 0 to 7. For example, voltmeter
    // index 0 has a full scale of 0.0002, so its largest value 0.0001999 shows as "199,9" with one
    // decimal.
    const RangeCase cases[] = {
        {true, 0, "µ", 1, 0.0001999, "199,9"}, {true, 1, "m", 3, 0.001999, "1,999"},
        {true, 2, "m", 2, 0.01999, "19,99"},   {true, 3, "m", 1, 0.1999, "199,9"},
        {true, 4, "", 3, 1.999, "1,999"},      {true, 5, "", 2, 19.99, "19,99"},
        {true, 6, "", 1, 199.9, "199,9"},      {true, 7, "k", 3, 1999, "1,999"},
        {false, 0, "µ", 3, 1.999e-6, "1,999"}, {false, 1, "µ", 2, 1.999e-5, "19,99"},
        {false, 2, "µ", 1, 1.999e-4, "199,9"}, {false, 3, "m", 3, 0.001999, "1,999"},
        {false, 4, "m", 2, 0.01999, "19,99"},  {false, 5, "m", 1, 0.1999, "199,9"},
        {false, 6, "", 3, 1.999, "1,999"},     {false, 7, "", 2, 19.99, "19,99"},
    };
    for (const RangeCase& c : cases) {
        // A fresh MeterState for every row, so IsVoltmeter is the only setting that differs from
        // the defaults.
        MeterState m;
        m.IsVoltmeter = c.voltmeter;
        const double fs = m.RangeValue(c.k);
        SCOPED_TRACE(m.RangeLabel(c.k).toStdString());
        EXPECT_EQ(PrefixFor(fs).text, QString::fromUtf8(c.prefix));
        EXPECT_EQ(DecimalsFor(fs), c.decimals);

        // One count below full scale fills four digit cells and leaves cell 0 blank. The text uses
        // a comma as the decimal separator.
        const DisplayReading top = FormatReading(c.largest, fs);
        EXPECT_FALSE(top.overRange);
        EXPECT_EQ(CellsText(top), QStringLiteral(" 1999"));
        EXPECT_EQ(top.decimals, c.decimals);
        EXPECT_EQ(top.text, QString::fromLatin1(c.largestText));

        // The minus sign takes the blank leading cell, so a negative value still fits in five
        // cells.
        const DisplayReading negative = FormatReading(-c.largest, fs);
        EXPECT_EQ(CellsText(negative), QStringLiteral("-1999"));
        EXPECT_EQ(negative.text, QStringLiteral("-") + QString::fromLatin1(c.largestText));

        // A reading equal to full scale is already over range: all five cells show minus signs and
        // the text is empty.
        const DisplayReading over = FormatReading(fs, fs);
        EXPECT_TRUE(over.overRange);
        EXPECT_EQ(CellsText(over), QStringLiteral("-----"));
        EXPECT_TRUE(over.text.isEmpty());
    }
}

TEST(MeterDisplay, ReadingsOnTheirRanges) {
    struct Case {
        double fs;
        double reading;
        const char* cells;
        int decimals;
        const char* text;  // empty over range
    };
    // On the 200 range, reading 5 is 50 counts, so cells 0 to 2 stay blank. On the 2 range, 0.5
    // keeps its zero because it is the units digit. For 1.9996 with three decimals, 1999.6 counts
    // round to 2000, which is over range. A full scale of 0 falls back to the smallest prefix,
    // with three decimals.
    const Case cases[] = {
        {2, 0.5, " 0500", 3, "0,500"},
        {2, 1.5, " 1500", 3, "1,500"},
        {20, 12.5, " 1250", 2, "12,50"},
        {200, 5, "   50", 1, "5,0"},
        {200, -5, "  -50", 1, "-5,0"},  // the minus just left of the leading digit
        {20, -1.5, " -150", 2, "-1,50"},
        {2, -0.5, "-0500", 3, "-0,500"},     // the leading zero is a digit: minus in cell 0
        {0.02, 0.015, " 1500", 2, "15,00"},  // 15 mA on "20 mA"
        {2, 0, " 0000", 3, "0,000"},
        {2, 0.0004, " 0000", 3, "0,000"},  // below one count
        {2, 0.0005, " 0001", 3, "0,001"},  // a half count rounds up
        {2, 2.5, "-----", 3, ""},
        {2, 1.9996, "-----", 3, ""},  // a hair below 2 V rounds to 2,000
        {20, 25000, "-----", 2, ""},  // needs the scientific form
        {0, 1, "-----", 3, ""},       // no range: the smallest prefix
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fs << " / " << c.reading);
        const DisplayReading r = FormatReading(c.reading, c.fs);
        EXPECT_EQ(CellsText(r), QString::fromLatin1(c.cells));
        EXPECT_EQ(r.decimals, c.decimals);
        EXPECT_EQ(r.text, QString::fromLatin1(c.text));
        // Over range and empty text always go together, for every row.
        EXPECT_EQ(r.overRange, r.text.isEmpty());
    }
}

TEST(MeterDisplay, ScaleLabelsInTheShortestGeneralForm) {
    // The quotients carry floating-point residue, and the label must still show its shortest form
    // with a decimal comma.
    EXPECT_EQ(GeneralNumber(0.2 * 0.5 / 0.001), QStringLiteral("100"));
    EXPECT_EQ(GeneralNumber(0.0002 / 0.000001), QStringLiteral("200"));  // not 200,00000000000003
    EXPECT_EQ(GeneralNumber(2000 * 0.5 / 1000), QStringLiteral("1"));
    EXPECT_EQ(GeneralNumber(0.25), QStringLiteral("0,25"));
    EXPECT_EQ(GeneralNumber(12.5), QStringLiteral("12,5"));
}

TEST(MeterDisplay, TableUnitFactorFollowsTheSelectedRange) {
    MeterState m;
    // With no range selected the factor is 0. Otherwise it is the prefix multiplier of the
    // selected range's label, such as 1000 for "2 kV".
    EXPECT_EQ(m.TableUnitFactor(), 0);  // no range yet
    m.RangeIndex = 2;                   // "200 µA"
    EXPECT_EQ(m.TableUnitFactor(), 0.000001);
    m.RangeIndex = 3;  // "2 mA"
    EXPECT_EQ(m.TableUnitFactor(), 0.001);
    m.RangeIndex = 7;  // "20 A"
    EXPECT_EQ(m.TableUnitFactor(), 1);
    m.IsVoltmeter = true;  // "2 kV"
    EXPECT_EQ(m.TableUnitFactor(), 1000);
}

class NeedleTest : public testing::Test {
  protected:
    // h is the half-angle of the standard 200 x 75 scale. The needle sits at -h for zero and at +h
    // for full scale.
    NeedleTest() : image(200, 75, QImage::Format_RGB32), h(AnalogGeometry(200, 75).h) {
        meter.FullScale = 2;
        meter.UnitLetter = QStringLiteral("A");
    }
    void Paint(int times) {
        for (int i = 0; i < times; ++i)
            PaintAnalogFace(meter, image);
    }
    MeterState meter;
    QImage image;
    double h;
};

// The needle starts at -h and heads for +h, a span of 2h. One paint moves it a fifth of the
// remaining way: -h + 0.2 * 2h = -0.6h. After 21 paints, 0.8^21 ≈ 0.0092 of the span remains,
// which is under 1 %.
TEST_F(NeedleTest, StartsFromZeroAndGlidesAFifthOfTheWayPerPaint) {
    meter.Reading = 2;  // full scale
    Paint(1);
    EXPECT_NEAR(meter.NeedleAngle, -0.6 * h, 1e-12);
    Paint(20);
    const double left = h - meter.NeedleAngle;
    EXPECT_NEAR(left, std::pow(0.8, 21) * 2 * h, 1e-12);
    EXPECT_LT(left, 0.01 * 2 * h);
}

// Readings outside the range stop the needle at ±1.1h. After 60 paints, 0.8^60 of the gap is left,
// which is below double precision at this scale.
TEST_F(NeedleTest, PinsBeyondTheScaleEnds) {
    meter.Reading = 6;  // three times full scale
    Paint(60);
    EXPECT_DOUBLE_EQ(meter.NeedleAngle, 1.1 * h);
    meter.Reading = -1;
    Paint(60);
    EXPECT_DOUBLE_EQ(meter.NeedleAngle, -1.1 * h);
}

// With no range, or with no image to paint into, the stored angle is not touched.
TEST_F(NeedleTest, NoRangeDrawsAtZeroAndKeepsTheAngle) {
    meter.NeedleAngle = 0.3;
    meter.FullScale = 0;
    meter.Reading = 1;
    Paint(3);
    EXPECT_EQ(meter.NeedleAngle, 0.3);
    QImage none;
    meter.FullScale = 2;
    PaintAnalogFace(meter, none);  // nothing to draw into: the needle stays
    EXPECT_EQ(meter.NeedleAngle, 0.3);
}

TEST(AnalogGeometryTest, StandardSize) {
    // At the standard size the pivot is centred at x = 100 with radius 158, and h is about 36.8
    // degrees. ArcSin must return exactly ±π/2 at ±1.
    const AnalogGeometry g(200, 75);
    EXPECT_EQ(g.cx, 100);
    EXPECT_EQ(g.R, 158);
    EXPECT_NEAR(g.h * 180 / std::numbers::pi, 36.8, 0.05);
    EXPECT_EQ(ArcSin(1), std::numbers::pi / 2);
    EXPECT_EQ(ArcSin(-1), -std::numbers::pi / 2);
}

class MeterChoiceTest : public test::BoardFixture, public testing::Test {
  protected:
    // Noise is off so the delivered reading arrives exactly. The destructor turns it back on for
    // the tests that follow. Element 43 is the ammeter, and 0.15 on its default 2 A range shows as
    // "0,150".
    MeterChoiceTest() {
        NoiseEnabled = false;
        ammeter = board->PlaceElement(43, 0, 0);
        ammeter->DeliverReading(0.15);
    }
    ~MeterChoiceTest() override { NoiseEnabled = true; }
    MeterState& meter() { return *ammeter->Meter; }
    TBazowa* ammeter = nullptr;
};

// DeliverReading formats DisplayText even though no window exists.
TEST_F(MeterChoiceTest, ReadingLeavesDisplayTextWithoutAWindow) {
    EXPECT_EQ(meter().DisplayText, QStringLiteral("0,150"));
    ammeter->DeliverReading(-0.15);
    EXPECT_EQ(meter().DisplayText, QStringLiteral("-0,150"));
}

// Index 5 is "200 mA". The full scale is stored in Param2, the reading is kept and reformatted
// with one decimal, and choosing the same index again reports Unchanged without a dialog.
TEST_F(MeterChoiceTest, ANewRangeIsStoredAndReformatsTheReading) {
    EXPECT_EQ(meter().ChooseRange(5, false), RangeChoice::Changed);  // "200 mA"
    EXPECT_EQ(ammeter->Param2, 0.2);
    EXPECT_EQ(meter().FullScale, 0.2);
    EXPECT_EQ(meter().RangeIndex, 5);
    EXPECT_EQ(meter().Reading, 0.15);
    EXPECT_EQ(meter().DisplayText, QStringLiteral("150,0"));
    EXPECT_EQ(meter().ChooseRange(5, false), RangeChoice::Unchanged);
    EXPECT_TRUE(dialogs.asked.empty());
}

// A recorded meter with rows in the table gets Locked: Param2 and RangeIndex keep the "2 A" range
// and one information dialog is raised.
TEST_F(MeterChoiceTest, ARecordedMeterKeepsItsRangeWhileTheTableHasRows) {
    board->TableHasRows = true;
    EXPECT_EQ(meter().ChooseRange(5, true), RangeChoice::Locked);
    EXPECT_EQ(ammeter->Param2, 2);
    EXPECT_EQ(meter().RangeIndex, 6);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Zakresu miernika nie można zmieniać po wprowadzeniu danych do "
                             "tabeli.\n\rZmiana zakresu jest możliwa po wyczyszczeniu tabeli."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Information);
    // An unrecorded meter still changes range.
    EXPECT_EQ(meter().ChooseRange(5, false), RangeChoice::Changed);
}

TEST_F(MeterChoiceTest, AResistanceChoiceIsStoredWithTheElement) {
    // The chosen resistance is written to Param1. An index of -1 means no selection and leaves
    // Param1 at 0.1.
    meter().ChooseResistance(8);  // "100 m"
    EXPECT_EQ(ammeter->Param1, 0.1);
    EXPECT_EQ(meter().ResistanceIndex, 8);
    meter().ChooseResistance(-1);  // no selection: ignored
    EXPECT_EQ(ammeter->Param1, 0.1);
}

}  // namespace
}  // namespace lumvar
