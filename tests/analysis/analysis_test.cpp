// The analysis driver: readings and signs delivered to meters, values to sources, and what an
// analysis does after each kind of failure.
#include <cmath>
#include <functional>
#include <map>

#include "analysis/analysis.h"
#include "analysis_support.h"
#include "meters/meter.h"

namespace lumvar::test {
namespace {

// Counts how often each meter window is told that a reading arrived.
struct CountingWindow : ElementWindow {
    // Points into the factory's map. std::map references stay valid when other keys are inserted,
    // so every window keeps its own counter.
    int* refreshes;
    explicit CountingWindow(int* r) : refreshes(r) {}
    QPoint screenPosition() const override { return {}; }
    void moveTo(int, int) override {}
    void bringUp() override {}
    bool isShown() const override { return false; }
    void setRecordBoxChecked(bool) override {}
    void setRecordBoxEnabled(bool) override {}
    void refresh() override { ++*refreshes; }
};

struct CountingFactory : WindowFactory {
    std::map<const TBazowa*, int> refreshes;
    std::unique_ptr<ElementWindow> createMeterWindow(TBazowa& e) override {
        // operator[] creates the counter at 0 for the element's first window.
        return std::make_unique<CountingWindow>(&refreshes[&e]);
    }
    std::unique_ptr<ElementWindow> createParamWindow(TBazowa&) override { return nullptr; }
};

// Source, R2 in series, the ammeter down the right side, R1 with the voltmeter across it.
struct LabBoard {
    TBazowa *source, *r1, *r2, *ammeter, *voltmeter;
    LabBoard(Board& b, int ammeterTurns, int voltmeterTurns) {
        Put(b, CornerRB, 0, 0);
        source = Put(b, Source, 0, 1);
        r2 = Put(b, Resistor, 0, 2);
        Put(b, CornerLB, 0, 3);
        Put(b, Vertical, 1, 0);
        ammeter = Put(b, Ammeter, 1, 3, ammeterTurns);
        Put(b, TeeTRB, 2, 0);
        r1 = Put(b, Resistor, 2, 1);
        Put(b, Horizontal, 2, 2);
        Put(b, TeeLTB, 2, 3);
        Put(b, CornerTR, 3, 0);
        voltmeter = Put(b, Voltmeter, 3, 1, voltmeterTurns);
        Put(b, Horizontal, 3, 2);
        Put(b, CornerLT, 3, 3);
        source->Param1 = 0.01;
        source->Param2 = 12;
        r1->Param1 = 100;
        r2->Param1 = 50;
    }
    // The current out of the source's "+" terminal and the voltage across R1.
    double current() const {
        // Ohm's law for the loop: a 12 V EMF over the 0.01 Ω internal resistance, R2 of 50 Ω, the
        // ammeter's resistance, and R1 in parallel with the voltmeter.
        const double parallel = 1 / (1 / r1->Param1 + 1 / voltmeter->Param1);
        return 12 / (0.01 + 50 + ammeter->Param1 + parallel);
    }
    // The current times the parallel resistance, written as a division by the parallel
    // conductance.
    double voltage() const { return current() / (1 / r1->Param1 + 1 / voltmeter->Param1); }
};

using Driver = AnalysisTest;

TEST_F(Driver, MetersReadSignedValuesAndSourcesGetTheirs) {
    // The ammeter reads + when the current enters at its "+" mark; the voltmeter reads + when
    // its "+" mark is on the higher potential. Two more quarter turns flip both signs.
    struct Case {
        int ammeterTurns, voltmeterTurns;
        double ammeterSign, voltmeterSign;
    };
    for (const Case& c : {Case{3, 2, 1, 1}, Case{1, 0, -1, -1}}) {
        SCOPED_TRACE(c.ammeterTurns);
        // Each case builds a fresh fixture so no elements carry over from the previous case. It
        // sets noise off and measurement mode itself because AnalysisTest's constructor runs only
        // for the test's own board.
        BoardFixture fx;
        NoiseEnabled = false;
        fx.board->EditMode = false;
        LabBoard lab(*fx.board, c.ammeterTurns, c.voltmeterTurns);
        RunAnalysis(*fx.board);
        EXPECT_TRUE(fx.dialogs.asked.empty());
        // Noise is off, so a relative tolerance of 1e-12 only absorbs rounding.
        EXPECT_NEAR(lab.ammeter->Value1, c.ammeterSign * lab.current(), lab.current() * 1e-12);
        EXPECT_NEAR(lab.voltmeter->Value1, c.voltmeterSign * lab.voltage(), lab.voltage() * 1e-12);
        ASSERT_TRUE(lab.ammeter->Meter);
        EXPECT_EQ(lab.ammeter->Meter->Reading, lab.ammeter->Value1);
        EXPECT_EQ(lab.ammeter->Meter->RangeIndex, 6);  // the 2 A range of the element
        EXPECT_NEAR(lab.source->Value2, lab.current(), lab.current() * 1e-12);
        // A source's Value1 is the drop across its internal resistance: the current times 0.01 Ω.
        EXPECT_NEAR(lab.source->Value1, lab.current() * 0.01, lab.current() * 1e-14);
        // Resistors get no readings from the driver, so their values stay 0.
        EXPECT_EQ(lab.r1->Value1, 0);
        EXPECT_EQ(lab.r2->Value2, 0);
        EXPECT_FALSE(fx.board->ResultsMemo.isEmpty());
    }
}

TEST_F(Driver, EachMeterIsServedTwiceWithTheSameNoisyReading) {
    // Noise is turned on only for this test; the fixture's destructor turns it back on anyway.
    NoiseEnabled = true;
    CountingFactory windows;
    board->Windows = &windows;
    LabBoard lab(*board, 3, 2);
    RunAnalysis(*board);
    EXPECT_EQ(windows.refreshes[lab.ammeter], 2);
    EXPECT_EQ(windows.refreshes[lab.voltmeter], 2);
    // This relies on NoisyValue giving the same result for the same code and value, so the reading
    // can be recomputed here.
    EXPECT_DOUBLE_EQ(lab.ammeter->Value1, NoisyValue(Ammeter, lab.current()));
    EXPECT_NE(lab.ammeter->Value1, lab.current());
    // The results hook runs only when ShowResultsWindow is set.
    EXPECT_EQ(hooks.resultsShown, 0);
    board->ShowResultsWindow = true;
    RunAnalysis(*board);
    // Counts accumulate: two refreshes per run, so four after the second run.
    EXPECT_EQ(windows.refreshes[lab.ammeter], 4);
    EXPECT_EQ(hooks.resultsShown, 1);
}

TEST_F(Driver, EditModeComputesNothing) {
    LabBoard lab(*board, 3, 2);
    // Edit mode is set after the full lab is built, so only the mode differs from a measured
    // board.
    board->EditMode = true;
    RunAnalysis(*board);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(lab.ammeter->Meter);
    EXPECT_EQ(lab.source->Value2, 0);
    EXPECT_TRUE(board->ResultsMemo.isEmpty());
}

TEST_F(Driver, SeparateCircuitGivesTheMessageOnceAndStillDelivers) {
    LabBoard lab(*board, 3, 2);
    // A second, separate loop at rows 10–11, with its resistor at (11,11) replaced by an ammeter.
    // The board now holds two independent circuits.
    SingleLoop other(*board, 10, 10);
    board->RemoveElement(11, 11);
    TBazowa* ammeter = Put(*board, Ammeter, 11, 11);
    RunAnalysis(*board);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              QString::fromUtf8("Analizowany schemat nie jest poprawny.\r\nMożliwe że zawiera dwa "
                                "lub więcej niezależnych obwodów.\r\nUprość schemat połączeń."));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Error);
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);
    // The potentials were never computed: every meter reads 0 and each source drives its EMF
    // through its internal resistance alone.
    ASSERT_TRUE(ammeter->Meter);
    ASSERT_TRUE(lab.ammeter->Meter);
    EXPECT_EQ(lab.ammeter->Value1, 0);
    EXPECT_EQ(lab.voltmeter->Value1, 0);
    // With potentials never computed, each source drives 12 V / 0.01 Ω = 1200 A, and the drop
    // across its internal resistance is 1200 × 0.01 = 12 V.
    EXPECT_DOUBLE_EQ(lab.source->Value2, 12 / 0.01);
    EXPECT_DOUBLE_EQ(lab.source->Value1, 12);
}

