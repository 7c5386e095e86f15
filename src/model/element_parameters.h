// What sets an element apart from another of its kind, typed by the kind, in SI units. How a
// schematic file stores them as two numbers is the files layer's business.
#pragma once

#include <variant>

namespace lumvar {

// Switch resistances of a push-button.
constexpr double OpenSwitchResistance = 1e12;
constexpr double ClosedSwitchResistance = 1e-6;
// A zero resistance typed by the pupil is stored as this, so that the solver never divides
// by zero.
constexpr double ZeroResistance = 1e-8;

namespace params {

// `spare` is a number a schematic file holds where the kind uses none: kept so that a file is
// written back as it was read, and shown in the network listing as it always was.
struct Resistor {
    double resistance = 0;
    double spare = 0;
    bool operator==(const Resistor&) const = default;
};
struct Source {
    double internalResistance = 0;
    double emf = 0;
    bool operator==(const Source&) const = default;
};
struct Bulb {
    double ratedPower = 0;
    double ratedVoltage = 0;
    bool operator==(const Bulb&) const = default;
};
struct Meter {
    double internalResistance = 0;
    double fullScale = 0;  // the range
    bool operator==(const Meter&) const = default;
};
struct PushButton {
    bool closed = false;
    double spare = 0;
    double resistance() const { return closed ? ClosedSwitchResistance : OpenSwitchResistance; }
    bool operator==(const PushButton&) const = default;
};
struct Wire {
    double spareFirst = 0;
    double spareSecond = 0;
    bool operator==(const Wire&) const = default;
};

}  // namespace params

using ElementParameters = std::variant<params::Resistor, params::Source, params::Bulb,
                                       params::Meter, params::PushButton, params::Wire>;

// For std::visit with one lambda for each kind.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 (the fuzzing build) deduces no aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace lumvar
