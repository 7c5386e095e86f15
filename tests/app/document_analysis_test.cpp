// The analysis as the document runs it: readings and signs delivered to the meters, values to
// the sources, and what each kind of failure shows and leaves behind.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>

#include "analysis/listing.h"
#include "analysis/measurement.h"
#include "files/schematic.h"
#include "support/plan.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// The source and R2 in series, the ammeter down the right side, R1 with the voltmeter across
// it.
std::string labPlan(int ammeterTurns, int voltmeterTurns) {
    // The two '#' marks are placeholders for the meters' quarter turns, which are filled in below.
    // The source's internal resistance is 0.01 and its EMF is 12, as the source checks below rely
    // on. R:50 is R2 and R:100 is R1.
    std::string plan = R"(
        ┌ E:0.01:12 R:50 ┐
        │ .         .    A#
        ├ R:100     ─    ┤
        └ V#        ─    ┘
    )";
    // find returns the first '#', which is the ammeter's because its row comes first in the
    // string. The next find then reaches the voltmeter's, so swapping these two lines swaps the
    // meters. A turn count above 9 would not yield a digit.
    plan[plan.find('#')] = static_cast<char>('0' + ammeterTurns);
    plan[plan.find('#')] = static_cast<char>('0' + voltmeterTurns);
    return plan;
}

// Holds references into the fixture, so the fixture must outlive the Lab. Cells are (row, column)
// in labPlan's grid: source (0,1), R2 (0,2), ammeter (1,3), R1 (2,1), voltmeter (3,1).
struct Lab {
    const test::DocumentFixture& fx;
    const Element& source;
    const Element& r1;
    const Element& r2;
    const Element& ammeter;
    const Element& voltmeter;
    explicit Lab(const test::DocumentFixture& fixture)
        : fx(fixture),
          source(fx.at(0, 1)),
          r1(fx.at(2, 1)),
          r2(fx.at(0, 2)),
          ammeter(fx.at(1, 3)),
          voltmeter(fx.at(3, 1)) {}
    // The voltmeter draws current through its own internal resistance, so it sits in parallel with
    // R1. That pair is what the series current sees.
    double parallel() const {
        return 1 / (1 / r1.resistance() + 1 / voltmeter.internalResistance());
    }
    // The current out of the source's "+" terminal and the voltage across R1.
    double current() const {
        // Ohm's law around the single loop: the EMF over the sum of every series resistance, with
        // the meter-loaded R1 counted as parallel().
        return source.emf() / (source.internalResistance() + r2.resistance() +
                               ammeter.internalResistance() + parallel());
    }
    // The voltmeter is across R1, so it sees the series current times the parallel pair's
    // resistance.
    double voltage() const { return current() * parallel(); }
    std::optional<double> reading(const Element& e) const { return fx.reading(e); }
    SourceValues values(const Element& e) const { return fx.source(e); }
};

// A ring `inset` cells in from the board's edge, clockwise from its top-left corner: a source,
// then resistors with an ammeter second, in its first `elements` straight cells; wires in the
// rest.
void addRing(test::BoardPlan& plan, int inset, int elements) {
    // Index of the ring's far edge. Circuit::Rows bounds the columns as well as the rows.
    const int last = Circuit::Rows - 1 - inset;
    std::vector<test::BoardPlan::Key> ring;
    // Each of the first three sides stops one short of its end, so no corner is pushed twice
    // between sides.
    for (int c = inset; c < last; ++c)
        ring.push_back({inset, c});
    for (int r = inset; r < last; ++r)
        ring.push_back({r, last});
    for (int c = last; c > inset; --c)
        ring.push_back({last, c});
    // This side runs down to inset inclusive, so the top-left cell ends the list as well as
    // starting it, closing the path.
    for (int r = last; r >= inset; --r)
        ring.push_back({r, inset});
    plan.path(ring);
    int placed = 0;
    for (const auto& [row, column] : ring) {
        // Corners keep the wire bends the path drew. Only straight cells take elements.
        const bool corner = (row == inset || row == last) && (column == inset || column == last);
        // Once `elements` are placed, the remaining straight cells stay as plain wire from
        // plan.path.
        if (corner || placed == elements) continue;
        // Cells on the left and right columns are on vertical sides, so their element gets one
        // quarter turn to lie along the wire.
        const int turns = column == inset || column == last ? 1 : 0;
        // Placement order along the ring: the first straight cell gets the source, the second the
        // ammeter, and every later one a 100 ohm resistor.
        if (placed == 0)
            plan.element({row, column}, Piece::Source, turns, 0.01, 12);
        else if (placed == 1)
            plan.element({row, column}, Piece::Ammeter, turns, 0.001, 2);
        else
            plan.element({row, column}, Piece::Resistor, turns, 100, 0);
        ++placed;
    }
}

