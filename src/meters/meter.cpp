/*
 * Keeps a meter's range and internal-resistance tables and the arithmetic behind both faces. Each
 * reading arrives through ShowReading, which matches full scale and resistance against the tables
 * by exact value and reformats DisplayText only when something it depends on changed. The window's
 * buttons go through ChooseRange and ChooseResistance, and the latter runs the analysis again.
 * FormatReading builds the five seven-segment codes from PrefixFor, DecimalsFor and a four-digit
 * decimal rounding, and StepNeedle eases the needle one call at a time.
 */
#include "meters/meter.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "analysis/analysis.h"
#include "board/board.h"
#include "elements/element.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace lumvar {

// Indexed by RangeIndex and by the window's button ids; TableUnitFactor assumes this order, so
// reordering these entries shifts the table units.
const std::array<RangeEntry, 8> VoltmeterRanges{{{"200 µV", 0.0002},
                                                 {"2 mV", 0.002},
                                                 {"20 mV", 0.02},
                                                 {"200 mV", 0.2},
                                                 {"2 V", 2},
                                                 {"20 V", 20},
                                                 {"200 V", 200},
                                                 {"2 kV", 2000}}};
const std::array<RangeEntry, 8> AmmeterRanges{{{"2 µA", 0.000002},
                                               {"20 µA", 0.00002},
                                               {"200 µA", 0.0002},
                                               {"2 mA", 0.002},
                                               {"20 mA", 0.02},
                                               {"200 mA", 0.2},
                                               {"2 A", 2},
                                               {"20 A", 20}}};
const std::array<RangeEntry, 6> VoltmeterResistances{{{"1 k", 1000},
                                                      {"10 k", 10000},
                                                      {"100 k", 100000},
                                                      {"1 M", 1000000},
                                                      {"10 M", 10000000},
                                                      {"100 M", 100000000}}};
const std::array<RangeEntry, 9> AmmeterResistances{{{"1 n", 0.000000001},
                                                    {"10 n", 0.00000001},
                                                    {"100 n", 0.0000001},
                                                    {"1 µ", 0.000001},
                                                    {"10 µ", 0.00001},
                                                    {"100 µ", 0.0001},
                                                    {"1 m", 0.001},
                                                    {"10 m", 0.01},
                                                    {"100 m", 0.1}}};

QString MeterState::RangeLabel(int k) const {
    const auto& table = IsVoltmeter ? VoltmeterRanges : AmmeterRanges;
    // Both range tables hold 8 entries, matching RangeCount; any other k gives an empty label.
    return k >= 0 && k < 8 ? QString::fromUtf8(table[static_cast<size_t>(k)].label) : QString();
}

double MeterState::RangeValue(int k) const {
    const auto& table = IsVoltmeter ? VoltmeterRanges : AmmeterRanges;
    return k >= 0 && k < 8 ? table[static_cast<size_t>(k)].value : 0;
}

QString MeterState::ResistanceLabel(int i) const {
    if (i < 0 || i >= ResistanceCount()) return {};
    return QString::fromUtf8(IsVoltmeter ? VoltmeterResistances[static_cast<size_t>(i)].label
                                         : AmmeterResistances[static_cast<size_t>(i)].label);
}

double MeterState::ResistanceValue(int i) const {
    if (i < 0 || i >= ResistanceCount()) return 0;
    return IsVoltmeter ? VoltmeterResistances[static_cast<size_t>(i)].value
                       : AmmeterResistances[static_cast<size_t>(i)].value;
}

namespace {

// The first entry of a table with that value, or -1.
template <size_t N>
int EntryOf(const std::array<RangeEntry, N>& table, double value) {
    for (size_t i = 0; i < N; ++i)
        if (table[i].value == value) return static_cast<int>(i);
    return -1;
}

}  // namespace

void MeterState::ShowReading(TBazowa* element, const QString& letter, double v, double fs,
                             double r) {
    Reading = v;
    FullScale = fs;
    Element = element;
    IsVoltmeter = element && element->GetKind() == ekVoltmeter;
    UnitLetter = letter;
    // Every analysis delivers each reading twice: the tables are searched in place.
    ResistanceIndex =
        IsVoltmeter ? EntryOf(VoltmeterResistances, r) : EntryOf(AmmeterResistances, r);
    // The resistance index above follows every reading and drops to -1 for a value that is not
    // listed. A full scale that is not listed keeps the previous RangeIndex, so the button that
    // was down stays down.
    if (const int k = IsVoltmeter ? EntryOf(VoltmeterRanges, fs) : EntryOf(AmmeterRanges, fs);
        k >= 0)
        RangeIndex = k;
    UpdateDisplayText();
}

