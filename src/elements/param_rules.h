// The parameter window's rules apart from the widgets: how a resistance splits into the
// kilo-ohm, ohm and milli-ohm fields and back, the bulb's voltage list, and ApplyParams for
// each kind once the window has read its controls.
#pragma once

#include <QString>
#include <QStringList>

namespace lumvar {

class TBazowa;

// A zero resistance typed by the pupil is stored as this, so that the solver never divides
// by zero.
constexpr double ZeroResistance = 1e-8;

inline const QString EmptyParamFieldText =
    QStringLiteral("Pola parametrów elementu nie mogą być puste.");

// The three fields of the resistor window, each 0..999.
struct ResistanceFields {
    int kilo = 0;
    int ohms = 0;
    int milli = 0;
    bool operator==(const ResistanceFields&) const = default;
};

// Whole kilo-ohms, whole ohms of the rest, and the rest in milli-ohms rounded half to even
// (at most 999): the stored resistance to the nearest milli-ohm.
ResistanceFields SplitResistance(double r);
// kilo x 1000 + ohms + milli / 1000.
double JoinResistance(int kilo, int ohms, int milli);

// The bulb's rated-voltage list: 1.5 (with the user's decimal separator), 3, 6, 12.
QStringList BulbVoltageItems();
// The list item that shows a stored rated voltage: the first whose voltage is not below it,
// the last for anything above 6.
int BulbVoltageIndex(double volts);

// ApplyParams of a resistor from the texts of its three fields. An empty field is told to the
// pupil (through the board's dialog service) and changes nothing: false.
bool ApplyResistorParams(TBazowa& element, const QString& kilo, const QString& ohms,
                         const QString& milli);
// ApplyParams of a source: the internal resistance as typed (0 becomes ZeroResistance), the
// EMF with measurement noise.
void ApplySourceParams(TBazowa& element, double internalResistance, double emf);
// ApplyParams of a bulb: the rated power with noise; the rated voltage with noise when the
// list shows one.
void ApplyBulbParams(TBazowa& element, double power, const QString& voltageText);

}  // namespace lumvar
