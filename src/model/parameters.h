// How the parameter window shows and reads parameters: the resistor's kilo-ohm, ohm and
// milli-ohm fields and the bulb's rated-voltage list.
#pragma once

#include <QString>
#include <QStringList>

namespace lumvar {

// The three fields of the resistor window, each 0..999.
struct ResistanceFields {
    int kilo = 0;
    int ohms = 0;
    int milli = 0;
    bool operator==(const ResistanceFields&) const = default;
};

// Whole kilo-ohms, whole ohms of the rest, and the rest in milli-ohms rounded half to even
// (at most 999): the stored resistance to the nearest milli-ohm (1e12 Ω and more: all nines).
ResistanceFields splitResistance(double r);
// kilo x 1000 + ohms + milli / 1000.
double joinResistance(int kilo, int ohms, int milli);

// The bulb's rated-voltage list: 1.5 (with the user's decimal separator), 3, 6, 12.
QStringList bulbVoltageItems();
// The list item that shows a stored rated voltage: the first whose voltage is not below it,
// the last for anything above 6.
int bulbVoltageIndex(double volts);

}  // namespace lumvar
