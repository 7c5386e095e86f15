// Measuring instruments: a meter's core state (reading, range, internal resistance, needle,
// display text) and its arithmetic, shared by the meter window, the table and lumvar-cli.
#pragma once

#include <QString>
#include <array>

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

    // Takes a new reading with the element's range and internal resistance and selects the
    // entries that match them exactly. The faces are repainted by the caller.
    void ShowReading(TBazowa* element, const QString& letter, double v, double fs, double r);

    // Unit factor of the selected range for the measurement table; 0 with no range.
    double TableUnitFactor() const;

    int RangeCount() const { return 8; }
    QString RangeLabel(int k) const;
    double RangeValue(int k) const;
    int ResistanceCount() const { return IsVoltmeter ? 6 : 9; }
    QString ResistanceLabel(int i) const;
    double ResistanceValue(int i) const;
};

}  // namespace lumvar