// A board with a single ring around its edge, for series circuits of a chosen element count.
std::string ringPlan(int inset, int elements) {
    test::BoardPlan plan;
    addRing(plan, inset, elements);
    return plan.text();
}

// A document with the noise off, so that numbers can be compared.
class DocumentAnalysisTest : public testing::Test, public test::DocumentFixture {
  protected:
    // Only tests built on this fixture get exact noise. Tests that make their own fixture must set
    // it themselves.
    DocumentAnalysisTest() { document.setNoise(NoiseModel::exact()); }
};

TEST_F(DocumentAnalysisTest, MetersReadSignedValuesAndSourcesGetTheirs) {
    // The ammeter reads + when the current enters at its "+" mark; the voltmeter reads + when
    // its "+" mark is on the higher potential. Two more quarter turns flip both signs.
    const struct {
        int ammeterTurns, voltmeterTurns;
        double ammeterSign, voltmeterSign;
    } cases[] = {{3, 2, 1, 1}, {1, 0, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ammeterTurns);
        // A fresh fixture per case, because each case loads its own plan with different turns.
        test::DocumentFixture fx;
        fx.document.setNoise(NoiseModel::exact());
        fx.loadPlan(labPlan(c.ammeterTurns, c.voltmeterTurns));
        ASSERT_TRUE(fx.document.enterMeasurementMode());
        // A valid board raises no dialog. On failure the joined messages are printed to show what
        // was said.
        EXPECT_TRUE(fx.dialogs.asked.empty()) << fx.dialogs.messages().join("|").toStdString();
        const Lab lab(fx);
        ASSERT_TRUE(lab.reading(lab.ammeter) && lab.reading(lab.voltmeter));
        // The tolerance is relative, 1e-12 of the expected value, since the noise is exact.
        EXPECT_NEAR(*lab.reading(lab.ammeter), c.ammeterSign * lab.current(),
                    lab.current() * 1e-12);
        EXPECT_NEAR(*lab.reading(lab.voltmeter), c.voltmeterSign * lab.voltage(),
                    lab.voltage() * 1e-12);
        EXPECT_EQ(lab.ammeter.fullScale(), 2);  // the range stays the element's
        EXPECT_NEAR(lab.values(lab.source).current, lab.current(), lab.current() * 1e-12);
        // The source's voltage value is the drop across its 0.01 internal resistance, that is, the
        // current times 0.01.
        EXPECT_NEAR(lab.values(lab.source).voltage, lab.current() * 0.01, lab.current() * 1e-14);
        // Resistors get nothing.
        EXPECT_FALSE(lab.reading(lab.r1));
        // A resistor has no source values, so its current stays 0.
        EXPECT_EQ(lab.values(lab.r2).current, 0);
        EXPECT_FALSE(fx.document.listing().isEmpty());
    }
}

// No setNoise here, so the document's own noise model applies. The check below against the exact
// current shows it changes the reading.
TEST(DocumentAnalysisNoiseTest, EachAnalysisDeliversTheMetersNoisyReadingsOnce) {
    test::DocumentFixture fx;
    fx.loadPlan(labPlan(3, 2));
    QSignalSpy readings(&fx.document, &Document::readingsChanged);
    QSignalSpy results(&fx.document, &Document::resultsReady);
    ASSERT_TRUE(fx.document.enterMeasurementMode());
    const Lab lab(fx);
    ASSERT_TRUE(lab.reading(lab.ammeter));
    EXPECT_DOUBLE_EQ(*lab.reading(lab.ammeter),
                     fx.document.noise().apply(Piece::Ammeter, lab.current()));
    EXPECT_NE(*lab.reading(lab.ammeter), lab.current());
    EXPECT_DOUBLE_EQ(*lab.reading(lab.voltmeter),
                     fx.document.noise().apply(Piece::Voltmeter, lab.voltage()));
    EXPECT_EQ(readings.count(), 1);
    // readingsChanged fires once per analysis. resultsReady fires only when showing results was
    // requested first.
    EXPECT_EQ(results.count(), 0);  // nobody asked for the results window
    // The same board analysed again reads the same: the noise is fixed for the run.
    const double first = *lab.reading(lab.ammeter);
    // Turning results on before re-analysing makes this run emit resultsReady as well.
    fx.document.setShowResults(true);
    fx.document.analyse();
    EXPECT_EQ(*lab.reading(lab.ammeter), first);
    EXPECT_EQ(readings.count(), 2);
    EXPECT_EQ(results.count(), 1);
}

