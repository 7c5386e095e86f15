/*
 * Holds the per-kind data declared in kind_traits.h in two constant tables, both indexed by an
 * element's code minus FirstElementCode, with one shared entry for every wire piece, and turns
 * element names into pieces. traitsOf is the single lookup that kindOf, namePrefix and
 * polishNamePrefix go through. shippedNamePrefix reads the English and Ukrainian prefixes from the
 * second table and the Polish one from the first. elementOfName tries every element kind against
 * every prefix, so both tables must list the kinds in the same code order.
 */
#include "model/kind_traits.h"

#include <QCoreApplication>

namespace lumvar {

namespace {

using Q = TableQuantity;

// In code order, 40 to 45.
constexpr std::array<KindTraits, ElementPieceCount> Traits{{
    {.kind = ElementKind::Resistor,
     .namePrefix = QT_TRANSLATE_NOOP("Element", "Opornik-"),
     .defaults = params::Resistor{.resistance = 100},
     .parameterForm = ParameterForm::Resistance,
     .noiseWarmUpDraws = 40 + 15,
     .labelPrefix = "R",
     .signedBranch = false,
     .tableColumnCount = 1,
     .tableColumns = {{{Q::Resistance, "[Ohm]", 1}}}},
    {.kind = ElementKind::Source,
     .namePrefix = QT_TRANSLATE_NOOP("Element", "Źródło-"),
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
     .namePrefix = QT_TRANSLATE_NOOP("Element", "Żarówka-"),
     .defaults = params::Bulb{.ratedPower = 21, .ratedVoltage = 12},
     .parameterForm = ParameterForm::Bulb,
     .noiseWarmUpDraws = 42 + 41,
     .labelPrefix = "RZ",
     .signedBranch = false,
     .tableColumnCount = 2,
     .tableColumns = {{{Q::RatedVoltage, "[V]", 1}, {Q::RatedPower, "[W]", 1}}}},
    {.kind = ElementKind::Ammeter,
     .namePrefix = QT_TRANSLATE_NOOP("Element", "Amperomierz-"),
     .defaults = params::Meter{.internalResistance = 0.001, .fullScale = 2},
     .parameterForm = ParameterForm::Common,
     .noiseWarmUpDraws = 43 + 56,
     .labelPrefix = "RA",
     .signedBranch = true,
     .tableColumnCount = 1,
     .tableColumns = {{{Q::MeterReading, "", 1}}}},
    {.kind = ElementKind::Voltmeter,
     .namePrefix = QT_TRANSLATE_NOOP("Element", "Woltomierz-"),
     .defaults = params::Meter{.internalResistance = 1e7, .fullScale = 20},
     .parameterForm = ParameterForm::Common,
     .noiseWarmUpDraws = 44 + 73,
     .labelPrefix = "RW",
     .signedBranch = true,
     .tableColumnCount = 1,
     .tableColumns = {{{Q::MeterReading, "", 1}}}},
    // A new push-button is open; its noise draws none before the Gaussian one.
    {.kind = ElementKind::PushButton,
     .namePrefix = QT_TRANSLATE_NOOP("Element", "Przycisk-"),
     .defaults = params::PushButton{.closed = false},
     .parameterForm = ParameterForm::Switch,
     .noiseWarmUpDraws = 0,
     .labelPrefix = "RP",
     .signedBranch = false,
     .tableColumnCount = 0,
     .tableColumns = {}},
}};

// The entry shared by every wire piece: empty texts, no table columns and default-constructed wire
// parameters, so traitsOf can hand back a reference for any piece.
constexpr KindTraits WireTraits{.kind = ElementKind::Wire,
                                .namePrefix = "",
                                .defaults = params::Wire{},
                                .parameterForm = ParameterForm::Common,
                                .noiseWarmUpDraws = 0,
                                .labelPrefix = "",
                                .signedBranch = false,
                                .tableColumnCount = 0,
                                .tableColumns = {}};

// An element's name in each language the program ships, in code order: a table written in
// one language names its columns so, and opens in any (the translations agree, as a test
// checks).
struct ShippedNames {
    const char* english;
    const char* ukrainian;
};
// Indexed like Traits, by code minus FirstElementCode; a row out of step with Traits would give a
// kind another kind's names.
constexpr std::array<ShippedNames, ElementPieceCount> OtherNames{{
    {"Resistor-", "Резистор-"},
    {"Source-", "Джерело-"},
    {"Bulb-", "Лампа-"},
    {"Ammeter-", "Амперметр-"},
    {"Voltmeter-", "Вольтметр-"},
    {"Push-button-", "Кнопка-"},
}};

}  // namespace

// Wire pieces are checked first because they lie outside the element code range; any other piece
// indexes Traits by its code's distance from FirstElementCode.
const KindTraits& traitsOf(Piece piece) {
    if (isWire(piece)) return WireTraits;
    return Traits[static_cast<size_t>(codeOf(piece) - FirstElementCode)];
}

ElementKind kindOf(Piece piece) {
    return traitsOf(piece).kind;
}

// Looks the Polish text up in the "Element" context, which is the context the QT_TRANSLATE_NOOP
// marks in Traits use, so a missing translation gives back the Polish prefix unchanged.
QString namePrefix(Piece piece) {
    if (isWire(piece)) return {};
    return QCoreApplication::translate("Element", traitsOf(piece).namePrefix);
}

QString polishNamePrefix(Piece piece) {
    if (isWire(piece)) return {};
    return QString::fromUtf8(traitsOf(piece).namePrefix);
}

// Trims the text, then tries each of the ElementPieceCount palette items against its Polish,
// English, Ukrainian and current-language prefixes, ignoring case; the first prefix followed by a
// positive whole number wins. For example "  ammeter-12 " trims to "ammeter-12", matches the
// English "Ammeter-" prefix and yields number 12, while "Ammeter-0" and "Ammeter-x" yield nothing.
std::optional<ElementName> elementOfName(const QString& name) {
    const QString text = name.trimmed();
    for (int k = 0; k < ElementPieceCount; ++k) {
        const Piece piece = elementPaletteItem(k);
        const QString prefixes[] = {shippedNamePrefix(piece, ShippedLanguage::Polish),
                                    shippedNamePrefix(piece, ShippedLanguage::English),
                                    shippedNamePrefix(piece, ShippedLanguage::Ukrainian),
                                    namePrefix(piece)};
        for (const QString& prefix : prefixes) {
            if (!text.startsWith(prefix, Qt::CaseInsensitive)) continue;
            bool ok = false;
            // An empty rest makes toInt fail, so ok is false and text.at is reached only when
            // something follows the prefix.
            const int number = text.mid(prefix.size()).toInt(&ok);
            // Digits alone: "+1" or " 1" is no name the program gives.
            if (ok && number > 0 && text.at(prefix.size()).isDigit())
                return ElementName{piece, number};
        }
    }
    return std::nullopt;
}

// A language outside the three cases gives an empty string, as a wire piece does.
QString shippedNamePrefix(Piece piece, ShippedLanguage language) {
    if (isWire(piece)) return {};
    const auto& other = OtherNames[static_cast<size_t>(codeOf(piece) - FirstElementCode)];
    switch (language) {
        case ShippedLanguage::Polish:
            return polishNamePrefix(piece);
        case ShippedLanguage::English:
            return QString::fromUtf8(other.english);
        case ShippedLanguage::Ukrainian:
            return QString::fromUtf8(other.ukrainian);
    }
    return {};
}

}  // namespace lumvar
