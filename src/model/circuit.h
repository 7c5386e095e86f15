// The board: 30 x 30 cells, each holding one element or wire piece or nothing, the per-kind
// number pools and the meters in placement order. Every change of the board goes through
// place(), insert(), take(), move() or clear().
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "model/cell.h"
#include "model/element.h"
#include "model/noise.h"
#include "model/problem.h"
#include "model/task.h"

namespace lumvar {

// The numbers of one kind: a creation counter that only grows and the set of numbers in use.
struct NumberPool {
    static constexpr int MaxNumber = 255;
    int counter = 0;
    std::bitset<256> used;  // bit 0 is never used
    bool full() const { return used.count() >= MaxNumber; }
    // The lowest free number up to the counter, after counting one more creation.
    int take();
    void give(int number);
    void reclaim(int number) { used.set(static_cast<size_t>(number)); }
};

class Circuit {
  public:
    static constexpr int Rows = 30;
    static constexpr int Columns = 30;

    Circuit();
    Circuit(const Circuit&) = delete;
    Circuit& operator=(const Circuit&) = delete;
    Circuit(Circuit&&) = default;
    Circuit& operator=(Circuit&&) = default;

    bool contains(Cell c) const {
        return c.row >= 0 && c.row < Rows && c.column >= 0 && c.column < Columns;
    }
    const Element* at(Cell c) const;
    Element* at(Cell c);
    const Element* element(ElementId id) const;
    Element* element(ElementId id);
    std::optional<Cell> cellOf(ElementId id) const;
    bool isEmpty() const { return count_ == 0; }

    // A new element with its kind's defaults (noised as the kind says) and the lowest free
    // number in an empty cell. Nothing when the cell is outside or taken, or all 255 numbers
    // of the kind are in use (see numbersExhausted()).
    Element* place(Piece piece, Cell c, const NoiseModel& noise);
    bool numbersExhausted(Piece piece) const;
    // Takes the element out of its cell, its number back to the pool.
    std::unique_ptr<Element> take(Cell c);
    // Puts an element into an empty cell with the id and number it carries (the number taken
    // from its pool); place() ends here, and an element taken out comes back through it.
    Element* insert(Cell c, std::unique_ptr<Element> element);
    // Moves the element of one cell onto an empty one; false when there is nothing to move.
    bool move(Cell from, Cell to);
    // Empties every cell; the creation counters keep counting.
    void clear();

    // A deep copy (copies are explicit: a board is not copied by accident). Undo keeps them.
    Circuit copy() const;
    // The next element gets an id of at least `id`: ids stay unique across restored copies,
    // whose windows and table columns may still be known by id elsewhere.
    ElementId nextId() const { return nextId_; }
    void reserveIdsBelow(ElementId id) { nextId_ = std::max(nextId_, id); }
    // The same elements with the same contents in the same cells, in the same order of
    // placement, and the same task (what a file or an analysis would see; readings and
    // windows aside).
    bool sameContents(const Circuit& other) const;
    // The same pieces, turned alike, in the same cells: only parameters may differ.
    bool sameLayout(const Circuit& other) const;

    // The teacher's task the circuit is, if it is one; its elements carry the marks.
    const std::optional<TaskInfo>& task() const { return task_; }
    void setTask(std::optional<TaskInfo> task) { task_ = std::move(task); }
    // Some element is hidden or locked, or the circuit has a task text: the file must say so.
    bool hasTaskFeatures() const;

    // Ammeters and voltmeters in the order they were placed.
    const std::vector<ElementId>& meters() const { return meters_; }
    // A bulb lies on the board (its palette cell is tinted meanwhile).
    bool bulbOnBoard() const { return pools_[poolOf(Piece::Bulb)].used.any(); }

    // Every element, by rows from the top and within a row from the left.
    template <typename F>
    void forEach(F&& f) const {
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                if (const Element* e = cells_[index({r, c})].get()) f(*e, Cell{r, c});
    }
    template <typename F>
    void forEach(F&& f) {
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Columns; ++c)
                if (Element* e = cells_[index({r, c})].get()) f(*e, Cell{r, c});
    }

    // Direct access to the row-major cells for the network extraction, which looks at every
    // cell of every analysis.
    const Element* cellAt(int row, int column) const {
        return static_cast<unsigned>(row) < Rows && static_cast<unsigned>(column) < Columns
                   ? cells_[static_cast<size_t>(row * Columns + column)].get()
                   : nullptr;
    }

  private:
    static size_t index(Cell c) { return static_cast<size_t>(c.row * Columns + c.column); }
    static size_t poolOf(Piece p) { return static_cast<size_t>(codeOf(p) - FirstElementCode); }

    std::vector<std::unique_ptr<Element>> cells_;
    std::array<NumberPool, ElementPieceCount> pools_;
    std::vector<ElementId> meters_;
    ElementId nextId_ = 1;
    int count_ = 0;
    std::optional<TaskInfo> task_;
};

// What the pupil is told when a 256th element of one kind is refused.
Problem numbersExhaustedProblem();

}  // namespace lumvar
