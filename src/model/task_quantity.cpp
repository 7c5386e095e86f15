/*
 * Maps each element kind to the quantities it can hide, and reads or writes an element's true
 * value of each. A single table holds each quantity's file key and SI unit, used in both
 * directions. Elements are named here in Polish for keys and answers.
 */
#include "model/task_quantity.h"

namespace lumvar {

std::vector<TaskQuantity> taskQuantitiesOf(Piece piece) {
    // Only resistors, sources and bulbs list anything; every other kind gives an empty list, which
    // canHide() and the key builders read as nothing to hide.
    switch (kindOf(piece)) {
        case ElementKind::Resistor:
            return {TaskQuantity::Resistance};
        case ElementKind::Source:
            return {TaskQuantity::Emf, TaskQuantity::InternalResistance};
        case ElementKind::Bulb:
            return {TaskQuantity::RatedPower, TaskQuantity::RatedVoltage};
        default:
            return {};
    }
}

double taskQuantityValue(const Element& e, TaskQuantity quantity) {
    switch (quantity) {
        case TaskQuantity::Resistance:
            return e.resistance();
        case TaskQuantity::Emf:
            return e.emf();
        case TaskQuantity::InternalResistance:
            return e.internalResistance();
        case TaskQuantity::RatedPower:
            return e.ratedPower();
        case TaskQuantity::RatedVoltage:
            return e.ratedVoltage();
    }
    // Every enumerator returns inside the switch, so this is reached only for a value outside the
    // enumeration.
    return 0;
}

void setTaskQuantityValue(Element& e, TaskQuantity quantity, double value) {
    switch (quantity) {
        case TaskQuantity::Resistance:
            e.setResistance(value);
            break;
        case TaskQuantity::Emf:
            e.setEmf(value);
            break;
        case TaskQuantity::InternalResistance:
            e.setInternalResistance(value);
            break;
        case TaskQuantity::RatedPower:
            e.setRatedPower(value);
            break;
        case TaskQuantity::RatedVoltage:
            e.setRatedVoltage(value);
            break;
    }
}

namespace {
struct QuantityName {
    TaskQuantity quantity;
    const char* key;
    const char* unit;  // UTF-8
};
// Key and unit lookups both read this table, so a new quantity needs a row here. Units are UTF-8,
// hence fromUtf8 below.
constexpr QuantityName Names[] = {
    {TaskQuantity::Resistance, "resistance", "\u03A9"},
    {TaskQuantity::Emf, "emf", "V"},
    {TaskQuantity::InternalResistance, "internal_resistance", "\u03A9"},
    {TaskQuantity::RatedPower, "rated_power", "W"},
    {TaskQuantity::RatedVoltage, "rated_voltage", "V"},
};
}  // namespace

// An unknown quantity gives an empty string.
QString taskQuantityKey(TaskQuantity quantity) {
    for (const auto& n : Names)
        if (n.quantity == quantity) return QString::fromLatin1(n.key);
    return {};
}

// Keys must match exactly, case included; anything else gives nullopt.
std::optional<TaskQuantity> taskQuantityOfKey(const QString& key) {
    for (const auto& n : Names)
        if (key == QLatin1String(n.key)) return n.quantity;
    return std::nullopt;
}

QString taskQuantityUnit(TaskQuantity quantity) {
    for (const auto& n : Names)
        if (n.quantity == quantity) return QString::fromUtf8(n.unit);
    return {};
}

QString polishElementName(const Element& e) {
    // No separator is added, so the hyphen in "Opornik-1" comes from the prefix.
    return polishNamePrefix(e.piece()) + QString::number(e.number());
}

}  // namespace lumvar
