// The parameter window's fields apart from the widgets: the resistor's kilo-ohm, ohm and
// milli-ohm fields and the bulb's rated-voltage list.
#include <gtest/gtest.h>

#include "model/parameters.h"

namespace lumvar {
namespace {

// The values the pupil meets most are checked on the real window; these are the rounding
// corners behind them.
TEST(ResistanceFieldsTest, MilliOhmsRoundHalfToEvenAndStopAt999) {
    const struct {
        double r;
        ResistanceFields fields;
    } cases[] = {
        {1e-8, {0, 0, 0}},        // a stored zero reads as zero
        {1000.0625, {1, 0, 62}},  // exact tie: down to even
        {3.1875, {0, 3, 188}},    // exact tie: up to even
        {99.9996, {0, 99, 999}},  // would round to 1000 milli-ohms
        {999999.999, {999, 999, 999}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitResistance(c.r), c.fields) << c.r;
}

TEST(ResistanceFieldsTest, FieldsJoinIntoOhmsAndSplitBackIntoThemselves) {
    const struct {
        ResistanceFields fields;
        double ohms;
    } cases[] = {
        {{0, 0, 0}, 0},     {{1, 700, 5}, 1700.005},   {{0, 0, 1}, 0.001},
        {{0, 100, 0}, 100}, {{12, 0, 999}, 12000.999}, {{999, 999, 999}, 999999.999},
    };
    for (const auto& [f, ohms] : cases) {
        const double r = joinResistance(f.kilo, f.ohms, f.milli);
        EXPECT_DOUBLE_EQ(r, ohms);
        EXPECT_EQ(splitResistance(r), f) << r;
    }
}

TEST(BulbVoltageTest, ListItemsAndTheItemOfAStoredVoltage) {
    EXPECT_EQ(bulbVoltageItems(), (QStringList{QStringLiteral("1,5"), QStringLiteral("3"),
                                               QStringLiteral("6"), QStringLiteral("12")}));
    const std::pair<double, int> cases[] = {{0.1, 0}, {1.5, 0}, {1.51, 1}, {3, 1},
                                            {4.5, 2}, {6, 2},   {6.01, 3}, {9, 3}};
    for (const auto& [volts, index] : cases)
        EXPECT_EQ(bulbVoltageIndex(volts), index) << volts;
}

}  // namespace
}  // namespace lumvar
