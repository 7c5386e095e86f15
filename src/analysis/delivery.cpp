#include "analysis/delivery.h"

namespace lumvar {

void deliverReading(Element& meter, double value, const NoiseModel& noise) {
    meter.setReading(noise.apply(meter.piece(), value));
}

void deliver(const Solution& solution, Circuit& circuit, const NoiseModel& noise,
             std::vector<ElementId>* firstReadings) {
    for (const BranchResult& b : solution.branches) {
        const bool ammeter = b.kind == BranchKind::Ammeter;
        const bool voltmeter = b.kind == BranchKind::Voltmeter;
        if (!ammeter && !voltmeter && b.kind != BranchKind::Source) continue;
        Element* e = circuit.at(b.cell);
        if (!e || e->id() != b.element) continue;
        if (ammeter || voltmeter) {
            if (firstReadings && !e->reading()) firstReadings->push_back(e->id());
            deliverReading(*e, b.sign * (ammeter ? b.current : b.voltage), noise);
        } else {
            e->setSourceValues(b.voltage, b.current);
        }
    }
}

}  // namespace lumvar
