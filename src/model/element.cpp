/*
 * Holds one element's data and answers questions by kind. Parameters sit in a variant whose
 * alternative is fixed by the piece at construction. Each getter or setter looks for its own
 * alternative through the as() helpers, and gives 0 or does nothing when the element holds
 * another. Task marks are one bit per hideable quantity in hiddenQuantities_.
 */
#include "model/element.h"

#include <algorithm>

#include "model/meter.h"
#include "model/task_quantity.h"

namespace lumvar {

namespace {

// The parameters of `p` if they are of type T, else nothing.
template <class T>
const T* as(const ElementParameters& p) {
    // get_if gives null when another alternative is held; every getter and setter below relies on
    // that.
    return std::get_if<T>(&p);
}
template <class T>
T* as(ElementParameters& p) {
    return std::get_if<T>(&p);
}

}  // namespace

Element::Element(ElementId id, Piece piece, int number, ElementParameters parameters)
    : id_(id),
      piece_(piece),
      sides_(lumvar::isWire(piece) ? wireSides(piece) : side::Horizontal),
      number_(number),
      parameters_(traitsOf(piece).defaults) {
    // Starting from the kind's defaults and passing the given parameters through setParameters()
    // ties the variant's alternative to the piece, so parameters of another kind are dropped.
    setParameters(parameters);
}

QString Element::name() const {
    if (isWire()) return {};
    return namePrefix(piece_) + QString::number(number_);
}

void Element::rotate() {
    if (isWire()) return;
    // Four quarter turns bring it back, so 3 becomes 0. Odd turns stand the element up and even
    // ones lay it down.
    orientation_ = static_cast<std::uint8_t>((orientation_ + 1) % 4);
    sides_ = orientation_ % 2 == 0 ? side::Horizontal : side::Vertical;
}

bool Element::setParameters(const ElementParameters& p) {
    // variant::index() names the alternative, so a Resistor's values can never land in a Source
    // element.
    if (p.index() != parameters_.index()) return false;
    parameters_ = p;
    return true;
}

double Element::resistance() const {
    if (const auto* r = as<params::Resistor>(parameters_)) return r->resistance;
    // A push-button's resistance follows its switch: 1e-6 when closed, 1e12 when open.
    if (const auto* b = as<params::PushButton>(parameters_)) return b->resistance();
    return 0;
}

double Element::internalResistance() const {
    if (const auto* s = as<params::Source>(parameters_)) return s->internalResistance;
    if (const auto* m = as<params::Meter>(parameters_)) return m->internalResistance;
    return 0;
}

double Element::emf() const {
    const auto* s = as<params::Source>(parameters_);
    return s ? s->emf : 0;
}

double Element::ratedPower() const {
    const auto* b = as<params::Bulb>(parameters_);
    return b ? b->ratedPower : 0;
}

double Element::ratedVoltage() const {
    const auto* b = as<params::Bulb>(parameters_);
    return b ? b->ratedVoltage : 0;
}

double Element::fullScale() const {
    const auto* m = as<params::Meter>(parameters_);
    return m ? m->fullScale : 0;
}

bool Element::closed() const {
    const auto* b = as<params::PushButton>(parameters_);
    return b && b->closed;
}

void Element::setResistance(double r) {
    if (auto* p = as<params::Resistor>(parameters_)) p->resistance = r;
}

void Element::setInternalResistance(double r) {
    if (auto* s = as<params::Source>(parameters_)) s->internalResistance = r;
    // No element holds both alternatives, so at most one of these two lines changes anything.
    if (auto* m = as<params::Meter>(parameters_)) m->internalResistance = r;
}

void Element::setEmf(double e) {
    if (auto* s = as<params::Source>(parameters_)) s->emf = e;
}

void Element::setRatedPower(double p) {
    if (auto* b = as<params::Bulb>(parameters_)) b->ratedPower = p;
}

void Element::setRatedVoltage(double u) {
    if (auto* b = as<params::Bulb>(parameters_)) b->ratedVoltage = u;
}

void Element::setFullScale(double range) {
    if (auto* m = as<params::Meter>(parameters_)) m->fullScale = range;
}

bool Element::setHidden(bool hidden) {
    if (!hidden) {
        // Marks that came with a file stay; otherwise every bit clears at once.
        if (sealed_) return false;
        hiddenQuantities_ = 0;
        return true;
    }
    bool any = false;
    for (const TaskQuantity q : taskQuantitiesOf(piece_))
        any = hide(q) || any;
    return any;
}

bool Element::hide(TaskQuantity quantity) {
    const auto& own = taskQuantitiesOf(piece_);
    if (std::find(own.begin(), own.end(), quantity) == own.end()) return false;
    // Each quantity owns one bit: a quantity whose value is 2 sets 0b100.
    hiddenQuantities_ = static_cast<std::uint8_t>(hiddenQuantities_ | bitOf(quantity));
    return true;
}

void Element::toggleSwitch() {
    if (auto* b = as<params::PushButton>(parameters_)) b->closed = !b->closed;
}

bool Element::sameContents(const Element& other) const {
    // sides_ follows from the piece and its turn, and sealed_ and the live window are left out, so
    // a board written to a file and read back compares equal.
    return id_ == other.id_ && piece_ == other.piece_ && orientation_ == other.orientation_ &&
           recordFlag_ == other.recordFlag_ && hiddenQuantities_ == other.hiddenQuantities_ &&
           locked_ == other.locked_ && number_ == other.number_ &&
           parameters_ == other.parameters_ && savedLeft_ == other.savedLeft_ &&
           savedTop_ == other.savedTop_;
}

}  // namespace lumvar
