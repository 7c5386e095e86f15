#include "analysis/network.h"

#include <algorithm>

namespace lumvar {

BranchKind branchKindOf(Piece element) {
    switch (element) {
        case Piece::Resistor:
            return BranchKind::Resistor;
        case Piece::Source:
            return BranchKind::Source;
        case Piece::Bulb:
            return BranchKind::Bulb;
        case Piece::Ammeter:
            return BranchKind::Ammeter;
        case Piece::Voltmeter:
            return BranchKind::Voltmeter;
        case Piece::PushButton:
            return BranchKind::PushButton;
        default:
            return BranchKind::Wire;
    }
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
