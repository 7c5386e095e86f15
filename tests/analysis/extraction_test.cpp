// From the board to the network: the check, the nodes, the traced branches with their labels
// and signs, and the merge of plain-wire branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <random>
#include <set>
#include <string>

#include "analysis/extraction.h"
#include "support/plan.h"

namespace lumvar {
namespace {

// A comparable snapshot of one branch: kind, label as text, end nodes and sign. The defaulted
// equality lets whole vectors of them be compared in one EXPECT_EQ.
struct BranchView {
    BranchKind kind;
    QString label;
    int start;
    int end;
    int sign;
    bool operator==(const BranchView&) const = default;
};

// Lets googletest print a BranchView when an expectation fails. The name is picked by the enum's
// underlying value, so this list must follow BranchKind's declaration order.
void PrintTo(const BranchView& b, std::ostream* os) {
    static const char* const kinds[] = {"Wire",    "Resistor",  "Source",    "Bulb",
                                        "Ammeter", "Voltmeter", "PushButton"};
    *os << kinds[static_cast<size_t>(b.kind)] << " '" << b.label.toStdString() << "' " << b.start
        << "->" << b.end << " sign " << b.sign;
}

// Keeps the network's branch order, so every comparison of views also checks that order.
std::vector<BranchView> viewOf(const Network& network) {
    std::vector<BranchView> out;
    for (const Branch& b : network.branches)
        out.push_back({b.kind, b.label.toString(), b.startNode, b.endNode, b.sign});
    return out;
}

// The nodes and the traced branches of a board that passes the check, not yet merged.
struct Traced {
    // Holds the network and workspace across both stages, so that merged() works on the very
    // branches the constructor traced.
    Network network;
    ExtractionWorkspace ws;
    // Runs the three stages in the order extraction needs: check, then nodes, then branches. These
    // are non-fatal expectations, so a failed check is recorded and the constructor carries on.
    explicit Traced(const Circuit& circuit) {
        EXPECT_EQ(checkCircuit(circuit), std::nullopt) << test::planOf(circuit);
        findNodes(circuit, network, ws);
        EXPECT_EQ(traceBranches(circuit, network, ws), std::nullopt);
    }
    // Merges in place: afterwards network.branches holds the merged list, which is what later
    // indexing such as branches[1] sees. Call it once per Traced.
    std::vector<BranchView> merged() {
        mergeWireBranches(network, ws);
        return viewOf(network);
    }
};

// The nodes between which the branches lie.
std::set<int> nodesOf(const Network& network) {
    // Collects only the nodes that some branch touches, so node indices left unused after the
    // merge are not counted.
    std::set<int> nodes;
    for (const Branch& b : network.branches) {
        nodes.insert(b.startNode);
        nodes.insert(b.endNode);
    }
    return nodes;
}

constexpr BranchKind Wire = BranchKind::Wire;
constexpr BranchKind Source = BranchKind::Source;
constexpr BranchKind Resistor = BranchKind::Resistor;

// Each case must give the first problem found, always with Attention severity. A cell is given
// only for a wiring fault; the empty board and the board without a source are board-wide, so their
// cell is nullopt.
TEST(CheckCircuitTest, TheFirstProblemWithItsCell) {
    const QString missing = QStringLiteral("Wykryto brak połączeń w schemacie (zaznaczone pole).");
    const struct {
        const char* name;
        const char* plan;
        QString text;
        std::optional<Cell> cell;
    } cases[] = {
        {"empty board", "", QStringLiteral("Nie ma schematu obwodu."), std::nullopt},
        {"no source", R"(
            ┌ R ┐
            └ R ┘
         )",
         QStringLiteral("W schemacie nie występuje element zasilania!"), std::nullopt},
        {"wire pointing off the board", R"(
            ┘ . . . . .
            . . . . . .
            . . . . . .
            . . . ┌ E ┐
            . . . └ R ┘
         )",
         missing, Cell{0, 0}},
        {"wire end at an empty cell, first by rows", R"(
            . . . . . . . . . .
            . . . . . . . . . .
            . . . . . . . . . .
            . . . ┌ E ┐ . . . .
            . . . └ R ┘ . . . .
            . . . . . . . . . .
            . . │ . . . . . . .
            . . . . . . . . . ─
         )",
         missing, Cell{6, 2}},
        {"wire end at an element's unconnected side", R"(
            . . . . . .
            . . . . . .
            . . . . │ .
            . . . ┌ E ┐
            . . . └ R ┘
         )",
         missing, Cell{2, 4}},
        {"a turned element whose terminals now miss the wires", R"(
            . . . . . .
            . . . . . .
            . . . . . .
            . . . ┌ E  ┐
            . . . └ R1 ┘
         )",
         missing, Cell{4, 3}},
    };
    // Row and column count from the plan's first row. Example: in the fourth case the │ at (6,2)
    // and the ─ at (7,9) both dangle, and (6,2) is reported because its row comes first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = checkCircuit(*test::circuitFromPlan(c.plan));
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->text, c.text);
        EXPECT_EQ(problem->severity, Severity::Attention);
        EXPECT_EQ(problem->cell, c.cell);
        // The whole extraction stops at the same problem.
        const auto network = extractNetwork(*test::circuitFromPlan(c.plan));
        ASSERT_FALSE(network.hasValue());
        EXPECT_EQ(network.error().text, c.text);
    }
}

