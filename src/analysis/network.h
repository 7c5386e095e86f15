// The network of one analysis: the nodes of the board (element terminals and junction cells)
// and the branches between them, each with its kind, label and values.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "model/cell.h"
#include "model/element.h"

namespace lumvar {

enum class BranchKind : std::uint8_t {
    Wire,  // wire pieces only; merged away before the solution
    Resistor,
    Source,
    Bulb,
    Ammeter,
    Voltmeter,
    PushButton,
};

// The branch kind of an element's own branch.
BranchKind branchKindOf(Piece element);

// What an element's branch carries: a resistance and an EMF, except that a bulb carries its
// rated power and voltage (the solver finds its resistance) and a meter its internal
// resistance and range. The listing shows both for every branch.
struct BranchValues {
    double resistance = 0;
    double emf = 0;
};
BranchValues branchValues(const Element& element);
// Resistive branches with a fixed resistance (resistors, meters, push-buttons).
constexpr bool isResistive(BranchKind kind) {
    return kind == BranchKind::Resistor || kind == BranchKind::Ammeter ||
           kind == BranchKind::Voltmeter || kind == BranchKind::PushButton;
}

// A branch label of at most 5 characters, kept inline: the analysis runs on every parameter
// change, and labels must not cost an allocation each time.
class ShortLabel {
  public:
    static constexpr int MaxLength = 5;

    ShortLabel() = default;
    // Cut to the first 5 characters.
    explicit ShortLabel(const char* text);
    explicit ShortLabel(QLatin1StringView text);

    int length() const { return length_; }
    bool empty() const { return length_ == 0; }
    char operator[](int i) const { return i < length_ ? chars_[static_cast<size_t>(i)] : '\0'; }
    const char* c_str() const { return chars_.data(); }
    QLatin1StringView view() const { return QLatin1StringView(chars_.data(), length_); }
    QString toString() const { return QString(view()); }

    friend bool operator==(const ShortLabel& a, const ShortLabel& b) {
        return a.length_ == b.length_ && a.chars_ == b.chars_;
    }

  private:
    std::array<char, MaxLength + 1> chars_{};
    int length_ = 0;
};

// A node: an element terminal on one side of its cell, or a junction cell.
struct Node {
    static constexpr std::uint8_t JunctionSide = 4;
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::uint8_t side = 0;  // 0..3: the element's terminal on that side; 4: a junction cell
    std::int32_t index = 0;
};

struct Branch {
    BranchKind kind = BranchKind::Wire;
    ShortLabel label;  // R1, E1, RZ1, RA1, RW1, RP1 ...; empty for wire branches
    std::int32_t startNode = 0;
    std::int32_t endNode = 0;
    // The element's resistance (a source's internal one); a bulb's rated power.
    double resistance = 0;
    // A source's EMF, signed by its orientation; a bulb's rated voltage.
    double emf = 0;
    // +1 when the element's forward side faces the end node, -1 otherwise (sources and meters).
    std::int32_t sign = 0;
    ElementId element = 0;            // none for wire branches
    Cell cell;                        // the element's cell
    Piece piece = Piece::Horizontal;  // the element's piece and number, to name it in messages
    std::int16_t number = 0;

    double ratedPower() const { return resistance; }
    double ratedVoltage() const { return emf; }
};

struct Network {
    std::vector<Node> nodes;
    std::vector<Branch> branches;
    void clear() {
        nodes.clear();
        branches.clear();
    }
};

}  // namespace lumvar
