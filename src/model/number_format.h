// Number formatting for the pupil: the measurement table's significant-digit formatter and
// the short general form, both with the user's decimal separator.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace lumvar {

// A number as the pupil sees it: the value its text stands for and the digits it shows. The
// measurement table holds these, and the text is made from them where it is shown or written.
struct ShownNumber {
    enum class Notation : std::uint8_t { None, Fixed, Scientific };

    double value = 0;                    // as written, sign included: a "-0,000" is -0.0
    std::int16_t exponent = 0;           // Scientific: the power of ten after "E"
    std::uint8_t decimals = 0;           // digits after the separator (of the mantissa)
    Notation notation = Notation::None;  // None: no number (an empty cell)

    bool isNumber() const { return notation != Notation::None; }
    // A unit of the last digit shown; 0 without a number.
    double lastDigit() const;
    bool operator==(const ShownNumber&) const = default;
};

// The text with the user's decimal separator: "-0,500", "1,5E-7", "NAN"; empty without a
// number.
QString formatShown(const ShownNumber& n);

// A number's text as a teacher's file or a spreadsheet may hold it: [sign] digits [, or .
// digits] [E [sign] up to 4 digits], read without the process locale. None for any other
// text and for one whose value is not finite.
std::optional<ShownNumber> parseShown(QStringView text);

// The numbers formatSignificant and formatGeneral show.
ShownNumber significantNumber(int n, double x);
ShownNumber generalShown(double x);

// n significant digits: fixed notation for 1e-5 <= |x| < 1e6 (zeros fill up the decimals,
// no decimals for values with more than n whole digits), scientific otherwise; 0 gives "0,0".
QString formatSignificant(int n, double x);

// Up to 6 significant digits, no trailing zeros, no separator for whole numbers (21, 1,5).
QString formatGeneral(double x);

}  // namespace lumvar
