/*
 * Reads and writes the tests' text plans of a board, builds random mesh boards and derives a
 * board's circuit nets for the exact solver. placePlan turns a grid of whitespace-separated tokens
 * into placed pieces: "." leaves a cell empty, a wire symbol places that wire, and an element
 * letter places an element, followed by an optional count of quarter turns and up to two
 * colon-separated numbers in the form a schematic record stores them. planOf writes the whole
 * board back in the same token form. BoardPlan gathers cells with their joined sides and elements,
 * and its text() renders them as such a plan, which randomMesh feeds through circuitFromPlan and
 * circuitNets to accept or redraw a board. circuitNets merges touching sides of neighbouring
 * cells, and the sides a wire joins inside its cell, into nets.
 */
#include "support/plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "files/stored_parameters.h"
#include "model/meter.h"

namespace lumvar::test {

namespace {

// The same table serves both ways: parsing compares a whole token with the text, writing looks the
// piece up.
struct WireSymbol {
    const char* text;  // UTF-8
    Piece piece;
};

constexpr WireSymbol WireSymbols[] = {
    {"┌", Piece::CornerRightBottom},  {"┐", Piece::CornerLeftBottom}, {"─", Piece::Horizontal},
    {"└", Piece::CornerTopRight},     {"┘", Piece::CornerLeftTop},    {"│", Piece::Vertical},
    {"├", Piece::TeeTopRightBottom},  {"┤", Piece::TeeLeftTopBottom}, {"+", Piece::Crossing},
    {"┬", Piece::TeeLeftRightBottom}, {"┴", Piece::TeeLeftTopRight},  {"┼", Piece::Junction},
};

struct ElementLetter {
    char letter;
    Piece piece;
};

// Only a token's first character is matched against these letters; the rest of the token holds the
// turns and the numbers.
constexpr ElementLetter ElementLetters[] = {
    {'R', Piece::Resistor}, {'E', Piece::Source},    {'B', Piece::Bulb},
    {'A', Piece::Ammeter},  {'V', Piece::Voltmeter}, {'P', Piece::PushButton},
};

// Empty parts are kept, and an empty text gives one empty part, so placePlan can always read
// parts[0]: for the token "R1:100", substr(1) is "1:100", split into "1" and "100"; for "R" it is
// a single "".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// A cell's column is the position of its token in the line, not its character offset, so extra
// spaces used to align a plan shift no cell.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool blank(std::string_view line) {
    return tokens(line).empty();
}

// The whole text must be a number: "1e3" and "+5" are read, while "5x" and an empty field throw
// with the offending token in the message.
double number(std::string_view text, std::string_view token) {
    // from_chars reads "." whatever the process locale says; it takes no leading "+".
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc() || end != last)
        throw std::invalid_argument("plan: not a number in " + std::string(token));
    return v;
}

// Seventeen significant digits let number() read back exactly the double that was written; 0.1,
// for instance, comes out as 0.10000000000000001. Forty bytes hold the digits, sign, point and
// exponent.
std::string formatNumber(double v) {
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17).ptr;
    return std::string(buf, end);
}

// Returns the first palette wire with exactly these sides; only when all four sides are set (15)
// does the crossing flag decide between the crossing and the other four-sided piece. Throws when
// no palette wire matches.
Piece wirePieceFor(SideFlags sides, bool crossing) {
    for (int i = 0; i < WirePieceCount; ++i) {
        const Piece p = wirePaletteItem(i);
        if (wireSides(p) == sides && (sides != 15 || (p == Piece::Crossing) == crossing)) return p;
    }
    throw std::invalid_argument("plan: no wire piece has these sides");
}

}  // namespace

