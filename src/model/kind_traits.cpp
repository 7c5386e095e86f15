#include "model/kind_traits.h"

namespace lumvar {

namespace {

using Q = TableQuantity;

constexpr std::array<KindTraits, ElementPieceCount> Traits{{
    {ElementKind::Resistor,
     "Opornik-",
     100,
     0,
     true,
     false,
     "R",
     false,
     1,
     {{{Q::Resistance, "[Ohm]", 1}}}},
    {ElementKind::Source,
     "Źródło-",
     0.01,
     12,
     false,
     true,
     "E",
     true,
     3,
     {{{Q::InternalResistance, "[mOhm]", 1000}, {Q::Emf, "[V]", 1}, {Q::SourceCurrent, "[A]", 1}}}},
    {ElementKind::Bulb,
     "Żarówka-",
     21,
     12,
     true,
     true,
     "RZ",
     false,
     2,
     {{{Q::RatedVoltage, "[V]", 1}, {Q::RatedPower, "[W]", 1}}}},
    {ElementKind::Ammeter,
     "Amperomierz-",
     0.001,
     2,
     false,
     false,
     "RA",
     true,
     1,
     {{{Q::MeterReading, "", 1}}}},
    {ElementKind::Voltmeter,
     "Woltomierz-",
     1e7,
     20,
     false,
     false,
     "RW",
     true,
     1,
     {{{Q::MeterReading, "", 1}}}},
    {ElementKind::PushButton,
     "Przycisk-",
     OpenSwitchResistance,
     0,
     false,
     false,
     "RP",
     false,
     0,
     {}},
}};

constexpr KindTraits WireTraits{ElementKind::Wire, "", 0, 0, false, false, "", false, 0, {}};

}  // namespace

const KindTraits& traitsOf(Piece piece) {
    if (isWire(piece)) return WireTraits;
    return Traits[static_cast<size_t>(codeOf(piece) - FirstElementCode)];
}

QString namePrefix(Piece piece) {
    if (isWire(piece)) return {};
    return QString::fromUtf8(traitsOf(piece).namePrefix);
}

}  // namespace lumvar
