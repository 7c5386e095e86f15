// Helpers of the analysis tests: boards built in code, as a pupil would lay them out.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace lumvar::test
