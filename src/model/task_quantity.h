// What a hidden element hides, element kind by element kind: the quantities a pupil finds, their
// names in answer and key files, their units and the true values.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "model/element.h"
#include "model/task.h"

namespace lumvar {

// The quantities a hidden element of this piece makes unknown, in the order a key lists them:
// a resistor's resistance; a source's EMF and internal resistance; a bulb's rated power and
// rated voltage. None for every other piece (a meter, a switch or a wire hides nothing a
// pupil could find).
std::vector<TaskQuantity> taskQuantitiesOf(Piece piece);
// The element's true value of the quantity, in SI units. Only a task's maker may read it:
// every output a pupil sees asks visibleValue() (task_rules.h).
double taskQuantityValue(const Element& e, TaskQuantity quantity);
void setTaskQuantityValue(Element& e, TaskQuantity quantity, double value);
// The name in answer and key files: "resistance", "emf", "internal_resistance",
// "rated_power", "rated_voltage".
QString taskQuantityKey(TaskQuantity quantity);
std::optional<TaskQuantity> taskQuantityOfKey(const QString& key);
// The SI unit: "Ω", "V" or "W".
QString taskQuantityUnit(TaskQuantity quantity);
// The element's name in Polish ("Opornik-1"), whatever the program's language: keys and
// answers name elements so, and any shipped language's name is read back.
QString polishElementName(const Element& e);

}  // namespace lumvar