TEST_F(Driver, LimitErrorsStopTheAnalysisBeforeAnyDelivery) {
    struct Case {
        const char* name;
        std::function<TBazowa*(Board&)> build;  // returns a meter that must stay unserved
        const char* mention;                    // what the message names
    };
    auto ringWithAmmeter = [](Board& b, int inset, int elements) {
        auto ring = Ring(b, inset, elements);
        // The cell is recovered from the element's pixel position. The ring's second element, the
        // first after the source, is swapped for an ammeter.
        const int r = ring[1]->PixelTop / CellPitch, c = ring[1]->PixelLeft / CellPitch;
        b.RemoveElement(r, c);
        return Put(b, Ammeter, r, c);
    };
    const Case cases[] = {
        {"81 branches", [&](Board& b) { return ringWithAmmeter(b, 0, 81); }, "80"},
        {"41 nodes besides node 0", [&](Board& b) { return ringWithAmmeter(b, 0, 42); }, "40"},
        {"a node number above 255",
         [&](Board& b) {
             ringWithAmmeter(b, 1, 104);
             return ringWithAmmeter(b, 0, 112);
         },
         "255"},
        {"a zero resistance",
         [](Board& b) {
             LabBoard lab(b, 3, 2);
             lab.r1->Param1 = 0;
             return lab.ammeter;
         },
         "Opornik-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture fx;
        fx.board->EditMode = false;
        TBazowa* meter = c.build(*fx.board);
        // Preset so the check below shows that a stopped analysis leaves the results list
        // untouched.
        fx.board->ResultsMemo = QStringList{"previous"};
        RunAnalysis(*fx.board);
        ASSERT_EQ(fx.dialogs.asked.size(), 1u);
        const auto& q = fx.dialogs.asked[0];
        EXPECT_EQ(q.caption, "Uwaga!");
        EXPECT_EQ(q.icon, MsgIcon::Error);
        EXPECT_TRUE(q.text.contains(QString::fromUtf8(c.mention))) << q.text.toStdString();
        EXPECT_FALSE(meter->Meter);
        EXPECT_EQ(fx.board->ResultsMemo.lines(), QStringList{"previous"});
    }
    // At the limits themselves the analysis goes through.
    BoardFixture fx;
    fx.board->EditMode = false;
    // 41 elements in one ring give 41 branches and 41 nodes, 40 of them besides node 0, so both
    // counts sit exactly at their limits.
    TBazowa* meter = ringWithAmmeter(*fx.board, 0, 41);
    RunAnalysis(*fx.board);
    EXPECT_TRUE(fx.dialogs.asked.empty()) << fx.dialogs.messages().join("|").toStdString();
    EXPECT_TRUE(meter->Meter);
}

}  // namespace
}  // namespace lumvar::test