TEST(ExtractionTest, SingleLoopNodesBranchesAndMerge) {
    Circuit circuit;
    const auto elements = test::placePlan(circuit, R"(
        ┌ E:0.01:12 ┐
        └ R:100     ┘
    )");
    Traced t(circuit);
    const std::vector<Node>& nodes = t.network.nodes;
    ASSERT_EQ(nodes.size(), 4u);
    // Each row is row, column, side and index. Terminals are numbered by row, then column, then
    // side (0 left, 2 right); corner wires give no nodes.
    const int expectedNodes[4][4] = {{0, 1, 0, 0}, {0, 1, 2, 1}, {1, 1, 0, 2}, {1, 1, 2, 3}};
    for (size_t i = 0; i < 4; ++i) {
        const Node& n = nodes[i];
        EXPECT_EQ((std::array{n.row, n.column, int(n.side), n.index}),
                  (std::array{expectedNodes[i][0], expectedNodes[i][1], expectedNodes[i][2],
                              expectedNodes[i][3]}));
    }
    // Looks a node up by cell and side, giving -1 when there is none. A plain element cell has no
    // junction node.
    EXPECT_EQ(findNode(t.network, 1, 1, 2), 3);
    EXPECT_EQ(findNode(t.network, 1, 1, Node::JunctionSide), -1);
    // Before the merge, each wire path is a branch of its own: ┌ and └ join E's left terminal (0)
    // to R's left (2). E carries sign 1 because its forward side, unturned, is its right terminal;
    // the resistor carries 0.
    EXPECT_EQ(viewOf(t.network), (std::vector<BranchView>{{Wire, "", 0, 2, 0},
                                                          {Source, "E1", 0, 1, 1},
                                                          {Wire, "", 1, 3, 0},
                                                          {Resistor, "R1", 2, 3, 0}}));
    // The element branches carry their element, its cell and its values.
    const Branch& source = t.network.branches[1];
    EXPECT_EQ(source.element, elements[0]->id());
    EXPECT_EQ(source.cell, (Cell{0, 1}));
    EXPECT_EQ(source.resistance, 0.01);
    EXPECT_EQ(source.emf, 12);
    const Branch& resistor = t.network.branches[3];
    EXPECT_EQ(resistor.element, elements[1]->id());
    EXPECT_EQ(resistor.cell, (Cell{1, 1}));
    EXPECT_EQ(resistor.resistance, 100);
    // Merging folds each wire's two nodes into one: {0,2} becomes 0 and {1,3} becomes 1. The wire
    // branches disappear and only element branches stay, in their traced order.
    const std::vector<BranchView> merged{{Source, "E1", 0, 1, 1}, {Resistor, "R1", 0, 1, 0}};
    EXPECT_EQ(t.merged(), merged);
    // The whole extraction in one call gives the same.
    const auto network = extractNetwork(circuit);
    ASSERT_TRUE(network.hasValue());
    EXPECT_EQ(viewOf(*network), merged);
}

