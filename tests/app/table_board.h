// The board of the measurement table's tests: two branches between a left and a right junction,
// a voltmeter across them; the straight wire pieces leave room for elements placed later.
#pragma once

#include "model/cell.h"

namespace lumvar::test {

constexpr const char* TableBoard = R"(
    ┌ E A ─ ─ ┐
    │ . . . . │
    ├ R A R ─ ┤
    │ . . . . │
    └ V ─ ─ ─ ┘
)";
constexpr Cell SourceCell{0, 1}, AmmeterCell{0, 2}, ResistorCell{2, 1}, IdleAmmeterCell{2, 2},
    IdleResistorCell{2, 3}, VoltmeterCell{4, 1}, LateCell{4, 3};

}  // namespace lumvar::test
