/*
 * Keeps the 30 x 30 board as row-major owned cells, together with the bookkeeping every change
 * must keep in step: per-kind number pools, the meter list in placement order, the element count
 * and the next id. place() noises a kind's defaults, takes a number and ends in insert(), which
 * also takes back elements that were removed. take() and clear() return numbers and drop meters,
 * while move() only hands ownership from one cell to another. copy() and the two comparisons walk
 * the cells index by index.
 */
#include "model/circuit.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumvar {

int NumberPool::take() {
    ++counter;
    // Counting the creation first widens the search by one. Say numbers 1, 2 and 3 were made and 2
    // was given back: the counter becomes 4, and the scan of 1..4 returns 2. When all of
    // 1..min(counter, 255) are in use, it returns 0.
    for (int n = 1; n <= std::min(counter, MaxNumber); ++n) {
        if (!used.test(static_cast<size_t>(n))) {
            used.set(static_cast<size_t>(n));
            return n;
        }
    }
    return 0;
}

void NumberPool::give(int number) {
    if (number > 0 && number <= MaxNumber) used.reset(static_cast<size_t>(number));
}

Circuit::Circuit() : cells_(static_cast<size_t>(Rows * Columns)) {}

const Element* Circuit::at(Cell c) const {
    return contains(c) ? cells_[index(c)].get() : nullptr;
}

Element* Circuit::at(Cell c) {
    return contains(c) ? cells_[index(c)].get() : nullptr;
}

const Element* Circuit::element(ElementId id) const {
    if (id == 0) return nullptr;
    for (const auto& e : cells_)
        if (e && e->id() == id) return e.get();
    return nullptr;
}

Element* Circuit::element(ElementId id) {
    return const_cast<Element*>(std::as_const(*this).element(id));
}

std::optional<Cell> Circuit::cellOf(ElementId id) const {
    if (id == 0) return std::nullopt;
    // The flat index splits into row and column: index 65 gives row 2, column 5.
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && cells_[i]->id() == id)
            return Cell{static_cast<int>(i) / Columns, static_cast<int>(i) % Columns};
    return std::nullopt;
}

bool Circuit::numbersExhausted(Piece piece) const {
    return !isWire(piece) && pools_[poolOf(piece)].full();
}

Element* Circuit::place(Piece piece, Cell c, const NoiseModel& noise) {
    if (!contains(c) || at(c) || numbersExhausted(piece)) return nullptr;
    ElementParameters parameters = traitsOf(piece).defaults;
    int number = 0;
    if (!isWire(piece)) {
        // What the pupil could measure carries the noise; a source's internal resistance, a
        // meter and a switch are as made.
        const auto noised = [&](double x) { return noise.apply(piece, x); };
        std::visit(Overloaded{[&](params::Resistor& r) { r.resistance = noised(r.resistance); },
                              [&](params::Source& s) { s.emf = noised(s.emf); },
                              [&](params::Bulb& b) {
                                  b.ratedPower = noised(b.ratedPower);
                                  b.ratedVoltage = noised(b.ratedVoltage);
                              },
                              [](auto&) {}},
                   parameters);
        // The number is taken last, after every refusal check. insert() below repeats only checks
        // already passed, so it accepts the element and the number stays with it.
        number = pools_[poolOf(piece)].take();
    }
    return insert(c, std::make_unique<Element>(nextId_++, piece, number, parameters));
}

Element* Circuit::insert(Cell c, std::unique_ptr<Element> element) {
    if (!element || !contains(c) || at(c)) return nullptr;
    // An element coming back claims its number again, so the pool never hands it out twice; after
    // place() the bit is already set.
    if (!element->isWire()) pools_[poolOf(element->piece())].reclaim(element->number());
    // Appending puts the meter last in placement order, even one that was taken out and is now
    // inserted again.
    if (element->isMeter()) meters_.push_back(element->id());
    // A restored element may carry an id above the counter; raising nextId_ past it keeps later
    // ids unique.
    nextId_ = std::max(nextId_, element->id() + 1);
    ++count_;
    auto& cell = cells_[index(c)];
    cell = std::move(element);
    return cell.get();
}

std::unique_ptr<Element> Circuit::take(Cell c) {
    if (!at(c)) return nullptr;
    std::unique_ptr<Element> e = std::move(cells_[index(c)]);
    // The number goes back, the meter leaves the list and the count drops, so the caller owns an
    // element the bookkeeping no longer holds.
    if (!e->isWire()) pools_[poolOf(e->piece())].give(e->number());
    if (e->isMeter()) std::erase(meters_, e->id());
    --count_;
    return e;
}

bool Circuit::move(Cell from, Cell to) {
    if (!at(from) || !contains(to) || at(to)) return false;
    // The element keeps its number, id and place in the meter list, so no pool or list changes.
    cells_[index(to)] = std::move(cells_[index(from)]);
    return true;
}

void Circuit::clear() {
    for (auto& cell : cells_) {
        if (!cell) continue;
        // Pool counters, nextId_ and the task are kept: ids go on from where they were, while the
        // emptied pools hand out 1 first.
        if (!cell->isWire()) pools_[poolOf(cell->piece())].give(cell->number());
        cell.reset();
    }
    meters_.clear();
    count_ = 0;
}

Problem numbersExhaustedProblem() {
    return Problem::warning(QCoreApplication::translate(
        "Circuit", "Na planszy jest już 255 elementów tego rodzaju.\nNie można dodać kolejnego."));
}

Circuit Circuit::copy() const {
    Circuit c;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i]) c.cells_[i] = std::make_unique<Element>(*cells_[i]);
    c.pools_ = pools_;
    c.meters_ = meters_;
    c.nextId_ = nextId_;
    c.count_ = count_;
    c.task_ = task_;
    return c;
}

bool Circuit::hasTaskFeatures() const {
    if (task_) return true;
    for (const auto& e : cells_)
        if (e && (e->hidden() || e->locked())) return true;
    return false;
}

bool Circuit::sameContents(const Circuit& other) const {
    // Comparing meters_ makes placement order part of the contents, so boards alike cell by cell
    // still differ if their meters were placed in another order.
    if (meters_ != other.meters_ || task_ != other.task_) return false;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Element* a = cells_[i].get();
        const Element* b = other.cells_[i].get();
        if (!a != !b || (a && !a->sameContents(*b))) return false;
    }
    return true;
}

bool Circuit::sameLayout(const Circuit& other) const {
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Element* a = cells_[i].get();
        const Element* b = other.cells_[i].get();
        if (!a != !b) return false;
        // Only id and turn are compared, so parameters, numbers and task marks may differ.
        if (a && (a->id() != b->id() || a->orientation() != b->orientation())) return false;
    }
    return true;
}

}  // namespace lumvar
