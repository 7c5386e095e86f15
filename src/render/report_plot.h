// The plot of a report drawn with a painter as vectors: axes with their numbers and titles,
// the points with their error bars and the fitted line (logarithmic axes for a power law), as
// the "Wykres" page shows them, without Qt Charts.
#pragma once

#include <QFont>
#include <QRectF>

#include "model/plot.h"

class QPainter;

namespace lumvar {

// The report's font of `size` points, for its text to be searched and copied.
QFont pointFont(double size, bool bold = false);

// Draws `plot` inside `area` (device units); `unit` is a typographic point in device units.
void paintPlot(QPainter& painter, const QRectF& area, const Plot& plot, double unit);

}  // namespace lumvar
