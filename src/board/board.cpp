/*
 * Keeps the board's cells as a grid of owned elements, with side lists of meters and recorded
 * elements, and creates, moves and destroys the elements. PlaceElement checks the per-kind limit,
 * builds the element with its picture and draws it. RemoveElement clears the element's pointers
 * from the side lists before destroying it.
 */
#include "board/board.h"

#include "elements/pictures.h"
#include "platform/dialogs.h"

namespace lumvar {

// The canvas drops the last grid line: 30 columns give 30 * 41 - 1 = 1229 pixels.
Board::Board(int rows, int columns) : BoardCanvas(columns * CellPitch - 1, rows * CellPitch - 1) {
    FCells.resize(static_cast<size_t>(rows));
    for (auto& row : FCells)
        row.resize(static_cast<size_t>(columns));
}

Board::~Board() {
    // The windows around the board are going too: tear down without calling back into them.
    Hooks = nullptr;
    for (auto& row : FCells)
        for (auto& cell : row)
            cell.reset();
}

int Board::Columns(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    return static_cast<int>(FCells[static_cast<size_t>(row)].size());
}

bool Board::IsBoardCell(int row, int column) const {
    return row >= 0 && row < Rows() && column >= 0 && column < Columns(row);
}

TBazowa* Board::At(int row, int column) const {
    if (!IsBoardCell(row, column)) return nullptr;
    return FCells[static_cast<size_t>(row)][static_cast<size_t>(column)].get();
}

TBazowa* Board::PlaceElement(int code, int row, int column) {
    // Codes below FirstWireCode, and cells off the board, create nothing.
    if (code < FirstWireCode || !IsBoardCell(row, column)) return nullptr;
    const bool element = code >= FirstElementCode;
    const int offset = code - FirstElementCode;
    // Only the six kinds with a number pool are limited; 255 is the number of usable bits in a
    // pool whose bit 0 is never used.
    if (element && offset <= 5 && Pools[static_cast<size_t>(offset)].used.count() >= 255) {
        if (Dialogs)
            Dialogs->message(QStringLiteral("Na planszy jest już 255 elementów tego rodzaju.\n"
                                            "Nie można dodać kolejnego."),
                             QStringLiteral("Uwaga!"), MsgIcon::Warning, MsgButtons::Ok);
        return nullptr;
    }
    Modified = true;
    auto& cell = FCells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    cell = std::make_unique<TBazowa>(code, this);
    TBazowa* e = cell.get();
    const ImageList& list = element ? ElementPictures() : WirePictures();
    const int index = element ? offset : code - FirstWireCode;
    // A picture is set only where the list has one for this index.
    if (index < list.count()) e->SetPicture(index, list);
    e->SetCell(row, column);
    e->Draw();
    // Offset 2 is the bulb, whose palette cell is tinted while one is on the board.
    if (element && offset == 2) RepaintPalette();
    // Offsets 3 and 4 are the meters, kept in FMeters in placement order.
    if (element && (offset == 3 || offset == 4)) FMeters.push_back(e);
    return e;
}

void Board::RemoveElement(int row, int column) {
    TBazowa* e = At(row, column);
    if (!e) return;
    Modified = true;
    bool recorded = false;
    // Entries are set to null rather than erased, so the list keeps its positions; the table is
    // rebuilt only when the element was marked for recording.
    for (auto& entry : RecordingList) {
        if (entry == e) {
            recorded = recorded || e->RecordFlag;
            entry = nullptr;
        }
    }
    if (recorded) RebuildTableColumns();
    if (e->IsMeter())
        for (auto& m : FMeters)
            if (m == e) m = nullptr;
    // The kind is read before the reset, after which e points at nothing.
    const ElementKind kind = e->Kind;
    FCells[static_cast<size_t>(row)][static_cast<size_t>(column)].reset();
    if (Selection.single())
        BoardCanvas.focusRect(QRect(column * CellPitch, row * CellPitch, CellSize, CellSize));
    if (kind == ekBulb) RepaintPalette();
}

void Board::MoveElement(int fromRow, int fromColumn, int toRow, int toColumn) {
    if (!IsBoardCell(fromRow, fromColumn) || !IsBoardCell(toRow, toColumn)) return;
    auto& from = FCells[static_cast<size_t>(fromRow)][static_cast<size_t>(fromColumn)];
    auto& to = FCells[static_cast<size_t>(toRow)][static_cast<size_t>(toColumn)];
    // A missing source or an occupied target leaves both cells as they were.
    if (!from || to) return;
    to = std::move(from);
    to->MoveToCell(toRow, toColumn);
}

void Board::ClearBoard() {
    for (auto& row : FCells)
        for (auto& cell : row)
            cell.reset();
    RepaintBoard();
    ResetTable();
    RecordingList.clear();
    FMeters.clear();
    Modified = false;
    SchematicFileName.clear();
}

}  // namespace lumvar
