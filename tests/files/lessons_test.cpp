// The lesson pack of data/lessons: every lesson is a template (its values in plain sight, no
// key beside it) from which a teacher makes a task; in the task the pupil may change what the
// lesson needs and nothing else, and a pupil who measures as the task text says gets an answer
// that grade accepts.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <functional>

#include "analysis/extraction.h"
#include "analysis/measurement.h"
#include "files/schematic.h"
#include "files/schematic_text.h"
#include "files/task_files.h"
#include "model/fit.h"
#include "model/grading.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

Element* named(Circuit& c, const char* name) {
    Element* found = nullptr;
    c.forEach([&](Element& e, Cell) {
        if (e.name() == QString::fromUtf8(name)) found = &e;
    });
    return found;
}

// A lesson as a pupil works through it: settings changed, rows recorded, a fit.
class Lesson {
  public:
    // The lesson's task as the pupil gets it: made from the template with `hide` hidden.
    Lesson(const char* name, const QStringList& hide) {
        const test::LessonTask task = test::lessonTask(QString::fromUtf8(name), hide);
        key = task.key;
        QBuffer buffer;
        buffer.setData(task.file);
        buffer.open(QIODevice::ReadOnly);
        const ReadResult r = readSchematic(buffer, circuit, NoiseModel::exact());
        EXPECT_EQ(r.status, ReadStatus::Ok) << name;
        table.rebuildColumns(circuit);
    }
    // Sets what the pupil varies, measures and records a row; the readings of the row.
    void record(const std::function<void(Circuit&)>& set) {
        set(circuit);
        ASSERT_FALSE(checkCircuit(circuit));
        auto m = measure(circuit, NoiseModel::exact());
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->notices().empty());
        measurement = std::move(*m);
        table.recordRow(circuit, measurement.readings);
    }
    double reading(const char* meter) {
        return measurement.readings.reading(named(circuit, meter)->id()).value_or(NAN);
    }
    GradedPupil hand(std::vector<AnswerValue> values) {
        const AnswerFile file{
            {circuit.task()->id, QStringLiteral("Uczeń"), QStringLiteral("8a"), values},
            taskAnswerEvidence(table)};
        return gradeAnswer(key, file);
    }

    Circuit circuit;
    AnswerKey key;
    MeasurementTable table;
    Measurement measurement;
};

AnswerValue value(const char* element, TaskQuantity q, double v, double u, const char* unit) {
    return {QString::fromUtf8(element), q, v, u, QString::fromUtf8(unit)};
}

bool accepted(const GradedPupil& p) {
    for (const GradedAnswer& a : p.answers)
        if (a.verdict != Verdict::Ok) return false;
    return p.flags.empty() && !p.answers.empty();
}

TEST(Lessons, EachIsATemplateForATaskWithOnlyTheLessonsControlsFree) {
    const struct {
        const char* name;
        QStringList hide;
        const char* free;  // the element the pupil changes, unlocked and shown
    } lessons[] = {
        {"1_prawo_ohma", {"Opornik-1"}, "Źródło-1"},
        {"2_oporniki_szeregowo_i_rownolegle", {"Opornik-3"}, "Źródło-1"},
        {"3_sem_i_opor_wewnetrzny", {"Źródło-1"}, "Opornik-1"},
        {"4_charakterystyka_zarowki", {"Żarówka-1:rated_power"}, "Źródło-1"},
        {"5_polozenie_miernikow", {"Opornik-1"}, "Woltomierz-1"},
    };
    const QDir folder(QFileInfo(test::lessonPath(QStringLiteral("1_prawo_ohma"))).path());
    EXPECT_EQ(folder.entryList({"*.smt"}).size(), 5);
    // No key where pupils' machines have the lessons: a template's values are public.
    EXPECT_TRUE(folder.entryList({"*.json"}).isEmpty());
    for (const auto& l : lessons) {
        Circuit plain;
        ASSERT_EQ(readSchematicFile(test::lessonPath(QString::fromUtf8(l.name)), plain,
                                    NoiseModel::exact())
                      .status,
                  ReadStatus::Ok);
        plain.forEach([&](const Element& e, Cell) { EXPECT_FALSE(e.hidden()) << l.name; });
        Lesson pupil(l.name, l.hide);
        ASSERT_TRUE(pupil.circuit.task()) << l.name;
        EXPECT_FALSE(pupil.circuit.task()->title.isEmpty());
        EXPECT_FALSE(pupil.circuit.task()->text.isEmpty());
        ASSERT_EQ(pupil.key.variants.size(), 1u);
        EXPECT_FALSE(pupil.key.variants[0].unknowns.empty());
        const Element* free = named(pupil.circuit, l.free);
        ASSERT_TRUE(free) << l.name;
        EXPECT_FALSE(free->locked() || free->hidden()) << l.name;
        // Every hidden element is locked: the pupil cannot swap it for a known one.
        pupil.circuit.forEach(
            [&](const Element& e, Cell) { EXPECT_TRUE(!e.hidden() || e.locked()) << l.name; });
    }
}

// The slope and intercept of y against x.
LineFit line(const std::vector<double>& x, const std::vector<double>& y) {
    auto f = fitLine(x, y);
    EXPECT_TRUE(f);
    return f ? *f : LineFit{};
}

