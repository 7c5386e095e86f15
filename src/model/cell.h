// Board cell coordinates: row 0 at the top, column 0 at the left.
#pragma once

namespace lumvar {

struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A rectangle of cells, both corners included.
struct CellRange {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    static CellRange single(Cell c) { return {c.column, c.row, c.column, c.row}; }
    bool isSingle() const { return left == right && top == bottom; }
    bool contains(Cell c) const {
        return c.row >= top && c.row <= bottom && c.column >= left && c.column <= right;
    }
    Cell topLeft() const { return {top, left}; }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

}  // namespace lumvar
