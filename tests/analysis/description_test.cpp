#include <gtest/gtest.h>

#include "analysis/description.h"
#include "support/plan.h"

namespace lumvar {
namespace {

// Series means one unbranched current path, parallel the same two nodes; a voltmeter is told
// across what it stands, not as part of a path.
TEST(CircuitDescription, TellsSeriesParallelAndVoltmeters) {
    struct Case {
        const char* what;
        const char* plan;
        const char* text;
    };
    const Case cases[] = {
        {"a loop read from the source's plus terminal, a voltmeter across the resistor",
         R"(
┌ E2 ┐ .
A1 . ├ ┐
│ . R1 V1
└ ─ ┴ ┘
)",
         "Źródło-1 w szeregu z Amperomierz-1 i Opornik-1; Woltomierz-1 równolegle do Opornik-1"},
        {"three elements across the same two nodes", R"(
┌ E ┐
├ R ┤
└ R ┘
)",
         "Źródło-1 równolegle do Opornik-1 i Opornik-2"},
        {"a series pair across a parallel pair", R"(
┌ E R ┬ ┐
│ . . R1 R1
└ ─ ─ ┴ ┘
)",
         "Źródło-1 w szeregu z Opornik-1; (Źródło-1, Opornik-1) równolegle do Opornik-2 i "
         "Opornik-3"},
        {"a voltmeter across two elements of a branch", R"(
┌ E ┬ ─ ┐
│ . R1 . V1
│ . R1 . │
└ ─ ┴ ─ ┘
)",
         "Źródło-1 w szeregu z Opornik-1 i Opornik-2; Woltomierz-1 równolegle do Opornik-1 i "
         "Opornik-2"},
    };
    for (const Case& c : cases) {
        const auto circuit = test::circuitFromPlan(c.plan);
        EXPECT_EQ(describeCircuit(*circuit).toStdString(), c.text) << c.what;
    }
}

TEST(CircuitDescription, AnUnfinishedCircuitTellsWhatIsWrong) {
    // No source: the check's own message, not an empty description.
    const auto circuit = test::circuitFromPlan("┌ R ┐\n└ R ┘\n");
    EXPECT_FALSE(describeCircuit(*circuit).isEmpty());
    EXPECT_FALSE(describeCircuit(*circuit).contains(QStringLiteral("w szeregu")));
}

}  // namespace
}  // namespace lumvar