// Leading and trailing blank lines are dropped, so a plan literal may start on its own line; token
// c of the remaining line r goes to origin shifted by (r, c). Every mistake throws
// invalid_argument. The returned list holds only the elements, not the wires, in reading order.
std::vector<Element*> placePlan(Circuit& circuit, std::string_view plan, Cell origin,
                                const NoiseModel& noise) {
    std::vector<std::string_view> lines = split(plan, '\n');
    while (!lines.empty() && blank(lines.front()))
        lines.erase(lines.begin());
    while (!lines.empty() && blank(lines.back()))
        lines.pop_back();
    std::vector<Element*> elements;
    for (size_t r = 0; r < lines.size(); ++r) {
        const auto cells = tokens(lines[r]);
        for (size_t c = 0; c < cells.size(); ++c) {
            const std::string_view token = cells[c];
            if (token == ".") continue;
            const Cell cell{origin.row + static_cast<int>(r), origin.column + static_cast<int>(c)};
            // An occupied cell throws as well, so two plans placed on one circuit must not
            // overlap.
            if (!circuit.contains(cell) || circuit.at(cell))
                throw std::invalid_argument("plan: cell taken or off the board: " +
                                            std::string(token));
            const auto wire = std::find_if(std::begin(WireSymbols), std::end(WireSymbols),
                                           [&](const WireSymbol& w) { return token == w.text; });
            if (wire != std::end(WireSymbols)) {
                circuit.place(wire->piece, cell, noise);
                continue;
            }
            // Wires were ruled out first, so any other token must start with an element letter;
            // tokens() never yields an empty token, so front() is always valid.
            const auto letter =
                std::find_if(std::begin(ElementLetters), std::end(ElementLetters),
                             [&](const ElementLetter& l) { return token.front() == l.letter; });
            if (letter == std::end(ElementLetters))
                throw std::invalid_argument("plan: unknown token " + std::string(token));
            const auto parts = split(token.substr(1), ':');
            Element* e = circuit.place(letter->piece, cell, noise);
            if (!e) throw std::invalid_argument("plan: refused " + std::string(token));
            // The turns are a single digit 0 to 3 applied as that many rotate() calls: "R2" turns
            // twice, while "R12" throws.
            if (!parts[0].empty()) {
                if (parts[0].size() != 1 || parts[0][0] < '0' || parts[0][0] > '3')
                    throw std::invalid_argument("plan: bad turns in " + std::string(token));
                for (int t = 0; t < parts[0][0] - '0'; ++t)
                    e->rotate();
            }
            // The numbers as a schematic record holds them; those not given stay as placed.
            StoredNumbers numbers = storedNumbers(*e);
            if (parts.size() > 1) numbers.first = number(parts[1], token);
            if (parts.size() > 2) numbers.second = number(parts[2], token);
            e->setParameters(parametersFromStored(letter->piece, numbers));
            elements.push_back(e);
        }
    }
    return elements;
}

std::unique_ptr<Circuit> circuitFromPlan(std::string_view plan, Cell origin,
                                         const NoiseModel& noise) {
    auto circuit = std::make_unique<Circuit>();
    placePlan(*circuit, plan, origin, noise);
    return circuit;
}

namespace {

// Elements get their letter, a turns digit only when turned, and always both stored numbers, so
// placePlan reads the token back to the same element.
std::string tokenOf(const Element& e) {
    if (e.isWire()) {
        for (const WireSymbol& w : WireSymbols)
            if (w.piece == e.piece()) return w.text;
    }
    std::string token;
    for (const ElementLetter& l : ElementLetters)
        if (l.piece == e.piece()) token += l.letter;
    if (e.orientation() != 0) token += static_cast<char>('0' + e.orientation());
    const StoredNumbers numbers = storedNumbers(e);
    token += ':' + formatNumber(numbers.first) + ':' + formatNumber(numbers.second);
    return token;
}

}  // namespace

// Every row and column of the board is written, with "." for an empty cell, so the text places
// back at origin (0, 0).
std::string planOf(const Circuit& circuit) {
    std::string out;
    for (int r = 0; r < Circuit::Rows; ++r) {
        for (int c = 0; c < Circuit::Columns; ++c) {
            if (c > 0) out += ' ';
            const Element* e = circuit.at({r, c});
            out += e ? tokenOf(*e) : ".";
        }
        out += '\n';
    }
    return out;
}

// Side bits follow the direction index used by circuitNets: 0 left, 1 up, 2 right, 3 down. Joining
// (5,3) to (5,4) sets bit 4 (right) on the first cell and bit 1 (left) on the second. Only whether
// the rows are equal decides horizontal or vertical, so a and b are taken to be neighbours.
void BoardPlan::connect(Key a, Key b) {
    const int d = b.first == a.first ? (b.second > a.second ? 2 : 0) : (b.first > a.first ? 3 : 1);
    cells[a].sides |= static_cast<SideFlags>(1 << d);
    cells[b].sides |= static_cast<SideFlags>(1 << oppositeDirection(d));
}

// Sides accumulate with |=, so paths that meet at a cell turn it into a tee or a four-way piece.
void BoardPlan::path(const std::vector<Key>& keys) {
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        connect(keys[i], keys[i + 1]);
}

// The sides already set stay on the cell; text() renders a cell with the element flag as that
// element, not as a wire.
void BoardPlan::element(Key at, Piece piece, int turns, double first, double second) {
    PlanCell& cell = cells[at];
    cell.element = true;
    cell.piece = piece;
    cell.turns = turns % 4;
    cell.first = first;
    cell.second = second;
}

