// Grading a class's answers against a task's key: each answer's verdict, a judgement of the
// uncertainty the pupil stated, and the marks a teacher looks for in the evidence.
//
// An answer is right when it lies within the task's tolerance of its variant's true value, and
// nothing else makes it right: a stated uncertainty is judged on its own (does it cover the
// actual error, is it honest) and never widens the band, or a wide enough one would make any
// guess right. An answer without a single recorded measurement is not graded as right or
// wrong: it has a verdict of its own. Units are converted by their prefix (mΩ, Ω, kΩ, MΩ, mV,
// V, mW, W, ...); a unit written in an unusual way ("KΩ", "kohm", "Ohm") is read, with a remark.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/expected.h"
#include "model/problem.h"
#include "model/task.h"
#include "model/task_answer.h"

namespace lumvar {

// A stated uncertainty covers the actual error when the error is within this many
// uncertainties (the usual coverage of an expanded uncertainty).
inline constexpr double CoverageFactor = 2;
// An uncertainty wider than this many tolerance bands says nothing about the answer.
inline constexpr double WideUncertaintyBands = 3;
// Fewer rows with readings than this are too few to trust a fit.
inline constexpr int MinimumRows = 3;

enum class Verdict {
    Ok,          // within the tolerance of the true value
    Wrong,       // outside it, in a unit of another quantity, or an answer to another task
    Missing,     // the unknown was not answered
    Unmeasured,  // answered without a single recorded measurement
};

// The stated uncertainty, judged apart from the verdict.
enum class UncertaintyVerdict {
    Consistent,  // covers the actual error and is no wider than a few tolerance bands
    TooSmall,    // does not cover the actual error
    TooWide,     // more than WideUncertaintyBands tolerance bands
    Invalid,     // absent, zero or negative
};

// What a teacher is told about an answer file beside the verdicts.
enum class GradeFlag {
    Unreadable,      // the answer file could not be read
    OtherTask,       // the answer's task id is in no variant of the key
    NoMeasurements,  // no table, or no row with a reading in it
    FewRows,         // fewer than MinimumRows rows with readings
    NoEvidence,      // some answer has no columns in the table that could give it
    SameTable,       // the same recorded readings as another answer file of the class
    UnitFactor1000,  // some answer is right but for a factor of 1000 (mA taken as A, ...)
    UnknownUnit,     // some answer's unit is none of its quantity's
    UnusualUnit,     // some answer's unit was read, but is written unusually ("KΩ", "ohm")
    MissingUnknown,  // some unknown of the key has no answer
};

struct GradedAnswer {
    QString element;  // as the key names it (as the pupil did, for another task)
    TaskQuantity quantity = TaskQuantity::Resistance;
    // SI; none for an answer to another task, which has no true value in this key.
    std::optional<double> trueValue;
    // As the pupil typed them; none when the unknown was not answered.
    std::optional<double> value;
    std::optional<double> uncertainty;
    QString unit;
    // In SI units, when the unit is known.
    std::optional<double> siValue;
    std::optional<double> siUncertainty;
    std::optional<double> relativeError;  // (answer - true) / true
    // Judged for an answer of a known unit to a known unknown.
    std::optional<UncertaintyVerdict> uncertaintyVerdict;
    bool unitFactor1000 = false;
    bool unusualUnit = false;
    bool evidence = false;
    Verdict verdict = Verdict::Missing;
};

struct GradedPupil {
    QString file;
    QString name;
    QString pupilClass;
    QString taskId;                     // as the answer file gives it
    int rows = 0;                       // recorded rows with at least one reading
    std::optional<Problem> problem;     // why the file could not be read
    std::vector<GradedAnswer> answers;  // one per unknown of its variant, in the key's order
    std::vector<GradeFlag> flags;
    // The other answer files of the class that hold the same recorded readings.
    QStringList sameTableAs;
};

// How a unit is read for a quantity: the factor that turns a value in it into the SI unit,
// and whether it was written in an unusual way (the prefix "K", "u" for micro, "ohm" spelt
// out, spaces inside, or no unit at all, taken as the SI unit).
struct UnitReading {
    double factor = 1;
    bool unusual = false;
    bool operator==(const UnitReading&) const = default;
};
// None for a unit of another quantity or an unknown one.
std::optional<UnitReading> unitFactor(const QString& unit, TaskQuantity quantity);

// Grades one answer file, read or not, against the key's variant of its task.
GradedPupil gradeAnswer(const AnswerKey& key, const Expected<AnswerFile, Problem>& answer,
                        const QString& file = QString());

// An answer file of a class as it was handed in.
struct HandedIn {
    QString file;
    Expected<AnswerFile, Problem> answer;
};
// Grades every answer file of a class, in order, and marks the files that hold the same
// recorded readings (identical noisy readings are no coincidence) with each other's names.
std::vector<GradedPupil> gradeClass(const AnswerKey& key, const std::vector<HandedIn>& answers);

// Names for JSON: "ok", "wrong", "missing", "unmeasured"; "consistent", "too_small", ...;
// "few_rows", "other_task", ...
QString verdictKey(Verdict verdict);
QString uncertaintyKey(UncertaintyVerdict verdict);
QString flagKey(GradeFlag flag);
// For the teacher, in the program's language: "dobrze", "źle", "brak odpowiedzi", ...
QString verdictText(Verdict verdict);
// The quantity's name: "opór", "SEM", "opór wewnętrzny", "moc znamionowa", ...
QString quantityText(TaskQuantity quantity);
// "niepewność zgodna z błędem", "brak niepewności", ...; empty when it was not judged.
QString uncertaintyText(const GradedAnswer& answer);
// A flag's remark in general words: "mniej niż 3 pomiary w tabeli".
QString flagText(GradeFlag flag);
// The pupil's remarks, one per flag, with what the teacher needs to find the fault: the
// other task's id, the files with the same table, the units written unusually.
QStringList remarkTexts(const GradedPupil& pupil);

}  // namespace lumvar
