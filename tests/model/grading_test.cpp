// Grading: the verdicts and flags a teacher gets for answers with planted faults.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/grading.h"

namespace lumvar {

// Names in failure messages, not bytes.
void PrintTo(Verdict v, std::ostream* os) {
    *os << verdictKey(v).toStdString();
}
// gtest finds PrintTo for these enums by argument-dependent lookup, which is why the overloads sit
// in namespace lumvar and not in the anonymous namespace.
void PrintTo(UncertaintyVerdict v, std::ostream* os) {
    *os << uncertaintyKey(v).toStdString();
}
void PrintTo(GradeFlag f, std::ostream* os) {
    *os << flagKey(f).toStdString();
}

namespace {

// The id of the key's first variant, and the one good() answers.
const QString TaskId = QStringLiteral("5eed");
// Another pupil's variant of the same task: only the resistor differs.
const QString NeighbourId = QStringLiteral("beef");

// The key holds two variants of the same four unknowns, keyed by task id. The neighbour is a copy
// with the resistor set to 68 instead of 47.3.
AnswerKey key() {
    const std::vector<KeyUnknown> unknowns = {
        {QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 47.3},
        {QStringLiteral("Źródło-1"), TaskQuantity::Emf, 4.5},
        {QStringLiteral("Źródło-1"), TaskQuantity::InternalResistance, 1.2},
        {QStringLiteral("Żarówka-1"), TaskQuantity::RatedPower, 2.5}};
    std::vector<KeyUnknown> neighbours = unknowns;
    neighbours[0].value = 68;
    return {QStringLiteral("Zadanie"), 5, {{TaskId, unknowns}, {NeighbourId, neighbours}}};
}

// A table of `rows` rows: a voltmeter and an ammeter whose current changes from row to row,
// its last digit noisy as a meter's is.
AnswerEvidence table(int rows, int noise = 0) {
    // rows is the row count the evidence claims; the columns built below fill it.
    AnswerEvidence e{rows, {}};
    EvidenceColumn u{
        QStringLiteral("Woltomierz-1"), QStringLiteral("[V]"), ColumnKind::MeterReading, {}};
    EvidenceColumn i{
        QStringLiteral("Amperomierz-1"), QStringLiteral("[mA]"), ColumnKind::MeterReading, {}};
    for (int r = 0; r < rows; ++r) {
        // Voltage cells use a decimal comma, with a last digit of (r + noise) % 10. Row 0 reads
        // 1,00 with no noise and 1,03 with noise 3, and the currents read 21,1, 42,1 and so on.
        u.cells.push_back(QString::number(r + 1) + QStringLiteral(",0") +
                          QString::number((r + noise) % 10));
        i.cells.push_back(QString::number(21 * (r + 1)) + QStringLiteral(",1"));
    }
    e.columns = {u, i};
    return e;
}

// A pupil who answers everything right, in SI units with honest uncertainties.
AnswerFile good() {
    // Each value is within 2 % of the first variant's key value, and the evidence is a five-row
    // table without noise.
    return {{TaskId,
             QStringLiteral("Ala"),
             QStringLiteral("3a"),
             {{QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 46.9, 0.8, "Ω"},
              {QStringLiteral("Źródło-1"), TaskQuantity::Emf, 4.52, 0.05, "V"},
              {QStringLiteral("Źródło-1"), TaskQuantity::InternalResistance, 1.18, 0.04, "Ω"},
              {QStringLiteral("Żarówka-1"), TaskQuantity::RatedPower, 2.45, 0.1, "W"}}},
            table(5)};
}

// Returns the first answer value for the quantity; every call here asks for one that good()
// contains.
AnswerValue& answer(AnswerFile& f, TaskQuantity q) {
    return *std::find_if(f.answer.values.begin(), f.answer.values.end(),
                         [q](const AnswerValue& a) { return a.quantity == q; });
}

// Sets the resistance answer's value, uncertainty and unit together; the unit defaults to Ω.
void setResistance(AnswerFile& f, double value, std::optional<double> uncertainty,
                   const char* unit = "Ω") {
    auto& r = answer(f, TaskQuantity::Resistance);
    r.value = value;
    r.uncertainty = uncertainty;
    r.unit = QString::fromUtf8(unit);
}

using Verdicts = std::vector<Verdict>;
using Flags = std::vector<GradeFlag>;
constexpr Verdict Ok = Verdict::Ok, Wrong = Verdict::Wrong, Missing = Verdict::Missing,
                  Unmeasured = Verdict::Unmeasured;

// Each case changes good() in one way. 'Columns swapped' (1/46.9, about 0.0213 Ω) and 'mA taken as
// A' (0.0469 Ω) both miss 47.3 Ω, but only the thousandfold miss raises UnitFactor1000.
TEST(Grading, PlantedFaultsGetTheirVerdictsAndFlags) {
    const struct {
        const char* fault;
        void (*plant)(AnswerFile&);
        Verdicts verdicts;  // resistance, EMF, internal resistance, rated power
        Flags flags;
    } cases[] = {
        {"none", [](AnswerFile&) {}, {Ok, Ok, Ok, Ok}, {}},
        {"prefixed units",
         [](AnswerFile& f) {
             // 0.0469 ± 0.0008 kΩ is 46.9 ± 0.8 Ω, and 2450 mW is 2.45 W, so both pass once
             // converted by their prefix.
             setResistance(f, 0.0469, 0.0008, "kΩ");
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
         [](AnswerFile& f) { setResistance(f, 0.0469, 0.0008); },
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
        {"answer for a task the key has no variant of",
         [](AnswerFile& f) { f.answer.taskId = QStringLiteral("x"); },
         {Wrong, Wrong, Wrong, Wrong},
         {GradeFlag::OtherTask}},
        {"a neighbour's variant: graded by its own values, not the first variant's",
         [](AnswerFile& f) {
             // 67.5 Ω is under 1 % from the neighbour's 68 Ω. 46.9 Ω, right for the first variant,
             // is about 31 % off 68 Ω and so is wrong.
             f.answer.taskId = NeighbourId;
             setResistance(f, 67.5, 1);
         },
         {Ok, Ok, Ok, Ok},
         {}},
        {"the first variant's resistance handed in for a neighbour's variant",
         [](AnswerFile& f) { f.answer.taskId = NeighbourId; },
         {Wrong, Ok, Ok, Ok},
         {}},
        {"an unknown left out",
         [](AnswerFile& f) { answer(f, TaskQuantity::Emf).value.reset(); },
         {Ok, Missing, Ok, Ok},
         {GradeFlag::MissingUnknown}},
        {"no table: right values, but nothing measured",
         [](AnswerFile& f) { f.evidence = {}; },
         {Unmeasured, Unmeasured, Unmeasured, Unmeasured},
         {GradeFlag::NoMeasurements}},
        {"rows claimed, but not one reading in them",
         [](AnswerFile& f) {
             // Blank cells count as no reading, so the five claimed rows give NoMeasurements, as a
             // missing table does.
             for (EvidenceColumn& c : f.evidence.columns)
                 std::fill(c.cells.begin(), c.cells.end(), QStringLiteral(" "));
         },
         {Unmeasured, Unmeasured, Unmeasured, Unmeasured},
         {GradeFlag::NoMeasurements}},
        {"one current only: enough for a resistance, not for a source",
         [](AnswerFile& f) {
             // A single repeated current leaves every verdict Ok but raises NoEvidence.
             for (QString& cell : f.evidence.columns[1].cells)
                 cell = QStringLiteral("21,1");
         },
         {Ok, Ok, Ok, Ok},
         {GradeFlag::NoEvidence}},
        {"current as a unit of resistance",
         [](AnswerFile& f) { answer(f, TaskQuantity::Resistance).unit = QStringLiteral("mA"); },
         {Wrong, Ok, Ok, Ok},
         {GradeFlag::UnknownUnit}},
        // The rule once let a stated uncertainty widen the band, and took a negative one by
        // its size: 417 ± -41.7 Ω passed for 347.25 Ω, and 430 ± 45 Ω (24 % off) at 5 %.
        {"a negative uncertainty",
         [](AnswerFile& f) { setResistance(f, 56.8, -5.68); },  // 20 % off
         {Wrong, Ok, Ok, Ok},
         {}},
        {"a band widened by an uncertainty that covers the error",
         [](AnswerFile& f) { setResistance(f, 58.65, 6.1); },  // 24 % off
         {Wrong, Ok, Ok, Ok},
         {}},
        {"units written unusually: read, with a remark",
         [](AnswerFile& f) {
             // KΩ and Ohm are read as kΩ and Ω, but they raise UnusualUnit while the verdicts stay
             // Ok.
             setResistance(f, 0.0469, 0.0008, "KΩ");
             answer(f, TaskQuantity::InternalResistance).unit = QStringLiteral("Ohm");
         },
         {Ok, Ok, Ok, Ok},
         {GradeFlag::UnusualUnit}},
        {"the names in another language",
         [](AnswerFile& f) {
             // Names written in English or Ukrainian match the key's names for the same elements.
             answer(f, TaskQuantity::Resistance).element = QStringLiteral("Resistor-1");
             answer(f, TaskQuantity::Emf).element = QStringLiteral("Джерело-1");
         },
         {Ok, Ok, Ok, Ok},
         {}},
    };
    // Each case starts from a fresh good() and key(), so no planted fault carries over to the next
    // case.
    for (const auto& c : cases) {
        AnswerFile f = good();
        c.plant(f);
        const GradedPupil p = gradeAnswer(key(), f);
        Verdicts verdicts;
        // The verdicts follow the order of the answers, which good() lists as resistance, EMF,
        // internal resistance and rated power.
        for (const GradedAnswer& a : p.answers)
            verdicts.push_back(a.verdict);
        EXPECT_EQ(verdicts, c.verdicts) << c.fault;
        EXPECT_EQ(p.flags, c.flags) << c.fault;
        // The pupil's name comes through whatever the fault.
        EXPECT_EQ(p.name, QStringLiteral("Ala")) << c.fault;
    }
}

// Judged apart from the verdict, against the 47.3 Ω resistor at 5 % (a band of 2.365 Ω).
TEST(Grading, AStatedUncertaintyIsJudgedOnItsOwn) {
    using U = UncertaintyVerdict;
    // Worked checks: 46.9 ± 0.1 is 0.4 Ω off, beyond its uncertainty, so the uncertainty is too
    // small. 7.2 exceeds three bands of 2.365 Ω (7.095) and is too wide, while 7.0 is not. 46.9 ±
    // 0.8 mΩ is 0.0469 Ω, which is wrong, with an uncertainty too small. 0.0469 ± 0.8 kΩ is 800 Ω
    // wide.
    const struct {
        double value;
        std::optional<double> uncertainty;
        const char* unit;
        Verdict verdict;
        U judged;
        const char* says;
    } cases[] = {
        {46.9, 0.8, "Ω", Ok, U::Consistent, "niepewność zgodna z błędem"},
        {46.9, 0.1, "Ω", Ok, U::TooSmall, "niepewność za mała"},  // 0.4 Ω off
        {46.9, 7.2, "Ω", Ok, U::TooWide, "niepewność za duża"},   // over 3 bands
        {46.9, 7.0, "Ω", Ok, U::Consistent, "zgodna"},
        {58.65, 6.1, "Ω", Wrong, U::Consistent, "zgodna"},  // honest about a wrong answer
        {46.9, -0.8, "Ω", Ok, U::Invalid, "niepewność nieprawidłowa"},
        {46.9, 0, "Ω", Ok, U::Invalid, "niepewność nieprawidłowa"},
        {46.9, std::nullopt, "Ω", Ok, U::Invalid, "brak niepewności"},
        // In the answer's unit: 0.8 mΩ covers nothing, 0.8 kΩ is far too wide.
        {46900, 800, "mΩ", Ok, U::Consistent, "zgodna"},
        {46.9, 0.8, "mΩ", Wrong, U::TooSmall, "za mała"},
        {0.0469, 0.8, "kΩ", Ok, U::TooWide, "za duża"},
    };
    for (const auto& c : cases) {
        AnswerFile f = good();
        setResistance(f, c.value, c.uncertainty, c.unit);
        // answers[0] is the resistance, the only answer changed here.
        const GradedAnswer a = gradeAnswer(key(), f).answers[0];
        // value_or(-99) only fills the failure message when no uncertainty is given.
        const std::string what = std::to_string(c.value) + " ± " +
                                 std::to_string(c.uncertainty.value_or(-99)) + " " + c.unit;
        EXPECT_EQ(a.verdict, c.verdict) << what;
        EXPECT_EQ(a.uncertaintyVerdict, c.judged) << what;
        EXPECT_TRUE(uncertaintyText(a).contains(QString::fromUtf8(c.says)))
            << what << ": " << uncertaintyText(a).toStdString();
    }
}

TEST(Grading, RelativeErrorIsInSiUnitsAndAnUnreadableFileIsFlagged) {
    AnswerFile f = good();
    // 49600 mΩ is 49.6 Ω, 2.3 Ω or about 4.9 % above 47.3 Ω. The relative error is taken on SI
    // values, and the answer still passes.
    setResistance(f, 49600, 100, "mΩ");
    const GradedPupil p = gradeAnswer(key(), f);
    ASSERT_TRUE(p.answers[0].relativeError);
    EXPECT_NEAR(*p.answers[0].relativeError, 2.3 / 47.3, 1e-12);
    EXPECT_NEAR(*p.answers[0].siValue, 49.6, 1e-12);
    EXPECT_EQ(p.answers[0].verdict, Verdict::Ok);

    // Given a Problem instead of a file, gradeAnswer keeps the file name, gives no answers and
    // sets only the Unreadable flag.
    const GradedPupil broken = gradeAnswer(key(), Problem::warning(QStringLiteral("zły plik")),
                                           QStringLiteral("x.odp.json"));
    EXPECT_EQ(broken.flags, Flags{GradeFlag::Unreadable});
    EXPECT_TRUE(broken.answers.empty());
    EXPECT_EQ(broken.file, QStringLiteral("x.odp.json"));
}

// Identical noisy readings are no coincidence; empty tables, or an unreadable file, say
// nothing of copying.
TEST(Grading, TheSameTableInTwoFilesIsFlaggedInBothWithTheOtherNamed) {
    AnswerFile copied = good();
    copied.answer.pupilName = QStringLiteral("Ola");
    // Answers of its own, and the readings re-typed with other spaces around them.
    setResistance(copied, 48, 1);
    // A leading space goes into each voltage cell, yet the flag below still matches this table to
    // ala's.
    for (QString& cell : copied.evidence.columns[0].cells)
        cell = QLatin1Char(' ') + cell;
    AnswerFile own = good();
    // Noise 3 changes every voltage's last digit, so this table matches no other.
    own.evidence = table(5, 3);
    AnswerFile empty = good();
    // The two zero-row tables are alike, but they get only NoMeasurements, not SameTable.
    empty.evidence = table(0);
    const std::vector<HandedIn> handedIn = {
        {QStringLiteral("ala.odp.json"), good()},
        {QStringLiteral("ewa.odp.json"), own},
        {QStringLiteral("ola.odp.json"), copied},
        {QStringLiteral("jan.odp.json"), empty},
        {QStringLiteral("tom.odp.json"), empty},
        {QStringLiteral("zly.odp.json"), Problem::warning(QStringLiteral("zły plik"))},
    };
    // gradeClass returns one pupil per file, in handed-in order. Each pupil's sameTableAs names
    // the other file with the same table.
    const std::vector<GradedPupil> pupils = gradeClass(key(), handedIn);
    ASSERT_EQ(pupils.size(), handedIn.size());
    const Flags same{GradeFlag::SameTable};
    EXPECT_EQ(pupils[0].flags, same);
    EXPECT_EQ(pupils[0].sameTableAs, QStringList{QStringLiteral("ola.odp.json")});
    EXPECT_EQ(pupils[2].flags, same);
    EXPECT_EQ(pupils[2].sameTableAs, QStringList{QStringLiteral("ala.odp.json")});
    EXPECT_TRUE(remarkTexts(pupils[2]).contains(
        QStringLiteral("ta sama tabela pomiarów co w pliku ala.odp.json")));
    EXPECT_TRUE(pupils[1].flags.empty());
    EXPECT_EQ(pupils[3].flags, Flags{GradeFlag::NoMeasurements});
    EXPECT_EQ(pupils[4].flags, Flags{GradeFlag::NoMeasurements});
    EXPECT_EQ(pupils[5].flags, Flags{GradeFlag::Unreadable});
    // Each is graded as gradeAnswer grades it.
    EXPECT_EQ(pupils[2].name, QStringLiteral("Ola"));
    // Ola's own 48 Ω is graded as usual despite the copied table.
    EXPECT_EQ(pupils[2].answers[0].verdict, Verdict::Ok);
}

TEST(Grading, RemarksNameWhatTheTeacherLooksFor) {
    AnswerFile other = good();
    // For a task id the key lacks, one remark names the id, the answers keep their count, and no
    // true value is shown.
    other.answer.taskId = QStringLiteral("0123456789abcdef");
    EXPECT_EQ(remarkTexts(gradeAnswer(key(), other)),
              QStringList{QStringLiteral(
                  "odpowiedź do innego zadania: klucz nie ma zadania 0123456789abcdef")});
    const GradedPupil p = gradeAnswer(key(), other);
    ASSERT_EQ(p.answers.size(), other.answer.values.size());
    EXPECT_FALSE(p.answers[0].trueValue);  // another variant's value would mislead

    AnswerFile units = good();
    // Both answers spelled 'ohm' give one quoted mention in the remark, followed by the mention of
    // the EMF's empty unit.
    setResistance(units, 46.9, 0.8, "ohm");
    answer(units, TaskQuantity::InternalResistance).unit = QStringLiteral("ohm");
    answer(units, TaskQuantity::Emf).unit = QString();
    EXPECT_EQ(remarkTexts(gradeAnswer(key(), units)),
              QStringList{QStringLiteral("jednostka zapisana nietypowo: „ohm”, brak jednostki")});
}

// unitFactor gives the factor to SI and whether the spelling is unusual. It gives nullopt when the
// unit belongs to another quantity or has an unknown prefix. An empty unit reads as 1 but unusual,
// and KV reads as kilo, unusual.
TEST(Grading, UnitsConvertByPrefixAndUnusualSpellingsAreMarked) {
    const struct {
        const char* unit;
        TaskQuantity quantity;
        std::optional<UnitReading> read;
    } cases[] = {
        {"Ω", TaskQuantity::Resistance, UnitReading{1, false}},
        {"mΩ", TaskQuantity::Resistance, UnitReading{1e-3, false}},
        {"kΩ", TaskQuantity::Resistance, UnitReading{1e3, false}},
        {"MΩ", TaskQuantity::Resistance, UnitReading{1e6, false}},
        {" kΩ ", TaskQuantity::Resistance, UnitReading{1e3, false}},
        {"\u2126", TaskQuantity::Resistance, UnitReading{1, false}},  // the Ohm sign
        {"mV", TaskQuantity::Emf, UnitReading{1e-3, false}},
        {"V", TaskQuantity::RatedVoltage, UnitReading{1, false}},
        {"mW", TaskQuantity::RatedPower, UnitReading{1e-3, false}},
        {"µV", TaskQuantity::Emf, UnitReading{1e-6, false}},
        {"KΩ", TaskQuantity::Resistance, UnitReading{1e3, true}},
        {"kohm", TaskQuantity::Resistance, UnitReading{1e3, true}},
        {"k ohm", TaskQuantity::Resistance, UnitReading{1e3, true}},
        {"Ohm", TaskQuantity::InternalResistance, UnitReading{1, true}},
        {"MOhm", TaskQuantity::Resistance, UnitReading{1e6, true}},
        {"uV", TaskQuantity::Emf, UnitReading{1e-6, true}},
        {"", TaskQuantity::Resistance, UnitReading{1, true}},
        {"mA", TaskQuantity::Resistance, std::nullopt},
        {"A", TaskQuantity::Emf, std::nullopt},
        {"V", TaskQuantity::InternalResistance, std::nullopt},
        {"ohm", TaskQuantity::Emf, std::nullopt},
        {"xΩ", TaskQuantity::Resistance, std::nullopt},
        {"kW", TaskQuantity::RatedVoltage, std::nullopt},
        {"KV", TaskQuantity::Emf, UnitReading{1e3, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unitFactor(QString::fromUtf8(c.unit), c.quantity), c.read) << c.unit;
}

}  // namespace
}  // namespace lumvar
