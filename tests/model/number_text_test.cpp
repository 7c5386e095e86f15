// The number edit's text rules apart from the widget: parsing, the key filter, reading and
// writing the value, fixed-point text and the decision when the pupil leaves the box.
#include <gtest/gtest.h>

#include <tuple>

#include "model/number_text.h"

namespace lumvar {
namespace {

const QChar Comma = QLatin1Char(',');

TEST(ParseNumberTextTest, BothSeparatorsUnderPolishSettings) {
    const std::pair<const char*, double> readable[] = {
        {"", 0}, {"2,5", 2.5}, {"2.5", 2.5}, {"-0,75", -0.75}, {"12,0", 12}, {"-0", 0},
    };
    for (const auto& [text, value] : readable) {
        const auto v = parseNumberText(QString::fromUtf8(text));
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_DOUBLE_EQ(*v, value) << text;
    }
    for (const char* text : {"-", ",", "abc", "1,2,3", "1.5.5", "1 000", "12a", "inf"})
        EXPECT_FALSE(parseNumberText(QString::fromUtf8(text)).has_value()) << text;
}

TEST(FilterKeyTest, TypedCharacters) {
    using A = KeyDecision::Action;
    const struct {
        char key;
        const char* text;
        int selStart;
        int selLength;
        double min;
        int digits;
        A action;
        const char* newText = "";
        int newStart = 0;
        int newLength = 0;
    } cases[] = {
        // only digits, the separator and the minus sign
        {'a', "", 0, 0, 0, 2, A::Reject},
        {' ', "12", 2, 0, 0, 2, A::Reject},
        // either separator goes in as the user's one
        {'.', "12", 2, 0, 0, 2, A::ReplaceText, "12,", 3, 0},
        {'.', "512", 1, 0, 0, 2, A::ReplaceText, "5,12", 2, 0},
        {'.', "12,0", 4, 0, 0, 2, A::Reject},
        {'.', "", 0, 0, 0, 2, A::ReplaceText, "0,0", 2, 1},
        {'.', "12", 2, 0, 0, 0, A::Reject},
        {'5', "", 0, 0, 0, 2, A::Accept},
        // the separator: once, not with no decimals, not leaving too many decimals
        {',', "12", 2, 0, 0, 2, A::Accept},
        {',', "12,0", 4, 0, 0, 2, A::Reject},
        {',', "12,0", 2, 1, 0, 2, A::Accept},  // replaces the selected separator
        {',', "12", 2, 0, 0, 0, A::Reject},
        {',', "123", 0, 0, 0, 2, A::Reject},  // three decimals would follow
        {',', "", 0, 0, 0, 2, A::ReplaceText, "0,0", 2, 1},
        {',', "12,0", 0, 4, 0, 2, A::ReplaceText, "0,0", 2, 1},
        // decimals are counted in the text the key would make
        {'5', "12,0", 4, 0, 0, 1, A::Reject},
        {'5', "12,0", 3, 1, 0, 1, A::Accept},
        {'5', "12,0", 0, 0, 0, 1, A::Accept},
        // the minus sign: only with a negative minimum, only first, only once
        {'-', "", 0, 0, 0, 2, A::Reject},
        {'-', "12", 0, 0, 0, 2, A::Reject},
        {'-', "", 0, 0, -5, 2, A::ReplaceText, "-0", 1, 1},
        {'-', "12", 0, 0, -5, 2, A::Accept},
        {'-', "12", 1, 0, -5, 2, A::Reject},
        {'-', "-12", 0, 0, -5, 2, A::Reject},
        {'-', "-12", 0, 1, -5, 2, A::Accept},
        {'-', "-12", 0, 3, -5, 2, A::ReplaceText, "-0", 1, 1},
        {'7', "-0", 1, 1, -5, 2, A::Accept},
    };
    for (const auto& c : cases) {
        const KeyDecision d = filterKey(QLatin1Char(c.key), QString::fromUtf8(c.text), c.selStart,
                                        c.selLength, c.min, c.digits, Comma);
        SCOPED_TRACE(testing::Message()
                     << "'" << c.key << "' into \"" << c.text << "\" at " << c.selStart << "+"
                     << c.selLength << " min " << c.min << " digits " << c.digits);
        EXPECT_EQ(d.action, c.action);
        if (c.action == A::ReplaceText) {
            EXPECT_EQ(d.text, QString::fromUtf8(c.newText));
            EXPECT_EQ(d.selStart, c.newStart);
            EXPECT_EQ(d.selLength, c.newLength);
        }
    }
}

TEST(NumberValueTest, ReadingClampsAndNeverFails) {
    const struct {
        const char* text;
        double min, max, value;
    } cases[] = {
        {"", 0, 10, 0},    {"", 0.1, 10, 0.1},    {"-", -5, 10, 0},      {",", 0, 10, 0},
        {".", 0, 10, 0},   {"2.5", 0, 10, 2.5},   {"-3", -5, 10, -3},    {"-3", 0, 10, 0},
        {"20", 0, 10, 10}, {"abc", 0.5, 10, 0.5}, {"1,2,3", -1, 10, -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readValue(QString::fromUtf8(c.text), c.min, c.max, Comma), c.value)
            << "\"" << c.text << "\"";
}

TEST(NumberValueTest, WritingClampsAndSaysWhenTheMessageIsDue) {
    const struct {
        double x, min, max, value;
        bool outOfRange;
    } cases[] = {
        {5, 0, 10, 5, false},
        {10, 0, 10, 10, false},
        {11, 0, 10, 10, true},
        {-1, 0.1, 10, 0.1, true},
    };
    for (const auto& c : cases) {
        const WrittenValue w = clampWrittenValue(c.x, c.min, c.max);
        EXPECT_EQ(w.value, c.value) << c.x;
        EXPECT_EQ(w.outOfRange, c.outOfRange) << c.x;
    }
}

TEST(FormatFixedTest, DigitsDecimalsNoThousandsSeparators) {
    const std::tuple<double, int, const char*> cases[] = {
        {12, 1, "12,0"},
        {0, 2, "0,00"},
        {1234567.891, 2, "1234567,89"},
        {99999999.9, 1, "99999999,9"},
        {-1.5, 2, "-1,50"},
        {-0.001, 2, "0,00"},  // rounds to zero: no sign
        {12.75, 0, "13"},
        {1.0 / 3, 18, "0,333333333333333000"},
    };
    for (const auto& [x, digits, text] : cases)
        EXPECT_EQ(formatFixed(x, digits), QString::fromUtf8(text)) << x << " " << digits;
}

TEST(DecideExitTest, UnreadableOrOutOfRangeTypedTextIsRefused) {
    using A = ExitDecision::Action;
    const struct {
        const char* text;
        const char* entered;
        double min, max;
        A action;
        double value = 0;
    } cases[] = {
        {"0,5", "0,25", 0, 1, A::Accept, 0.5},
        {"0.5", "0,25", 0, 1, A::Accept, 0.5},
        {"1,5", "0,25", 0, 1, A::Refuse},
        {"-", "0,25", -1, 1, A::Refuse},
        {"abc", "0,25", 0, 1, A::Refuse},
        // an emptied box stays empty, for the window to refuse
        {"", "0,25", 0, 1, A::Keep},
        {"", "0,25", 0.1, 1, A::Keep},
        // untouched text stays, even a stored value outside the bounds
        {"100,0", "100,0", 0, 24, A::Keep},
    };
    for (const auto& c : cases) {
        const ExitDecision d =
            decideExit(QString::fromUtf8(c.text), QString::fromUtf8(c.entered), c.min, c.max);
        EXPECT_EQ(d.action, c.action) << "\"" << c.text << "\"";
        if (c.action == A::Accept) {
            EXPECT_DOUBLE_EQ(d.value, c.value) << "\"" << c.text << "\"";
        }
    }
}

}  // namespace
}  // namespace lumvar
