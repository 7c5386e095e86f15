// A task's answer read off the plot's straight line: the slope of voltage against current is
// a resistance (or its reciprocal, of current against voltage), and a source's line gives its
// EMF (where the current is zero) and its internal resistance (the fall of the slope). The
// units come from the columns' units, so a current in mA still gives ohms.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "model/expected.h"
#include "model/plot.h"
#include "model/task.h"

namespace lumvar {

// A value in the quantity's SI unit ("Ω", "V", "W") with its standard uncertainty.
struct FitAnswer {
    double value = 0;
    std::optional<double> uncertainty;
};

// The unknown as the plot's line gives it; the reason, in Polish, when it does not give it
// (no line, axes that are not a current and a voltage, a bulb's rating).
Expected<FitAnswer, QString> answerFromFit(const Plot& plot, TaskQuantity quantity);

// The units an answer may be typed in, the SI unit first: "Ω", "kΩ", "mΩ"; "V", "mV";
// "W", "mW".
struct AnswerUnit {
    QString unit;
    double factor = 1;  // SI per unit
};
std::vector<AnswerUnit> answerUnits(TaskQuantity quantity);
// The unit among those that shows the value with one to three digits before the point.
AnswerUnit suitedUnit(TaskQuantity quantity, double value);

}  // namespace lumvar