// The grid always starts at row 0, column 0 and is as large as the largest key; cells with neither
// an element nor sides print ".".
std::string BoardPlan::text() const {
    int rows = 0, columns = 0;
    for (const auto& [key, cell] : cells) {
        rows = std::max(rows, key.first + 1);
        columns = std::max(columns, key.second + 1);
    }
    std::vector<std::vector<std::string>> grid(
        static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns), "."));
    for (const auto& [key, cell] : cells) {
        std::string& token = grid[static_cast<size_t>(key.first)][static_cast<size_t>(key.second)];
        if (cell.element) {
            for (const ElementLetter& l : ElementLetters)
                if (l.piece == cell.piece) token = std::string(1, l.letter);
            if (cell.turns) token += static_cast<char>('0' + cell.turns);
            // A push-button is written with its first number only, every other element with both.
            if (cell.piece == Piece::PushButton)
                token += ':' + formatNumber(cell.first);
            else
                token += ':' + formatNumber(cell.first) + ':' + formatNumber(cell.second);
        } else if (cell.sides) {
            for (const WireSymbol& w : WireSymbols)
                if (w.piece == wirePieceFor(cell.sides, cell.crossing)) token = w.text;
        }
    }
    std::string out;
    for (const auto& row : grid) {
        for (size_t c = 0; c < row.size(); ++c)
            out += (c ? " " : "") + row[c];
        out += '\n';
    }
    return out;
}

// Each (cell, side) point gets an id in a union-find forest. The first pass joins every side of
// every piece to the facing side of its neighbour; (s + 2) % 4 is the opposite direction. A
// crossing joins left with right and up with down, and any other wire joins all its sides. An
// element's two sides are never joined to each other, so its terminals stay in separate nets
// unless wires link them.
std::vector<NetElement> circuitNets(const Circuit& circuit, int& netCount) {
    using Key = std::pair<int, int>;
    std::map<std::pair<Key, int>, int> ids;  // (cell, side) -> point id
    std::vector<int> parent;
    auto point = [&](Key k, int side) {
        auto [it, fresh] = ids.try_emplace({k, side}, static_cast<int>(ids.size()));
        if (fresh) parent.push_back(it->second);
        return it->second;
    };
    auto find = [&](int x) {
        // Path halving: each step points a node at its grandparent, which keeps later finds short.
        while (parent[static_cast<size_t>(x)] != x)
            x = parent[static_cast<size_t>(x)] =
                parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        return x;
    };
    auto join = [&](int a, int b) { parent[static_cast<size_t>(find(a))] = find(b); };
    constexpr int dr[4] = {0, -1, 0, 1}, dc[4] = {-1, 0, 1, 0};
    circuit.forEach([&](const Element& e, Cell c) {
        const Key key{c.row, c.column};
        const SideFlags sides = e.sides();
        for (int s = 0; s < 4; ++s) {
            if (!(sides & (1 << s))) continue;
            join(point(key, s), point({key.first + dr[s], key.second + dc[s]}, (s + 2) % 4));
        }
        if (!e.isWire()) return;
        if (e.piece() == Piece::Crossing) {
            join(point(key, 0), point(key, 2));
            join(point(key, 1), point(key, 3));
        } else {
            for (int s = 1; s < 4; ++s)
                if (sides & (1 << s)) join(point(key, 0), point(key, s));
        }
    });
    std::map<int, int> netOf;
    // Net numbers are handed out densely from 0 in order of first request, so netCount counts only
    // nets that some element terminal touches.
    auto net = [&](Key k, int side) {
        auto [it, fresh] = netOf.try_emplace(find(point(k, side)), static_cast<int>(netOf.size()));
        return it->second;
    };
    std::vector<NetElement> out;
    circuit.forEach([&](const Element& e, Cell c) {
        if (e.isWire()) return;
        const Key key{c.row, c.column};
        int sides[2] = {-1, -1};
        // An element's terminals are its two lowest-numbered sides in the order left, up, right,
        // down; netA comes from the first.
        for (int s = 0, n = 0; s < 4 && n < 2; ++s)
            if (e.sides() & (1 << s)) sides[n++] = s;
        NetElement n;
        n.cell = c;
        n.piece = e.piece();
        n.netA = net(key, sides[0]);
        n.netB = net(key, sides[1]);
        n.forwardSide = e.forwardSide();
        const StoredNumbers numbers = storedNumbers(e);
        n.first = numbers.first;
        n.second = numbers.second;
        out.push_back(n);
    });
    netCount = static_cast<int>(netOf.size());
    return out;
}

