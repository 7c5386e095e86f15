// A task's answer key and a pupil's answer file, both JSON (UTF-8, numbers as plain JSON
// numbers, never through the process locale).
//
// Key ("KEY.json"), written beside the task by whoever made it, one variant for each task file
// made for the class:
//   {"format": "lumvar-key", "version": 2, "title": "…", "tolerance_percent": 5,
//    "variants": [{"task": "9f3c…", "unknowns": [{"element": "Opornik-1",
//                  "quantity": "resistance", "value": 47.0, "unit": "Ω"}]}]}
// A key of the first format (one variant: "task" and "unknowns" at the top) is read as well.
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

#include "files/atomic_file.h"
#include "model/circuit.h"
#include "model/expected.h"
#include "model/measurement_table.h"
#include "model/problem.h"
#include "model/task.h"
#include "model/task_answer.h"
#include "model/task_rules.h"

namespace lumvar {

// The extension of answer files, with its dots.
inline constexpr char AnswerFileSuffix[] = ".odp.json";

// The file of the i-th of n variants of a task: "z.smt" gives "z-01.smt", "z-02.smt", ...
QString taskVariantPath(const QString& path, int i, int n);

// A task as it goes out to a class, not written yet: the task file (or, with `variants`, one
// file for each variant: "z-01.smt", "z-02.smt", ...) and last the key, holding every
// variant's values. The window and lumvar-cli write them together (writeFilesTogether()).
struct TaskOutput {
    std::vector<FileToWrite> files;
    AnswerKey key;
};
TaskOutput taskOutput(const Circuit& task, const QString& path, const QString& keyPath,
                      const std::optional<VariantRule>& variants, QRandomGenerator& random);

QByteArray answerKeyBytes(const AnswerKey& key);
// A problem (its text in Polish, for lumvar-cli) for anything that is not a key.
Expected<AnswerKey, Problem> readAnswerKey(const QByteArray& bytes);

QByteArray answerFileBytes(const AnswerFile& file);
// Writes through the atomic writer; the problem to show when that failed.
std::optional<Problem> writeAnswerFile(const QString& path, const AnswerFile& file);
// Never throws or crashes on any bytes; a problem says what is wrong.
Expected<AnswerFile, Problem> readAnswerFile(const QByteArray& bytes);

}  // namespace lumvar
