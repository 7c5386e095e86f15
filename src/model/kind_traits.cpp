#include "model/kind_traits.h"

namespace lumvar {

namespace {

using Q = TableQuantity;

// In code order, 40 to 45.
constexpr std::array<KindTraits, ElementPieceCount> Traits{{
    {.kind = ElementKind::Resistor,
     .namePrefix = "Opornik-",
     .defaults = params::Resistor{.resistance = 100},
     .parameterForm = ParameterForm::Resistance,
     .noiseWarmUpDraws = 40 + 15,
     .labelPrefix = "R",
     .signedBranch = false,
     .tableColumnCount = 1,
     .tableColumns = {{{Q::Resistance, "[Ohm]", 1}}}},
    {.kind = ElementKind::Source,
     .namePrefix = "Źródło-",
     .defaults = params::Source{.internalResistance = 0.01, .emf = 12},
     .parameterForm = ParameterForm::Source,
     .noiseWarmUpDraws = 41 + 28,
     .labelPrefix = "E",
     .signedBranch = true,
     .tableColumnCount = 3,
     .tableColumns = {{{Q::InternalResistance, "[mOhm]", 1000},
                       {Q::Emf, "[V]", 1},
                       {Q::SourceCurrent, "[A]", 1}}}},
    {.kind = ElementKind::Bulb,
     .namePrefix = "Żarówka-",
     .defaults = params::Bulb{.ratedPower = 21, .ratedVoltage = 12},
     .parameterForm = ParameterForm::Bulb,
     .noiseWarmUpDraws = 42 + 41,
     .labelPrefix = "RZ",
     .signedBranch = false,
     .tableColumnCount = 2,
     .tableColumns = {{{Q::RatedVoltage, "[V]", 1}, {Q::RatedPower, "[W]", 1}}}},
    {.kind = ElementKind::Ammeter,
     .namePrefix = "Amperomierz-",
     .defaults = params::Meter{.internalResistance = 0.001, .fullScale = 2},
     .parameterForm = ParameterForm::Common,
     .noiseWarmUpDraws = 43 + 56,
     .labelPrefix = "RA",
     .signedBranch = true,
     .tableColumnCount = 1,
     .tableColumns = {{{Q::MeterReading, "", 1}}}},
    {.kind = ElementKind::Voltmeter,
     .namePrefix = "Woltomierz-",
     .defaults = params::Meter{.internalResistance = 1e7, .fullScale = 20},
     .parameterForm = ParameterForm::Common,
     .noiseWarmUpDraws = 44 + 73,
     .labelPrefix = "RW",
     .signedBranch = true,
     .tableColumnCount = 1,
     .tableColumns = {{{Q::MeterReading, "", 1}}}},
    // A new push-button is open; its noise draws none before the Gaussian one.
    {.kind = ElementKind::PushButton,
     .namePrefix = "Przycisk-",
     .defaults = params::PushButton{.closed = false},
     .parameterForm = ParameterForm::Switch,
     .noiseWarmUpDraws = 0,
     .labelPrefix = "RP",
     .signedBranch = false,
     .tableColumnCount = 0,
     .tableColumns = {}},
}};

constexpr KindTraits WireTraits{.kind = ElementKind::Wire,
                                .namePrefix = "",
                                .defaults = params::Wire{},
                                .parameterForm = ParameterForm::Common,
                                .noiseWarmUpDraws = 0,
                                .labelPrefix = "",
                                .signedBranch = false,
                                .tableColumnCount = 0,
                                .tableColumns = {}};

}  // namespace

const KindTraits& traitsOf(Piece piece) {
    if (isWire(piece)) return WireTraits;
    return Traits[static_cast<size_t>(codeOf(piece) - FirstElementCode)];
}

ElementKind kindOf(Piece piece) {
    return traitsOf(piece).kind;
}

QString namePrefix(Piece piece) {
    if (isWire(piece)) return {};
    return QString::fromUtf8(traitsOf(piece).namePrefix);
}

}  // namespace lumvar
