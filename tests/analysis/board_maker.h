// Boards laid out from a plan of cells, and an independent reading of a plan as a circuit:
// nets of cell sides joined by the wire pieces, each element between the nets of its two
// terminal sides. Used by the comparison with ngspice and by the analysis benchmark.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "board/board.h"
#include "meters/meter.h"

namespace lumvar::test {

inline int WireCodeFor(std::uint8_t flags, bool crossing = false) {
    switch (flags) {
        case 12:
            return 20;
        case 9:
            return 21;
        case 5:
            return 22;
        case 6:
            return 23;
        case 3:
            return 24;
        case 10:
            return 25;
        case 14:
            return 26;
        case 11:
            return 27;
        case 13:
            return 29;
        case 7:
            return 30;
        case 15:
            return crossing ? 28 : 31;
        default:
            return 0;
    }
}

struct PlanCell {
    bool element = false;
    int code = 0;  // element code; wire cells get theirs from the flags
    int turns = 0;
    double param1 = 0;
    double param2 = 0;
    std::uint8_t flags = 0;  // wire cells: the sides that connect
    bool crossing = false;   // a four-way wire cell that does not join its paths
};

// One element of the circuit read from a plan or a board: its terminal nets (side order: left
// before right, top before bottom), the side of its forward ("+" of a source) terminal and its
// parameters.
struct PlanElement {
    int row = 0, column = 0;
    int code = 0;
    int netA = 0, netB = 0;  // left/top terminal, right/bottom terminal
    int forwardSide = 2;     // the element's ForwardSide
    double param1 = 0, param2 = 0;
    bool forwardOnB() const { return forwardSide == 2 || forwardSide == 3; }
};

// A cell as the net reading sees it.
struct CircuitCell {
    bool element = false;
    int code = 0;
    std::uint8_t flags = 0;  // the sides that connect
    bool crossing = false;   // joins left with right and top with bottom, but not the two paths
    int forwardSide = 2;
    double param1 = 0, param2 = 0;
};

// Nets of cell sides: every connection joins a side to the facing side of its neighbour, and
// a wire cell joins its own sides (a crossing only pairwise). Each element lies between the
// nets of its two connected sides. Also returns the number of nets.
inline std::vector<PlanElement> ReadCircuit(const std::map<std::pair<int, int>, CircuitCell>& cells,
                                            int& netCount) {
    using Key = std::pair<int, int>;
    std::map<std::pair<Key, int>, int> ids;  // (cell, side) -> point id
    std::vector<int> parent;
    auto point = [&](Key k, int side) {
        auto [it, fresh] = ids.try_emplace({k, side}, static_cast<int>(ids.size()));
        if (fresh) parent.push_back(it->second);
        return it->second;
    };
    auto find = [&](int x) {
        while (parent[static_cast<size_t>(x)] != x)
            x = parent[static_cast<size_t>(x)] =
                parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        return x;
    };
    auto join = [&](int a, int b) { parent[static_cast<size_t>(find(a))] = find(b); };
    static constexpr int dr[4] = {0, -1, 0, 1}, dc[4] = {-1, 0, 1, 0};
    for (const auto& [key, cell] : cells) {
        for (int s = 0; s < 4; ++s) {
            if (!(cell.flags & (1 << s))) continue;
            join(point(key, s), point({key.first + dr[s], key.second + dc[s]}, (s + 2) % 4));
        }
        if (cell.element) continue;
        if (cell.crossing) {
            join(point(key, 0), point(key, 2));
            join(point(key, 1), point(key, 3));
        } else {
            for (int s = 1; s < 4; ++s)
                if (cell.flags & (1 << s)) join(point(key, 0), point(key, s));
        }
    }
    std::map<int, int> netOf;
    auto net = [&](Key k, int side) {
        auto [it, fresh] = netOf.try_emplace(find(point(k, side)), static_cast<int>(netOf.size()));
        return it->second;
    };
    std::vector<PlanElement> out;
    for (const auto& [key, cell] : cells) {
        if (!cell.element) continue;
        int sides[2] = {-1, -1};
        for (int s = 0, n = 0; s < 4 && n < 2; ++s)
            if (cell.flags & (1 << s)) sides[n++] = s;
        if (sides[1] < 0) continue;
        PlanElement e;
        e.row = key.first;
        e.column = key.second;
        e.code = cell.code;
        e.netA = net(key, sides[0]);
        e.netB = net(key, sides[1]);
        e.forwardSide = cell.forwardSide;
        e.param1 = cell.param1;
        e.param2 = cell.param2;
        out.push_back(e);
    }
    netCount = static_cast<int>(netOf.size());
    return out;
}

// The circuit of a board read from its cells alone: their codes, connection flags, forward
// sides and parameters.
inline std::vector<PlanElement> CircuitOf(const Board& board, int& netCount) {
    std::map<std::pair<int, int>, CircuitCell> cells;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(r); ++c) {
            const TBazowa* e = board.At(r, c);
            if (!e) continue;
            CircuitCell& cell = cells[{r, c}];
            cell.element = e->Code >= FirstElementCode;
            cell.code = e->Code;
            cell.flags = e->Flags;
            cell.crossing = e->Code == CrossingCode;
            cell.forwardSide = e->ForwardSide;
            cell.param1 = e->Param1;
            cell.param2 = e->Param2;
        }
    return ReadCircuit(cells, netCount);
}

