#include "analysis/network.h"

#include <algorithm>
#include <array>

namespace lumvar {

namespace {

// By element kind, in the order of ElementKind's values.
constexpr std::array<BranchKind, 8> BranchKindByElementKind{
    BranchKind::Wire,       // None
    BranchKind::Resistor,   // Resistor
    BranchKind::Source,     // Source
    BranchKind::Bulb,       // Bulb
    BranchKind::Ammeter,    // Ammeter
    BranchKind::Voltmeter,  // Voltmeter
    BranchKind::Wire,       // Wire
    BranchKind::PushButton  // PushButton
};
static_assert(static_cast<int>(ElementKind::PushButton) == 7);

}  // namespace

BranchKind branchKindOf(Piece element) {
    return BranchKindByElementKind[static_cast<size_t>(kindOf(element))];
}

BranchValues branchValues(const Element& element) {
    // A number a kind does not use (a resistor's second) is passed on as the file gave it.
    return std::visit(Overloaded{[](const params::Resistor& r) {
                                     return BranchValues{r.resistance, r.spare};
                                 },
                                 [](const params::Source& s) {
                                     return BranchValues{s.internalResistance, s.emf};
                                 },
                                 [](const params::Bulb& b) {
                                     return BranchValues{b.ratedPower, b.ratedVoltage};
                                 },
                                 [](const params::Meter& m) {
                                     return BranchValues{m.internalResistance, m.fullScale};
                                 },
                                 [](const params::PushButton& b) {
                                     return BranchValues{b.resistance(), b.spare};
                                 },
                                 [](const params::Wire& w) {
                                     return BranchValues{w.spareFirst, w.spareSecond};
                                 }},
                      element.parameters());
}

ShortLabel::ShortLabel(const char* text) {
    while (length_ < MaxLength && text[length_] != '\0') {
        chars_[static_cast<size_t>(length_)] = text[length_];
        ++length_;
    }
}

ShortLabel::ShortLabel(QLatin1StringView text) {
    // Byte by byte: a label is too short for a call to memcpy to pay.
    length_ = static_cast<int>(std::min<qsizetype>(text.size(), MaxLength));
    for (int i = 0; i < length_; ++i)
        chars_[static_cast<size_t>(i)] = text.data()[i];
}

}  // namespace lumvar
