// A pupil's answer as handed in: the values typed and the recorded table as evidence.
#pragma once

#include <QString>
#include <vector>

#include "model/measurement_table.h"
#include "model/task.h"

namespace lumvar {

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

}  // namespace lumvar
