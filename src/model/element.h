// An element or wire piece on the board, as data: what it is, its number, its parameters and
// turn, whether it is recorded in the measurement table and where its window is. Pictures,
// windows and readings live elsewhere and find it by its id.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

#include "model/element_parameters.h"
#include "model/kind_traits.h"
#include "model/piece.h"
#include "model/task.h"

namespace lumvar {

// Unique within one circuit for its whole life; never reused, 0 is none.
using ElementId = std::uint32_t;

class Element {
  public:
    // A new element; the circuit gives the id, the number and the kind's defaults. Parameters
    // of another kind than the piece's are not taken: the piece keeps its kind's defaults.
    Element(ElementId id, Piece piece, int number, ElementParameters parameters);

    ElementId id() const { return id_; }
    Piece piece() const { return piece_; }
    int code() const { return codeOf(piece_); }
    ElementKind kind() const { return kindOf(piece_); }
    bool isWire() const { return lumvar::isWire(piece_); }
    bool isMeter() const { return lumvar::isMeter(piece_); }
    // 1..255 per kind; 0 for wire pieces.
    int number() const { return number_; }
    // The kind's prefix and the number ("Opornik-3"); empty for wire pieces.
    QString name() const;

    // Counter-clockwise quarter turns since creation, 0..3; wire pieces never turn.
    int orientation() const { return orientation_; }
    void rotate();
    // The sides that connect: a lying element 5, a standing one 10; wire pieces by their shape.
    SideFlags sides() const { return sides_; }
    // The terminal towards which current counts as positive inside the element (a source's
    // plus terminal, a meter's minus terminal): right when new, turning with the element.
    int forwardSide() const { return (2 - orientation_ + 4) % 4; }

    // Parameters by kind; asked of another kind, a getter gives 0 and a setter does nothing.
    const ElementParameters& parameters() const { return parameters_; }
    // False, and nothing changed, when `p` is not of the element's kind.
    bool setParameters(const ElementParameters& p);
    double resistance() const;          // resistor, push-button
    double internalResistance() const;  // source, meters
    double emf() const;                 // source
    double ratedPower() const;          // bulb
    double ratedVoltage() const;        // bulb
    double fullScale() const;           // meters: the range
    bool closed() const;                // push-button
    void setResistance(double r);
    void setInternalResistance(double r);
    void setEmf(double e);
    void setRatedPower(double p);
    void setRatedVoltage(double u);
    void setFullScale(double range);
    void toggleSwitch();

    bool recordFlag() const { return recordFlag_; }
    void setRecordFlag(bool flag) { recordFlag_ = flag; }

    // A task's marks. A hidden value shows as "?" wherever a pupil could look (see
    // task_rules.h); the circuit still behaves with it. A locked element cannot be moved,
    // turned, removed or have its parameters changed (a meter's range and internal resistance
    // stay free).
    bool hidden() const { return hiddenQuantities_ != 0; }
    bool hides(TaskQuantity quantity) const { return (hiddenQuantities_ & bitOf(quantity)) != 0; }
    // Hides every value of its kind that a pupil could find (none for meters, switches and
    // wires), or shows them again. Values that came hidden with a file stay hidden: false then.
    bool setHidden(bool hidden);
    // Hides this one value; false when the kind has no such value.
    bool hide(TaskQuantity quantity);
    // The hidden marks came with a file: whoever opened it never saw the values, so nothing
    // may show them again (not a key, not teacher mode, not a listing).
    bool sealed() const { return sealed_; }
    void seal() { sealed_ = hidden(); }
    bool locked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }

    // The position a schematic file gave the element's window, for when it is first made;
    // -1 -1 for none.
    int savedWindowLeft() const { return savedLeft_; }
    int savedWindowTop() const { return savedTop_; }
    void setSavedWindowPosition(int left, int top) {
        savedLeft_ = left;
        savedTop_ = top;
    }
    bool hasSavedWindowPosition() const { return savedLeft_ != -1 && savedTop_ != -1; }
    // Where the element's window is, once it has one (shown or not).
    const std::optional<QPoint>& windowPosition() const { return window_; }
    void setWindowPosition(std::optional<QPoint> position) { window_ = position; }

    // The same element with the same parameters, turn, record flag, task marks and file-given
    // window position; the window's live position aside, and whether the marks came with a
    // file (a file written and read back holds the same marks).
    bool sameContents(const Element& other) const;

  private:
    static std::uint8_t bitOf(TaskQuantity q) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(q));
    }

    ElementId id_;
    Piece piece_;
    std::uint8_t orientation_ = 0;
    SideFlags sides_;
    bool recordFlag_ = false;
    std::uint8_t hiddenQuantities_ = 0;
    bool sealed_ = false;
    bool locked_ = false;
    int number_;
    ElementParameters parameters_;
    int savedLeft_ = -1;
    int savedTop_ = -1;
    std::optional<QPoint> window_;
};

}  // namespace lumvar
