/*
 * Tests the parameter rules behind the parameter window without any window. SplitResistance splits
 * ohms into kilo-ohm, ohm and milli-ohm fields. ApplyResistorParams, ApplySourceParams and
 * ApplyBulbParams write Param1 and Param2, adding noise and storing ZeroResistance in place of a
 * zero resistance. The bulb's voltage list is mapped to and from a stored voltage. Tests that need
 * an element take one from the BoardFixture board; the others are plain TEST cases.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "elements/param_rules.h"
#include "shared/noise.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using test::BoardFixture;

class ParamRulesTest : public ::testing::Test, public BoardFixture {};

// The four values the pupil meets most are checked on the real window; these are the
// rounding corners behind them.
TEST(SplitResistanceTest, MilliOhmsRoundHalfToEvenAndStopAt999) {
    // Each case gives {kilo-ohms, ohms, milli-ohms}. For example, 1000.0625 Ω is 1 kΩ, 0 Ω and
    // 62.5 mΩ, and the tie is resolved as the comment beside it says.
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
        EXPECT_EQ(SplitResistance(c.r), c.fields) << c.r;
}

TEST_F(ParamRulesTest, ResistorTakesTheFieldsWithNoiseAndZeroAsTheSmallResistance) {
    TBazowa* r = board->PlaceElement(40, 0, 0);
    EXPECT_TRUE(
        ApplyResistorParams(*r, QStringLiteral("1"), QStringLiteral("700"), QStringLiteral("5")));
    // The fields "1", "700" and "5" give 1 * 1000 + 700 + 5 / 1000 = 1700.005 Ω before noise.
    EXPECT_EQ(r->Param1, NoisyValue(40, 1700.005));
    EXPECT_NE(r->Param1, 1700.005);

    EXPECT_TRUE(
        ApplyResistorParams(*r, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")));
    // All three fields at zero store ZeroResistance and ask nothing.
    EXPECT_EQ(r->Param1, ZeroResistance);
    EXPECT_TRUE(dialogs.asked.empty());
}

// Each field is emptied in turn. Every call returns false, shows one warning with only an Ok
// button, and leaves Param1 as it was.
TEST_F(ParamRulesTest, AnEmptyResistorFieldIsToldAndChangesNothing) {
    TBazowa* r = board->PlaceElement(40, 0, 0);
    const double before = r->Param1;
    for (int empty = 0; empty < 3; ++empty) {
        QString f[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        f[empty].clear();
        EXPECT_FALSE(ApplyResistorParams(*r, f[0], f[1], f[2])) << empty;
    }
    EXPECT_EQ(r->Param1, before);
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(dialogs.messages()[0],
              QStringLiteral("Pola parametrów elementu nie mogą być puste."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);
}

TEST_F(ParamRulesTest, SourceInternalResistanceIsExactAndTheEmfNoised) {
    TBazowa* s = board->PlaceElement(41, 0, 0);
    ApplySourceParams(*s, 0.5, 4.5);
    EXPECT_EQ(s->Param1, 0.5);
    EXPECT_EQ(s->Param2, NoisyValue(41, 4.5));
    EXPECT_NE(s->Param2, 4.5);
    // A zero internal resistance becomes ZeroResistance, while a zero EMF stays zero because the
    // noise does not move it.
    ApplySourceParams(*s, 0, 0);
    EXPECT_EQ(s->Param1, ZeroResistance);
    EXPECT_EQ(s->Param2, 0);  // a zero EMF stays zero
}

TEST_F(ParamRulesTest, BulbReadsTheListTextWithTheLocaleSeparator) {
    TBazowa* b = board->PlaceElement(42, 0, 0);
    // Item 0 is "1,5", which is read with the comma as separator and gives 1.5 V.
    ApplyBulbParams(*b, 5, BulbVoltageItems()[0]);
    EXPECT_EQ(b->Param1, NoisyValue(42, 5));
    EXPECT_EQ(b->Param2, NoisyValue(42, 1.5));
    // No selection: the rated voltage stays.
    ApplyBulbParams(*b, 10, QString());
    // The power is still taken over when no voltage is selected.
    EXPECT_EQ(b->Param1, NoisyValue(42, 10));
    EXPECT_EQ(b->Param2, NoisyValue(42, 1.5));
}

TEST(BulbVoltageTest, ListItemsAndTheItemOfAStoredVoltage) {
    EXPECT_EQ(BulbVoltageItems(), (QStringList{QStringLiteral("1,5"), QStringLiteral("3"),
                                               QStringLiteral("6"), QStringLiteral("12")}));
    // The chosen item is the first rated voltage not below the stored one: 1.51 V gives index 1 (3
    // V), 4.5 V gives 6 V, and 9 V gives 12 V.
    const std::pair<double, int> cases[] = {{0.1, 0}, {1.5, 0}, {1.51, 1}, {3, 1},
                                            {4.5, 2}, {6, 2},   {6.01, 3}, {9, 3}};
    for (const auto& [volts, index] : cases)
        EXPECT_EQ(BulbVoltageIndex(volts), index) << volts;
}

}  // namespace
}  // namespace lumvar
