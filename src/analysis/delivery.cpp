/*
 * Turns a solution into board readings: ammeter, voltmeter and source branches only, ammeters and
 * voltmeters getting their signed current or voltage through the noise model, sources their plain
 * voltage and current.
 */
#include "analysis/delivery.h"

namespace lumvar {

Readings deliver(const Solution& solution, const Circuit& circuit, const NoiseModel& noise) {
    Readings readings;
    for (const BranchResult& b : solution.branches) {
        const bool ammeter = b.kind == BranchKind::Ammeter;
        const bool voltmeter = b.kind == BranchKind::Voltmeter;
        if (!ammeter && !voltmeter && b.kind != BranchKind::Source) continue;
        const Element* e = circuit.at(b.cell);
        // A branch whose cell is empty or holds a different element gives no reading.
        if (!e || e->id() != b.element) continue;
        if (ammeter || voltmeter)
            readings.setMeter(*e,
                              noise.apply(e->piece(), b.sign * (ammeter ? b.current : b.voltage)));
        else
            readings.setSource(e->id(), b.voltage, b.current);
    }
    return readings;
}

}  // namespace lumvar
