// Board editor: the 30 x 30 board matrix (FCells), the meter list (FMeters), the recording
// list and the per-kind number pools, and the one way elements come and go: PlaceElement,
// a move, RemoveElement and clearing. Core state only; the grids in board_grid_ui show it.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "board/canvas.h"
#include "elements/element.h"
#include "shared/listing.h"
#include "table/measurement_table.h"

namespace lumvar {

class DialogService;

constexpr int BoardRows = 30;
constexpr int BoardColumns = 30;
constexpr int CellSize = 40;
constexpr int CellPitch = 41;  // a cell plus its 1-pixel grid line

// Per-kind number pool: a creation counter that only grows and the set of numbers in use.
struct NumberPool {
    int counter = 0;
    std::bitset<256> used;  // bit 0 is never used
};

// The board grid's selection, in cells (left = right and top = bottom for one cell).
struct CellRange {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool single() const { return left == right && top == bottom; }
};

// What core asks of the windows around the board; every call may be left unanswered.
class BoardHooks {
  public:
    virtual ~BoardHooks() = default;
    virtual void repaintBoard() {}
    virtual void repaintPalette() {}
    virtual void selectionChanged() {}
    virtual void tableChanged() {}  // the measurement table's cells changed
    virtual void modeChanged() {}   // EditMode was set from code (Open, a failed check)
    virtual void popupMenu(QPoint /*screen*/) {}
    virtual void showResults() {}  // the results window, when the pupil asked for it
};

class Board {
  public:
    explicit Board(int rows = BoardRows, int columns = BoardColumns);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    std::vector<std::vector<std::unique_ptr<TBazowa>>> FCells;
    std::vector<TBazowa*> FMeters;        // placement order; removed meters leave holes
    std::vector<TBazowa*> RecordingList;  // elements whose record flag was set
    std::array<NumberPool, 6> Pools;      // by element code - 40
    Canvas BoardCanvas;

    // Application-wide document state.
    QString StartDir;
    QString SchematicFileName;
    bool Modified = false;
    bool EditMode = true;       // sbEdycja down
    bool TableHasRows = false;  // the measurement table holds recorded rows
    CellRange Selection;
    // The listing of the last analysis: the lines of the results window's memo (written out
    // when first read).
    ResultsListing ResultsMemo;
    bool ShowResultsWindow = false;  // cbPokarz: never checked by the program

    DialogService* Dialogs = nullptr;  // required for anything that asks or tells
    WindowFactory* Windows = nullptr;  // none in lumvar-cli
    BoardHooks* Hooks = nullptr;
    MeasurementTable Table;

    int Rows() const { return static_cast<int>(FCells.size()); }
    int Columns(int row = 0) const;
    bool IsBoardCell(int row, int column) const;
    TBazowa* At(int row, int column) const;
    bool IsEditMode() const { return EditMode; }
    bool BulbOnBoard() const { return Pools[2].used.any(); }

    // Creates the element for `code` in an empty board cell; returns it, or nullptr when
    // nothing was created (a code below 20, or a kind whose 255 numbers are all in use).
    TBazowa* PlaceElement(int code, int row, int column);
    // The common removal routine.
    void RemoveElement(int row, int column);
    // Moves the element of one cell onto another (the target must be empty).
    void MoveElement(int fromRow, int fromColumn, int toRow, int toColumn);
    // Destroys every element, resets the table, empties the lists, forgets the file name.
    void ClearBoard();

    // Every occupied cell, by rows from the top and within a row from the left.
    template <typename F>
    void ForEachElement(F&& f) const {
        for (const auto& row : FCells)
            for (const auto& cell : row)
                if (cell) f(*cell);
    }

    // The measurement table's operations as the board editor and the file commands use them.
    void RebuildTableColumns() {
        Table.RebuildTableColumns(*this);
        if (Hooks) Hooks->tableChanged();
    }
    void ResetTable() {
        Table.ResetTable();
        if (Hooks) Hooks->tableChanged();
    }
    void ClearTable() {
        Table.Clear(*this);
        if (Hooks) Hooks->tableChanged();
    }

    void RepaintBoard() {
        if (Hooks) Hooks->repaintBoard();
    }
    void RepaintPalette() {
        if (Hooks) Hooks->repaintPalette();
    }
};

}  // namespace lumvar
