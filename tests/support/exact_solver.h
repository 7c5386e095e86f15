// The exact answer for a board, for the tests: the circuit read off the board's cells by what
// each piece is (circuitNets), every node equation solved in rational arithmetic, so that no
// ratio of resistances can cost a digit. Bulbs follow the program's iteration (start at
// 10 ohms, stop once no bulb's voltage moves by more than 1 %, keep the last pass solved), each
// pass exact and only the bulb law in double, as the program evaluates it.
//
// Nothing here shares code with the program's extraction or solver.
#pragma once

#include <vector>

#include "model/circuit.h"

namespace lumvar::test {

struct ExactValue {
    enum Quantity { AmmeterReading, VoltmeterReading, SourceCurrent, SourceVoltage };
    Cell cell;
    Quantity quantity = AmmeterReading;
    double value = 0;  // the exact value rounded to a double
    bool current() const { return quantity == AmmeterReading || quantity == SourceCurrent; }
    const char* what() const;
};

struct ExactAnswer {
    // False when a part of the board has no path to the rest, or a resistance is not positive.
    bool solvable = true;
    int passes = 0;       // linear solutions: 1 without bulbs
    bool settled = true;  // the bulbs settled within the program's 200 iterations
    // Every choice of the bulb iteration clear-cut: each bulb voltage it looked at exactly 0 or
    // at least 1e-6 V, each 1 % test at least a thousandth of its bound away from it. Only then
    // can a solver in doubles be asked to make as many passes.
    bool clearCut = true;
    std::vector<ExactValue> values;  // every meter reading and source value, by cells
};

// The readings of an exact lumvar-cli --exact run: an ammeter reads the current that enters
// its "+" terminal (the one away from its forward side), a voltmeter the potential of its "+"
// terminal less the other's; a source reports its current from its left (upper) terminal to
// its right (lower) one inside it, and that current times its internal resistance.
ExactAnswer solveExactly(const Circuit& circuit);

}  // namespace lumvar::test
