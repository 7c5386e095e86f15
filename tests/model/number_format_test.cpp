// The measurement table's number texts: significant digits and the short general form, with
// the user's decimal separator.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>

#include "model/number_format.h"

namespace lumvar {
namespace {

TEST(FormatSignificantTest, EveryBranchUnderPolishSettings) {
    const struct {
        int n;
        double x;
        const char* text;
    } cases[] = {
        // zero and values too small to tell from it
        {3, 0, "0,0"},
        {3, 1e-51, "0,0"},
        {3, -1e-60, "0,0"},
        // fixed, n - e decimals, zeros filling up
        {3, 123, "123"},
        {3, 12.5, "12,5"},
        {3, 1.25, "1,25"},
        {3, 0.5, "0,500"},
        {3, 0.05, "0,0500"},
        {3, 0.0001, "0,000100"},
        {3, 0.00001, "0,0000100"},
        {3, 10, "10,0"},
        {3, 12, "12,0"},
        {3, 0.15, "0,150"},
        {3, 3.14159, "3,14"},
        {2, 3.14159, "3,1"},
        // just below a power of ten: the decimals of the unrounded value, one digit more
        {3, 9.9999, "10,00"},
        {3, 99.99, "100,0"},
        {3, 0.99999, "1,000"},
        {3, 999.9, "1000"},
        // more whole digits than significant ones: rounded, no decimals
        {3, 1000, "1000"},
        {3, 45678, "45700"},
        {3, 999400, "999000"},
        // a rounded value of a million or more: short scientific form
        {3, 999600, "1E6"},
        {3, 1e6, "1E6"},
        {3, 1234567, "1,23E6"},
        {3, 24000000000.0, "2,4E10"},
        // below 1e-5: scientific with n significant digits and the exponent's sign
        {3, 0.000002, "2,00E-6"},
        {3, 0.0000123456, "0,0000123"},
        {3, 0.0000099999, "1,00E-5"},
        {3, 1.5e-12, "1,50E-12"},
        // negative values
        {3, -0.5, "-0,500"},
        {3, -45678, "-45700"},
        {3, -0.000002, "-2,00E-6"},
        {3, -24000000000.0, "-2,4E10"},
        // rounded up past the largest double
        {3, -1.7976931348623157e308, "-1,8E308"},
        {2, 9.96e307, "1E308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSignificant(c.n, c.x), QString::fromUtf8(c.text)) << c.n << " " << c.x;
}

TEST(FormatSignificantTest, NonFiniteValuesAreNamed) {
    EXPECT_EQ(formatSignificant(3, std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(formatSignificant(3, -INFINITY), QStringLiteral("-INF"));
}

TEST(FormatGeneralTest, SixDigitsWithoutTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {21, "21"},     {12, "12"},   {1.5, "1,5"}, {0.25, "0,25"}, {12.3456789, "12,3457"},
        {-2.5, "-2,5"}, {1e6, "1E6"}, {0, "0"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(formatGeneral(x), QString::fromUtf8(text)) << x;
}

// The table keeps numbers, not texts: what a cell holds must give its text again, and read
// back from that text (as a table file gives it) must be the same number with the same digits.
TEST(ShownNumberTest, TheTextAndTheNumberGiveEachOther) {
    const double values[] = {0.0,    -1e-60, 9.999, -9.9996, 0.123456, 1.5e-7, 123456.0,
                             2.4e10, 1e6,    -0.5,  12.0,    99.95,    3e-5,   1234.5};
    for (const double x : values) {
        for (const ShownNumber n : {significantNumber(3, x), generalShown(x)}) {
            const QString text = formatShown(n);
            const auto back = parseShown(text);
            ASSERT_TRUE(back) << text.toStdString();
            EXPECT_EQ(*back, n) << text.toStdString();
            EXPECT_EQ(std::signbit(back->value), std::signbit(n.value)) << text.toStdString();
        }
    }
    EXPECT_EQ(formatShown(significantNumber(3, 9.999)), QStringLiteral("10,00"));
    EXPECT_EQ(significantNumber(3, 9.999).value, 10.0);
    EXPECT_EQ(formatShown(significantNumber(3, 1.5e-7)), QStringLiteral("1,50E-7"));
    EXPECT_DOUBLE_EQ(significantNumber(3, 1.5e-7).lastDigit(), 1e-9);
    EXPECT_EQ(formatShown(ShownNumber{}), QString());
    // A meter's "-0,000": a reading just below zero keeps its sign in the table.
    const auto negativeZero = parseShown(u"-0,000");
    ASSERT_TRUE(negativeZero);
    EXPECT_EQ(formatShown(*negativeZero), QStringLiteral("-0,000"));
}

TEST(NumberFormatTest, SeparatorFollowsTheUserLocale) {
    QLocale::setDefault(QLocale::c());
    const QString fixed = formatSignificant(3, 0.5);
    const QString scientific = formatSignificant(3, 0.000002);
    const QString general = formatGeneral(1.5);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(fixed, QStringLiteral("0.500"));
    EXPECT_EQ(scientific, QStringLiteral("2.00E-6"));
    EXPECT_EQ(general, QStringLiteral("1.5"));
}

// The suite is meant to run as on a pupil's desktop, where the C library's locale is the one the
// environment names (the application sets it at start): a locale missing from the machine
// would silently leave "C" in force, and the suite would test a world no pupil lives in.
TEST(NumberFormatTest, TheCLibraryRunsInTheLocaleTheEnvironmentNames) {
    QByteArray wanted = qgetenv("LC_ALL");
    if (wanted.isEmpty()) wanted = qgetenv("LC_NUMERIC");
    if (wanted.isEmpty()) wanted = qgetenv("LANG");
    if (wanted.isEmpty() || wanted == "C" || wanted == "POSIX")
        GTEST_SKIP() << "no locale named in the environment";
    const char* now = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(QByteArray(now), wanted) << "is the locale generated on this machine?";
}

}  // namespace
}  // namespace lumvar
