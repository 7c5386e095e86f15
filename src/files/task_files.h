// A task's answer key and a pupil's answer file, both JSON (UTF-8, numbers as plain JSON
// numbers, never through the process locale).
//
// Key ("KEY.json"), written beside the task by whoever made it:
//   {"task": "9f3c…", "title": "…", "tolerance_percent": 5,
//    "unknowns": [{"element": "Opornik-1", "quantity": "resistance", "value": 47.0, "unit": "Ω"}]}
// Answer file ("*.odp.json"), written by "Zapisz odpowiedź":
//   {"format": "lumvar-answer", "version": 1, "task": "9f3c…", "name": "…", "class": "…",
//    "answers": [{"element": "Opornik-1", "quantity": "resistance", "value": 46.5,
//                 "uncertainty": 0.8, "unit": "Ω"}],
//    "table": {"rows": 5, "columns": [{"title": "Woltomierz-1", "unit": "[V]",
//              "kind": "reading", "cells": ["1,20", …]}]}}
// The table is the evidence: the recorded columns as the table page showed them.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "model/circuit.h"
#include "model/expected.h"
#include "model/measurement_table.h"
#include "model/problem.h"
#include "model/task.h"

namespace lumvar {

// The extension of answer files, with its dots.
inline constexpr char AnswerFileSuffix[] = ".odp.json";

struct KeyUnknown {
    QString element;  // Polish name, "Opornik-1"
    TaskQuantity quantity = TaskQuantity::Resistance;
    double value = 0;  // SI
    bool operator==(const KeyUnknown&) const = default;
};

struct AnswerKey {
    QString taskId;
    QString title;
    double tolerancePercent = 5;
    std::vector<KeyUnknown> unknowns;
    bool operator==(const AnswerKey&) const = default;
};

// A new task's id: sixteen random hexadecimal digits, so that two tasks made from one circuit
// are told apart (and an answer to one is not graded by the other's key).
QString newTaskId();

// The key of a task circuit: its task's id, title and tolerance and every hidden element's
// true values, in board order.
AnswerKey answerKeyOf(const Circuit& circuit);
// The unknowns a pupil must answer, as empty answers: the task panel's fields.
std::vector<AnswerValue> unknownsToAnswer(const Circuit& circuit);

QByteArray answerKeyBytes(const AnswerKey& key);
// A problem (its text in Polish, for lumvar-cli) for anything that is not a key.
Expected<AnswerKey, Problem> readAnswerKey(const QByteArray& bytes);

// One recorded column as the pupil saw it.
struct EvidenceColumn {
    QString title;  // "Woltomierz-1"
    QString unit;   // "[V]"
    ColumnKind kind = ColumnKind::MeterReading;
    std::vector<QString> cells;  // one per recorded row, as the grid shows it
    bool operator==(const EvidenceColumn&) const = default;
};

struct AnswerEvidence {
    int rows = 0;  // recorded rows
    // The titled columns after the row numbers.
    std::vector<EvidenceColumn> columns;
    bool operator==(const AnswerEvidence&) const = default;
};

// What the table shows, taken for an answer file.
AnswerEvidence taskAnswerEvidence(const MeasurementTable& table);

struct AnswerFile {
    TaskAnswer answer;
    AnswerEvidence evidence;
    bool operator==(const AnswerFile&) const = default;
};

QByteArray answerFileBytes(const AnswerFile& file);
// Writes through the atomic writer; the problem to show when that failed.
std::optional<Problem> writeAnswerFile(const QString& path, const AnswerFile& file);
// Never throws or crashes on any bytes; a problem says what is wrong.
Expected<AnswerFile, Problem> readAnswerFile(const QByteArray& bytes);

}  // namespace lumvar