void MeterState::UpdateDisplayText() {
    const QChar separator = decimalSeparator();
    // The cached fields start as NaN, which equals nothing, so the first call always formats; a
    // NaN reading reformats every time.
    if (Reading == shownReading_ && FullScale == shownFullScale_ && separator == shownSeparator_)
        return;
    DisplayText = FormatReading(Reading, FullScale).text;
    shownReading_ = Reading;
    shownFullScale_ = FullScale;
    shownSeparator_ = separator;
}

double MeterState::StepNeedle(double h) {
    // With no usable scale the needle is drawn at the left stop and NeedleAngle is left untouched.
    if (FullScale <= 1e-14) return -h;
    // Maps 0..FullScale onto -h..+h: with h = 0.5, three quarters of full scale gives 2·0.5·0.75 −
    // 0.5 = 0.25.
    const double target = 2 * h * Reading / FullScale - h;
    if (NeedleAngle < -100) NeedleAngle = -h;
    // Each call closes a fifth of the gap, starting from the left stop the first time: from -0.5
    // towards 0.25 the first step gives -0.35.
    double a = 0.2 * target + 0.8 * NeedleAngle;
    if (std::isnan(a)) a = NeedleAngle;  // a reading that is no number leaves it where it is
    // Out-of-scale readings pin the needle a tenth of h past either end.
    if (a < -1.1 * h) a = -1.1 * h;
    if (a > 1.1 * h) a = 1.1 * h;
    NeedleAngle = a;
    return a;
}

bool MeterState::RangeLocked(bool recordBoxChecked) const {
    const Board* board = Element ? Element->board() : nullptr;
    // Without an element or a board nothing locks; otherwise only a recorded meter whose board
    // table already has rows is locked.
    return board && board->TableHasRows && recordBoxChecked;
}

RangeChoice MeterState::ChooseRange(int k, bool recordBoxChecked) {
    if (RangeLocked(recordBoxChecked)) {
        // RangeLocked guarantees that Element and its board exist here; with no dialog service the
        // refusal is silent.
        if (Board* board = Element->board(); board->Dialogs)
            board->Dialogs->message(
                QStringLiteral("Zakresu miernika nie można zmieniać po wprowadzeniu danych do "
                               "tabeli.\n\rZmiana zakresu jest możliwa po wyczyszczeniu tabeli."),
                QStringLiteral("Uwaga!"), MsgIcon::Information, MsgButtons::Ok);
        return RangeChoice::Locked;
    }
    if (k < 0 || k >= RangeCount()) return RangeChoice::Unchanged;
    const double value = RangeValue(k);
    // A range equal to the present full scale changes neither RangeIndex nor the element.
    if (FullScale == value) return RangeChoice::Unchanged;
    FullScale = value;
    if (Element) Element->Param2 = value;
    UpdateDisplayText();
    RangeIndex = k;
    return RangeChoice::Changed;
}

void MeterState::ChooseResistance(int i) {
    if (!Element || i < 0 || i >= ResistanceCount()) return;
    Element->Param1 = ResistanceValue(i);
    ResistanceIndex = i;
    // Param1 is stored before the analysis so the new resistance takes part in it; without a board
    // nothing is recomputed.
    if (Element->board()) RunAnalysis(*Element->board());
}

UnitPrefix PrefixFor(double fullScale) {
    // Thresholds are strict, so a scale on a power of a thousand takes the smaller prefix: 2 gives
    // factor 1, 0.2 gives m, 2000 gives k, and exactly 1 gives m.
    if (fullScale > 1000000) return {QStringLiteral("M"), 1000000};
    if (fullScale > 1000) return {QStringLiteral("k"), 1000};
    if (fullScale > 1) return {QString(), 1};
    if (fullScale > 0.001) return {QStringLiteral("m"), 0.001};
    if (fullScale > 0.000001) return {QStringLiteral("µ"), 0.000001};
    if (fullScale > 0.000000001) return {QStringLiteral("n"), 0.000000001};
    return {QStringLiteral("p"), 1e-12};
}