// measure() on the document's circuit and noise must reproduce the document's listing, readings,
// displays and source values exactly.
TEST(DocumentAnalysisNoiseTest, TheDocumentMeasuresAsLumvarCliDoes) {
    test::DocumentFixture fx;
    fx.loadPlan(labPlan(3, 2));
    ASSERT_TRUE(fx.document.enterMeasurementMode());
    const auto measured = measure(fx.document.circuit(), fx.document.noise());
    ASSERT_TRUE(measured);
    EXPECT_EQ(formatListing(measured->solution), fx.document.listing());
    const Lab lab(fx);
    for (const Element* e : {&lab.ammeter, &lab.voltmeter}) {
        EXPECT_EQ(measured->readings.reading(e->id()), lab.reading(*e));
        EXPECT_EQ(measured->readings.display(e->id()), fx.display(*e));
    }
    EXPECT_EQ(measured->readings.source(lab.source.id()).current, lab.values(lab.source).current);
    // The board is not touched: a second measurement reads the same.
    const auto again = measure(fx.document.circuit(), fx.document.noise());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->readings.reading(lab.ammeter.id()), lab.reading(lab.ammeter));
}

TEST(DocumentAnalysisNoiseTest, AParameterIsMeasuredAtOnceOnlyWhenTheWindowSaysSo) {
    test::DocumentFixture fx;
    fx.document.setNoise(NoiseModel::exact());
    fx.loadPlan(labPlan(3, 2));
    ASSERT_TRUE(fx.document.enterMeasurementMode());
    QSignalSpy readings(&fx.document, &Document::readingsChanged);
    const Lab lab(fx);
    const double before = *lab.reading(lab.ammeter);
    const ElementId r2 = lab.r2.id();
    // Refresh::Later stores the change without analysing, so no signal fires and the reading is
    // unchanged.
    ASSERT_TRUE(fx.document.setResistorFields(r2, QStringLiteral("0"), QStringLiteral("20"),
                                              QStringLiteral("0"), Refresh::Later));
    EXPECT_EQ(readings.count(), 0);
    EXPECT_EQ(*lab.reading(lab.ammeter), before);
    // Refresh::Now re-analyses at once. R2 drops from 50 to 20 ohms, so the series current rises.
    ASSERT_TRUE(fx.document.setResistorFields(r2, QStringLiteral("0"), QStringLiteral("20"),
                                              QStringLiteral("0"), Refresh::Now));
    EXPECT_EQ(readings.count(), 1);
    EXPECT_GT(*lab.reading(lab.ammeter), before);  // 20 ohms in place of 50
    // A refused change is measured all the same, after its message.
    EXPECT_FALSE(fx.document.setResistorFields(r2, QString(), QStringLiteral("20"),
                                               QStringLiteral("0"), Refresh::Now));
    EXPECT_EQ(fx.dialogs.asked.size(), 1u);
    EXPECT_EQ(readings.count(), 2);
    // Confirming the parameters triggers one more analysis.
    fx.document.confirmParameters();
    EXPECT_EQ(readings.count(), 3);
}

// In edit mode analyse() leaves readings, source values, listing and solution empty, and emits
// nothing.
TEST_F(DocumentAnalysisTest, EditModeComputesNothing) {
    loadPlan(labPlan(3, 2));
    QSignalSpy readings(&document, &Document::readingsChanged);
    document.analyse();
    EXPECT_TRUE(dialogs.asked.empty());
    const Lab lab(*this);
    EXPECT_FALSE(lab.reading(lab.ammeter));
    EXPECT_EQ(lab.values(lab.source).current, 0);
    EXPECT_TRUE(document.listing().isEmpty());
    EXPECT_EQ(document.lastSolution(), nullptr);
    EXPECT_EQ(readings.count(), 0);
}

