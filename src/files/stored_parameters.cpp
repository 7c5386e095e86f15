/*
 * Converts an element's parameters to the pair of numbers stored for it and back, and names the
 * task quantity each stored number stands for. storedNumbers reads the pair from whichever
 * parameter type the element holds. parametersFromStored rebuilds parameters for a piece, taking
 * the type from the piece's traits defaults. storedQuantity maps a piece and a slot to a quantity.
 */
#include "files/stored_parameters.h"

namespace lumvar {

// Each kind's pair has a fixed order, first then second. parametersFromStored reads the pair back
// in the same order, so the two functions must change together.
StoredNumbers storedNumbers(const Element& e) {
    return std::visit(Overloaded{[](const params::Resistor& r) {
                                     return StoredNumbers{r.resistance, r.spare};
                                 },
                                 [](const params::Source& s) {
                                     return StoredNumbers{s.internalResistance, s.emf};
                                 },
                                 [](const params::Bulb& b) {
                                     return StoredNumbers{b.ratedPower, b.ratedVoltage};
                                 },
                                 [](const params::Meter& m) {
                                     return StoredNumbers{m.internalResistance, m.fullScale};
                                 },
                                 [](const params::PushButton& b) {
                                     // A push button stores a resistance rather than its closed
                                     // flag. Reading the pair back turns that resistance into the
                                     // flag again.
                                     return StoredNumbers{b.resistance(), b.spare};
                                 },
                                 [](const params::Wire& w) {
                                     return StoredNumbers{w.spareFirst, w.spareSecond};
                                 }},
                      e.parameters());
}

// The defaults' variant only chooses which lambda runs. Its values are ignored, so every field
// comes from `n`.
ElementParameters parametersFromStored(Piece piece, StoredNumbers n) {
    // The kind's own parameter type, as its defaults have it.
    return std::visit(
        Overloaded{[&](const params::Resistor&) -> ElementParameters {
                       return params::Resistor{.resistance = n.first, .spare = n.second};
                   },
                   [&](const params::Source&) -> ElementParameters {
                       return params::Source{.internalResistance = n.first, .emf = n.second};
                   },
                   [&](const params::Bulb&) -> ElementParameters {
                       return params::Bulb{.ratedPower = n.first, .ratedVoltage = n.second};
                   },
                   [&](const params::Meter&) -> ElementParameters {
                       return params::Meter{.internalResistance = n.first, .fullScale = n.second};
                   },
                   [&](const params::PushButton&) -> ElementParameters {
                       // A stored resistance exactly equal to ClosedSwitchResistance counts as
                       // closed.
                       return params::PushButton{.closed = n.first <= ClosedSwitchResistance,
                                                 .spare = n.second};
                   },
                   [&](const params::Wire&) -> ElementParameters {
                       return params::Wire{.spareFirst = n.first, .spareSecond = n.second};
                   }},
        traitsOf(piece).defaults);
}

// A resistor has a quantity only for slot 0. For a source or bulb, any slot other than 0 gives the
// second quantity. Every other kind yields nullopt.
std::optional<TaskQuantity> storedQuantity(Piece piece, int slot) {
    switch (kindOf(piece)) {
        case ElementKind::Resistor:
            if (slot == 0) return TaskQuantity::Resistance;
            break;
        case ElementKind::Source:
            return slot == 0 ? TaskQuantity::InternalResistance : TaskQuantity::Emf;
        case ElementKind::Bulb:
            return slot == 0 ? TaskQuantity::RatedPower : TaskQuantity::RatedVoltage;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace lumvar
