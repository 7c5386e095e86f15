// Board-to-network extraction: the check, nodes, traced branches, labels and the merge.
#include <bitset>
#include <functional>
#include <random>
#include <set>

#include "analysis/extraction.h"
#include "analysis_support.h"
#include "board_maker.h"

namespace lumvar::test {
namespace {

using Extraction = AnalysisTest;

struct BranchView {
    int kind;
    QString label;
    int start;
    int end;
    int sign;
    bool operator==(const BranchView&) const = default;
};

void PrintTo(const BranchView& b, std::ostream* os) {
    *os << BranchKindNames[static_cast<size_t>(b.kind)] << " '" << b.label.toStdString() << "' "
        << b.start << "->" << b.end << " sign " << b.sign;
}

std::vector<BranchView> Branches() {
    std::vector<BranchView> out;
    for (const TBranchRec& b : BranchList)
        out.push_back({b.kind, b.label.toString(), b.startNode, b.endNode, b.sign});
    return out;
}

void Extract(Board& board) {
    ClearNetwork();
    FindNodes(board);
    ASSERT_TRUE(TraceBranches(board));
}

TEST_F(Extraction, CheckReportsTheFirstProblemAndSelectsTheCell) {
    struct Case {
        const char* name;
        std::function<void(Board&)> build;
        const char* message;
        int row, column;  // the selected cell; -1 when none is selected
    };
    const Case cases[] = {
        {"empty board", [](Board&) {}, "Nie ma schematu obwodu.", -1, -1},
        {"no source",
         [](Board& b) {
             SingleLoop loop(b);
             b.RemoveElement(0, 1);
             Put(b, Resistor, 0, 1);
         },
         "W schemacie nie występuje element zasilania!", -1, -1},
        {"wire pointing off the board",
         [](Board& b) {
             SingleLoop loop(b, 3, 3);
             Put(b, CornerLT, 0, 0);
         },
         "Wykryto brak połączeń w schemacie (zaznaczone pole).", 0, 0},
        {"wire end at an empty cell, first by rows",
         [](Board& b) {
             SingleLoop loop(b, 3, 3);
             Put(b, Horizontal, 7, 9);
             Put(b, Vertical, 6, 2);
         },
         "Wykryto brak połączeń w schemacie (zaznaczone pole).", 6, 2},
        {"wire end at an element's unconnected side",
         [](Board& b) {
             SingleLoop loop(b, 3, 3);
             Put(b, Vertical, 2, 4);  // above the source, which connects left and right only
         },
         "Wykryto brak połączeń w schemacie (zaznaczone pole).", 2, 4},
        {"a turned element whose terminals now miss the wires",
         [](Board& b) {
             SingleLoop loop(b, 3, 3);
             loop.resistor->Rotate();
         },
         "Wykryto brak połączeń w schemacie (zaznaczone pole).", 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture fx;
        HookRecorder recorder;
        fx.board->Hooks = &recorder;
        fx.board->Selection = {20, 20, 21, 21};
        c.build(*fx.board);
        EXPECT_FALSE(CheckCircuit(*fx.board));
        ASSERT_EQ(fx.dialogs.asked.size(), 1u);
        EXPECT_EQ(fx.dialogs.asked[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(fx.dialogs.asked[0].caption, "Uwaga!");
        EXPECT_EQ(fx.dialogs.asked[0].buttons, MsgButtons::Ok);
        if (c.row >= 0) {
            const CellRange& s = fx.board->Selection;
            EXPECT_EQ((std::array{s.left, s.top, s.right, s.bottom}),
                      (std::array{c.column, c.row, c.column, c.row}));
            EXPECT_EQ(recorder.selectionChanges, 1);
        } else {
            EXPECT_EQ(fx.board->Selection.left, 20);
            EXPECT_EQ(recorder.selectionChanges, 0);
        }
    }
}

TEST_F(Extraction, SingleLoopNodesBranchesAndMerge) {
    SingleLoop loop(*board);
    ASSERT_TRUE(CheckCircuit(*board));
    EXPECT_TRUE(dialogs.asked.empty());
    Extract(*board);
    ASSERT_EQ(NodeList.size(), 4u);
    const int expectedNodes[4][4] = {{0, 1, 0, 0}, {0, 1, 2, 1}, {1, 1, 0, 2}, {1, 1, 2, 3}};
    for (size_t i = 0; i < 4; ++i) {
        const TNodeRec& n = NodeList[i];
        EXPECT_EQ((std::array{n.row, n.column, int(n.side), n.index}),
                  (std::array{expectedNodes[i][0], expectedNodes[i][1], expectedNodes[i][2],
                              expectedNodes[i][3]}));
    }
    EXPECT_EQ(FindNode(1, 1, 2), 3);
    EXPECT_EQ(FindNode(1, 1, 4), -1);
    EXPECT_EQ(Branches(), (std::vector<BranchView>{{gPusta, "", 0, 2, 0},
                                                   {gSEM, "E1", 0, 1, 1},
                                                   {gPusta, "", 1, 3, 0},
                                                   {gOporowa, "R1", 2, 3, 0}}));
    EXPECT_EQ(BranchList[1].value1, 0.01);
    EXPECT_EQ(BranchList[1].value2, 12);
    EXPECT_EQ(BranchList[3].value1, 100);
    EXPECT_EQ(loop.source->BranchLabel, "E1");
    EXPECT_EQ(loop.resistor->BranchLabel, "R1");
    MergeWireBranches();
    EXPECT_EQ(Branches(),
              (std::vector<BranchView>{{gSEM, "E1", 0, 1, 1}, {gOporowa, "R1", 0, 1, 0}}));
}

TEST_F(Extraction, ParallelResistorsThroughTees) {
    Put(*board, CornerRB, 0, 0);
    Put(*board, Source, 0, 1);
    Put(*board, CornerLB, 0, 2);
    Put(*board, TeeTRB, 1, 0);
    TBazowa* upper = Put(*board, Resistor, 1, 1);
    Put(*board, TeeLTB, 1, 2);
    Put(*board, CornerTR, 2, 0);
    TBazowa* lower = Put(*board, Resistor, 2, 1);
    Put(*board, CornerLT, 2, 2);
    ASSERT_TRUE(CheckCircuit(*board));
    Extract(*board);
    ASSERT_EQ(NodeList.size(), 8u);
    EXPECT_EQ(NodeList[2].side, 4);
    EXPECT_EQ(NodeList[5].side, 4);
    EXPECT_EQ(Branches(), (std::vector<BranchView>{{gPusta, "", 0, 2, 0},
                                                   {gSEM, "E1", 0, 1, 1},
                                                   {gPusta, "", 1, 5, 0},
                                                   {gPusta, "", 2, 3, 0},
                                                   {gPusta, "", 2, 6, 0},
                                                   {gOporowa, "R1", 3, 4, 0},
                                                   {gPusta, "", 4, 5, 0},
                                                   {gPusta, "", 5, 7, 0},
                                                   {gOporowa, "R2", 6, 7, 0}}));
    MergeWireBranches();
    EXPECT_EQ(Branches(),
              (std::vector<BranchView>{
                  {gSEM, "E1", 0, 4, 1}, {gOporowa, "R1", 0, 4, 0}, {gOporowa, "R2", 0, 4, 0}}));
    EXPECT_EQ(FindElementByLabel(*board, "R1"), upper);
    EXPECT_EQ(FindElementByLabel(*board, "R2"), lower);
    EXPECT_EQ(FindElementByLabel(*board, "r2"), nullptr);
}

TEST_F(Extraction, SignFollowsForwardSideInEveryOrientation) {
    // A vertical element runs from its upper to its lower terminal, a horizontal one from left
    // to right; the sign is +1 when ForwardSide is the end terminal.
    const int expectedSign[4] = {1, -1, -1, 1};  // ForwardSide right, top, left, bottom
    for (int code : {Source, Ammeter, Voltmeter}) {
        for (int turns = 0; turns < 4; ++turns) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", turns " << turns);
            BoardFixture fx;
            Board& b = *fx.board;
            // The element in the middle of a square loop with a source or resistor opposite.
            const bool vertical = turns % 2 == 1;
            TBazowa* e = nullptr;
            Put(b, CornerRB, 0, 0);
            Put(b, CornerLB, 0, 2);
            Put(b, CornerTR, 2, 0);
            Put(b, CornerLT, 2, 2);
            if (vertical) {
                Put(b, Horizontal, 0, 1);
                Put(b, code == Source ? Resistor : Source, 1, 0, 1);
                e = Put(b, code, 1, 2, turns);
                Put(b, Horizontal, 2, 1);
            } else {
                Put(b, Vertical, 1, 0);
                e = Put(b, code, 0, 1, turns);
                Put(b, code == Source ? Resistor : Source, 2, 1);
                Put(b, Vertical, 1, 2);
            }
            ASSERT_TRUE(CheckCircuit(b));
            Extract(b);
            const auto it = std::find_if(BranchList.begin(), BranchList.end(),
                                         [&](const TBranchRec& r) { return r.element == e; });
            ASSERT_NE(it, BranchList.end());
            EXPECT_EQ(it->sign, expectedSign[e->ForwardSide == 2   ? 0
                                             : e->ForwardSide == 1 ? 1
                                             : e->ForwardSide == 0 ? 2
                                                                   : 3]);
            EXPECT_EQ(e->ForwardSide, (2 - turns + 4) % 4);
            if (code == Source) {
                EXPECT_EQ(it->value2, it->sign * e->Param2);
            }
        }
    }
}

TEST_F(Extraction, EveryKindCountsItsOwnLabels) {
    // A chain of all six kinds and a second resistor in one loop, laid out by columns.
    const int codes[] = {Resistor, Source, Bulb, Ammeter, Voltmeter, PushButton, Resistor};
    Put(*board, CornerRB, 0, 0);
    Put(*board, CornerTR, 1, 0);
    std::vector<TBazowa*> elements;
    for (int i = 0; i < 7; ++i) {
        elements.push_back(Put(*board, codes[i], 0, i + 1));
        Put(*board, Horizontal, 1, i + 1);
    }
    Put(*board, CornerLB, 0, 8);
    Put(*board, CornerLT, 1, 8);
    ASSERT_TRUE(CheckCircuit(*board));
    Extract(*board);
    MergeWireBranches();
    const char* labels[] = {"R1", "E1", "RZ1", "RA1", "RW1", "RP1", "R2"};
    const int kinds[] = {gOporowa, gSEM, gZarowki, gOporowa, gOporowa, gOporowa, gOporowa};
    ASSERT_EQ(BranchList.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(elements[i]->BranchLabel, labels[i]);
        EXPECT_EQ(BranchList[i].label.toString(), labels[i]);
        EXPECT_EQ(BranchList[i].kind, kinds[i]);
        EXPECT_EQ(BranchList[i].element, elements[i]);
        EXPECT_EQ(FindElementByLabel(*board, labels[i]), elements[i]);
    }
    // Adjacent elements touch directly: the merge joins each right terminal to the next left.
    EXPECT_EQ(BranchList[0].endNode, BranchList[1].startNode);
    EXPECT_EQ(BranchList[6].endNode, BranchList[0].startNode);
}

TEST_F(Extraction, CrossingKeepsPathsApartJunctionJoinsThem) {
    // A horizontal path (source to R2) and a vertical one (R1 to R3) pass the cell (2,2). Through
    // a crossing they stay apart (three nodes); a four-way junction joins them (two nodes).
    auto build = [](Board& b, int centre) {
        Put(b, CornerRB, 0, 0);
        Put(b, Horizontal, 0, 1);
        Put(b, CornerLB, 0, 2);
        Put(b, Vertical, 1, 0);
        Put(b, Resistor, 1, 2, 1);
        Put(b, TeeTRB, 2, 0);
        Put(b, Source, 2, 1);
        Put(b, centre, 2, 2);
        Put(b, Resistor, 2, 3);
        Put(b, CornerLB, 2, 4);
        Put(b, Vertical, 3, 0);
        Put(b, Resistor, 3, 2, 1);
        Put(b, Vertical, 3, 4);
        Put(b, CornerTR, 4, 0);
        Put(b, Horizontal, 4, 1);
        Put(b, TeeLTR, 4, 2);
        Put(b, Horizontal, 4, 3);
        Put(b, CornerLT, 4, 4);
    };
    for (int centre : {Crossing, Junction}) {
        SCOPED_TRACE(centre);
        BoardFixture fx;
        build(*fx.board, centre);
        ASSERT_TRUE(CheckCircuit(*fx.board)) << fx.dialogs.messages().join("|").toStdString();
        Extract(*fx.board);
        MergeWireBranches();
        std::set<int> nodes;
        for (const TBranchRec& b : BranchList) {
            nodes.insert(b.startNode);
            nodes.insert(b.endNode);
        }
        ASSERT_EQ(BranchList.size(), 4u);
        EXPECT_EQ(BranchList[0].label.toString(), "R1");
        EXPECT_EQ(BranchList[3].label.toString(), "R3");
        EXPECT_EQ(nodes.size(), centre == Crossing ? 3u : 2u);
        // Source and R2 share their middle node; R1 and R3 share theirs.
        EXPECT_EQ(BranchList[1].endNode, BranchList[2].startNode);
        EXPECT_EQ(BranchList[0].endNode, BranchList[3].startNode);
    }
}

TEST_F(Extraction, LoopsAndShortedElements) {
    // A junction whose paths all return to it comes first on the board: its self-loops are
    // dropped, node 0 is left unused and the first branch's start node becomes 0.
    Put(*board, CornerRB, 0, 0);
    Put(*board, CornerLB, 0, 1);
    Put(*board, CornerTR, 1, 0);
    Put(*board, Junction, 1, 1);
    Put(*board, CornerLB, 1, 2);
    Put(*board, CornerTR, 2, 1);
    Put(*board, CornerLT, 2, 2);
    SingleLoop loop(*board, 5, 5);
    ASSERT_TRUE(CheckCircuit(*board)) << dialogs.messages().join("|").toStdString();
    Extract(*board);
    EXPECT_EQ(NodeList[0].side, 4);
    for (const TBranchRec& b : BranchList)
        EXPECT_NE(b.startNode, 0);
    MergeWireBranches();
    EXPECT_EQ(Branches(),
              (std::vector<BranchView>{{gSEM, "E1", 0, 2, 1}, {gOporowa, "R1", 0, 2, 0}}));

    // A resistor whose terminals are joined by a wire ends with equal start and end node.
    BoardFixture fx;
    Put(*fx.board, CornerRB, 0, 0);
    Put(*fx.board, Source, 0, 1);
    Put(*fx.board, CornerLB, 0, 2);
    Put(*fx.board, TeeTRB, 1, 0);
    Put(*fx.board, Resistor, 1, 1);
    Put(*fx.board, TeeLTB, 1, 2);
    Put(*fx.board, CornerTR, 2, 0);
    Put(*fx.board, Horizontal, 2, 1);
    Put(*fx.board, CornerLT, 2, 2);
    ASSERT_TRUE(CheckCircuit(*fx.board)) << fx.dialogs.messages().join("|").toStdString();
    Extract(*fx.board);
    MergeWireBranches();
    ASSERT_EQ(BranchList.size(), 2u);
    EXPECT_EQ(BranchList[1].label.toString(), "R1");
    EXPECT_EQ(BranchList[1].startNode, BranchList[1].endNode);
}

// Tracing spares the second walk along a path already traced from its other end; the list must
// still be the one that tracing every connection of every node gives, crossings included.
TEST_F(Extraction, TracingAgreesWithOneTracePerConnection) {
    struct Traced {
        int kind, start, end, sign;
        const TBazowa* element;
        double value1, value2;
        bool operator==(const Traced&) const = default;
    };
    std::mt19937 rng(20240612);
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE(i);
        MeshOptions options;
        options.maxSites = 3 + i % 3;
        options.crossingChance = 0.5;
        const BoardPlan plan = RandomMesh(rng, options);
        BoardFixture fx;
        plan.place(*fx.board);
        ASSERT_TRUE(CheckCircuit(*fx.board));
        ClearNetwork();
        FindNodes(*fx.board);
        std::vector<std::bitset<256>> reached(NodeList.size());
        std::vector<Traced> expected;
        for (int n = 0; n < static_cast<int>(NodeList.size()); ++n) {
            const TBazowa* cell = fx.board->At(NodeList[static_cast<size_t>(n)].row,
                                               NodeList[static_cast<size_t>(n)].column);
            for (int d = 0; d < 4; ++d) {
                if (!(cell->Flags & (1 << d))) continue;
                const TBranchRec b = TraceBranch(*fx.board, n, d);
                ASSERT_GE(b.endNode, 0);
                reached[static_cast<size_t>(n)].set(static_cast<size_t>(b.endNode));
                if (reached[static_cast<size_t>(b.endNode)].test(static_cast<size_t>(n))) continue;
                expected.push_back(
                    {b.kind, b.startNode, b.endNode, b.sign, b.element, b.value1, b.value2});
            }
        }
        ASSERT_TRUE(TraceBranches(*fx.board));
        std::vector<Traced> traced;
        for (const TBranchRec& b : BranchList)
            traced.push_back(
                {b.kind, b.startNode, b.endNode, b.sign, b.element, b.value1, b.value2});
        ASSERT_EQ(traced.size(), expected.size());
        EXPECT_TRUE(traced == expected);
    }
}

}  // namespace
}  // namespace lumvar::test