TEST_F(DocumentAnalysisTest, SeparateCircuitGivesTheMessageOnceAndStillDelivers) {
    Circuit circuit;
    test::placePlan(circuit, labPlan(3, 2));
    // The second loop is placed at offset {10,10}, so its ammeter lands at (11,11), the cell read
    // below.
    test::placePlan(circuit, R"(
        ┌ E ┐
        └ A ┘
    )",
                    {10, 10});
    document.load(std::move(circuit));
    ASSERT_TRUE(document.enterMeasurementMode());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Analizowany schemat nie jest poprawny.\r\nMożliwe że zawiera dwa "
                             "lub więcej niezależnych obwodów.\r\nUprość schemat połączeń."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Error);
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);
    // The potentials were never computed: every meter reads 0 and each source drives its EMF
    // through its internal resistance alone.
    const Lab lab(*this);
    const Element& other = at(11, 11);
    for (const Element* meter : {&lab.ammeter, &lab.voltmeter, &other}) {
        ASSERT_TRUE(reading(*meter)) << meter->name().toStdString();
        EXPECT_EQ(*reading(*meter), 0) << meter->name().toStdString();
    }
    // With no solution, the source current is its EMF over its internal resistance: 12 / 0.01 =
    // 1200. The voltage is 1200 * 0.01 = 12.
    EXPECT_DOUBLE_EQ(lab.values(lab.source).current, 12 / 0.01);
    EXPECT_DOUBLE_EQ(lab.values(lab.source).voltage, 12);
}

