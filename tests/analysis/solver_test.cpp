// The nodal solver: the listing, the results, the bulb iteration and the stops at the limits.
#include <cmath>

#include "analysis/extraction.h"
#include "analysis/solver.h"
#include "analysis_support.h"

namespace lumvar::test {
namespace {

using Solver = AnalysisTest;

// Extraction of a checked board, then one solver; returns what Solve returned.
bool SolveBoard(Board& board, std::unique_ptr<TLios>& solver) {
    EXPECT_TRUE(CheckCircuit(board));
    ClearNetwork();
    FindNodes(board);
    EXPECT_TRUE(TraceBranches(board));
    MergeWireBranches();
    solver = std::make_unique<TLios>(board);
    return solver->Solve();
}

const QString Header = QStringLiteral("     WP WK      I          U          P          PZ");

TEST_F(Solver, SingleLoopListing) {
    SingleLoop loop(*board);
    std::unique_ptr<TLios> s;
    ASSERT_TRUE(SolveBoard(*board, s));
    EXPECT_TRUE(board->ResultsMemo.pending());
    EXPECT_EQ(board->ResultsMemo.lines(),
              (QStringList{
                  "E1 0 1     0,0100    12,0000",
                  "R1 0 1   100,0000     0,0000",
                  "",
                  "V0 =     0,0000",
                  "V1 =   -11,9988",
                  "",
                  Header,
                  "E1   0  1     0,1200     0,0012     0,0001     1,4399",
                  "R1   0  1    -0,1200   -11,9988     1,4397     0,0000",
              }));
    EXPECT_TRUE(dialogs.asked.empty());
    // The stored results carry the full values.
    EXPECT_DOUBLE_EQ(s->Results[1].I, 12 / 100.01);
    EXPECT_DOUBLE_EQ(s->Results[1].U, 12 / 100.01 * 0.01);
    EXPECT_DOUBLE_EQ(s->Results[2].U, -12 * 100 / 100.01);
    EXPECT_EQ(s->Results[1].Sign, 1);
    EXPECT_EQ(s->Results[2].Sign, 0);
    EXPECT_EQ(s->Results[2].Label.toString(), "R1");
}

TEST_F(Solver, ParallelResistorsListing) {
    Put(*board, CornerRB, 0, 0);
    TBazowa* source = Put(*board, Source, 0, 1);
    Put(*board, CornerLB, 0, 2);
    Put(*board, TeeTRB, 1, 0);
    Put(*board, Resistor, 1, 1)->Param1 = 100;
    Put(*board, TeeLTB, 1, 2);
    Put(*board, CornerTR, 2, 0);
    Put(*board, Resistor, 2, 1)->Param1 = 100;
    Put(*board, CornerLT, 2, 2);
    source->Param2 = 12;
    std::unique_ptr<TLios> s;
    ASSERT_TRUE(SolveBoard(*board, s));
    EXPECT_EQ(board->ResultsMemo.lines(),
              (QStringList{
                  "E1 0 4     0,0100    12,0000",
                  "R1 0 4   100,0000     0,0000",
                  "R2 0 4   100,0000     0,0000",
                  "",
                  "V0 =     0,0000",
                  "V4 =   -11,9976",
                  "",
                  Header,
                  "E1   0  4     0,2400     0,0024     0,0006     2,8794",
                  "R1   0  4    -0,1200   -11,9976     1,4394     0,0000",
                  "R2   0  4    -0,1200   -11,9976     1,4394     0,0000",
              }));
}

TEST_F(Solver, CompactNumberingAndAShortedSource) {
    ClearNetwork();
    const int ends[3][2] = {{3, 7}, {7, 0}, {0, 3}};
    for (int k = 0; k < 3; ++k) {
        TBranchRec b;
        b.kind = gOporowa;
        b.label = ShortLabel(QByteArray("R" + QByteArray::number(k + 1)).constData());
        b.startNode = ends[k][0];
        b.endNode = ends[k][1];
        b.value1 = 10;
        BranchList.push_back(b);
    }
    TLios s(*board);
    ASSERT_TRUE(s.Solve());
    EXPECT_EQ(s.NodeCount, 2);
    EXPECT_EQ((std::array{s.NodeLabel[0], s.NodeLabel[1], s.NodeLabel[2]}), (std::array{0, 3, 7}));
    EXPECT_EQ((std::array{s.StartIndex[1], s.StartIndex[2], s.StartIndex[3]}),
              (std::array{1, 2, 0}));
    EXPECT_EQ((std::array{s.EndIndex[1], s.EndIndex[2], s.EndIndex[3]}), (std::array{2, 0, 1}));

    // A source whose terminals are joined by a wire: both ends at node 0, no node equation.
    BoardFixture fx;
    Put(*fx.board, CornerRB, 0, 0);
    TBazowa* source = Put(*fx.board, Source, 0, 1);
    Put(*fx.board, CornerLB, 0, 2);
    Put(*fx.board, CornerTR, 1, 0);
    Put(*fx.board, Horizontal, 1, 1);
    Put(*fx.board, CornerLT, 1, 2);
    std::unique_ptr<TLios> solver;
    ASSERT_TRUE(SolveBoard(*fx.board, solver));
    EXPECT_EQ(solver->NodeCount, 0);
    EXPECT_DOUBLE_EQ(solver->Results[1].I, source->Param2 / source->Param1);
    EXPECT_EQ(fx.board->ResultsMemo.lines().mid(0, 4),
              (QStringList{
                  "E1 0 0     0,0100" +
                      QString::number(source->Param2, 'f', 4).replace('.', ',').rightJustified(11),
                  "", "V0 =     0,0000", ""}));
}

TEST_F(Solver, ExtremeResistancesNeedNoPivotAlarm) {
    // A 1e-9 ohm ammeter and a 100 ohm resistor reached only through open switches: the
    // network is connected, so it solves without the elimination message, and the tiny
    // current through the open switches comes out right.
    Put(*board, CornerRB, 0, 0);
    TBazowa* source = Put(*board, Source, 0, 1);
    TBazowa* sw1 = Put(*board, PushButton, 0, 2);
    TBazowa* ammeter = Put(*board, Ammeter, 0, 3);
    TBazowa* resistor = Put(*board, Resistor, 0, 4);
    TBazowa* sw2 = Put(*board, PushButton, 0, 5);
    Put(*board, CornerLB, 0, 6);
    Put(*board, CornerTR, 1, 0);
    for (int c = 1; c < 6; ++c)
        Put(*board, Horizontal, 1, c);
    Put(*board, CornerLT, 1, 6);
    source->Param1 = 0.01;
    source->Param2 = 12;
    ammeter->Param1 = 1e-9;
    resistor->Param1 = 100;
    ASSERT_EQ(sw1->Param1, 1e12);
    ASSERT_EQ(sw2->Param1, 1e12);
    std::unique_ptr<TLios> s;
    ASSERT_TRUE(SolveBoard(*board, s));
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.messages().join("|").toStdString();
    const double current = 12 / (0.01 + 2e12 + 1e-9 + 100);
    EXPECT_NEAR(std::fabs(s->Results[3].I), current, current * 1e-9);  // the ammeter
    EXPECT_NEAR(std::fabs(s->Results[4].U), current * 100, current * 100 * 1e-9);
}

TEST_F(Solver, BulbSettlesInTwoIterations) {
    SingleLoop loop(*board);
    board->RemoveElement(1, 1);
    TBazowa* bulb = Put(*board, Bulb, 1, 1);
    bulb->Param1 = 21;
    bulb->Param2 = 12;
    std::unique_ptr<TLios> s;
    ASSERT_TRUE(SolveBoard(*board, s));
    EXPECT_EQ(s->Iterations, 2);
    const double u0 = 12 * 10 / 10.01;
    const double r1 = 144.0 / 21 * std::pow(u0 / 12, 0.4);
    EXPECT_LT(r1, 144.0 / 21);
    const QStringList lines = board->ResultsMemo.lines();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1],
              "RZ1 0 1 " + QString::asprintf("%10.4f", r1).replace('.', ',') + "     0,0000");
    const double u1 = 12 * r1 / (r1 + 0.01);
    const double power = u1 * u1 / r1;
    EXPECT_LT(power, 21);
    EXPECT_GT(power, 20.9);
    EXPECT_TRUE(lines[8].endsWith(QString::asprintf("%10.4f     0,0000", power).replace('.', ',')))
        << lines[8].toStdString();
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(Solver, BulbIterationEdgeCases) {
    {
        SCOPED_TRACE("a shorted bulb stays dark at 10 ohms after one pass");
        BoardFixture fx;
        Put(*fx.board, CornerRB, 0, 0);
        Put(*fx.board, Source, 0, 1);
        Put(*fx.board, CornerLB, 0, 2);
        Put(*fx.board, TeeTRB, 1, 0);
        Put(*fx.board, Bulb, 1, 1);
        Put(*fx.board, TeeLTB, 1, 2);
        Put(*fx.board, CornerTR, 2, 0);
        Put(*fx.board, Horizontal, 2, 1);
        Put(*fx.board, CornerLT, 2, 2);
        std::unique_ptr<TLios> s;
        ASSERT_TRUE(SolveBoard(*fx.board, s));
        EXPECT_EQ(s->Iterations, 1);
        EXPECT_EQ(s->Results[2].U, 0);
        EXPECT_EQ(fx.board->ResultsMemo.at(1), "RZ1 0 0    10,0000     0,0000");
    }
    {
        SCOPED_TRACE("a bulb behind an open switch is still updated");
        BoardFixture fx;
        Put(*fx.board, CornerRB, 0, 0);
        Put(*fx.board, Source, 0, 1);
        Put(*fx.board, PushButton, 0, 2);
        Put(*fx.board, CornerLB, 0, 3);
        Put(*fx.board, CornerTR, 1, 0);
        Put(*fx.board, Bulb, 1, 1);
        Put(*fx.board, Horizontal, 1, 2);
        Put(*fx.board, CornerLT, 1, 3);
        std::unique_ptr<TLios> s;
        ASSERT_TRUE(SolveBoard(*fx.board, s));
        EXPECT_EQ(s->Results[3].Label.toString(), "RZ1");
        EXPECT_NE(s->Results[3].U, 0);
        EXPECT_GE(s->Iterations, 2);
        EXPECT_TRUE(fx.dialogs.asked.empty());
    }
    {
        SCOPED_TRACE("bulbs at different voltages settle, each against its own voltage");
        BoardFixture fx;
        Put(*fx.board, CornerRB, 0, 0);
        Put(*fx.board, Source, 0, 1)->Param2 = 24;
        Put(*fx.board, Bulb, 0, 2);
        Put(*fx.board, CornerLB, 0, 3);
        Put(*fx.board, CornerTR, 1, 0);
        Put(*fx.board, Bulb, 1, 1)->Param1 = 5;  // a second bulb, as a file may bring
        Put(*fx.board, Resistor, 1, 2)->Param1 = 3;
        Put(*fx.board, CornerLT, 1, 3);
        std::unique_ptr<TLios> s;
        ASSERT_TRUE(SolveBoard(*fx.board, s));
        EXPECT_LT(s->Iterations, 20);
        EXPECT_NE(std::fabs(s->Results[2].U), std::fabs(s->Results[3].U));
        EXPECT_TRUE(fx.dialogs.asked.empty());
    }
}

TEST_F(Solver, BulbThatNeverSettlesGivesTheLimitMessage) {
    // A negative rated power (only a file can bring one) behind a 10 ohm internal resistance
    // makes the fixed-point iteration swing for ever.
    SingleLoop loop(*board);
    loop.source->Param1 = 10;
    board->RemoveElement(1, 1);
    TBazowa* bulb = Put(*board, Bulb, 1, 1);
    bulb->Param1 = -21;
    bulb->Param2 = 12;
    std::unique_ptr<TLios> s;
    ASSERT_TRUE(SolveBoard(*board, s));
    EXPECT_EQ(s->Iterations, 201);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, QString::fromUtf8("Wyliczenie danych dla schematu jest "
                                                       "niemożliwe.\n\rProszę usunąć element "
                                                       "nieliniowy."));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(board->ResultsMemo.size(), 9);
}

}  // namespace
}  // namespace lumvar::test
