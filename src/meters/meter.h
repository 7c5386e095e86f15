// Measuring instruments: a meter's core state (reading, range, internal resistance, needle,
// display text) and its arithmetic, shared by the meter window, the table and lumvar-cli.
#pragma once

#include <QString>
#include <array>
#include <limits>

namespace lumvar {

class TBazowa;

struct RangeEntry {
    const char* label;  // UTF-8
    double value;
};

extern const std::array<RangeEntry, 8> VoltmeterRanges;
extern const std::array<RangeEntry, 8> AmmeterRanges;
extern const std::array<RangeEntry, 6> VoltmeterResistances;
extern const std::array<RangeEntry, 9> AmmeterResistances;

// The unit prefix of a scale, chosen from its full-scale value; both faces use it.
struct UnitPrefix {
    QString text;  // "M", "k", "", "m", "µ", "n" or "p"
    double factor;
};
UnitPrefix PrefixFor(double fullScale);

// Digits after the point on the digital face for a full-scale value.
int DecimalsFor(double fullScale);

// Digit codes of the digital face: 0..9 a digit, 10 blank, 11 minus; negative codes are blank.
constexpr int BlankCode = 10;
constexpr int MinusCode = 11;

struct DisplayReading {
    std::array<int, 5> codes{};  // cell 0 (sign) to cell 4
    int decimals = 3;
    bool overRange = false;
    QString text;  // sign and the user's separator included; empty over range
};
// The 3½-digit display of a reading on a scale.
DisplayReading FormatReading(double reading, double fullScale);

// A scale label in the shortest general form: up to 15 significant digits, no trailing
// zeros, the user's decimal separator.
QString GeneralNumber(double v);

// Arcsine through the arctangent, exactly ±π/2 at ±1.
double ArcSin(double x);

// Outcome of a range button press.
enum class RangeChoice { Locked, Unchanged, Changed };

class MeterState {
  public:
    int RangeIndex = -1;  // the range whose button is down; -1 until one is chosen
    double Reading = 0;
    double FullScale = 0;
    QString UnitLetter;
    TBazowa* Element = nullptr;
    bool IsVoltmeter = false;
    int ResistanceIndex = -1;   // the selected internal-resistance entry; -1 for none
    double NeedleAngle = -110;  // below -100: never placed
    QString DisplayText;

    // Takes a new reading with the element's range and internal resistance, selects the
    // entries that match them exactly and formats DisplayText. The faces are repainted by the
    // caller.
    void ShowReading(TBazowa* element, const QString& letter, double v, double fs, double r);

    // DisplayText for the present reading and scale.
    void UpdateDisplayText();

    // One step of the needle towards the reading on a scale of half-angle h; returns the angle
    // to draw the needle at.
    double StepNeedle(double h);

    // The pupil pressed range button k. A recorded meter (record box checked) keeps its range
    // while the table holds rows: that is reported through the board's dialog service. A new
    // range is stored with the element (Param2) and refreshes DisplayText; nothing is analysed.
    RangeChoice ChooseRange(int k, bool recordBoxChecked);
    bool RangeLocked(bool recordBoxChecked) const;

    // The pupil chose internal-resistance entry i: stored with the element (Param1), then the
    // circuit is analysed again.
    void ChooseResistance(int i);

    // Unit factor of the selected range for the measurement table; 0 with no range.
    double TableUnitFactor() const;

    int RangeCount() const { return 8; }
    QString RangeLabel(int k) const;
    double RangeValue(int k) const;
    int ResistanceCount() const { return IsVoltmeter ? 6 : 9; }
    QString ResistanceLabel(int i) const;
    double ResistanceValue(int i) const;

  private:
    // What DisplayText was last made from: every analysis delivers each reading twice.
    double shownReading_ = std::numeric_limits<double>::quiet_NaN();
    double shownFullScale_ = std::numeric_limits<double>::quiet_NaN();
    QChar shownSeparator_;
};

}  // namespace lumvar