TEST(DocumentAnalysisLimitTest, LimitErrorsStopTheAnalysisBeforeAnyDelivery) {
    std::string twoRings;
    {
        test::BoardPlan plan;
        addRing(plan, 1, 104);
        addRing(plan, 0, 112);
        twoRings = plan.text();
    }
    std::string zeroResistance = labPlan(3, 2);
    // "R:0  " keeps the five characters of "R:100", so the grid columns stay aligned.
    zeroResistance.replace(zeroResistance.find("R:100"), 5, "R:0  ");
    // Values only a file brings: they used to end in the separate circuits message.
    std::string negativeResistance = labPlan(3, 2);
    // "R:-5 " is also five characters, for the same alignment.
    negativeResistance.replace(negativeResistance.find("R:100"), 5, "R:-5 ");
    // B:21:0 is a bulb rated for 21 W and 0 V, matching this case's name below.
    const std::string darkBulb = R"(
        ┌ E B:21:0 A ┐
        └ ─ ─      ─ ┘
    )";
    // A negative rating was solved as a negative resistance, or swung the bulb iteration to
    // its limit; lumvar-cli called that success.
    const std::string negativeBulb = R"(
        ┌ E B:-21:12 A ┐
        └ ─ ─        ─ ┘
    )";
    const std::string negativeBulbVoltage = R"(
        ┌ E B:21:-12 A ┐
        └ ─ ─        ─ ┘
    )";
    const struct {
        const char* name;
        std::string plan;
        const char* mention;  // what the message names
    } cases[] = {
        {"81 branches", ringPlan(0, 81), "80"},
        {"41 nodes besides node 0", ringPlan(0, 42), "40"},
        {"a node number above 255", twoRings, "255"},
        {"a zero resistance", zeroResistance, "Element Opornik-2 ma rezystancję równą zeru"},
        {"a negative resistance", negativeResistance, "Element Opornik-2 ma ujemną rezystancję"},
        {"a bulb rated for 0 V", darkBulb,
         "Element Żarówka-1 ma moc lub napięcie znamionowe równe zeru"},
        {"a bulb rated for -21 W", negativeBulb,
         "Element Żarówka-1 ma ujemną moc lub ujemne napięcie znamionowe"},
        {"a bulb rated for -12 V", negativeBulbVoltage,
         "Element Żarówka-1 ma ujemną moc lub ujemne napięcie znamionowe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::DocumentFixture fx;
        // A first board leaves its listing behind.
        fx.loadPlan(labPlan(3, 2));
        ASSERT_TRUE(fx.document.enterMeasurementMode());
        const QStringList previous = fx.document.listing();
        ASSERT_FALSE(previous.isEmpty());

        fx.loadPlan(c.plan);
        QSignalSpy readings(&fx.document, &Document::readingsChanged);
        // The mode switch itself succeeds. The failure comes only from the analysis that follows,
        // as the single error dialog.
        EXPECT_TRUE(fx.document.enterMeasurementMode());  // the check itself passes
        ASSERT_EQ(fx.dialogs.asked.size(), 1u) << fx.dialogs.messages().join("|").toStdString();
        const auto& q = fx.dialogs.asked[0];
        EXPECT_EQ(q.caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(q.icon, MsgIcon::Error);
        EXPECT_TRUE(q.text.contains(QString::fromUtf8(c.mention))) << q.text.toStdString();
        // Guards against an empty meter list, which would make the loop below check nothing.
        ASSERT_FALSE(fx.document.circuit().meters().empty());
        for (ElementId id : fx.document.circuit().meters())
            EXPECT_FALSE(fx.document.readings().reading(id));
        EXPECT_EQ(readings.count(), 0);
        // A stopped analysis leaves the previous board's listing in place.
        EXPECT_EQ(fx.document.listing(), previous);
    }
    // At the limit itself the analysis goes through: 41 elements in series, 40 nodes besides
    // node 0.
    test::DocumentFixture fx;
    // 41 elements in series give 40 nodes besides node 0, which is exactly the limit, so no dialog
    // is expected.
    fx.loadPlan(ringPlan(0, 41));
    ASSERT_TRUE(fx.document.enterMeasurementMode());
    EXPECT_TRUE(fx.dialogs.asked.empty()) << fx.dialogs.messages().join("|").toStdString();
    for (ElementId id : fx.document.circuit().meters())
        EXPECT_TRUE(fx.document.readings().reading(id));
}

TEST_F(DocumentAnalysisTest, ACircuitProblemPointsAtItsCellBeforeItsMessage) {
    // The vertical wire at row 2, column 4 sits above the source and joins nothing above it, so
    // that cell is the unconnected one.
    loadPlan(R"(
        . . . . . .
        . . . . . .
        . . . . │ .
        . . . ┌ E ┐
        . . . └ R ┘
    )");
    std::vector<size_t> messagesBefore;
    std::vector<Cell> cells;
    // Records how many dialogs had been shown when the signal fired. A 0 proves the cell is
    // pointed at before the message appears.
    QObject::connect(&document, &Document::cellProblem, [&](Cell cell) {
        cells.push_back(cell);
        messagesBefore.push_back(dialogs.asked.size());
    });
    // A failed check keeps the document in edit mode and enterMeasurementMode returns false.
    EXPECT_FALSE(document.enterMeasurementMode());
    EXPECT_TRUE(document.isEditMode());
    EXPECT_EQ(cells, (std::vector<Cell>{{2, 4}}));
    EXPECT_EQ(messagesBefore, std::vector<size_t>{0});
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Wykryto brak połączeń w schemacie (zaznaczone pole)."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);

    // A problem without a cell points at none.
    loadPlan("");
    EXPECT_FALSE(document.enterMeasurementMode());
    EXPECT_EQ(cells.size(), 1u);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text, QStringLiteral("Nie ma schematu obwodu."));
}

TEST_F(DocumentAnalysisTest, ABulbThatNeverSettlesIsToldAndStillDelivers) {
    Circuit circuit;
    // The data file is read with exact noise. Its bulbs make the nodal solver run past its
    // iteration limit.
    ASSERT_EQ(readSchematicFile(test::dataPath(QStringLiteral("bulbs_never_settle.smt")), circuit,
                                NoiseModel::exact())
                  .status,
              ReadStatus::Ok);
    document.load(std::move(circuit));
    ASSERT_TRUE(document.enterMeasurementMode());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Wyliczenie danych dla schematu jest "
                                                    "niemożliwe.\n\rProszę usunąć element "
                                                    "nieliniowy."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Lumvar"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::None);
    // The solution is still kept after the message. Its iteration count is one past
    // MaxBulbIterations, and the source at (4,1) still gets a current.
    ASSERT_NE(document.lastSolution(), nullptr);
    EXPECT_EQ(document.lastSolution()->iterations, NodalSolver::MaxBulbIterations + 1);
    EXPECT_NE(source(*document.circuit().at({4, 1})).current, 0.0);
}

}  // namespace
}  // namespace lumvar
