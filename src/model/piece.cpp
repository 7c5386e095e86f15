/*
 * Turns a stored code into a piece, taking only the wire and element code ranges, and looks up a
 * wire piece's fixed connection sides through its palette index.
 */
#include "model/piece.h"

#include <array>

namespace lumvar {

std::optional<Piece> pieceFromCode(int code) {
    if ((code >= FirstWireCode && code <= LastWireCode) ||
        (code >= FirstElementCode && code <= LastElementCode))
        return static_cast<Piece>(code);
    return std::nullopt;
}

SideFlags wireSides(Piece piece) {
    constexpr std::array<SideFlags, WirePieceCount> sides = {12, 9,  5,  6,  3, 10,
                                                             14, 11, 15, 13, 7, 15};
    return isWire(piece) ? sides[static_cast<size_t>(paletteIndex(piece))] : 0;
}

}  // namespace lumvar
