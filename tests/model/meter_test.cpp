// Meter arithmetic: the range and resistance lists, prefixes and decimals of the ranges, the
// 3½-digit display, scale labels, the needle's glide and the measurement table's units.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/circuit.h"
#include "model/meter.h"
#include "model/readings.h"
#include "render/faces.h"

namespace lumvar {
namespace {

// The five cells as the pupil reads them: digits, ' ' for blank, '-' for the minus sign.
QString cellsText(const DisplayReading& r) {
    QString s;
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

TEST(MeterListsTest, NewMetersSitOnTheirDefaultEntries) {
    const struct {
        Piece meter;
        const char* range;
        const char* resistance;
    } cases[] = {{Piece::Ammeter, "2 A", "1 m"}, {Piece::Voltmeter, "20 V", "10 M"}};
    Circuit circuit;
    int column = 0;
    for (const auto& c : cases) {
        const Element* e = circuit.place(c.meter, {0, column++}, NoiseModel::exact());
        const int range = rangeIndexOf(c.meter, e->fullScale());
        const int resistance = internalResistanceIndexOf(c.meter, e->internalResistance());
        ASSERT_GE(range, 0);
        ASSERT_GE(resistance, 0);
        EXPECT_EQ(QString::fromUtf8(rangesOf(c.meter)[static_cast<size_t>(range)].label),
                  QString::fromUtf8(c.range));
        EXPECT_EQ(QString::fromUtf8(
                      internalResistancesOf(c.meter)[static_cast<size_t>(resistance)].label),
                  QString::fromUtf8(c.resistance));
    }
    // A value between entries is no entry; one that differs from an entry only in its last
    // bits (decimal text read back, a product) is that entry.
    EXPECT_EQ(rangeIndexOf(Piece::Voltmeter, 5), -1);
    EXPECT_EQ(internalResistanceIndexOf(Piece::Ammeter, 0.0011), -1);
    EXPECT_EQ(rangeIndexOf(Piece::Ammeter, 2e-6 * (1 + 1e-6)), -1);
    EXPECT_EQ(rangeIndexOf(Piece::Ammeter, 2 * 1e-6 * (1 + 4e-16)), 0);
    EXPECT_EQ(rangeIndexOf(Piece::Ammeter, 0.1 + 0.1), 5);
    EXPECT_EQ(internalResistanceIndexOf(Piece::Ammeter, 1e-9 * (1 - 1e-12)), 0);
    EXPECT_EQ(internalResistanceIndexOf(Piece::Voltmeter, 1e8 * (1 + 1e-12)), 5);
    EXPECT_EQ(unitLetter(Piece::Ammeter), QStringLiteral("A"));
    EXPECT_EQ(unitLetter(Piece::Voltmeter), QStringLiteral("V"));
}

// Every range of both meters: prefix, decimals, the largest value it displays and the first
// value it does not.
TEST(MeterDisplayTest, EveryRangeHasItsPrefixDecimalsAndCapacity) {
    const struct {
        Piece meter;
        int k;
        const char* prefix;
        int decimals;
        double largest;  // one count below twice the leading figure
        const char* largestText;
    } cases[] = {
        {Piece::Voltmeter, 0, "µ", 1, 0.0001999, "199,9"},
        {Piece::Voltmeter, 1, "m", 3, 0.001999, "1,999"},
        {Piece::Voltmeter, 2, "m", 2, 0.01999, "19,99"},
        {Piece::Voltmeter, 3, "m", 1, 0.1999, "199,9"},
        {Piece::Voltmeter, 4, "", 3, 1.999, "1,999"},
        {Piece::Voltmeter, 5, "", 2, 19.99, "19,99"},
        {Piece::Voltmeter, 6, "", 1, 199.9, "199,9"},
        {Piece::Voltmeter, 7, "k", 3, 1999, "1,999"},
        {Piece::Ammeter, 0, "µ", 3, 1.999e-6, "1,999"},
        {Piece::Ammeter, 1, "µ", 2, 1.999e-5, "19,99"},
        {Piece::Ammeter, 2, "µ", 1, 1.999e-4, "199,9"},
        {Piece::Ammeter, 3, "m", 3, 0.001999, "1,999"},
        {Piece::Ammeter, 4, "m", 2, 0.01999, "19,99"},
        {Piece::Ammeter, 5, "m", 1, 0.1999, "199,9"},
        {Piece::Ammeter, 6, "", 3, 1.999, "1,999"},
        {Piece::Ammeter, 7, "", 2, 19.99, "19,99"},
    };
    for (const auto& c : cases) {
        const RangeEntry& range = rangesOf(c.meter)[static_cast<size_t>(c.k)];
        const double fs = range.value;
        SCOPED_TRACE(range.label);
        // The caption says the range: its figure and prefix, then the meter's unit.
        EXPECT_TRUE(QString::fromUtf8(range.label)
                        .endsWith(QString::fromUtf8(c.prefix) + unitLetter(c.meter)));
        EXPECT_EQ(prefixFor(fs).text, QString::fromUtf8(c.prefix));
        EXPECT_EQ(decimalsFor(fs), c.decimals);

        const DisplayReading top = formatReading(c.largest, fs);
        EXPECT_FALSE(top.overRange);
        EXPECT_EQ(cellsText(top), QStringLiteral(" 1999"));
        EXPECT_EQ(top.decimals, c.decimals);
        EXPECT_EQ(top.text, QString::fromLatin1(c.largestText));

        const DisplayReading negative = formatReading(-c.largest, fs);
        EXPECT_EQ(cellsText(negative), QStringLiteral("-1999"));
        EXPECT_EQ(negative.text, QStringLiteral("-") + QString::fromLatin1(c.largestText));

        const DisplayReading over = formatReading(fs, fs);
        EXPECT_TRUE(over.overRange);
        EXPECT_EQ(cellsText(over), QStringLiteral("-----"));
        EXPECT_TRUE(over.text.isEmpty());
    }
}

TEST(MeterDisplayTest, ReadingsOnTheirRanges) {
    const struct {
        double fs;
        double reading;
        const char* cells;
        int decimals;
        const char* text;  // empty over range
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fs << " / " << c.reading);
        const DisplayReading r = formatReading(c.reading, c.fs);
        EXPECT_EQ(cellsText(r), QString::fromLatin1(c.cells));
        EXPECT_EQ(r.decimals, c.decimals);
        EXPECT_EQ(r.text, QString::fromLatin1(c.text));
        EXPECT_EQ(r.overRange, r.text.isEmpty());
    }
}

TEST(MeterDisplayTest, AMetersTextFollowsItsReadingAndRange) {
    Circuit circuit;
    Element* ammeter = circuit.place(Piece::Ammeter, {0, 0}, NoiseModel::exact());
    Readings readings;
    EXPECT_TRUE(readings.display(ammeter->id()).isEmpty());  // no reading yet
    readings.setMeter(*ammeter, 0.15);
    EXPECT_EQ(readings.display(ammeter->id()), QStringLiteral("0,150"));
    readings.setMeter(*ammeter, -0.15);
    EXPECT_EQ(readings.display(ammeter->id()), QStringLiteral("-0,150"));
    ammeter->setFullScale(0.2);  // "200 mA"
    readings.refreshDisplays(circuit);
    EXPECT_EQ(readings.display(ammeter->id()), QStringLiteral("-150,0"));
}

TEST(MeterDisplayTest, ScaleLabelsInTheShortestGeneralForm) {
    EXPECT_EQ(generalNumber(0.2 * 0.5 / 0.001), QStringLiteral("100"));
    EXPECT_EQ(generalNumber(0.0002 / 0.000001), QStringLiteral("200"));  // not 200,00000000000003
    EXPECT_EQ(generalNumber(2000 * 0.5 / 1000), QStringLiteral("1"));
    EXPECT_EQ(generalNumber(0.25), QStringLiteral("0,25"));
    EXPECT_EQ(generalNumber(12.5), QStringLiteral("12,5"));
}

TEST(MeterTableUnitTest, FactorAndUnitCellOfEveryRange) {
    const struct {
        Piece meter;
        int k;
        double factor;
        const char* unit;
    } cases[] = {
        {Piece::Ammeter, 0, 1e-6, "[µA]"},   {Piece::Ammeter, 2, 1e-6, "[µA]"},
        {Piece::Ammeter, 3, 1e-3, "[mA]"},   {Piece::Ammeter, 5, 1e-3, "[mA]"},
        {Piece::Ammeter, 6, 1, "[A]"},       {Piece::Ammeter, 7, 1, "[A]"},
        {Piece::Voltmeter, 0, 1e-6, "[µV]"}, {Piece::Voltmeter, 1, 1e-3, "[mV]"},
        {Piece::Voltmeter, 3, 1e-3, "[mV]"}, {Piece::Voltmeter, 4, 1, "[V]"},
        {Piece::Voltmeter, 6, 1, "[V]"},     {Piece::Voltmeter, 7, 1000, "[kV]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rangesOf(c.meter)[static_cast<size_t>(c.k)].label);
        EXPECT_EQ(tableUnitFactor(c.meter, c.k), c.factor);
        EXPECT_EQ(meterTableUnit(c.meter, tableUnitFactor(c.meter, c.k)),
                  QString::fromUtf8(c.unit));
    }
    // No range, and a factor that is no unit: nothing.
    for (Piece meter : {Piece::Ammeter, Piece::Voltmeter}) {
        EXPECT_EQ(tableUnitFactor(meter, -1), 0);
        EXPECT_EQ(tableUnitFactor(meter, RangeCount), 0);
        EXPECT_TRUE(meterTableUnit(meter, 0).isEmpty());
    }
    EXPECT_TRUE(meterTableUnit(Piece::Ammeter, 1000).isEmpty());  // there is no kA range
}

// The needle on the standard analog face.
class NeedleTest : public testing::Test {
  protected:
    const double h = AnalogGeometry(200, 75).h;
    Needle needle;
    void steps(double reading, double fullScale, int times) {
        for (int i = 0; i < times; ++i)
            needle.step(reading, fullScale, h);
    }
};

TEST_F(NeedleTest, StartsFromZeroAndGlidesAFifthOfTheWayPerStep) {
    EXPECT_FALSE(needle.placed());
    EXPECT_NEAR(needle.step(2, 2, h), -0.6 * h, 1e-12);  // full scale, from the scale's start
    EXPECT_TRUE(needle.placed());
    steps(2, 2, 20);
    const double left = h - needle.angle();
    EXPECT_NEAR(left, std::pow(0.8, 21) * 2 * h, 1e-12);
    EXPECT_LT(left, 0.01 * 2 * h);
}

TEST_F(NeedleTest, PinsBeyondTheScaleEnds) {
    steps(6, 2, 60);  // three times full scale
    EXPECT_DOUBLE_EQ(needle.angle(), 1.1 * h);
    steps(-1, 2, 60);
    EXPECT_DOUBLE_EQ(needle.angle(), -1.1 * h);
}

TEST_F(NeedleTest, NoRangeDrawsAtZeroAndKeepsTheAngle) {
    steps(1, 2, 3);
    const double angle = needle.angle();
    EXPECT_EQ(needle.step(1, 0, h), -h);
    EXPECT_EQ(needle.angle(), angle);
    // A reading that is no number leaves the needle where it is.
    EXPECT_EQ(needle.step(std::nan(""), 2, h), angle);
}

TEST(AnalogGeometryTest, StandardSize) {
    const AnalogGeometry g(200, 75);
    EXPECT_EQ(g.cx, 100);
    EXPECT_EQ(g.R, 158);
    EXPECT_NEAR(g.h * 180 / std::numbers::pi, 36.8, 0.05);
    EXPECT_EQ(arcSin(1), std::numbers::pi / 2);
    EXPECT_EQ(arcSin(-1), -std::numbers::pi / 2);
    EXPECT_NEAR(arcSin(0.5), std::numbers::pi / 6, 1e-15);
}

}  // namespace
}  // namespace lumvar
