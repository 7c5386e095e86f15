// What can stand in a board cell: the twelve wire pieces and the six elements, their kinds and
// the sides through which they connect.
#pragma once

#include <cstdint>
#include <optional>

namespace lumvar {

// The values are the codes that schematic files store.
enum class Piece : std::uint8_t {
    CornerRightBottom = 20,
    CornerLeftBottom = 21,
    Horizontal = 22,
    CornerTopRight = 23,
    CornerLeftTop = 24,
    Vertical = 25,
    TeeTopRightBottom = 26,
    TeeLeftTopBottom = 27,
    Crossing = 28,  // four ways without a junction: left joins right, top joins bottom
    TeeLeftRightBottom = 29,
    TeeLeftTopRight = 30,
    Junction = 31,
    Resistor = 40,
    Source = 41,
    Bulb = 42,
    Ammeter = 43,
    Voltmeter = 44,
    PushButton = 45,
};

constexpr int FirstWireCode = 20;
constexpr int LastWireCode = 31;
constexpr int FirstElementCode = 40;
constexpr int LastElementCode = 45;
constexpr int WirePieceCount = 12;
constexpr int ElementPieceCount = 6;

// The kind byte; its values do not follow the palette order (the push-button comes last).
enum class ElementKind : std::uint8_t {
    None = 0,
    Resistor = 1,
    Source = 2,
    Bulb = 3,
    Ammeter = 4,
    Voltmeter = 5,
    Wire = 6,
    PushButton = 7,
};

// Connection sides as a 4-bit set; bit i is direction i (0 left, 1 top, 2 right, 3 bottom).
using SideFlags = std::uint8_t;
namespace side {
inline constexpr SideFlags Left = 1;
inline constexpr SideFlags Top = 2;
inline constexpr SideFlags Right = 4;
inline constexpr SideFlags Bottom = 8;
inline constexpr SideFlags Horizontal = Left | Right;
inline constexpr SideFlags Vertical = Top | Bottom;
}  // namespace side

constexpr int oppositeDirection(int direction) {
    return (direction + 2) % 4;
}

constexpr int codeOf(Piece piece) {
    return static_cast<int>(piece);
}

// Nothing for a code that is neither a wire piece (20..31) nor an element (40..45).
std::optional<Piece> pieceFromCode(int code);

constexpr bool isWire(Piece piece) {
    return codeOf(piece) <= LastWireCode;
}

constexpr bool isMeter(Piece piece) {
    return piece == Piece::Ammeter || piece == Piece::Voltmeter;
}

// The tees and the four-way junction: a cell holding one is a node of the network.
constexpr bool isJunction(Piece piece) {
    return piece == Piece::TeeTopRightBottom || piece == Piece::TeeLeftTopBottom ||
           piece == Piece::TeeLeftRightBottom || piece == Piece::TeeLeftTopRight ||
           piece == Piece::Junction;
}

// The fixed sides of a wire piece; 0 for an element.
SideFlags wireSides(Piece piece);

// Palette cells are numbered row by row, three to a row: the element palette holds the six
// elements in code order, the wire palette the twelve wire pieces.
constexpr Piece elementPaletteItem(int index) {
    return static_cast<Piece>(FirstElementCode + index);
}
constexpr Piece wirePaletteItem(int index) {
    return static_cast<Piece>(FirstWireCode + index);
}
// The cell of a piece in its own palette.
constexpr int paletteIndex(Piece piece) {
    return isWire(piece) ? codeOf(piece) - FirstWireCode : codeOf(piece) - FirstElementCode;
}

}  // namespace lumvar
