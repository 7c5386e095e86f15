#include "analysis/extraction.h"

#include <algorithm>
#include <array>
#include <bit>

#include "board/board.h"
#include "platform/dialogs.h"

namespace lumvar {

namespace {

constexpr int RowStep[4] = {0, -1, 0, 1};
constexpr int ColumnStep[4] = {-1, 0, 1, 0};

int Opposite(int direction) {
    return (direction + 2) % 4;
}

// Board::At without its calls: the extraction looks at every cell and walks every wire, and
// the board's own accessor costs more than the rest of a step.
inline const TBazowa* CellAt(const Board& board, int row, int column) {
    if (static_cast<unsigned>(row) >= board.FCells.size()) return nullptr;
    const auto& cells = board.FCells[static_cast<size_t>(row)];
    if (static_cast<unsigned>(column) >= cells.size()) return nullptr;
    return cells[static_cast<size_t>(column)].get();
}

// FindNode runs for every branch end; a first-node-of-cell table keeps it from scanning the
// whole list. It describes the list that FindNodes built and is ignored once the list differs.
struct CellIndex {
    int columns = 0;
    size_t nodeCount = 0;
    bool valid = false;
    std::vector<int> firstNode;  // by row * columns + column; -1 for no node
};

CellIndex gIndex;

// The node forest of the merge, kept between analyses only to reuse its storage.
std::vector<int> gParent;

// Decimal digits of a positive counter, written at `out`; returns the count.
int WriteCounter(int value, char* out) {
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    return n;
}

// BranchLabel == label, without building a string: most analyses give every element the
// label it already has.
bool HoldsLabel(const QString& text, const ShortLabel& label) {
    if (text.size() != label.length()) return false;
    const QChar* chars = text.constData();
    for (int i = 0; i < label.length(); ++i)
        if (chars[i].unicode() != static_cast<unsigned char>(label[i])) return false;
    return true;
}

void ShowTraceLimitError(Board& board) {
    if (!board.Dialogs) return;
    board.Dialogs->message(
        QStringLiteral("Schemat ma zbyt wiele węzłów: numer węzła przekracza 255.\r\n"
                       "Uprość schemat połączeń."),
        QStringLiteral("Uwaga!"), MsgIcon::Error, MsgButtons::Ok);
}

// Label prefix and branch kind of each element kind; the resistor's prefix "RR" gives "R1".
struct ElementBranchKind {
    TBranchKind kind;
    int counter;  // index of the prefix's counter
    const char* labelStart;
    bool signed_;
};

bool BranchKindOf(ElementKind kind, ElementBranchKind& out) {
    switch (kind) {
        case ekResistor:
            out = {gOporowa, 0, "R", false};
            return true;
        case ekSource:
            out = {gSEM, 1, "E", true};
            return true;
        case ekBulb:
            out = {gZarowki, 2, "RZ", false};
            return true;
        case ekAmmeter:
            out = {gOporowa, 3, "RA", true};
            return true;
        case ekVoltmeter:
            out = {gOporowa, 4, "RW", true};
            return true;
        case ekPushButton:
            out = {gOporowa, 5, "RP", false};
            return true;
        default:
            return false;
    }
}

}  // namespace

namespace {

struct OccupiedCell {
    int row, column;
    const TBazowa* element;
};

// The occupied cells by rows, as the check met them: the node search needs no second look at
// the empty ones.
std::vector<OccupiedCell> gOccupied;

// CheckCircuit; lists the occupied cells in `cells` when given.
bool Check(Board& board, std::vector<OccupiedCell>* cells) {
    bool occupied = false;
    bool source = false;
    const auto& rows = board.FCells;
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        const size_t width = row.size();
        for (size_t c = 0; c < width; ++c) {
            const TBazowa* e = row[c].get();
            if (!e) continue;
            occupied = true;
            if (cells) cells->push_back({static_cast<int>(r), static_cast<int>(c), e});
            if (e->Kind == ekSource) source = true;
            for (unsigned flags = e->Flags & 15u; flags; flags &= flags - 1) {
                const int d = std::countr_zero(flags);
                const TBazowa* n = nullptr;
                switch (d) {
                    case 0:
                        n = c > 0 ? row[c - 1].get() : nullptr;
                        break;
                    case 2:
                        n = c + 1 < width ? row[c + 1].get() : nullptr;
                        break;
                    default: {
                        const size_t other = d == 1 ? r - 1 : r + 1;  // wraps above row 0
                        n = other < rows.size() && c < rows[other].size() ? rows[other][c].get()
                                                                          : nullptr;
                    }
                }
                if (n && (n->Flags & (1 << Opposite(d)))) continue;
                board.Selection = {static_cast<int>(c), static_cast<int>(r), static_cast<int>(c),
                                   static_cast<int>(r)};
                if (board.Hooks) board.Hooks->selectionChanged();
                if (board.Dialogs)
                    board.Dialogs->message(
                        QStringLiteral("Wykryto brak połączeń w schemacie (zaznaczone pole)."),
                        QStringLiteral("Uwaga!"), MsgIcon::None, MsgButtons::Ok);
                return false;
            }
        }
    }
    if (!occupied || !source) {
        if (board.Dialogs)
            board.Dialogs->message(
                occupied ? QStringLiteral("W schemacie nie występuje element zasilania!")
                         : QStringLiteral("Nie ma schematu obwodu."),
                QStringLiteral("Uwaga!"), MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    return true;
}

void BeginNodes(const Board& board) {
    constexpr size_t Room = 40;
    if (NodeList.capacity() < Room) NodeList.reserve(Room);
    gIndex.columns = board.Columns();
    gIndex.firstNode.assign(static_cast<size_t>(board.Rows() * gIndex.columns), -1);
}

// The nodes of one occupied cell.
inline void AddNodes(int r, int c, const TBazowa* e) {
    const int first = static_cast<int>(NodeList.size());
    if (IsJunctionCode(e->Code)) {
        NodeList.push_back({r, c, 4, first});
    } else if (e->Code >= FirstElementCode) {
        for (unsigned flags = e->Flags & 15u; flags; flags &= flags - 1)
            NodeList.push_back({r, c, static_cast<std::uint8_t>(std::countr_zero(flags)),
                                static_cast<int>(NodeList.size())});
    }
    if (static_cast<int>(NodeList.size()) > first && c < gIndex.columns)
        gIndex.firstNode[static_cast<size_t>(r * gIndex.columns + c)] = first;
}

void EndNodes() {
    gIndex.nodeCount = NodeList.size();
    gIndex.valid = true;
}

}  // namespace

bool CheckCircuit(Board& board) {
    return Check(board, nullptr);
}

void ClearNetwork() {
    NodeList.clear();
    BranchList.clear();
    gIndex.valid = false;
}

void FindNodes(const Board& board) {
    BeginNodes(board);
    for (int r = 0; r < board.Rows(); ++r) {
        const auto& row = board.FCells[static_cast<size_t>(r)];
        const int width = static_cast<int>(row.size());
        for (int c = 0; c < width; ++c)
            if (const TBazowa* e = row[static_cast<size_t>(c)].get()) AddNodes(r, c, e);
    }
    EndNodes();
}

bool CheckAndFindNodes(Board& board) {
    gOccupied.clear();
    if (!Check(board, &gOccupied)) return false;
    ClearNetwork();
    BeginNodes(board);
    for (const OccupiedCell& cell : gOccupied)
        AddNodes(cell.row, cell.column, cell.element);
    EndNodes();
    return true;
}

namespace {

inline int FindNodeIn(const std::vector<TNodeRec>& nodes, int row, int column, int side) {
    const CellIndex& index = gIndex;
    if (index.valid && index.nodeCount == nodes.size()) {
        if (row < 0 || column < 0 || column >= index.columns) return -1;
        const size_t cell = static_cast<size_t>(row * index.columns + column);
        if (cell >= index.firstNode.size()) return -1;
        const int count = static_cast<int>(nodes.size());
        for (int i = index.firstNode[cell]; i >= 0 && i < count; ++i) {
            const TNodeRec& n = nodes[static_cast<size_t>(i)];
            if (n.row != row || n.column != column) break;
            if (n.side == side) return i;
        }
        return -1;
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        const TNodeRec& n = nodes[i];
        if (n.row == row && n.column == column && n.side == side) return static_cast<int>(i);
    }
    return -1;
}

// FindNode(start's cell, side) == node. In the list that FindNodes built a cell has one node
// per side, so the node's own side tells.
inline bool FirstOnSide(int node, const TNodeRec& start, int side) {
    if (gIndex.valid && gIndex.nodeCount == NodeList.size()) return start.side == side;
    return FindNodeIn(NodeList, start.row, start.column, side) == node;
}

// Where a trace ended, and the trace that is known to lead straight back: tracing from node
// `backNode` in direction `backDirection` retraces the same wire path or element in reverse and
// ends at the start node. The second tracing of every path is thus spared.
struct TraceEnd {
    int node = -1;
    int backNode = -1;
    int backDirection = -1;
};

// The side through which a walk that enters a cell through side `entered` leaves it, or -1
// when the walk goes straight on (the cell has no other connection).
inline int ExitSide(std::uint8_t flags, std::int32_t code, int entered) {
    const int travel = Opposite(entered);
    if (code == CrossingCode)
        flags = travel % 2 == 0 ? (sideLeft | sideRight) : (sideTop | sideBottom);
    flags = static_cast<std::uint8_t>(flags & ~(1 << entered));
    return flags ? std::countr_zero(flags) : -1;
}

// Where the branch traced from `node` (record `start`, element `cell` in its cell) in
// `direction` ends.
inline TraceEnd Follow(const Board& board, int node, const TNodeRec& start, const TBazowa* cell,
                       int direction) {
    TraceEnd end;
    if (start.side == 4 || start.side == direction) {
        // Along the wire pieces to the next junction or element terminal.
        int r = start.row, c = start.column, d = direction;
        // The walk back ends at the start node if every wire piece passes it back the way it
        // came and the start cell stops it at the same node.
        bool reversible = cell != nullptr;
        if (reversible) {
            const int out = ExitSide(cell->Flags, cell->Code, direction);
            const bool stops = IsJunctionCode(cell->Code) || cell->Kind != ekWire;
            const int side =
                cell->Kind == ekWire ? 4 : Opposite(out < 0 ? Opposite(direction) : out);
            reversible = stops && FirstOnSide(node, start, side);
        }
        // A walk from a node always ends; the bound only guards boards that failed the check.
        const size_t rows = board.FCells.size();
        const size_t columns = rows ? board.FCells.front().size() : 0;
        for (size_t steps = rows * columns * 4 + 4; steps > 0; --steps) {
            r += RowStep[d];
            c += ColumnStep[d];
            const TBazowa* e = CellAt(board, r, c);
            if (!e) return end;
            const int entered = Opposite(d);
            const int out = ExitSide(e->Flags, e->Code, entered);
            if (IsJunctionCode(e->Code) || e->Kind != ekWire) {
                if (out >= 0) d = out;
                end.node = FindNodeIn(NodeList, r, c, e->Kind == ekWire ? 4 : Opposite(d));
                if (reversible && end.node > node) {
                    const TNodeRec& back = NodeList[static_cast<size_t>(end.node)];
                    if (back.side == 4 || back.side == entered) {
                        end.backNode = end.node;
                        end.backDirection = entered;
                    }
                }
                return end;
            }
            const int leaves = out >= 0 ? out : d;
            if (reversible) {
                const int back = ExitSide(e->Flags, e->Code, leaves);
                reversible = (back >= 0 ? back : Opposite(leaves)) == entered;
            }
            d = leaves;
        }
        return end;
    }
    // The element itself, from this terminal to the one on side `direction`; traced from that
    // terminal it leads back to the first node on this side, that is here.
    if (!cell) return end;
    end.node = FindNodeIn(NodeList, start.row, start.column, direction);
    if (end.node > node && FirstOnSide(node, start, start.side)) {
        end.backNode = end.node;
        end.backDirection = start.side;
    }
    return end;
}

// Fills the (new) branch record of a trace that ended at `end`; returns the element branch's
// kind in `k`, or false for a plain wire.
inline bool FillBranch(TBranchRec& branch, int node, int end, const TNodeRec& start, TBazowa* cell,
                       int direction, ElementBranchKind& k) {
    branch.startNode = node;
    branch.endNode = end;
    if (start.side == 4 || start.side == direction || !cell) return false;
    branch.value1 = cell->Param1;
    branch.value2 = cell->Param2;
    if (!BranchKindOf(cell->Kind, k)) return false;
    branch.kind = k.kind;
    branch.element = cell;
    if (k.signed_) {
        branch.sign = cell->ForwardSide == direction ? 1 : -1;
        if (cell->Kind == ekSource) branch.value2 *= branch.sign;
    }
    return true;
}

// The nodes that the branches traced from one node ended at: a node traces one branch per
// connection of its cell, so four entries hold its whole reached set.
struct ReachedSet {
    std::array<std::int16_t, 4> nodes;
    int count = 0;
    void add(int node) {
        if (count < 4) nodes[static_cast<size_t>(count++)] = static_cast<std::int16_t>(node);
    }
    bool contains(int node) const {
        for (int i = 0; i < count; ++i)
            if (nodes[static_cast<size_t>(i)] == node) return true;
        return false;
    }
};

std::vector<ReachedSet> gReached;
// By node * 4 + direction: the node that a trace from there is known to end at, or -1.
std::vector<std::int16_t> gKnownEnd;

}  // namespace

int FindNode(int row, int column, int side) {
    return FindNodeIn(NodeList, row, column, side);
}

TBranchRec TraceBranch(const Board& board, int node, int direction) {
    if (node < 0 || node >= static_cast<int>(NodeList.size())) {
        TBranchRec branch;
        branch.startNode = node;
        branch.endNode = -1;
        return branch;
    }
    const TNodeRec& start = NodeList[static_cast<size_t>(node)];
    TBazowa* cell = board.At(start.row, start.column);
    TBranchRec branch;
    ElementBranchKind k;
    FillBranch(branch, node, Follow(board, node, start, cell, direction).node, start, cell,
               direction, k);
    return branch;
}

bool TraceBranches(Board& board) {
    constexpr size_t Room = 40;
    if (BranchList.capacity() < Room) BranchList.reserve(Room);
    const size_t count = NodeList.size();
    auto& reached = gReached;
    reached.assign(count, {});
    auto& known = gKnownEnd;
    known.assign(count * 4, -1);
    int counters[6] = {};
    for (int n = 0; n < static_cast<int>(count); ++n) {
        const TNodeRec& node = NodeList[static_cast<size_t>(n)];
        // Non-const: element branches keep their element.
        TBazowa* cell = const_cast<TBazowa*>(CellAt(board, node.row, node.column));
        if (!cell) continue;
        for (unsigned flags = cell->Flags & 15u; flags; flags &= flags - 1) {
            const int d = std::countr_zero(flags);
            // A path traced before from its other end: its end node is known, and that node's
            // reached set holds this one, so the branch is dropped.
            if (const int e = known[static_cast<size_t>(n) * 4 + static_cast<size_t>(d)]; e >= 0) {
                reached[static_cast<size_t>(n)].add(e);
                continue;
            }
            const TraceEnd end = Follow(board, n, node, cell, d);
            const int e = end.node;
            if (e < 0) continue;
            if (e > MaxTracedNode) {
                ShowTraceLimitError(board);
                return false;
            }
            if (end.backNode >= 0)
                known[static_cast<size_t>(end.backNode) * 4 +
                      static_cast<size_t>(end.backDirection)] = static_cast<std::int16_t>(n);
            reached[static_cast<size_t>(n)].add(e);
            if (n <= MaxTracedNode && reached[static_cast<size_t>(e)].contains(n)) continue;
            // Built in place: copying the finished record costs more than filling it.
            TBranchRec& branch = BranchList.emplace_back();
            ElementBranchKind k;
            if (FillBranch(branch, n, e, node, cell, d, k)) {
                char text[24];
                int length = 0;
                for (const char* p = k.labelStart; *p; ++p)
                    text[length++] = *p;
                length += WriteCounter(++counters[k.counter], text + length);
                branch.label = ShortLabel(QLatin1StringView(text, length));
                if (!HoldsLabel(cell->BranchLabel, branch.label))
                    cell->BranchLabel = branch.label.toString();
            }
        }
    }
    return true;
}

void MergeWireBranches() {
    // Each plain-wire branch renames its end node to its start node in every branch. Renaming
    // a root to another root of a forest does the same for all branches at once.
    int highest = 0;
    for (const TBranchRec& b : BranchList) {
        if (b.startNode > highest) highest = b.startNode;
        if (b.endNode > highest) highest = b.endNode;
    }
    auto& parent = gParent;
    parent.resize(static_cast<size_t>(highest) + 1);
    for (int i = 0; i <= highest; ++i)
        parent[static_cast<size_t>(i)] = i;
    auto find = [&parent](int x) {
        if (x < 0) return x;
        int root = x;
        while (parent[static_cast<size_t>(root)] != root)
            root = parent[static_cast<size_t>(root)];
        while (parent[static_cast<size_t>(x)] != root) {
            const int next = parent[static_cast<size_t>(x)];
            parent[static_cast<size_t>(x)] = root;
            x = next;
        }
        return root;
    };
    for (const TBranchRec& b : BranchList) {
        if (b.kind != gPusta || b.startNode < 0 || b.endNode < 0) continue;
        const int a = find(b.endNode);
        const int s = find(b.startNode);
        if (a != s) parent[static_cast<size_t>(a)] = s;
    }
    // The plain-wire branches go; the others keep their order and get the merged nodes.
    size_t kept = 0;
    for (size_t i = 0; i < BranchList.size(); ++i) {
        TBranchRec& b = BranchList[i];
        if (b.kind == gPusta) continue;
        b.startNode = find(b.startNode);
        b.endNode = find(b.endNode);
        if (kept != i) BranchList[kept] = b;
        ++kept;
    }
    BranchList.erase(BranchList.begin() + static_cast<std::ptrdiff_t>(kept), BranchList.end());
    if (BranchList.empty()) return;
    const bool usesZero =
        std::any_of(BranchList.begin(), BranchList.end(),
                    [](const TBranchRec& b) { return b.startNode == 0 || b.endNode == 0; });
    if (usesZero) return;
    const int b0 = BranchList.front().startNode;
    for (TBranchRec& b : BranchList) {
        if (b.startNode == b0) b.startNode = 0;
        if (b.endNode == b0) b.endNode = 0;
    }
}

TBazowa* FindElementByLabel(const Board& board, const QString& label) {
    for (const auto& row : board.FCells)
        for (const auto& cell : row)
            if (cell && cell->BranchLabel == label) return cell.get();
    return nullptr;
}

}  // namespace lumvar