class BoardPlan {
  public:
    using Key = std::pair<int, int>;
    std::map<Key, PlanCell> cells;

    // Joins two neighbouring cells: each wire cell gets the flag towards the other.
    void connect(int r1, int c1, int r2, int c2) {
        const int d = r2 == r1 ? (c2 > c1 ? 2 : 0) : (r2 > r1 ? 3 : 1);
        cells[{r1, c1}].flags |= static_cast<std::uint8_t>(1 << d);
        cells[{r2, c2}].flags |= static_cast<std::uint8_t>(1 << ((d + 2) % 4));
    }
    void element(int r, int c, int code, int turns, double p1, double p2) {
        PlanCell& cell = cells[{r, c}];
        cell.element = true;
        cell.code = code;
        cell.turns = turns;
        cell.param1 = p1;
        cell.param2 = p2;
    }
    // A path of cells, each joined to the next.
    void path(const std::vector<Key>& keys) {
        for (size_t i = 0; i + 1 < keys.size(); ++i)
            connect(keys[i].first, keys[i].second, keys[i + 1].first, keys[i + 1].second);
    }

    void place(Board& board) const {
        for (const auto& [key, cell] : cells) {
            if (cell.element) {
                TBazowa* e = board.PlaceElement(cell.code, key.first, key.second);
                for (int i = 0; i < cell.turns; ++i)
                    e->Rotate();
                e->Param1 = cell.param1;
                e->Param2 = cell.param2;
            } else if (const int code = WireCodeFor(cell.flags, cell.crossing)) {
                board.PlaceElement(code, key.first, key.second);
            }
        }
    }

    // Nets from the plan alone; also returns the number of nets.
    std::vector<PlanElement> circuit(int& netCount) const {
        std::map<Key, CircuitCell> read;
        for (const auto& [key, cell] : cells) {
            CircuitCell& c = read[key];
            c.element = cell.element;
            c.code = cell.code;
            c.flags = cell.element ? (cell.turns % 2 ? 10 : 5) : cell.flags;
            c.crossing = cell.crossing;
            c.forwardSide = (2 - cell.turns % 4 + 4) % 4;
            c.param1 = cell.param1;
            c.param2 = cell.param2;
        }
        return ReadCircuit(read, netCount);
    }
};

