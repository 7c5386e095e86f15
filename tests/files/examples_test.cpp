// The example circuits of data/examples: each opens as the pupil opens it and measures what
// its lesson is about.
#include <gtest/gtest.h>
#include <QDir>
#include <cmath>

#include "files/schematic.h"
#include "files/schematic_text.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

QString example(const QString& name) {
    return QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/") + name;
}

class Examples : public ::testing::Test, public test::DocumentFixture {
  protected:
    Examples() { document.setNoise(NoiseModel::exact()); }

    // "Otwórz" with the example chosen in the dialog.
    void open(const QString& name) {
        dialogs.answerFile(example(name));
        files.open();
        ASSERT_EQ(dialogs.count(ScriptedDialogService::Kind::Message), 0) << name.toStdString();
        ASSERT_EQ(document.fileName(), example(name));
    }
    // "Pomiary": the check, then the analysis.
    void measure() {
        ASSERT_TRUE(document.enterMeasurementMode()) << messages();
        ASSERT_EQ(dialogs.count(ScriptedDialogService::Kind::Message), 0) << messages();
    }
    std::string messages() const { return dialogs.messages().join('|').toStdString(); }
    const Element* named(const char* name) const {
        const Element* found = nullptr;
        document.circuit().forEach([&](const Element& e, Cell) {
            if (e.name() == QString::fromUtf8(name)) found = &e;
        });
        return found;
    }
    double reading(const char* name) const {
        const Element* meter = named(name);
        return meter ? document.readings().reading(meter->id()).value_or(std::nan(""))
                     : std::nan("");
    }
    ElementId id(const char* name) const {
        const Element* e = named(name);
        return e ? e->id() : 0;
    }
};

TEST_F(Examples, EveryExampleOpensCompleteAndInTheWritersOwnForm) {
    const QStringList names =
        QDir(example(QString())).entryList({QStringLiteral("*.smt")}, QDir::Files);
    ASSERT_GE(names.size(), 6);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        open(name);
        EXPECT_FALSE(checkCircuit(document.circuit()));
        EXPECT_EQ(writeSchematic(document.circuit()), test::readAll(example(name)));
    }
}

// Each case: the meters' readings against the physics of the lesson (the meters' own
// internal resistances included), without measurement noise.
TEST_F(Examples, OhmsLaw) {
    open(QStringLiteral("prawo_ohma.smt"));
    measure();
    const double current = 6 / (0.01 + 0.001 + 1 / (1 / 100.0 + 1 / 1e7));
    EXPECT_NEAR(reading("Amperomierz-1"), current, current * 1e-6);
    EXPECT_NEAR(reading("Woltomierz-1"), 6 - current * 0.011, 1e-5);
    // The lesson's table records the current, the resistance and the voltage.
    document.recordRow();
    const MeasurementTable& table = document.table();
    ASSERT_EQ(table.titledColumns(), 4);
    EXPECT_EQ(table.cell(1, 0), QStringLiteral("Amperomierz-1"));
    EXPECT_EQ(table.cell(2, 0), QStringLiteral("Opornik-1"));
    EXPECT_EQ(table.cell(3, 0), QStringLiteral("Woltomierz-1"));
}

TEST_F(Examples, SeriesAndParallelResistors) {
    open(QStringLiteral("oporniki_szeregowo_i_rownolegle.smt"));
    measure();
    const double branch2 = 200.001;  // R2 with its ammeter
    const double parallel = 1 / (1 / branch2 + 1 / 300.0 + 1 / 1e7);
    const double total = 12 / (0.01 + 0.001 + 100 + parallel);
    EXPECT_NEAR(reading("Amperomierz-1"), total, total * 1e-6);
    EXPECT_NEAR(reading("Woltomierz-1"), total * parallel, 1e-5);
    EXPECT_NEAR(reading("Amperomierz-2"), total * parallel / branch2, 1e-8);
}

TEST_F(Examples, InternalResistanceOfASource) {
    open(QStringLiteral("opor_wewnetrzny_zrodla.smt"));
    measure();
    const double current = 4.5 / (1.5 + 0.001 + 10);
    EXPECT_NEAR(reading("Amperomierz-1"), current, current * 1e-5);
    // The terminal voltage falls by the drop on the internal resistance.
    EXPECT_NEAR(reading("Woltomierz-1"), 4.5 - 1.5 * current, 1e-4);
    // A smaller load draws more current and leaves less voltage.
    ASSERT_TRUE(document.setResistorFields(id("Opornik-1"), QStringLiteral("0"),
                                           QStringLiteral("2"), QStringLiteral("0")));
    document.analyse();
    EXPECT_NEAR(reading("Amperomierz-1"), 4.5 / 3.501, 1e-4);
    EXPECT_NEAR(reading("Woltomierz-1"), 4.5 - 1.5 * 4.5 / 3.501, 1e-3);
}

TEST_F(Examples, AVoltmeterLoadsTheCircuit) {
    open(QStringLiteral("woltomierz_obciaza_obwod.smt"));
    measure();
    auto divided = [](double meter) {
        const double lower = 1 / (1 / 1e6 + 1 / meter);
        return 10 * lower / (1e6 + lower);
    };
    EXPECT_NEAR(reading("Woltomierz-1"), divided(1e5), 1e-5);  // far below the 5 V unloaded
    // "100 M" from the meter window's list; the circuit is analysed again.
    document.chooseInternalResistance(id("Woltomierz-1"), 5);
    EXPECT_NEAR(reading("Woltomierz-1"), divided(1e8), 1e-5);
}

TEST_F(Examples, BulbCharacteristic) {
    open(QStringLiteral("charakterystyka_zarowki.smt"));
    measure();
    // Whatever the bulb's resistance, the rheostat and the source's resistance take the rest
    // of the EMF.
    const double current = reading("Amperomierz-1");
    const double voltage = reading("Woltomierz-1");
    EXPECT_GT(voltage, 0.5);
    EXPECT_LT(voltage, 12);
    EXPECT_NEAR(voltage + current * (5 + 0.01 + 0.001), 12, 1e-3);
    // A smaller rheostat gives the bulb more voltage.
    ASSERT_TRUE(document.setResistorFields(id("Opornik-1"), QStringLiteral("0"),
                                           QStringLiteral("1"), QStringLiteral("0")));
    document.analyse();
    EXPECT_GT(reading("Woltomierz-1"), voltage);
}

TEST_F(Examples, Switch) {
    open(QStringLiteral("wylacznik.smt"));
    measure();
    EXPECT_LT(std::fabs(reading("Amperomierz-1")), 1e-9);
    document.toggleSwitch(id("Przycisk-1"));
    document.analyse();
    // 6 V on a 3 W / 6 V bulb: at most its rated 0.5 A.
    EXPECT_GT(reading("Amperomierz-1"), 0.1);
    EXPECT_LE(reading("Amperomierz-1"), 0.51);
}

}  // namespace
}  // namespace lumvar
