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

}  // namespace lumvar