// A mesh of junction sites on a grid, neighbours joined by edges of one or two cells that hold
// elements or straight wires; a four-way site may be a crossing.
struct MeshOptions {
    int minSites = 2, maxSites = 4;  // sites per row and per column
    int bulbs = 0;
    double crossingChance = 0.3;
    double spreadDecades = 6;  // width of a board's window of resistances
};

inline BoardPlan RandomMesh(std::mt19937& rng, const MeshOptions& options) {
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto logUniform = [&](double a, double b) {
        return std::pow(10.0, uniform(std::log10(a), std::log10(b)));
    };
    for (;;) {
        const int rows = pick(options.minSites, options.maxSites);
        const int cols = pick(options.minSites, options.maxSites);
        const int pitchV = pick(2, 3), pitchH = pick(2, 3);
        const int top = pick(0, 29 - (rows - 1) * pitchV), left = pick(0, 29 - (cols - 1) * pitchH);
        // Edges: a random spanning tree, a share of the rest, then every leaf gets a second edge.
        struct Edge {
            int a, b;
            bool on = false;
        };
        std::vector<Edge> edges;
        auto site = [&](int i, int j) { return i * cols + j; };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                if (j + 1 < cols) edges.push_back({site(i, j), site(i, j + 1)});
                if (i + 1 < rows) edges.push_back({site(i, j), site(i + 1, j)});
            }
        std::vector<int> order(edges.size());
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), rng);
        std::vector<int> comp(static_cast<size_t>(rows * cols));
        std::iota(comp.begin(), comp.end(), 0);
        auto find = [&](int x) {
            while (comp[static_cast<size_t>(x)] != x)
                x = comp[static_cast<size_t>(x)];
            return x;
        };
        const double extra = uniform(0.0, 0.6);
        for (int k : order) {
            Edge& e = edges[static_cast<size_t>(k)];
            const int a = find(e.a), b = find(e.b);
            if (a != b) {
                comp[static_cast<size_t>(a)] = b;
                e.on = true;
            } else if (uniform(0, 1) < extra) {
                e.on = true;
            }
        }
        std::vector<int> degree(static_cast<size_t>(rows * cols));
        for (const Edge& e : edges)
            if (e.on) ++degree[static_cast<size_t>(e.a)], ++degree[static_cast<size_t>(e.b)];
        for (int k : order) {
            Edge& e = edges[static_cast<size_t>(k)];
            if (!e.on &&
                (degree[static_cast<size_t>(e.a)] == 1 || degree[static_cast<size_t>(e.b)] == 1)) {
                e.on = true;
                ++degree[static_cast<size_t>(e.a)];
                ++degree[static_cast<size_t>(e.b)];
            }
        }
        BoardPlan plan;
        std::vector<BoardPlan::Key> edgeCells;  // edge cells, with their direction
        std::vector<bool> edgeCellVertical;
        for (const Edge& e : edges) {
            if (!e.on) continue;
            const int i1 = e.a / cols, j1 = e.a % cols, i2 = e.b / cols, j2 = e.b % cols;
            const bool vertical = i1 != i2;
            const int r1 = top + i1 * pitchV, c1 = left + j1 * pitchH;
            const int r2 = top + i2 * pitchV, c2 = left + j2 * pitchH;
            std::vector<BoardPlan::Key> keys;
            for (int r = r1, c = c1;; r += vertical, c += !vertical) {
                keys.push_back({r, c});
                if (r == r2 && c == c2) break;
            }
            plan.path(keys);
            for (size_t k = 1; k + 1 < keys.size(); ++k) {
                edgeCells.push_back(keys[k]);
                edgeCellVertical.push_back(vertical);
            }
        }
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                PlanCell& c = plan.cells[{top + i * pitchV, left + j * pitchH}];
                c.crossing = c.flags == 15 && uniform(0, 1) < options.crossingChance;
            }
        // Each board keeps its resistances within a window of the whole 1e-8..1e12 ohm range;
        // the windows of many boards cover it.
        const double spread = std::pow(10.0, options.spreadDecades / 2);
        const double window = logUniform(1e-8 * spread, 1e12 / spread);
        // Fill the edge cells: one source first, the bulbs, then mostly elements.
        std::vector<int> cellOrder(edgeCells.size());
        std::iota(cellOrder.begin(), cellOrder.end(), 0);
        std::shuffle(cellOrder.begin(), cellOrder.end(), rng);
        int bulbsLeft = options.bulbs;
        bool first = true;
        for (int k : cellOrder) {
            const auto key = edgeCells[static_cast<size_t>(k)];
            const bool vertical = edgeCellVertical[static_cast<size_t>(k)];
            const int turns = (vertical ? 1 : 0) + 2 * pick(0, 1);
            int code = 0;
            const double roll = uniform(0, 1);
            if (first)
                code = 41;
            else if (bulbsLeft > 0)
                code = 42;
            else if (roll < 0.15)
                code = 0;  // a straight wire
            else if (roll < 0.45)
                code = 40;
            else if (roll < 0.62)
                code = 43;
            else if (roll < 0.79)
                code = 44;
            else if (roll < 0.9)
                code = 45;
            else
                code = 41;
            if (code == 42) --bulbsLeft;
            first = false;
            if (code == 0) continue;  // the path already made it a straight wire
            double p1 = 0, p2 = 0;
            // Table values (meters, switches) nearest to the board's window of resistances.
            auto nearest = [&](auto table) {
                double best = table[0].value;
                for (const auto& entry : table)
                    if (std::fabs(std::log10(entry.value / window)) <
                        std::fabs(std::log10(best / window)))
                        best = entry.value;
                std::vector<double> near;
                for (const auto& entry : table)
                    if (std::fabs(std::log10(entry.value / best)) <= 2) near.push_back(entry.value);
                return near[static_cast<size_t>(pick(0, static_cast<int>(near.size()) - 1))];
            };
            switch (code) {
                case 40:
                    p1 = logUniform(window / spread, window * spread);
                    break;
                case 41:
                    p1 = std::min(1e2, logUniform(window / spread, window * spread));
                    p2 = uniform(0.5, 30);
                    break;
                case 42:
                    p1 = uniform(1, 100);
                    p2 = uniform(1.5, 24);
                    break;
                case 43:
                    p1 = nearest(AmmeterResistances);
                    p2 = 2;
                    break;
                case 44:
                    p1 = nearest(VoltmeterResistances);
                    p2 = 20;
                    break;
                case 45:
                    p1 = window * spread >= 1e6 && pick(0, 1) ? OpenSwitchResistance
                                                              : ClosedSwitchResistance;
                    break;
            }
            PlanCell& cell = plan.cells[key];
            const std::uint8_t flags = cell.flags;
            cell = PlanCell{};
            cell.flags = flags;
            plan.element(key.first, key.second, code, turns, p1, p2);
        }
        // Connected, within the solver's limits (nets of element terminals only count as nodes).
        int nets = 0;
        const auto elements = plan.circuit(nets);
        std::vector<int> p(static_cast<size_t>(nets));
        std::iota(p.begin(), p.end(), 0);
        auto f = [&](int x) {
            while (p[static_cast<size_t>(x)] != x)
                x = p[static_cast<size_t>(x)];
            return x;
        };
        std::vector<bool> used(static_cast<size_t>(nets));
        for (const PlanElement& e : elements) {
            p[static_cast<size_t>(f(e.netA))] = f(e.netB);
            used[static_cast<size_t>(e.netA)] = used[static_cast<size_t>(e.netB)] = true;
        }
        int roots = 0, nodes = 0;
        for (int n = 0; n < nets; ++n)
            if (used[static_cast<size_t>(n)]) {
                ++nodes;
                roots += f(n) == n;
            }
        if (roots == 1 && nodes <= 41 && elements.size() <= 80) return plan;
    }
}

}  // namespace lumvar::test
