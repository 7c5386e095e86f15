// The measurement table's file (".uis"): a title block, the column titles with their units
// and the recorded rows, tab-separated, Windows-1250 with CR LF. Written only.
#pragma once

#include <QByteArray>

#include "model/measurement_table.h"

namespace lumvar {

QByteArray tableFileContents(const MeasurementTable& table);

}  // namespace lumvar