// Each pass of the loop draws a whole board from rng and returns it only if it passes the check at
// the end, so the result depends only on the generator's state and the options.
BoardPlan randomMesh(std::mt19937& rng, const MeshOptions& options) {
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
        // Sites are spread pitch cells apart, and the offsets keep the last site at row and column
        // 29 at most: with 4 rows at pitch 3, top is drawn from 0 to 20 and the last row sits at
        // top + 9.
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
        // Edges are visited in shuffled order: an edge between two separate components is always
        // switched on, building a random spanning tree, and any other edge is switched on with
        // probability extra, drawn between 0 and 0.6 per board.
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
        // The degree is updated as edges switch on, so a leaf takes only the first unused edge
        // found in the shuffled order.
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
        // Each edge becomes a straight path between its two sites; its inner cells, one at pitch 2
        // and two at pitch 3, are the places for elements, kept with their direction.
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
        // Only sites can have all four sides, so only they may become crossings; elsewhere the
        // flag is cleared.
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                PlanCell& c = plan.cells[{top + i * pitchV, left + j * pitchH}];
                c.crossing = c.sides == 15 && uniform(0, 1) < options.crossingChance;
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
        // The first shuffled cell gets a source and the next options.bulbs cells bulbs; after that
        // the roll chooses: 15 % straight wire, 30 % resistor, 17 % ammeter, 17 % voltmeter, 11 %
        // push-button, 10 % source. The roll is drawn for every cell, used or not.
        for (int k : cellOrder) {
            const auto key = edgeCells[static_cast<size_t>(k)];
            const bool vertical = edgeCellVertical[static_cast<size_t>(k)];
            // Vertical edges take an odd number of quarter turns and horizontal ones an even
            // number; the added half turn picks at random which way the element faces.
            const int turns = (vertical ? 1 : 0) + 2 * pick(0, 1);
            std::optional<Piece> piece;
            const double roll = uniform(0, 1);
            if (first)
                piece = Piece::Source;
            else if (bulbsLeft > 0)
                piece = Piece::Bulb;
            else if (roll < 0.15)
                piece.reset();  // a straight wire
            else if (roll < 0.45)
                piece = Piece::Resistor;
            else if (roll < 0.62)
                piece = Piece::Ammeter;
            else if (roll < 0.79)
                piece = Piece::Voltmeter;
            else if (roll < 0.9)
                piece = Piece::PushButton;
            else
                piece = Piece::Source;
            if (piece == Piece::Bulb) --bulbsLeft;
            first = false;
            if (!piece) continue;  // the path already made it a straight wire
            double p1 = 0, p2 = 0;
            // Table values (meters, switches) nearest to the board's window of resistances.
            auto nearest = [&](std::span<const RangeEntry> table) {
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
            switch (*piece) {
                case Piece::Resistor:
                    p1 = logUniform(window / spread, window * spread);
                    break;
                case Piece::Source:
                    // A source's internal resistance is capped at 100 ohms and its EMF drawn
                    // between 0.5 and 30.
                    p1 = std::min(1e2, logUniform(window / spread, window * spread));
                    p2 = uniform(0.5, 30);
                    break;
                case Piece::Bulb:
                    p1 = uniform(1, 100);
                    p2 = uniform(1.5, 24);
                    break;
                case Piece::Ammeter:
                    p1 = nearest(internalResistancesOf(Piece::Ammeter));
                    p2 = 2;
                    break;
                case Piece::Voltmeter:
                    p1 = nearest(internalResistancesOf(Piece::Voltmeter));
                    p2 = 20;
                    break;
                default:
                    // An open switch is drawn only on boards whose resistances reach 1e6 ohms, and
                    // there half of the time.
                    p1 = window * spread >= 1e6 && pick(0, 1) ? OpenSwitchResistance
                                                              : ClosedSwitchResistance;
                    break;
            }
            // Drawn only when asked for, so that the boards of other seeds stay as they were.
            if (options.extremeChance > 0 && uniform(0, 1) < options.extremeChance) {
                // The extremes: a source with ZeroResistance, an ammeter with the first entry of
                // its table, an open push-button.
                if (*piece == Piece::Source) p1 = ZeroResistance;
                if (*piece == Piece::Ammeter) p1 = internalResistancesOf(Piece::Ammeter)[0].value;
                if (*piece == Piece::PushButton) p1 = OpenSwitchResistance;
            }
            // The cell is cleared but keeps the sides its path gave it, so the element takes the
            // place of a straight wire and carries no stale crossing flag.
            PlanCell& cell = plan.cells[key];
            const SideFlags sides = cell.sides;
            cell = PlanCell{};
            cell.sides = sides;
            plan.element(key, *piece, turns, p1, p2);
        }
        // Connected, within the solver's limits (nets of element terminals only count as nodes).
        auto circuit = circuitFromPlan(plan.text());
        int nets = 0;
        const auto elements = circuitNets(*circuit, nets);
        std::vector<int> p(static_cast<size_t>(nets));
        std::iota(p.begin(), p.end(), 0);
        auto f = [&](int x) {
            while (p[static_cast<size_t>(x)] != x)
                x = p[static_cast<size_t>(x)];
            return x;
        };
        std::vector<bool> used(static_cast<size_t>(nets));
        for (const NetElement& e : elements) {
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
