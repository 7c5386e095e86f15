#include "model/element.h"

#include "model/meter.h"

namespace lumvar {

Element::Element(ElementId id, Piece piece, int number, double first, double second)
    : id_(id),
      piece_(piece),
      sides_(lumvar::isWire(piece) ? wireSides(piece) : side::Horizontal),
      number_(number),
      first_(first),
      second_(second) {}

QString Element::name() const {
    if (isWire()) return {};
    return namePrefix(piece_) + QString::number(number_);
}

void Element::rotate() {
    if (isWire()) return;
    orientation_ = static_cast<std::uint8_t>((orientation_ + 1) % 4);
    sides_ = orientation_ % 2 == 0 ? side::Horizontal : side::Vertical;
}

void Element::toggleSwitch() {
    if (piece_ != Piece::PushButton) return;
    first_ = first_ >= 1e10 ? ClosedSwitchResistance : OpenSwitchResistance;
}

bool Element::sameContents(const Element& other) const {
    return id_ == other.id_ && piece_ == other.piece_ && orientation_ == other.orientation_ &&
           recordFlag_ == other.recordFlag_ && number_ == other.number_ && first_ == other.first_ &&
           second_ == other.second_ && savedLeft_ == other.savedLeft_ &&
           savedTop_ == other.savedTop_;
}

}  // namespace lumvar
