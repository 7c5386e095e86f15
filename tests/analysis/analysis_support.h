// Helpers of the analysis tests: boards built in code, as a pupil would lay them out.
#pragma once

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "board/board.h"
#include "shared/noise.h"
#include "support/test_support.h"

namespace lumvar::test {

// Element and wire codes by what they look like.
enum Piece : int {
    CornerRB = 20,  // right, bottom
    CornerLB = 21,
    Horizontal = 22,
    CornerTR = 23,
    CornerLT = 24,
    Vertical = 25,
    TeeTRB = 26,
    TeeLTB = 27,
    Crossing = 28,
    TeeLRB = 29,
    TeeLTR = 30,
    Junction = 31,
    Resistor = 40,
    Source = 41,
    Bulb = 42,
    Ammeter = 43,
    Voltmeter = 44,
    PushButton = 45,
};

inline TBazowa* Put(Board& board, int code, int row, int column, int turns = 0) {
    TBazowa* e = board.PlaceElement(code, row, column);
    for (int i = 0; i < turns; ++i)
        e->Rotate();
    return e;
}

struct HookRecorder : BoardHooks {
    int selectionChanges = 0;
    int resultsShown = 0;
    void selectionChanged() override { ++selectionChanges; }
    void showResults() override { ++resultsShown; }
};

// A board in measurement mode with noise off, so numbers can be compared.
class AnalysisTest : public ::testing::Test, public BoardFixture {
  protected:
    AnalysisTest() {
        NoiseEnabled = false;
        board->EditMode = false;
        board->Hooks = &hooks;
    }
    ~AnalysisTest() override { NoiseEnabled = true; }
    HookRecorder hooks;
};

// One loop: the source (row 0) above a resistor (row 1), joined by corners at both ends.
struct SingleLoop {
    TBazowa* source;
    TBazowa* resistor;
    explicit SingleLoop(Board& b, int row = 0, int column = 0) {
        Put(b, CornerRB, row, column);
        source = Put(b, Source, row, column + 1);
        Put(b, CornerLB, row, column + 2);
        Put(b, CornerTR, row + 1, column);
        resistor = Put(b, Resistor, row + 1, column + 1);
        Put(b, CornerLT, row + 1, column + 2);
        source->Param1 = 0.01;
        source->Param2 = 12;
        resistor->Param1 = 100;
    }
};

// A ring `inset` cells in from the board's edge: `elements` elements (a source first, then
// `code`) in its straight cells, wires in the rest. Returns the elements in ring order.
inline std::vector<TBazowa*> Ring(Board& b, int inset, int elements, int code = Resistor) {
    const int last = b.Rows() - 1 - inset;
    Put(b, CornerRB, inset, inset);
    Put(b, CornerLB, inset, last);
    Put(b, CornerTR, last, inset);
    Put(b, CornerLT, last, last);
    std::vector<std::pair<int, int>> cells;  // clockwise from the top-left corner
    for (int c = inset + 1; c < last; ++c)
        cells.push_back({inset, c});
    for (int r = inset + 1; r < last; ++r)
        cells.push_back({r, last});
    for (int c = last - 1; c > inset; --c)
        cells.push_back({last, c});
    for (int r = last - 1; r > inset; --r)
        cells.push_back({r, inset});
    std::vector<TBazowa*> placed;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto [r, c] = cells[i];
        const bool vertical = c == inset || c == last;
        if (static_cast<int>(i) < elements)
            placed.push_back(Put(b, i == 0 ? Source : code, r, c, vertical ? 1 : 0));
        else
            Put(b, vertical ? Vertical : Horizontal, r, c);
    }
    return placed;
}

}  // namespace lumvar::test
