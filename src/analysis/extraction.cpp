#include "analysis/extraction.h"

#include <algorithm>
#include <bitset>
#include <cstdio>

#include "board/board.h"
#include "platform/dialogs.h"

namespace lumvar {

namespace {

constexpr int RowStep[4] = {0, -1, 0, 1};
constexpr int ColumnStep[4] = {-1, 0, 1, 0};

int Opposite(int direction) {
    return (direction + 2) % 4;
}

int LowestDirection(std::uint8_t flags) {
    for (int d = 0; d < 4; ++d)
        if (flags & (1 << d)) return d;
    return -1;
}

// FindNode runs for every branch end; a first-node-of-cell table keeps it from scanning the
// whole list. It describes the list that FindNodes built and is ignored once the list differs.
struct CellIndex {
    int columns = 0;
    size_t nodeCount = 0;
    bool valid = false;
    std::vector<int> firstNode;  // by row * columns + column; -1 for no node
};

CellIndex& Index() {
    static CellIndex index;
    return index;
}

// The reached sets of one tracing, kept between analyses only to reuse their storage.
std::vector<std::bitset<MaxTracedNode + 1>>& ReachedSets() {
    static std::vector<std::bitset<MaxTracedNode + 1>> sets;
    return sets;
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

bool CheckCircuit(Board& board) {
    bool occupied = false;
    bool source = false;
    for (int r = 0; r < board.Rows(); ++r) {
        const auto& row = board.FCells[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const TBazowa* e = row[static_cast<size_t>(c)].get();
            if (!e) continue;
            occupied = true;
            if (e->Kind == ekSource) source = true;
            for (int d = 0; d < 4; ++d) {
                if (!(e->Flags & (1 << d))) continue;
                const TBazowa* n = board.At(r + RowStep[d], c + ColumnStep[d]);
                if (n && (n->Flags & (1 << Opposite(d)))) continue;
                board.Selection = {c, r, c, r};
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

void ClearNetwork() {
    NodeList.clear();
    BranchList.clear();
    Index().valid = false;
}

void FindNodes(const Board& board) {
    constexpr size_t Room = 40;
    if (NodeList.capacity() < Room) NodeList.reserve(Room);
    CellIndex& index = Index();
    index.columns = board.Columns();
    index.firstNode.assign(static_cast<size_t>(board.Rows() * index.columns), -1);
    for (int r = 0; r < board.Rows(); ++r) {
        const auto& row = board.FCells[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const TBazowa* e = row[static_cast<size_t>(c)].get();
            if (!e) continue;
            const int first = static_cast<int>(NodeList.size());
            if (IsJunctionCode(e->Code)) {
                NodeList.push_back({r, c, 4, first});
            } else if (e->Code >= FirstElementCode) {
                for (int d = 0; d < 4; ++d)
                    if (e->Flags & (1 << d))
                        NodeList.push_back({r, c, static_cast<std::uint8_t>(d),
                                            static_cast<int>(NodeList.size())});
            }
            if (static_cast<int>(NodeList.size()) > first && c < index.columns)
                index.firstNode[static_cast<size_t>(r * index.columns + c)] = first;
        }
    }
    index.nodeCount = NodeList.size();
    index.valid = true;
}

int FindNode(int row, int column, int side) {
    const CellIndex& index = Index();
    if (index.valid && index.nodeCount == NodeList.size()) {
        if (row < 0 || column < 0 || column >= index.columns) return -1;
        const size_t cell = static_cast<size_t>(row * index.columns + column);
        if (cell >= index.firstNode.size()) return -1;
        for (int i = index.firstNode[cell]; i >= 0 && i < static_cast<int>(NodeList.size()); ++i) {
            const TNodeRec& n = NodeList[static_cast<size_t>(i)];
            if (n.row != row || n.column != column) break;
            if (n.side == side) return i;
        }
        return -1;
    }
    for (size_t i = 0; i < NodeList.size(); ++i) {
        const TNodeRec& n = NodeList[i];
        if (n.row == row && n.column == column && n.side == side) return static_cast<int>(i);
    }
    return -1;
}

TBranchRec TraceBranch(const Board& board, int node, int direction) {
    TBranchRec branch;
    branch.startNode = node;
    branch.endNode = -1;
    if (node < 0 || node >= static_cast<int>(NodeList.size())) return branch;
    const TNodeRec& start = NodeList[static_cast<size_t>(node)];
    if (start.side == 4 || start.side == direction) {
        // Along the wire pieces to the next junction or element terminal.
        int r = start.row, c = start.column, d = direction;
        // A walk from a node always ends; the bound only guards boards that failed the check.
        for (int steps = board.Rows() * board.Columns() * 4 + 4; steps > 0; --steps) {
            r += RowStep[d];
            c += ColumnStep[d];
            const TBazowa* e = board.At(r, c);
            if (!e) return branch;
            std::uint8_t flags = e->Flags;
            if (e->Code == CrossingCode)
                flags = d % 2 == 0 ? (sideLeft | sideRight) : (sideTop | sideBottom);
            flags = static_cast<std::uint8_t>(flags & ~(1 << Opposite(d)));
            if (flags) d = LowestDirection(flags);
            if (IsJunctionCode(e->Code) || e->Kind != ekWire) {
                branch.endNode = FindNode(r, c, e->Kind == ekWire ? 4 : Opposite(d));
                return branch;
            }
        }
        return branch;
    }
    // The element itself, from this terminal to the one on side `direction`.
    TBazowa* e = board.At(start.row, start.column);
    if (!e) return branch;
    branch.endNode = FindNode(start.row, start.column, direction);
    branch.value1 = e->Param1;
    branch.value2 = e->Param2;
    ElementBranchKind k;
    if (!BranchKindOf(e->Kind, k)) return branch;
    branch.kind = k.kind;
    branch.element = e;
    if (k.signed_) {
        branch.sign = e->ForwardSide == direction ? 1 : -1;
        if (e->Kind == ekSource) branch.value2 *= branch.sign;
    }
    return branch;
}

bool TraceBranches(Board& board) {
    constexpr size_t Room = 40;
    if (BranchList.capacity() < Room) BranchList.reserve(Room);
    auto& reached = ReachedSets();
    reached.assign(NodeList.size(), {});
    int counters[6] = {};
    for (int n = 0; n < static_cast<int>(NodeList.size()); ++n) {
        const TNodeRec& node = NodeList[static_cast<size_t>(n)];
        const TBazowa* cell = board.At(node.row, node.column);
        if (!cell) continue;
        for (int d = 0; d < 4; ++d) {
            if (!(cell->Flags & (1 << d))) continue;
            TBranchRec branch = TraceBranch(board, n, d);
            const int e = branch.endNode;
            if (e < 0) continue;
            if (e > MaxTracedNode) {
                ShowTraceLimitError(board);
                return false;
            }
            reached[static_cast<size_t>(n)].set(static_cast<size_t>(e));
            if (n <= MaxTracedNode && reached[static_cast<size_t>(e)].test(static_cast<size_t>(n)))
                continue;
            ElementBranchKind k;
            if (branch.element && BranchKindOf(branch.element->Kind, k)) {
                char text[16];
                std::snprintf(text, sizeof text, "%s%d", k.labelStart, ++counters[k.counter]);
                branch.label = ShortLabel(text);
                // Most analyses give every element the label it already has.
                if (branch.element->BranchLabel != branch.label.view())
                    branch.element->BranchLabel = branch.label.toString();
            }
            BranchList.push_back(branch);
        }
    }
    return true;
}

void MergeWireBranches() {
    // Each plain-wire branch renames its end node to its start node in every branch. Renaming
    // a root to another root of a forest does the same for all branches at once.
    int highest = 0;
    for (const TBranchRec& b : BranchList)
        highest = std::max({highest, b.startNode, b.endNode});
    static std::vector<int> parent;
    parent.resize(static_cast<size_t>(highest) + 1);
    for (int i = 0; i <= highest; ++i)
        parent[static_cast<size_t>(i)] = i;
    auto find = [](int x) {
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
    for (TBranchRec& b : BranchList) {
        b.startNode = find(b.startNode);
        b.endNode = find(b.endNode);
    }
    BranchList.erase(std::remove_if(BranchList.begin(), BranchList.end(),
                                    [](const TBranchRec& b) { return b.kind == gPusta; }),
                     BranchList.end());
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