// Each tee cell is a single junction node: ├ is node 2 and ┤ is node 5. All three elements must
// end up between the same two merged nodes.
TEST(ExtractionTest, ParallelResistorsThroughTees) {
    Circuit circuit;
    const auto elements = test::placePlan(circuit, R"(
        ┌ E ┐
        ├ R ┤
        └ R ┘
    )");
    Traced t(circuit);
    // Nodes by board order: E's terminals 0 and 1, ├ 2, upper R 3 and 4, ┤ 5, lower R 6 and 7.
    ASSERT_EQ(t.network.nodes.size(), 8u);
    EXPECT_EQ(t.network.nodes[2].side, Node::JunctionSide);
    EXPECT_EQ(t.network.nodes[5].side, Node::JunctionSide);
    EXPECT_EQ(viewOf(t.network), (std::vector<BranchView>{{Wire, "", 0, 2, 0},
                                                          {Source, "E1", 0, 1, 1},
                                                          {Wire, "", 1, 5, 0},
                                                          {Wire, "", 2, 3, 0},
                                                          {Wire, "", 2, 6, 0},
                                                          {Resistor, "R1", 3, 4, 0},
                                                          {Wire, "", 4, 5, 0},
                                                          {Wire, "", 5, 7, 0},
                                                          {Resistor, "R2", 6, 7, 0}}));
    // Here the left group {0,2,3,6} becomes node 0 and the right group {1,4,5,7} becomes node 4.
    // Merged numbers are therefore not packed to 0 and 1.
    EXPECT_EQ(t.merged(),
              (std::vector<BranchView>{
                  {Source, "E1", 0, 4, 1}, {Resistor, "R1", 0, 4, 0}, {Resistor, "R2", 0, 4, 0}}));
    EXPECT_EQ(t.network.branches[1].element, elements[1]->id());  // the upper resistor
    EXPECT_EQ(t.network.branches[2].element, elements[2]->id());
}

TEST(ExtractionTest, SignFollowsTheForwardSideInEveryOrientation) {
    // A vertical element runs from its upper to its lower terminal, a horizontal one from left
    // to right; the sign is +1 when the forward side is the end terminal.
    const int signBySide[4] = {-1, -1, 1, 1};  // forward side left, top, right, bottom
    // Each letter in each of four turns. A digit after a letter in a plan is its number of quarter
    // turns, which the check against forwardSide ties to the turn count below.
    for (const char letter : {'E', 'A', 'V'}) {
        for (int turns = 0; turns < 4; ++turns) {
            SCOPED_TRACE(testing::Message() << letter << turns);
            // The element in a square loop with a source or a resistor opposite.
            const std::string x = std::string(1, letter) + std::to_string(turns);
            const std::string other = letter == 'E' ? "R" : "E";
            // For an odd turn count the element stands vertically in the right column at (1,2),
            // and the opposite element gets one turn so it is vertical too. For an even count it
            // sits horizontally at (0,1), above the opposite element.
            const std::string plan = turns % 2 ? "┌ ─ ┐\n" + other + "1 . " + x + "\n└ ─ ┘\n"
                                               : "┌ " + x + " ┐\n│ . │\n└ " + other + " ┘\n";
            Circuit circuit;
            const auto elements = test::placePlan(circuit, plan);
            const Element* e = circuit.at(turns % 2 ? Cell{1, 2} : Cell{0, 1});
            // Example: 0 turns gives side 2 (right, sign +1), 1 gives top (-1), 2 gives left (-1),
            // and 3 gives bottom (+1).
            ASSERT_EQ(e->forwardSide(), (2 - turns + 4) % 4);
            Traced t(circuit);
            const auto it = std::find_if(t.network.branches.begin(), t.network.branches.end(),
                                         [&](const Branch& b) { return b.element == e->id(); });
            ASSERT_NE(it, t.network.branches.end());
            EXPECT_EQ(it->sign, signBySide[e->forwardSide()]);
            if (letter == 'E') {
                // A source's branch emf is the element's emf times the sign. For example, E2 faces
                // left, so its branch emf is negated.
                EXPECT_EQ(it->emf, it->sign * e->emf());
            }
        }
    }
}

