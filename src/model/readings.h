// What a measurement shows, by element id: each meter's reading with its measurement error and
// the text its display shows for it, and each source's voltage across its internal resistance
// and its current. The elements themselves hold no readings.
#pragma once

#include <QString>
#include <optional>
#include <unordered_map>

#include "model/element.h"
#include "model/number_format.h"

namespace lumvar {

class Circuit;

struct MeterReading {
    double value = 0;
    ShownNumber shown;  // the number the display shows; none over range
    QString display;    // "" over range
};

struct SourceValues {
    double voltage = 0;
    double current = 0;
};

class Readings {
  public:
    // A meter's reading; nothing until the meter got its first reading or its window was made.
    const MeterReading* meter(ElementId id) const;
    std::optional<double> reading(ElementId id) const;
    // The meter's display text ("" over range and before a reading).
    QString display(ElementId id) const;
    // The number the display shows; none over range and before a reading.
    ShownNumber shown(ElementId id) const;
    // A source's values; 0 and 0 before its first analysis.
    SourceValues source(ElementId id) const;

    // The meter's reading (with its noise already applied) and the display for its range.
    void setMeter(const Element& meter, double noisy);
    void setSource(ElementId id, double voltage, double current);
    // Display texts anew, for meters whose range may have changed since their reading.
    void refreshDisplays(const Circuit& circuit);
    // What `older` held for elements this one has no value for.
    void keepFrom(const Readings& older);

  private:
    std::unordered_map<ElementId, MeterReading> meters_;
    std::unordered_map<ElementId, SourceValues> sources_;
};

}  // namespace lumvar
