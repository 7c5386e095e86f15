#include "model/piece.h"

#include <array>

namespace lumvar {

std::optional<Piece> pieceFromCode(int code) {
    if ((code >= FirstWireCode && code <= LastWireCode) ||
        (code >= FirstElementCode && code <= LastElementCode))
        return static_cast<Piece>(code);
    return std::nullopt;
}

ElementKind kindOf(Piece piece) {
    switch (piece) {
        case Piece::Resistor:
            return ElementKind::Resistor;
        case Piece::Source:
            return ElementKind::Source;
        case Piece::Bulb:
            return ElementKind::Bulb;
        case Piece::Ammeter:
            return ElementKind::Ammeter;
        case Piece::Voltmeter:
            return ElementKind::Voltmeter;
        case Piece::PushButton:
            return ElementKind::PushButton;
        default:
            return ElementKind::Wire;
    }
}

SideFlags wireSides(Piece piece) {
    constexpr std::array<SideFlags, WirePieceCount> sides = {12, 9,  5,  6,  3, 10,
                                                             14, 11, 15, 13, 7, 15};
    return isWire(piece) ? sides[static_cast<size_t>(paletteIndex(piece))] : 0;
}

}  // namespace lumvar