// Every kind keeps its own count, so the second resistor is R2, not R7. The bulb, ammeter,
// voltmeter and push-button take the prefixes RZ, RA, RW and RP.
TEST(ExtractionTest, EveryKindCountsItsOwnLabels) {
    // A chain of all six kinds and a second resistor in one loop.
    Circuit circuit;
    const auto elements = test::placePlan(circuit, R"(
        ┌ R E B A V P R ┐
        └ ─ ─ ─ ─ ─ ─ ─ ┘
    )");
    const auto network = extractNetwork(circuit);
    ASSERT_TRUE(network.hasValue());
    const auto& branches = network->branches;
    const char* labels[] = {"R1", "E1", "RZ1", "RA1", "RW1", "RP1", "R2"};
    const BranchKind kinds[] = {Resistor,
                                Source,
                                BranchKind::Bulb,
                                BranchKind::Ammeter,
                                BranchKind::Voltmeter,
                                BranchKind::PushButton,
                                Resistor};
    // There are no junctions, so after the merge one branch remains per element, in board order,
    // each carrying its element's id, piece and number.
    ASSERT_EQ(branches.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(branches[i].label.toString(), labels[i]);
        EXPECT_EQ(branches[i].kind, kinds[i]) << labels[i];
        EXPECT_EQ(branches[i].element, elements[i]->id()) << labels[i];
        EXPECT_EQ(branches[i].piece, elements[i]->piece()) << labels[i];
        EXPECT_EQ(branches[i].number, elements[i]->number()) << labels[i];
    }
    // Adjacent elements touch directly: each right terminal is the next one's left.
    for (size_t i = 0; i + 1 < 7; ++i)
        EXPECT_EQ(branches[i].endNode, branches[i + 1].startNode) << labels[i];
    // The bottom wire row closes the loop, so the last element's right terminal merges with the
    // first one's left.
    EXPECT_EQ(branches[6].endNode, branches[0].startNode);
}

TEST(ExtractionTest, CrossingKeepsPathsApartJunctionJoinsThem) {
    // A horizontal path (the source to R2) and a vertical one (R1 to R3) pass the centre cell.
    // Through a crossing they stay apart (three nodes); a four-way junction joins them (two).
    for (const char* centre : {"+", "┼"}) {
        SCOPED_TRACE(centre);
        // Board layout: R1 at (1,2) and R3 at (3,2) stand vertically above and below the centre
        // (2,2). E at (2,1) and R2 at (2,3) lie on either side of it. The outer wires join the
        // four remaining terminals into one node.
        const std::string plan = std::string(R"(
            ┌ ─ ┐  . .
            │ . R1 . .
            ├ E )") + centre + R"( R ┐
            │ . R1 . │
            └ ─ ┴  ─ ┘
        )";
        const auto network = extractNetwork(*test::circuitFromPlan(plan));
        ASSERT_TRUE(network.hasValue()) << network.error().text.toStdString();
        const auto& branches = network->branches;
        ASSERT_EQ(branches.size(), 4u);
        EXPECT_EQ(branches[0].label.toString(), "R1");
        EXPECT_EQ(branches[1].label.toString(), "E1");
        EXPECT_EQ(branches[2].label.toString(), "R2");
        EXPECT_EQ(branches[3].label.toString(), "R3");
        // With the crossing there are the outer node plus one middle node per path, three in all;
        // the junction fuses the two middle nodes into one.
        EXPECT_EQ(nodesOf(*network).size(), std::string(centre) == "+" ? 3u : 2u);
        // The source and R2 share their middle node; R1 and R3 share theirs.
        EXPECT_EQ(branches[1].endNode, branches[2].startNode);
        EXPECT_EQ(branches[0].endNode, branches[3].startNode);
    }
}

