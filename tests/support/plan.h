// Boards for tests and benchmarks, written as text plans: one line per board row, one token
// per cell, separated by blanks.
//
//   .            an empty cell
//   ┌ ┐ └ ┘      corners        ─ │  straight wires
//   ├ ┤ ┬ ┴      tees           ┼ the four-way junction     + the crossing without a junction
//   R E B A V P  resistor, source, bulb, ammeter, voltmeter, push-button; a digit after the
//                letter turns the element that many quarter turns, and ":first:second" after
//                that sets its two parameters (resistance, or internal resistance and EMF, and
//                so on), e.g. "E1:0.01:12", "R:220", "P:1e-6" (a closed push-button)
//
// For example a source above a resistor, joined at both ends:
//
//   ┌ E ┐
//   └ R ┘
//
// BoardPlan builds larger plans in code (the random meshes of the comparison tests and the
// benchmark's boards) and writes them as text; circuitNets() reads the circuit of a board
// independently of the program's extraction.
#pragma once

#include <QString>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/circuit.h"

namespace lumvar::test {

// Places the plan's pieces with their turns and parameters; `origin` is the cell of the plan's
// first token. Returns the elements (not the wire pieces) in reading order. Throws
// std::invalid_argument for a token the format does not know or a cell off the board.
std::vector<Element*> placePlan(Circuit& circuit, std::string_view plan, Cell origin = {},
                                const NoiseModel& noise = NoiseModel::exact());
// A new circuit holding the plan.
std::unique_ptr<Circuit> circuitFromPlan(std::string_view plan, Cell origin = {},
                                         const NoiseModel& noise = NoiseModel::exact());
// The plan of a whole board, rows 0..29 (for messages of failing tests).
std::string planOf(const Circuit& circuit);

struct PlanCell {
    bool element = false;
    Piece piece = Piece::Horizontal;  // elements only; wire cells get theirs from the sides
    int turns = 0;
    double first = 0;
    double second = 0;
    SideFlags sides = 0;    // wire cells: the sides that connect
    bool crossing = false;  // a four-way wire cell that does not join its paths
};

class BoardPlan {
  public:
    using Key = std::pair<int, int>;  // row, column
    std::map<Key, PlanCell> cells;

    // Joins two neighbouring cells: each wire cell gets the side towards the other.
    void connect(Key a, Key b);
    // A path of cells, each joined to the next.
    void path(const std::vector<Key>& keys);
    void element(Key at, Piece piece, int turns, double first, double second);
    // The plan as text, rows 0 to the last used one.
    std::string text() const;
};

// One element of a circuit read from its cells: its terminal nets (left before right, top
// before bottom), its forward side and its parameters.
struct NetElement {
    Cell cell;
    Piece piece = Piece::Resistor;
    int netA = 0, netB = 0;
    int forwardSide = 2;
    double first = 0, second = 0;
    bool forwardOnB() const { return forwardSide == 2 || forwardSide == 3; }
};

// Nets of cell sides: every connection joins a side to the facing side of its neighbour, a
// wire cell joins its own sides (a crossing only pairwise), each element lies between the nets
// of its two sides. `netCount` receives the number of nets.
std::vector<NetElement> circuitNets(const Circuit& circuit, int& netCount);

// A mesh of junction sites on a grid, neighbours joined by edges of one or two cells that hold
// elements or straight wires; a four-way site may be a crossing. Connected and within the
// solver's limits.
struct MeshOptions {
    int minSites = 2, maxSites = 4;  // sites per row and per column
    int bulbs = 0;
    double crossingChance = 0.3;
    double spreadDecades = 6;  // width of a board's window of resistances
    // The chance that an element takes, whatever the window, the extreme value of its kind: a
    // source the 1e-8 ohm that a zero becomes, an ammeter 1e-9 ohm, a push-button open.
    double extremeChance = 0;
};
BoardPlan randomMesh(std::mt19937& rng, const MeshOptions& options);

}  // namespace lumvar::test
