// One table of what sets the element kinds apart: names, defaults, units, branch labels and
// measurement-table columns. Code that would switch over the kinds reads it instead. Texts
// are kept inline, so the table is read-only data.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "model/element_parameters.h"
#include "model/piece.h"

namespace lumvar {

// What a measurement-table column of an element holds.
enum class TableQuantity : std::uint8_t {
    MeterReading,        // the number the meter's display shows; unit and factor from its range
    InternalResistance,  // source
    Emf,                 // source
    SourceCurrent,       // source, from the last analysis
    Resistance,          // resistor
    RatedVoltage,        // bulb, as entered
    RatedPower,          // bulb, as entered
};

struct TableColumnTraits {
    TableQuantity quantity;
    char unit[8];   // the unit cell; empty for meters, whose unit follows the range
    double factor;  // the value is written multiplied by this
};

// The controls the parameter window lays out for a kind.
enum class ParameterForm : std::uint8_t {
    Common,      // meters and wire pieces: the common controls only
    Resistance,  // kilo-ohm, ohm and milli-ohm fields
    Source,      // internal resistance and EMF
    Bulb,        // rated power and the rated-voltage list
    Switch,      // the switch button alone
};
constexpr int ParameterFormCount = 5;

struct KindTraits {
    ElementKind kind;
    // The element's name is the prefix and its number; Polish, the source of its translations.
    char namePrefix[16];
    // The parameters of a new element, before the measurement noise (see Circuit::place).
    ElementParameters defaults;
    ParameterForm parameterForm;
    // Draws the noise generator makes before the kind's Gaussian draw.
    int noiseWarmUpDraws;
    // Branch labels of the network: prefix and whether the branch counts current with a sign
    // (sources by their plus terminal, meters by their minus terminal).
    char labelPrefix[4];
    bool signedBranch;
    // The element's measurement-table columns, in the order they are given out.
    int tableColumnCount;
    std::array<TableColumnTraits, 3> tableColumns;
};

// The traits of a piece; every wire piece has the same (no name, no parameters, no columns).
const KindTraits& traitsOf(Piece piece);
ElementKind kindOf(Piece piece);

// "Opornik-" etc. in the program's language ("Resistor-", "Резистор-"); empty for wire pieces.
QString namePrefix(Piece piece);
// The Polish prefix, whatever the language.
QString polishNamePrefix(Piece piece);

enum class ShippedLanguage { Polish, English, Ukrainian };
// The prefix in one of the languages the program ships, whatever the language in use.
QString shippedNamePrefix(Piece piece, ShippedLanguage language);

struct ElementName {
    Piece piece;
    int number;
    bool operator==(const ElementName&) const = default;
};
// The element an element's name ("Amperomierz-1", "Ammeter-1", "Амперметр-1") stands for, in
// any language the program ships; nothing for any other text.
std::optional<ElementName> elementOfName(const QString& name);

}  // namespace lumvar