TEST(Lessons, APupilWhoMeasuresAsTheTextSaysIsGradedRight) {
    {  // Ohm's law: U against I as the EMF changes.
        Lesson l("1_prawo_ohma", {"Opornik-1"});
        std::vector<double> u, i;
        for (const double emf : {2.0, 4.0, 6.0, 8.0, 10.0, 12.0}) {
            l.record([&](Circuit& c) { named(c, "Źródło-1")->setEmf(emf); });
            u.push_back(l.reading("Woltomierz-1"));
            i.push_back(l.reading("Amperomierz-1"));
        }
        const LineFit f = line(i, u);
        EXPECT_TRUE(accepted(l.hand({value("Opornik-1", TaskQuantity::Resistance, f.slope,
                                           f.slopeUncertainty.value_or(0), "Ω")})));
        // mA taken as A is caught.
        const GradedPupil milli =
            l.hand({value("Opornik-1", TaskQuantity::Resistance, f.slope / 1000, 0, "Ω")});
        EXPECT_EQ(milli.flags, std::vector<GradeFlag>{GradeFlag::UnitFactor1000});
    }
    {  // A network: the unknown's current is the difference of the two ammeters'.
        Lesson l("2_oporniki_szeregowo_i_rownolegle", {"Opornik-3"});
        std::vector<double> u, i;
        for (const double emf : {3.0, 6.0, 9.0, 12.0}) {
            l.record([&](Circuit& c) { named(c, "Źródło-1")->setEmf(emf); });
            u.push_back(l.reading("Woltomierz-1"));
            i.push_back(l.reading("Amperomierz-1") - l.reading("Amperomierz-2"));
        }
        const LineFit f = line(i, u);
        EXPECT_TRUE(
            accepted(l.hand({value("Opornik-3", TaskQuantity::Resistance, f.slope, 1, "Ω")})));
    }
    {  // EMF and internal resistance: U(I) as the load changes.
        Lesson l("3_sem_i_opor_wewnetrzny", {"Źródło-1"});
        std::vector<double> u, i;
        for (const double r : {2.0, 5.0, 10.0, 20.0, 50.0}) {
            l.record([&](Circuit& c) { named(c, "Opornik-1")->setResistance(r); });
            u.push_back(l.reading("Woltomierz-1"));
            i.push_back(l.reading("Amperomierz-1"));
        }
        const LineFit f = line(i, u);
        EXPECT_TRUE(accepted(
            l.hand({value("Źródło-1", TaskQuantity::Emf, f.intercept, 0.05, "V"),
                    value("Źródło-1", TaskQuantity::InternalResistance, -f.slope, 0.05, "Ω")})));
    }
    {  // The bulb: not a line; the power at 6 V from a power-law fit.
        Lesson l("4_charakterystyka_zarowki", {"Żarówka-1:rated_power"});
        std::vector<double> u, i;
        for (const double emf : {1.0, 2.0, 4.0, 6.0, 8.0, 10.0, 12.0}) {
            l.record([&](Circuit& c) { named(c, "Źródło-1")->setEmf(emf); });
            u.push_back(l.reading("Woltomierz-1"));
            i.push_back(l.reading("Amperomierz-1"));
        }
        const LineFit asLine = line(u, i);
        EXPECT_LT(*asLine.rSquared, 0.999);  // not ohmic
        auto power = fitPower(u, i);
        ASSERT_TRUE(power);
        const double p6 = 6 * power->coefficient * std::pow(6.0, power->exponent);
        EXPECT_TRUE(
            accepted(l.hand({value("Żarówka-1", TaskQuantity::RatedPower, p6, 0.05, "W")})));
        // The bulb fitted as a line: its power from the line's conductance at 6 V is wrong.
        const double linear = 6 * (asLine.slope * 6);
        const GradedPupil wrong =
            l.hand({value("Żarówka-1", TaskQuantity::RatedPower, linear, 0.05, "W")});
        EXPECT_EQ(wrong.answers[0].verdict, Verdict::Wrong) << linear;
    }
    {  // The meters' placement: as set up, the voltmeter's current spoils the resistance.
        Lesson l("5_polozenie_miernikow", {"Opornik-1"});
        std::vector<double> u, i;
        for (const double emf : {4.0, 8.0, 12.0}) {
            l.record([&](Circuit& c) { named(c, "Źródło-1")->setEmf(emf); });
            u.push_back(l.reading("Woltomierz-1"));
            i.push_back(l.reading("Amperomierz-1"));
        }
        const double measured = line(i, u).slope;
        const GradedPupil naive =
            l.hand({value("Opornik-1", TaskQuantity::Resistance, measured / 1000, 0.05, "kΩ")});
        EXPECT_EQ(naive.answers[0].verdict, Verdict::Wrong) << measured;
        // Corrected for the voltmeter's 100 kΩ, as the better placement would give it.
        const double corrected = 1 / (1 / measured - 1 / 1e5);
        EXPECT_TRUE(accepted(
            l.hand({value("Opornik-1", TaskQuantity::Resistance, corrected / 1000, 0.05, "kΩ")})));
    }
}

}  // namespace
}  // namespace lumvar
