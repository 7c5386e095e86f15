// A teacher's task: what the pupil is asked and which of the circuit's values are unknowns,
// and the answer a pupil hands in. The circuit carries the task (its elements carry the hidden
// and locked marks); the files layer writes tasks, answers and answer keys.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumvar {

struct TaskInfo {
    // A title and a text may be this long (in UTF-16 units): far beyond any lesson's, and short
    // enough that a task's line in its file stays within what the reader takes.
    static constexpr int MaxTitleLength = 200;
    static constexpr int MaxTextLength = 5000;
    static constexpr int MaxIdLength = 64;
    // Ties an answer and an answer key to the task: random when the task is made.
    QString id;
    QString title;
    QString text;
    // How far an answer may lie from the true value and still count, in per cent.
    double tolerancePercent = 5;
    bool operator==(const TaskInfo&) const = default;
};

// A value a hidden element hides: what a pupil finds and a key holds.
enum class TaskQuantity : std::uint8_t {
    Resistance,          // resistor, in ohms
    Emf,                 // source, in volts
    InternalResistance,  // source, in ohms
    RatedPower,          // bulb, in watts
    RatedVoltage,        // bulb, in volts
};

// The unknowns a variant of a task, and the answers an answer file, may have. A full board
// hides at most 1275 values (255 resistors, and 255 sources and 255 bulbs of two each); a
// lesson's task a handful.
inline constexpr int MaxUnknowns = 2'000;

// One unknown as the pupil answered it: the element by its name as the pupil saw it, the
// value and its uncertainty as typed, in `unit` ("Ω", "kΩ", "V", "mA", ...).
struct AnswerValue {
    QString element;
    TaskQuantity quantity = TaskQuantity::Resistance;
    std::optional<double> value;
    std::optional<double> uncertainty;
    QString unit;
    bool operator==(const AnswerValue&) const = default;
};

struct TaskAnswer {
    QString taskId;
    QString pupilName;
    QString pupilClass;
    std::vector<AnswerValue> values;
    bool operator==(const TaskAnswer&) const = default;
};

// One unknown of a key: the element by its Polish name ("Opornik-1"), its true value in SI units.
struct KeyUnknown {
    QString element;
    TaskQuantity quantity = TaskQuantity::Resistance;
    double value = 0;
    bool operator==(const KeyUnknown&) const = default;
};

// One variant of a task: its own id and its own values. A task made for a whole class has a
// variant for each pupil, so that a neighbour's numbers are of no use.
struct KeyVariant {
    QString taskId;
    std::vector<KeyUnknown> unknowns;
    bool operator==(const KeyVariant&) const = default;
};

// What a teacher keeps: the true values of every variant of a task.
struct AnswerKey {
    QString title;
    double tolerancePercent = 5;
    std::vector<KeyVariant> variants;
    // The variant with this task id, if the key has one.
    const KeyVariant* variant(const QString& taskId) const {
        for (const KeyVariant& v : variants)
            if (v.taskId == taskId) return &v;
        return nullptr;
    }
    bool operator==(const AnswerKey&) const = default;
};

}  // namespace lumvar
