/*
 * Models a meter's ranges, internal resistances and display. It holds a range table and a
 * resistance table per meter kind with a tolerant lookup, and derives the unit prefix and number
 * of decimals that a full scale implies. formatReading combines prefixFor, decimalsFor and
 * fixedFourDigits to turn a reading into display text, per-cell codes and the ShownNumber the
 * measurement table stores. tableUnitFactor and meterTableUnit turn a range index into a table
 * column's unit factor and unit text. Needle keeps the pointer's angle between calls and eases it
 * toward each reading.
 */
#include "model/meter.h"

#include "model/number_format.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/text.h"

namespace lumvar {

namespace {

// Ordered from smallest to largest, so a range index counts decades from the smallest range;
// tableUnitFactor depends on these positions.
constexpr std::array<RangeEntry, RangeCount> VoltmeterRanges{{{"200 µV", 0.0002},
                                                              {"2 mV", 0.002},
                                                              {"20 mV", 0.02},
                                                              {"200 mV", 0.2},
                                                              {"2 V", 2},
                                                              {"20 V", 20},
                                                              {"200 V", 200},
                                                              {"2 kV", 2000}}};
constexpr std::array<RangeEntry, RangeCount> AmmeterRanges{{{"2 µA", 0.000002},
                                                            {"20 µA", 0.00002},
                                                            {"200 µA", 0.0002},
                                                            {"2 mA", 0.002},
                                                            {"20 mA", 0.02},
                                                            {"200 mA", 0.2},
                                                            {"2 A", 2},
                                                            {"20 A", 20}}};
constexpr std::array<RangeEntry, 6> VoltmeterResistances{{{"1 k", 1000},
                                                          {"10 k", 10000},
                                                          {"100 k", 100000},
                                                          {"1 M", 1000000},
                                                          {"10 M", 10000000},
                                                          {"100 M", 100000000}}};
constexpr std::array<RangeEntry, 9> AmmeterResistances{{{"1 n", 0.000000001},
                                                        {"10 n", 0.00000001},
                                                        {"100 n", 0.0000001},
                                                        {"1 µ", 0.000001},
                                                        {"10 µ", 0.00001},
                                                        {"100 µ", 0.0001},
                                                        {"1 m", 0.001},
                                                        {"10 m", 0.01},
                                                        {"100 m", 0.1}}};

// Entries are a decade or more apart, so a billionth tells them apart with room to spare, and
// a value written out as decimal text and read back, or worked out (2 * 10^-6), still finds
// its entry though its last bits differ from the table's.
constexpr double EntryTolerance = 1e-9;

// Uses a relative window: for 2e-6 it is ±2e-15. Gives -1 for a value in no entry, which
// tableUnitFactor turns into 0.
int entryOf(std::span<const RangeEntry> table, double value) {
    for (size_t i = 0; i < table.size(); ++i)
        if (std::fabs(value - table[i].value) <= EntryTolerance * table[i].value)
            return static_cast<int>(i);
    return -1;
}

// x >= 0 in fixed notation with d decimals after rounding to at most 4 significant digits,
// halves away from zero on the exact binary value, "." as the point. Empty when the result
// would need 5 or more digits before the point (the scientific form, i.e. over range).
std::string fixedFourDigits(double x, int d) {
    // Rounds on the digit string. For x = 1.23456 and d = 3 the digits are 123456… with the point
    // after the 1, keep = min(1 + 3, 0 + 4) = 4, and the fifth digit 5 rounds up, giving "1.235".
    // For 12345.6 with d = 1, four significant digits pad out to 12350.0, and the result is empty
    // because five digits precede the point.
    if (!(x < 1e6)) return {};  // also NaN
    char buf[64];
    // Exact enough to see every half; to_chars ignores the process locale, so "." it is.
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 30).ptr;
    // Holds the digits without the point; point counts how many of them come before it.
    std::string digits;
    int point = 0;
    for (const char* c = buf; c != end; ++c) {
        if (*c == '.')
            point = static_cast<int>(digits.size());
        else
            digits.push_back(*c);
    }
    const auto first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        // The cut falls at d decimals or at the fourth significant digit, whichever comes first:
        // 0.0123 with d = 3 keeps 0.012, while 12.375 with d = 3 keeps 1237, rounds to 1238 and
        // pads to 12.380.
        const int keep = std::min(point + d, static_cast<int>(first) + 4);
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        int i = keep - 1;
        for (; up && i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // A carry out of every digit adds a leading 1 and moves the point right: 9.9996 with d = 3
        // becomes 10.000.
        if (up && i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    // Pads with zeros to d decimals. This also covers x = 0, where no rounding ran and d = 3 gives
    // "0.000".
    digits.resize(static_cast<size_t>(point + d), '0');
    std::string whole = digits.substr(0, static_cast<size_t>(point));
    const auto lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? "0" : whole.substr(lead);
    // Leading zeros are dropped first, so only real whole digits count toward the limit of four.
    if (whole.size() > 4) return {};
    return whole + '.' + digits.substr(static_cast<size_t>(point));
}

}  // namespace

// Any piece other than the voltmeter gets the ammeter tables, here and in internalResistancesOf.
std::span<const RangeEntry> rangesOf(Piece meter) {
    if (meter == Piece::Voltmeter) return VoltmeterRanges;
    return AmmeterRanges;
}

std::span<const RangeEntry> internalResistancesOf(Piece meter) {
    if (meter == Piece::Voltmeter) return VoltmeterResistances;
    return AmmeterResistances;
}

int rangeIndexOf(Piece meter, double fullScale) {
    return entryOf(rangesOf(meter), fullScale);
}

int internalResistanceIndexOf(Piece meter, double resistance) {
    return entryOf(internalResistancesOf(meter), resistance);
}

QString unitLetter(Piece meter) {
    return meter == Piece::Voltmeter ? QStringLiteral("V") : QStringLiteral("A");
}

// Comparisons are strict, so exactly 1000 takes no prefix and exactly 1 takes m. The listed ranges
// are 2, 20 or 200 times a power of 1000, so each falls inside one band, e.g. 200 mV gives m with
// 200 left.
UnitPrefix prefixFor(double fullScale) {
    if (fullScale > 1000000) return {QStringLiteral("M"), 1000000};
    if (fullScale > 1000) return {QStringLiteral("k"), 1000};
    if (fullScale > 1) return {QString(), 1};
    if (fullScale > 0.001) return {QStringLiteral("m"), 0.001};
    if (fullScale > 0.000001) return {QStringLiteral("µ"), 0.000001};
    if (fullScale > 0.000000001) return {QStringLiteral("n"), 0.000000001};
    return {QStringLiteral("p"), 1e-12};
}

// The scale in its prefix unit sets the decimals so the display keeps four digits: 2 gives 3
// (1.999), 20 gives 2 (19.99), 200 gives 1 (199.9).
int decimalsFor(double fullScale) {
    const double r = fullScale / prefixFor(fullScale).factor;
    if (r > 200.01) return 3;
    if (r > 20.01) return 1;
    if (r > 2.01) return 2;
    return 3;
}

// On a 20 V range d is 2, so 12.34 becomes "12.34" and then the cell string "1234", and 5 becomes
// " 500". A cell string longer than four, or one starting above 1, is over range, so at most 1999
// counts show; otherwise every cell gets the minus code and the text is dropped.
DisplayReading formatReading(double reading, double fullScale) {
    DisplayReading out;
    const int d = decimalsFor(fullScale);
    out.decimals = d;
    const std::string fixed = fixedFourDigits(std::fabs(reading) / prefixFor(fullScale).factor, d);
    QString s = withUserSeparator(QString::fromStdString(fixed));
    out.text = reading < 0 ? QStringLiteral("-") + s : s;
    // The number the text stands for, read from the same digits (every analysis makes one per
    // meter, so no second trip through text).
    if (!fixed.empty()) {
        double value = 0;
        std::from_chars(fixed.data(), fixed.data() + fixed.size(), value);
        out.shown.value = reading < 0 ? -value : value;
        out.shown.decimals = static_cast<std::uint8_t>(d);
        out.shown.notation = ShownNumber::Notation::Fixed;
    }
    if (!s.isEmpty()) s.remove(s.size() - d - 1, 1);  // the separator
    while (s.size() < 4)
        s.prepend(QLatin1Char(' '));
    out.overRange = fixed.empty() || s.size() > 4 || s.at(0) > QLatin1Char('1');
    if (out.overRange) {
        out.shown = {};
        out.text.clear();
        out.codes.fill(MinusCode);
        return out;
    }
    // Cell 0 is blank and cells 1 to 4 take digit values; a padding space gives a negative code,
    // which marks the cells before the first digit.
    out.codes[0] = BlankCode;
    for (int i = 0; i < 4; ++i)
        out.codes[static_cast<size_t>(i + 1)] = s.at(i).unicode() - '0';
    // The minus goes into the rightmost padded cell among 1 to 3, next to the first digit, or into
    // cell 0 when cells 1 to 3 hold digits: -5 on 20 V (" 500") puts it in cell 1, -12.34 in cell
    // 0.
    if (reading < 0) {
        int cell = 0;
        for (int c = 3; c >= 1; --c) {
            if (out.codes[static_cast<size_t>(c)] < 0) {
                cell = c;
                break;
            }
        }
        out.codes[static_cast<size_t>(cell)] = MinusCode;
    }
    return out;
}

QString generalNumber(double v) {
    return withUserSeparator(QString::number(v, 'g', 15));
}

// Clamps at ±1 and otherwise takes the arctangent of x/√(1−x²), which equals arcsin x inside the
// interval; values just past ±1 from rounding give ±π/2 rather than the NaN std::asin would
// return.
double arcSin(double x) {
    if (x >= 1) return std::numbers::pi / 2;
    if (x <= -1) return -std::numbers::pi / 2;
    return std::atan2(x / std::sqrt(1 - x * x), 1);
}

// Each call moves a fifth of the way to the target, which maps the reading linearly from
// 0…fullScale onto −h…h. With h = 0.5, a half-scale reading targets 0, so from −0.5 the needle
// goes to −0.4. An angle below −100 counts as not yet placed and starts at −h, and the result
// stays within 1.1 h either side; a near-zero full scale returns −h without storing it.
double Needle::step(double reading, double fullScale, double h) {
    if (fullScale <= 1e-14) return -h;
    const double target = 2 * h * reading / fullScale - h;
    if (angle_ < -100) angle_ = -h;
    double a = 0.2 * target + 0.8 * angle_;
    if (std::isnan(a)) a = angle_;  // a reading that is no number leaves it where it is
    if (a < -1.1 * h) a = -1.1 * h;
    if (a > 1.1 * h) a = 1.1 * h;
    angle_ = a;
    return a;
}

// Voltmeter index 0 gives µV, 1 to 3 mV, 4 to 6 V and 7 kV; ammeter index 0 to 2 gives µA, 3 to 5
// mA and 6 to 7 A. An index of −1, from a full scale in no range, gives 0.
double tableUnitFactor(Piece meter, int k) {
    if (k < 0 || k >= RangeCount) return 0;
    if (meter == Piece::Voltmeter) {
        if (k == 0) return 0.000001;
        if (k <= 3) return 0.001;
        if (k <= 6) return 1;
        return 1000;
    }
    if (k <= 2) return 0.000001;
    if (k <= 5) return 0.001;
    return 1;
}

// Matches the factor to each unit within a millionth. A factor of 0, the one a meter gets without
// a first reading, matches none and gives an empty unit, as 1000 does for an ammeter.
QString meterTableUnit(Piece meter, double factor) {
    auto near = [factor](double unit) { return std::fabs(factor / unit - 1) < 0.000001; };
    const QString letter = unitLetter(meter);
    if (near(0.000001)) return QStringLiteral("[µ") + letter + QLatin1Char(']');
    if (near(0.001)) return QStringLiteral("[m") + letter + QLatin1Char(']');
    if (near(1)) return QLatin1Char('[') + letter + QLatin1Char(']');
    if (meter == Piece::Voltmeter && near(1000)) return QStringLiteral("[kV]");
    return {};
}

}  // namespace lumvar