TEST(ExtractionTest, LoopsAndShortedElements) {
    {
        SCOPED_TRACE("a junction whose paths all return to it");
        // It comes first on the board: its self-loops are dropped, node 0 is left unused, and
        // the merge makes the first branch's start node node 0.
        Traced t(*test::circuitFromPlan(R"(
            ┌ ┐ . . . . . .
            └ ┼ ┐ . . . . .
            . └ ┘ . . . . .
            . . . . . . . .
            . . . . . . . .
            . . . . . ┌ E ┐
            . . . . . └ R ┘
        )"));
        // The junction at (1,1) is first by rows, so it gets node 0. Each of its four paths comes
        // back to it, so no branch is left on it.
        EXPECT_EQ(t.network.nodes[0].side, Node::JunctionSide);
        for (const Branch& b : t.network.branches)
            EXPECT_NE(b.startNode, 0);
        EXPECT_EQ(t.merged(),
                  (std::vector<BranchView>{{Source, "E1", 0, 2, 1}, {Resistor, "R1", 0, 2, 0}}));
    }
    {
        SCOPED_TRACE("a resistor whose terminals a wire joins");
        // The ├, ┤ and the bottom wire join both of R's terminals, and E's as well. Those element
        // branches stay after the merge as branches whose start equals their end.
        const auto network = extractNetwork(*test::circuitFromPlan(R"(
            ┌ E ┐
            ├ R ┤
            └ ─ ┘
        )"));
        ASSERT_TRUE(network.hasValue());
        ASSERT_EQ(network->branches.size(), 2u);
        EXPECT_EQ(network->branches[1].label.toString(), "R1");
        EXPECT_EQ(network->branches[1].startNode, network->branches[1].endNode);
    }
}

// Tracing spares the second walk along a path already traced from its other end, and the
// workspace is reused from board to board; the list must still be the one that tracing every
// connection of every node gives, crossings included.
TEST(ExtractionTest, TracingAgreesWithOneTracePerConnection) {
    // Compares node ends, sign, element and values, but not labels, since traceBranch is called
    // alone here.
    struct TracedBranch {
        BranchKind kind;
        int start, end, sign;
        ElementId element;
        double resistance, emf;
        bool operator==(const TracedBranch&) const = default;
    };
    auto tracedOf = [](const Branch& b) {
        return TracedBranch{b.kind, b.startNode, b.endNode, b.sign, b.element, b.resistance, b.emf};
    };
    // A fixed seed gives the same 150 boards on every run. A single network and workspace carry
    // over from board to board, as in the document.
    std::mt19937 rng(20240612);
    Network network;
    ExtractionWorkspace ws;
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE(i);
        test::MeshOptions options;
        options.maxSites = 3 + i % 3;
        options.crossingChance = 0.5;
        const auto circuit = test::circuitFromPlan(test::randomMesh(rng, options).text());
        ASSERT_EQ(checkCircuit(*circuit), std::nullopt);
        findNodes(*circuit, network, ws);
        // reached[n] marks the nodes that a trace from n has ended at. A path is expected only
        // when its far node has not already traced back to n. A path returning to n itself is
        // marked first, so it is never expected.
        std::vector<std::bitset<256>> reached(network.nodes.size());
        std::vector<TracedBranch> expected;
        for (int n = 0; n < static_cast<int>(network.nodes.size()); ++n) {
            const Node& node = network.nodes[static_cast<size_t>(n)];
            const Element* cell = circuit->at({node.row, node.column});
            for (int d = 0; d < 4; ++d) {
                // sides() is a bitmask with bit d set for each side the cell connects, and only
                // those directions are traced.
                if (!(cell->sides() & (1 << d))) continue;
                const Branch b = traceBranch(*circuit, network, n, d);
                ASSERT_GE(b.endNode, 0);
                reached[static_cast<size_t>(n)].set(static_cast<size_t>(b.endNode));
                if (reached[static_cast<size_t>(b.endNode)].test(static_cast<size_t>(n))) continue;
                expected.push_back(tracedOf(b));
            }
        }
        // The traced list must equal the reference list in size and in order.
        ASSERT_EQ(traceBranches(*circuit, network, ws), std::nullopt);
        std::vector<TracedBranch> traced;
        for (const Branch& b : network.branches)
            traced.push_back(tracedOf(b));
        ASSERT_EQ(traced.size(), expected.size()) << test::planOf(*circuit);
        EXPECT_TRUE(traced == expected) << test::planOf(*circuit);
        // The whole extraction on the reused workspace agrees with a fresh one.
        ASSERT_EQ(extractNetwork(*circuit, network, ws), std::nullopt);
        const auto fresh = extractNetwork(*circuit);
        ASSERT_TRUE(fresh.hasValue());
        EXPECT_EQ(viewOf(network), viewOf(*fresh));
    }
}

}  // namespace
}  // namespace lumvar
