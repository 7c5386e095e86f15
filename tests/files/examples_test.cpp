// The example circuits of data/examples: each opens as the pupil opens it and measures what
// its lesson is about.
#include <gtest/gtest.h>
#include <QDir>

#include "analysis/analysis.h"
#include "board/board.h"
#include "files/schematic.h"
#include "files/schematic_support.h"
#include "shared/noise.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

QString Example(const QString& name) {
    return QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/") + name;
}

class Examples : public ::testing::Test, public test::BoardFixture {
  protected:
    Examples() { NoiseEnabled = false; }
    ~Examples() override { NoiseEnabled = true; }

    void Open(const QString& name) {
        dialogs.answerFile(Example(name));
        OpenSchematic(*board);
        ASSERT_EQ(dialogs.count(ScriptedDialogService::Kind::Message), 0) << name.toStdString();
    }
    // Measurement mode as the "Pomiary" button enters it.
    void Measure() {
        ASSERT_TRUE(CheckCircuit(*board)) << dialogs.messages().join('|').toStdString();
        board->EditMode = false;
        RunAnalysis(*board);
        ASSERT_EQ(dialogs.count(ScriptedDialogService::Kind::Message), 0)
            << dialogs.messages().join('|').toStdString();
    }
    double Reading(const char* name) const {
        double value = std::nan("");
        board->ForEachElement([&](const TBazowa& e) {
            if (e.Name == QString::fromUtf8(name)) value = e.Value1;
        });
        return value;
    }
};

TEST_F(Examples, EveryExampleOpensCompleteAndInTheWritersOwnForm) {
    const QStringList names =
        QDir(Example(QString())).entryList({QStringLiteral("*.smt")}, QDir::Files);
    ASSERT_GE(names.size(), 6);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Open(name);
        EXPECT_TRUE(CheckCircuit(*board));
        EXPECT_EQ(WriteSchematic(*board), test::ReadAll(Example(name)));
    }
}

// Each case: the meters' readings against the physics of the lesson (the meters' own
// internal resistances included), without measurement noise.
TEST_F(Examples, OhmsLaw) {
    Open(QStringLiteral("prawo_ohma.smt"));
    Measure();
    const double current = 6 / (0.01 + 0.001 + 1 / (1 / 100.0 + 1 / 1e7));
    EXPECT_NEAR(Reading("Amperomierz-1"), current, current * 1e-6);
    EXPECT_NEAR(Reading("Woltomierz-1"), 6 - current * 0.011, 1e-5);
    EXPECT_EQ(board->RecordingList.size(), 3u);
}

TEST_F(Examples, SeriesAndParallelResistors) {
    Open(QStringLiteral("oporniki_szeregowo_i_rownolegle.smt"));
    Measure();
    const double branch2 = 200.001;  // R2 with its ammeter
    const double parallel = 1 / (1 / branch2 + 1 / 300.0 + 1 / 1e7);
    const double total = 12 / (0.01 + 0.001 + 100 + parallel);
    EXPECT_NEAR(Reading("Amperomierz-1"), total, total * 1e-6);
    EXPECT_NEAR(Reading("Woltomierz-1"), total * parallel, 1e-5);
    EXPECT_NEAR(Reading("Amperomierz-2"), total * parallel / branch2, 1e-8);
}

TEST_F(Examples, InternalResistanceOfASource) {
    Open(QStringLiteral("opor_wewnetrzny_zrodla.smt"));
    Measure();
    const double current = 4.5 / (1.5 + 0.001 + 10);
    EXPECT_NEAR(Reading("Amperomierz-1"), current, current * 1e-5);
    // The terminal voltage falls by the drop on the internal resistance.
    EXPECT_NEAR(Reading("Woltomierz-1"), 4.5 - 1.5 * current, 1e-4);
    // A smaller load draws more current and leaves less voltage.
    board->At(1, 5)->Param1 = 2;
    RunAnalysis(*board);
    EXPECT_NEAR(Reading("Amperomierz-1"), 4.5 / 3.501, 1e-4);
    EXPECT_NEAR(Reading("Woltomierz-1"), 4.5 - 1.5 * 4.5 / 3.501, 1e-3);
}

TEST_F(Examples, AVoltmeterLoadsTheCircuit) {
    Open(QStringLiteral("woltomierz_obciaza_obwod.smt"));
    Measure();
    auto divided = [](double meter) {
        const double lower = 1 / (1 / 1e6 + 1 / meter);
        return 10 * lower / (1e6 + lower);
    };
    EXPECT_NEAR(Reading("Woltomierz-1"), divided(1e5), 1e-5);  // far below the 5 V unloaded
    TBazowa* voltmeter = board->At(4, 6);
    voltmeter->Param1 = 1e8;
    RunAnalysis(*board);
    EXPECT_NEAR(Reading("Woltomierz-1"), divided(1e8), 1e-5);
}

TEST_F(Examples, BulbCharacteristic) {
    Open(QStringLiteral("charakterystyka_zarowki.smt"));
    Measure();
    // Whatever the bulb's resistance, the rheostat and the source's resistance take the rest
    // of the EMF.
    const double current = Reading("Amperomierz-1");
    const double voltage = Reading("Woltomierz-1");
    EXPECT_GT(voltage, 0.5);
    EXPECT_LT(voltage, 12);
    EXPECT_NEAR(voltage + current * (5 + 0.01 + 0.001), 12, 1e-3);
    // A smaller rheostat gives the bulb more voltage.
    board->At(2, 4)->Param1 = 1;
    RunAnalysis(*board);
    EXPECT_GT(Reading("Woltomierz-1"), voltage);
}

TEST_F(Examples, Switch) {
    Open(QStringLiteral("wylacznik.smt"));
    Measure();
    EXPECT_LT(std::fabs(Reading("Amperomierz-1")), 1e-9);
    board->At(1, 3)->ToggleSwitch();
    RunAnalysis(*board);
    // 6 V on a 3 W / 6 V bulb: at most its rated 0.5 A.
    EXPECT_GT(Reading("Amperomierz-1"), 0.1);
    EXPECT_LE(Reading("Amperomierz-1"), 0.51);
}

}  // namespace
}  // namespace lumvar