int DecimalsFor(double fullScale) {
    // In prefixed units a scale of 2 gives 3 decimals (1.999), 20 gives 2 (19.99) and 200 gives 1
    // (199.9).
    const double r = fullScale / PrefixFor(fullScale).factor;
    if (r > 200.01) return 3;
    if (r > 20.01) return 1;
    if (r > 2.01) return 2;
    return 3;
}

namespace {

// x >= 0 in fixed notation with d decimals after rounding to at most 4 significant digits,
// halves away from zero on the exact binary value, "." as the point. Empty when the result
// would need 5 or more digits before the point (the scientific form, i.e. over range).
std::string FixedFourDigits(double x, int d) {
    if (!(x < 1e6)) return {};  // also NaN
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.30f", x);  // exact enough to see every half
    std::string digits;
    int point = 0;
    // digits gets every digit without the point; point counts the digits before it.
    for (const char* c = buf; *c; ++c) {
        if (*c == '.')
            point = static_cast<int>(digits.size());
        else
            digits.push_back(*c);
    }
    const auto first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        // Keeps d decimals but at most four significant digits. A zero value skips rounding and is
        // left as zeros below.
        const int keep = std::min(point + d, static_cast<int>(first) + 4);
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        int i = keep - 1;
        // A first dropped digit of 5 or more carries left through nines: 1.9996 with d = 3 keeps
        // 1999, rounds it to 2000 and yields 2.000.
        for (; up && i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // A carry past the first digit adds a leading 1: 9.9996 gives 10.000.
        if (up && i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    digits.resize(static_cast<size_t>(point + d), '0');
    std::string whole = digits.substr(0, static_cast<size_t>(point));
    const auto lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? "0" : whole.substr(lead);
    // More than four integer digits cannot be shown; the caller reads the empty result as over
    // range.
    if (whole.size() > 4) return {};
    return whole + '.' + digits.substr(static_cast<size_t>(point));
}

}  // namespace

DisplayReading FormatReading(double reading, double fullScale) {
    DisplayReading out;
    const int d = DecimalsFor(fullScale);
    out.decimals = d;
    const std::string fixed = FixedFourDigits(std::fabs(reading) / PrefixFor(fullScale).factor, d);
    QString s = withUserSeparator(QString::fromStdString(fixed));
    out.text = reading < 0 ? QStringLiteral("-") + s : s;
    // With the separator removed and spaces padded in front, s holds the four digit cells when the
    // value fits.
    if (!s.isEmpty()) s.remove(s.size() - d - 1, 1);  // the separator
    while (s.size() < 4)
        s.prepend(QLatin1Char(' '));
    // The half digit allows only 0 or 1 in the first cell, and a padding space sorts below '1'. On
    // 20 V, 12.34 gives 1234 and fits, while 25 gives 2500 and is over range.
    out.overRange = fixed.empty() || s.size() > 4 || s.at(0) > QLatin1Char('1');
    if (out.overRange) {
        out.text.clear();
        out.codes.fill(MinusCode);
        return out;
    }
    out.codes[0] = BlankCode;
    for (int i = 0; i < 4; ++i)
        out.codes[static_cast<size_t>(i + 1)] = s.at(i).unicode() - '0';
    if (reading < 0) {
        int cell = 0;
        // The minus takes the rightmost blank cell, next to the leading digit: -5 on 20 V gives "
        // 500", so cell 1 takes it. Without a blank cell it stays in cell 0.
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

QString GeneralNumber(double v) {
    return withUserSeparator(QString::number(v, 'g', 15));
}

double ArcSin(double x) {
    // Clamping first keeps 1 − x² positive, so neither the root nor the division fails.
    if (x >= 1) return std::numbers::pi / 2;
    if (x <= -1) return -std::numbers::pi / 2;
    return std::atan2(x / std::sqrt(1 - x * x), 1);
}

}  // namespace lumvar

namespace lumvar {

double MeterState::TableUnitFactor() const {
    const int k = RangeIndex;
    // Only RangeIndex counts here, not FullScale. Each factor is the prefix PrefixFor gives for
    // that range's value, e.g. a voltmeter's 200 mV range gives 0.001 and its 2 kV range gives
    // 1000.
    if (k < 0 || k > 7) return 0;
    if (IsVoltmeter) {
        if (k == 0) return 0.000001;
        if (k <= 3) return 0.001;
        if (k <= 6) return 1;
        return 1000;
    }
    if (k <= 2) return 0.000001;
    if (k <= 5) return 0.001;
    return 1;
}

}  // namespace lumvar
