/*
 * Copies the recorded table into answer evidence: each titled column with its title, unit, kind
 * and the text of every recorded cell.
 */
#include "model/task_answer.h"

namespace lumvar {

AnswerEvidence taskAnswerEvidence(const MeasurementTable& table) {
    AnswerEvidence evidence;
    evidence.rows = table.recordedRows();
    // Fixed leading columns are skipped, and row indices are offset past the fixed header rows.
    for (int c = MeasurementTable::FixedColumns; c < table.titledColumns(); ++c) {
        EvidenceColumn column{table.title(c), table.unit(c), table.kind(c), {}};
        for (int r = 0; r < evidence.rows; ++r)
            column.cells.push_back(table.cell(c, MeasurementTable::FixedRows + r));
        evidence.columns.push_back(std::move(column));
    }
    return evidence;
}

}  // namespace lumvar
