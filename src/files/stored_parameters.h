// How a schematic file stores an element's parameters: two numbers in every record, whose
// meaning depends on the kind (a resistor's resistance, a source's internal resistance and
// EMF, a bulb's rated power and voltage, a meter's internal resistance and range, a
// push-button's switch resistance). Numbers a kind does not use are carried through as read.
#pragma once

#include <optional>

#include "model/element.h"
#include "model/task.h"

namespace lumvar {

struct StoredNumbers {
    double first = 0;
    double second = 0;
};

// The two numbers a record of the element holds.
StoredNumbers storedNumbers(const Element& e);
// The parameters of a piece from a record's numbers. A push-button is closed at or below
// ClosedSwitchResistance, open above it.
ElementParameters parametersFromStored(Piece piece, StoredNumbers n);

// The task quantity that a record's number (0 the first, 1 the second) of this piece holds; none
// for a number that holds nothing a task could hide.
std::optional<TaskQuantity> storedQuantity(Piece piece, int slot);

}  // namespace lumvar
