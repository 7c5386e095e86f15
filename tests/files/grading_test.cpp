// Grading: the verdicts and flags a teacher gets for answers with planted faults.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/grading.h"

namespace lumvar {
namespace {

// Shared by key() and good() so a normal answer targets the key's only variant; the "answer for
// another task" case changes the answer's id to "x", which makes every verdict Wrong and raises
// OtherTask.
const QString TaskId = QStringLiteral("5eed");

// The key lists its four unknowns in the order the verdict lists of the cases below use; Źródło-1
// carries two of them, told apart only by quantity.
AnswerKey key() {
    return {QStringLiteral("Zadanie"),
            5,
            {{TaskId,
              {{QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 47.3},
               {QStringLiteral("Źródło-1"), TaskQuantity::Emf, 4.5},
               {QStringLiteral("Źródło-1"), TaskQuantity::InternalResistance, 1.2},
               {QStringLiteral("Żarówka-1"), TaskQuantity::RatedPower, 2.5}}}}};
}

// A table of `rows` rows: a voltmeter and an ammeter whose current changes from row to row.
AnswerEvidence table(int rows) {
    AnswerEvidence e{rows, {}};
    EvidenceColumn u{
        QStringLiteral("Woltomierz-1"), QStringLiteral("[V]"), ColumnKind::MeterReading, {}};
    EvidenceColumn i{
        QStringLiteral("Amperomierz-1"), QStringLiteral("[mA]"), ColumnKind::MeterReading, {}};
    for (int r = 0; r < rows; ++r) {
        // Cells use a decimal comma: row 0 gives "1,00" V and "21,1" mA, row 4 gives "5,00" and
        // "105,1"; 1,00 V over 21,1 mA is about 47.4 Ω, close to the key's 47.3 Ω.
        u.cells.push_back(QString::number(r + 1) + QStringLiteral(",00"));
        // The current grows by 21 mA per row, so the rows span several currents; the case that
        // sets every cell to "21,1" removes that spread.
        i.cells.push_back(QString::number(21 * (r + 1)) + QStringLiteral(",1"));
    }
    e.columns = {u, i};
    return e;
}

// A pupil who answers everything right, in SI units with honest uncertainties.
AnswerFile good() {
    // Every value is within about 1 % of the key (46.9 against 47.3 Ω is 0.85 % low), so the first
    // case expects four Ok verdicts and no flags.
    return {{TaskId,
             QStringLiteral("Ala"),
             QStringLiteral("3a"),
             {{QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 46.9, 0.8, "Ω"},
              {QStringLiteral("Źródło-1"), TaskQuantity::Emf, 4.52, 0.05, "V"},
              {QStringLiteral("Źródło-1"), TaskQuantity::InternalResistance, 1.18, 0.04, "Ω"},
              {QStringLiteral("Żarówka-1"), TaskQuantity::RatedPower, 2.45, 0.1, "W"}}},
            table(5)};
}

// Returns the first value of quantity q by reference so a case can overwrite it in place; each
// quantity asked for is present in good(), as find_if's result is dereferenced without a check.
AnswerValue& answer(AnswerFile& f, TaskQuantity q) {
    return *std::find_if(f.answer.values.begin(), f.answer.values.end(),
                         [q](const AnswerValue& a) { return a.quantity == q; });
}

using Verdicts = std::vector<Verdict>;
using Flags = std::vector<GradeFlag>;
constexpr Verdict Ok = Verdict::Ok, Wrong = Verdict::Wrong, Missing = Verdict::Missing;

TEST(Grading, PlantedFaultsGetTheirVerdictsAndFlags) {
    // Each case starts from a fresh good() answer and plants one fault; it states the verdicts in
    // key order and the flags in the exact order gradeAnswer reports them, since vectors compare
    // element by element.
    const struct {
        const char* fault;
        void (*plant)(AnswerFile&);
        Verdicts verdicts;  // resistance, EMF, internal resistance, rated power
        Flags flags;
    } cases[] = {
        {"none", [](AnswerFile&) {}, {Ok, Ok, Ok, Ok}, {}},
        {"prefixed units",
         [](AnswerFile& f) {
             // 0.0469 kΩ is 46.9 Ω and 2450 mW is 2.45 W, the good values again, so both are Ok
             // only if grading converts to SI before comparing.
             auto& r = answer(f, TaskQuantity::Resistance);
             r.value = 0.0469;
             r.uncertainty = 0.0008;
             r.unit = QStringLiteral("kΩ");
             answer(f, TaskQuantity::RatedPower) = {QStringLiteral("Żarówka-1"),
                                                    TaskQuantity::RatedPower, 2450, 100, "mW"};
         },
         {Ok, Ok, Ok, Ok},
         {}},
        {"columns swapped: the slope is a conductance",
         [](AnswerFile& f) { answer(f, TaskQuantity::Resistance).value = 1 / 46.9; },
         {Wrong, Ok, Ok, Ok},
         {}},
        {"mA taken as A",
         [](AnswerFile& f) {
             // 0.0469 with Ω left as the unit is 1000 times too small, which grading flags; the
             // swapped-columns value 1/46.9 ≈ 0.0213 Ω is not off by that factor and is Wrong
             // without a flag.
             auto& r = answer(f, TaskQuantity::Resistance);
             r.value = 0.0469;
             r.uncertainty = 0.0008;
         },
         {Wrong, Ok, Ok, Ok},
         {GradeFlag::UnitFactor1000}},
        {"two rows only",
         [](AnswerFile& f) { f.evidence = table(2); },
         {Ok, Ok, Ok, Ok},
         {GradeFlag::FewRows}},
        {"bulb fitted as a line: its cold slope taken for the rating",
         [](AnswerFile& f) { answer(f, TaskQuantity::RatedPower).value = 0.9; },
         {Ok, Ok, Ok, Wrong},
         {}},
        {"answer for another task",
         [](AnswerFile& f) { f.answer.taskId = QStringLiteral("x"); },
         {Wrong, Wrong, Wrong, Wrong},
         {GradeFlag::OtherTask}},
        {"an unknown left out",
         [](AnswerFile& f) { answer(f, TaskQuantity::Emf).value.reset(); },
         {Ok, Missing, Ok, Ok},
         {GradeFlag::MissingUnknown}},
        {"no table: nothing measured",
         [](AnswerFile& f) { f.evidence = {}; },
         {Ok, Ok, Ok, Ok},
         {GradeFlag::FewRows, GradeFlag::NoEvidence}},
        {"one current only: enough for a resistance, not for a source",
         [](AnswerFile& f) {
             // Five rows remain, so FewRows is not raised; the single current value leads only to
             // NoEvidence, and the resistance verdict stays Ok.
             for (QString& cell : f.evidence.columns[1].cells)
                 cell = QStringLiteral("21,1");
         },
         {Ok, Ok, Ok, Ok},
         {GradeFlag::NoEvidence}},
        {"current as a unit of resistance",
         [](AnswerFile& f) { answer(f, TaskQuantity::Resistance).unit = QStringLiteral("mA"); },
         {Wrong, Ok, Ok, Ok},
         {GradeFlag::UnknownUnit}},
        {"outside the tolerance but within twice an honest uncertainty",
         [](AnswerFile& f) {
             // 51.5 − 47.3 = 4.2 Ω, below twice 2.2 = 4.4 Ω, so the stated uncertainty lets an
             // answer outside the tolerance pass.
             auto& r = answer(f, TaskQuantity::Resistance);
             r.value = 51.5;  // 8.9 % off
             r.uncertainty = 2.2;
         },
         {Ok, Ok, Ok, Ok},
         {}},
        {"an uncertainty too wide to be honest",
         [](AnswerFile& f) {
             // 60 − 47.3 = 12.7 Ω would fit within twice 10 Ω; the uncertainty's width alone makes
             // this Wrong.
             auto& r = answer(f, TaskQuantity::Resistance);
             r.value = 60;
             r.uncertainty = 10;  // more than three tolerance bands (7.1 Ω)
         },
         {Wrong, Ok, Ok, Ok},
         {}},
        {"the names in another language",
         [](AnswerFile& f) {
             // Renamed elements still pass, so grading does not reject an answer whose element
             // name differs from the key's.
             answer(f, TaskQuantity::Resistance).element = QStringLiteral("Resistor-1");
             answer(f, TaskQuantity::Emf).element = QStringLiteral("Джерело-1");
         },
         {Ok, Ok, Ok, Ok},
         {}},
    };
    for (const auto& c : cases) {
        AnswerFile f = good();
        c.plant(f);
        // The key is rebuilt for each case; the pupil's name is expected back unchanged even when
        // the answer is for another task.
        const GradedPupil p = gradeAnswer(key(), f);
        Verdicts verdicts;
        for (const GradedAnswer& a : p.answers)
            verdicts.push_back(a.verdict);
        EXPECT_EQ(verdicts, c.verdicts) << c.fault;
        EXPECT_EQ(p.flags, c.flags) << c.fault;
        EXPECT_EQ(p.name, QStringLiteral("Ala")) << c.fault;
    }
}

TEST(Grading, RelativeErrorIsInSiUnitsAndAnUnreadableFileIsFlagged) {
    AnswerFile f = good();
    // 49600 mΩ = 49.6 Ω, 2.3 Ω above 47.3 Ω: the relative error 2.3 / 47.3 ≈ 0.0486 is taken from
    // the SI value over the key's value, and the answer still counts as Ok.
    answer(f, TaskQuantity::Resistance) = {QStringLiteral("Opornik-1"), TaskQuantity::Resistance,
                                           49600, 100, QStringLiteral("mΩ")};
    const GradedPupil p = gradeAnswer(key(), f);
    ASSERT_TRUE(p.answers[0].relativeError);
    EXPECT_NEAR(*p.answers[0].relativeError, 2.3 / 47.3, 1e-12);
    EXPECT_NEAR(*p.answers[0].siValue, 49.6, 1e-12);
    EXPECT_EQ(p.answers[0].verdict, Verdict::Ok);

    // This overload takes a read problem and the file name instead of an answer: the result holds
    // the Unreadable flag alone, no answers, and the file name as given.
    const GradedPupil broken = gradeAnswer(key(), Problem::warning(QStringLiteral("zły plik")),
                                           QStringLiteral("x.odp.json"));
    EXPECT_EQ(broken.flags, Flags{GradeFlag::Unreadable});
    EXPECT_TRUE(broken.answers.empty());
    EXPECT_EQ(broken.file, QStringLiteral("x.odp.json"));
}

// unitFactor gives the multiplier to SI units, or nothing when the unit does not fit the quantity
// (mA for a resistance, kW for a voltage) or its prefix is unknown (xΩ); an empty unit counts as
// SI, and "k ohm" and U+2126 are read as ohms.
TEST(Grading, UnitsConvertByPrefix) {
    const struct {
        const char* unit;
        TaskQuantity quantity;
        std::optional<double> factor;
    } cases[] = {
        {"Ω", TaskQuantity::Resistance, 1},          {"", TaskQuantity::Resistance, 1},
        {"mΩ", TaskQuantity::Resistance, 1e-3},      {"kΩ", TaskQuantity::Resistance, 1e3},
        {"MΩ", TaskQuantity::Resistance, 1e6},       {"k ohm", TaskQuantity::Resistance, 1e3},
        {"\u2126", TaskQuantity::Resistance, 1},     {"mV", TaskQuantity::Emf, 1e-3},
        {"V", TaskQuantity::RatedVoltage, 1},        {"mW", TaskQuantity::RatedPower, 1e-3},
        {"W", TaskQuantity::RatedPower, 1},          {"µV", TaskQuantity::Emf, 1e-6},
        {"mA", TaskQuantity::Resistance, {}},        {"A", TaskQuantity::Emf, {}},
        {"V", TaskQuantity::InternalResistance, {}}, {"xΩ", TaskQuantity::Resistance, {}},
        {"kW", TaskQuantity::RatedVoltage, {}},
    };
    // The literals are UTF-8 bytes, so they are decoded before being passed as a unit.
    for (const auto& c : cases)
        EXPECT_EQ(unitFactor(QString::fromUtf8(c.unit), c.quantity), c.factor) << c.unit;
}

}  // namespace
}  // namespace lumvar
