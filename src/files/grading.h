// Grading a class's answers against a task's key: each answer's verdict and the marks a
// teacher looks for in its evidence.
//
// An answer is right ("ok") when it lies within the task's tolerance of the true value, or
// within twice its stated uncertainty when that is the larger band and the uncertainty is
// honest: no more than HonestUncertaintyBands tolerance bands. A wider uncertainty would make
// any guess right. Units are converted by their prefix (mΩ, Ω, kΩ, MΩ, mV, V, mW, W, ...).
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "files/task_files.h"
#include "model/expected.h"
#include "model/problem.h"
#include "model/task.h"

namespace lumvar {

// How many tolerance bands an uncertainty may span and still widen the band an answer counts
// in.
inline constexpr double HonestUncertaintyBands = 3;
// Fewer recorded rows than this are too few to trust a fit.
inline constexpr int MinimumRows = 3;

enum class Verdict { Ok, Wrong, Missing };

// What a teacher is told about a pupil's answer beside the verdicts.
enum class GradeFlag {
    Unreadable,      // the answer file could not be read
    OtherTask,       // the answer is for another task
    FewRows,         // fewer than MinimumRows recorded rows
    NoEvidence,      // some answer has no columns in the table that could give it
    UnitFactor1000,  // some answer is right but for a factor of 1000 (mA taken as A, ...)
    UnknownUnit,     // some answer's unit is none of its quantity's
    MissingUnknown,  // some unknown of the key has no answer
};

struct GradedAnswer {
    QString element;  // as the key names it
    TaskQuantity quantity = TaskQuantity::Resistance;
    double trueValue = 0;  // SI
    // As the pupil typed them; none when the unknown was not answered.
    std::optional<double> value;
    std::optional<double> uncertainty;
    QString unit;
    // In SI units, when the unit is known.
    std::optional<double> siValue;
    std::optional<double> siUncertainty;
    std::optional<double> relativeError;  // (answer - true) / true
    bool honestUncertainty = false;
    bool unitFactor1000 = false;
    bool evidence = false;
    Verdict verdict = Verdict::Missing;
};

struct GradedPupil {
    QString file;
    QString name;
    QString pupilClass;
    int rows = 0;
    std::optional<Problem> problem;     // why the file could not be read
    std::vector<GradedAnswer> answers;  // one per unknown of the key, in its order
    std::vector<GradeFlag> flags;
};

// The factor that turns a value in `unit` into the quantity's SI unit; none for a unit of
// another quantity or an unknown one. An empty unit is the SI unit.
std::optional<double> unitFactor(const QString& unit, TaskQuantity quantity);

// Grades one answer file, read or not.
GradedPupil gradeAnswer(const AnswerKey& key, const Expected<AnswerFile, Problem>& answer,
                        const QString& file = QString());

// Names for JSON: "ok", "wrong", "missing"; "few_rows", "other_task", ...
QString verdictKey(Verdict verdict);
QString flagKey(GradeFlag flag);
// For the teacher, in the program's language: "dobrze", "źle", "brak"; "mniej niż 3 pomiary".
QString verdictText(Verdict verdict);
QString flagText(GradeFlag flag);

}  // namespace lumvar
