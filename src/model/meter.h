// Meter arithmetic: the range and internal-resistance tables of ammeters and voltmeters, the
// unit prefix of a scale, the 3½-digit display, the needle's glide and the table unit.
#pragma once

#include <QString>

#include <array>
#include <span>
#include "model/number_format.h"

#include "model/piece.h"

namespace lumvar {

struct RangeEntry {
    char label[12];  // UTF-8; inline so that the tables need no relocation
    double value;
};

constexpr int RangeCount = 8;

// The range buttons' captions and full-scale values, and the internal-resistance list, of a
// meter piece.
std::span<const RangeEntry> rangesOf(Piece meter);
std::span<const RangeEntry> internalResistancesOf(Piece meter);
// The entry whose value lies within a billionth (relative) of the given one, or -1.
int rangeIndexOf(Piece meter, double fullScale);
int internalResistanceIndexOf(Piece meter, double resistance);

// "A" for an ammeter, "V" for a voltmeter.
QString unitLetter(Piece meter);

// The unit prefix of a scale, chosen from its full-scale value; both faces use it.
struct UnitPrefix {
    QString text;  // "M", "k", "", "m", "µ", "n" or "p"
    double factor;
};
UnitPrefix prefixFor(double fullScale);

// Digits after the point on the digital face for a full-scale value.
int decimalsFor(double fullScale);

// Digit codes of the digital face: 0..9 a digit, 10 blank, 11 minus; negative codes are blank.
constexpr int BlankCode = 10;
constexpr int MinusCode = 11;

struct DisplayReading {
    std::array<int, 5> codes{};  // cell 0 (sign) to cell 4
    int decimals = 3;
    bool overRange = false;
    ShownNumber shown;  // the number shown; none over range
    QString text;       // sign and the user's separator included; empty over range
};
// The 3½-digit display of a reading on a scale.
DisplayReading formatReading(double reading, double fullScale);

// A scale label in the shortest general form: up to 15 significant digits, no trailing
// zeros, the user's decimal separator.
QString generalNumber(double v);

// Arcsine through the arctangent, exactly ±π/2 at ±1.
double arcSin(double x);

// The analog needle, gliding a fifth of the remaining way towards its reading per step.
class Needle {
  public:
    // One step towards `reading` on a scale of full scale `fullScale` and half-angle h;
    // returns the angle to draw the needle at.
    double step(double reading, double fullScale, double h);
    double angle() const { return angle_; }
    bool placed() const { return angle_ >= -100; }

  private:
    double angle_ = -110;  // below -100: never placed
};

// The measurement table's unit factor of a meter's range; 0 with no range.
double tableUnitFactor(Piece meter, int rangeIndex);
// The unit cell of a meter column for a factor; empty when none matches.
QString meterTableUnit(Piece meter, double factor);

}  // namespace lumvar
