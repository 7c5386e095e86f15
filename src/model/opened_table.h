// A measurement table read back from its file and shown again as the document's: whether
// recording can go on below its rows with the circuit on the board, and how the board's
// record boxes and ranges must stand for that.
#pragma once

#include <QString>
#include <set>
#include <utility>
#include <vector>

#include "model/expected.h"
#include "model/table_series.h"

namespace lumvar {

class Circuit;

struct TableContinuation {
    // Exactly these elements record; every other one's record box is cleared.
    std::set<ElementId> recorded;
    // The range (full scale) each recorded meter must have for its column's unit.
    std::vector<std::pair<ElementId, double>> ranges;
};

// Recording goes on below a table when the circuit has every element its columns name (in
// any language the program ships), and those elements, recording, give exactly its columns
// in their order and units. Otherwise the reason, for the measurement page to show.
Expected<TableContinuation, QString> continuationOf(const ColumnTable& table,
                                                    const Circuit& circuit);

}  // namespace lumvar
