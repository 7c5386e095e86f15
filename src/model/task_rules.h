// The rules of a teacher's task, in one place: what a pupil may see of an element, what a
// teacher may mark, and how a task, its variants and its key are made. Every output (windows,
// accessible names, the listing, the table, the report, lumvar-cli) asks here and decides
// nothing for itself.
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <optional>
#include <vector>

#include "model/circuit.h"
#include "model/problem.h"
#include "model/task.h"

namespace lumvar {

// The value a pupil may see, in SI units; none when the task hides it.
std::optional<double> visibleValue(const Element& e, TaskQuantity quantity);
// The kind has a value a pupil could find (a resistor, a source, a bulb); meters, switches
// and wires have nothing to hide.
bool canHide(const Element& e);
// A teacher may lock any piece, wires too: a task's wiring is as much the teacher's as its
// elements.
bool canLock(const Element& e);
// Exact results (branch currents and voltages, node potentials, a source's current) give a
// hidden value away by one division: a circuit that hides a value shows only what its meters
// display.
bool exactResultsShown(const Circuit& circuit);

// A new task's id: sixteen random hexadecimal digits, so that two tasks made from one circuit
// are told apart (and an answer to one is not graded by the other's key).
QString newTaskId();
// Why no key can be made of this circuit: some value came hidden with the file, and a key
// holds only values the person making it could see.
std::optional<Problem> keyRefusal(const Circuit& circuit);
// The circuit's variant of its task: the task's id and every hidden value, in board order.
// Only for a circuit that keyRefusal() accepts.
KeyVariant keyVariantOf(const Circuit& circuit);
// The key of a task of one variant: title, tolerance and keyVariantOf().
AnswerKey answerKeyOf(const Circuit& circuit);
// The unknowns a pupil must answer, as empty answers: the task panel's fields.
std::vector<AnswerValue> unknownsToAnswer(const Circuit& circuit);

// How the variants of a task for a class differ.
struct VariantRule {
    static constexpr int MaxCount = 100;
    static constexpr double MaxSpreadPercent = 90;
    int count = 1;
    // Each hidden value is drawn within this many per cent of the circuit's value.
    double spreadPercent = 30;
    // Resistors' values are taken from the E24 series, as real resistors come.
    bool e24 = true;
};
// `rule.count` copies of a task circuit, each with a new task id and its hidden values drawn
// anew; neighbouring variants differ in every value where the range allows. Only for a circuit
// that keyRefusal() accepts.
std::vector<Circuit> makeVariants(const Circuit& task, const VariantRule& rule,
                                  QRandomGenerator& random);
// The E24 value nearest to a positive value (on a log scale).
double nearestE24(double value);

}  // namespace lumvar
