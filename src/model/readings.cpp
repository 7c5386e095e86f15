/*
 * Keeps readings in two maps keyed by element id. setMeter formats a noisy value for the meter's
 * current full scale, refreshDisplays redoes that formatting after ranges change, and keepFrom
 * merges in an older set without overwriting newer values. Unknown ids give empty defaults rather
 * than failing.
 */
#include "model/readings.h"

#include "model/circuit.h"
#include "model/meter.h"

namespace lumvar {

const MeterReading* Readings::meter(ElementId id) const {
    const auto it = meters_.find(id);
    return it == meters_.end() ? nullptr : &it->second;
}

std::optional<double> Readings::reading(ElementId id) const {
    if (const MeterReading* m = meter(id)) return m->value;
    return std::nullopt;
}

QString Readings::display(ElementId id) const {
    const MeterReading* m = meter(id);
    return m ? m->display : QString();
}

ShownNumber Readings::shown(ElementId id) const {
    const MeterReading* m = meter(id);
    return m ? m->shown : ShownNumber{};
}

SourceValues Readings::source(ElementId id) const {
    const auto it = sources_.find(id);
    return it == sources_.end() ? SourceValues{} : it->second;
}

void Readings::setMeter(const Element& meter, double noisy) {
    const DisplayReading shown = formatReading(noisy, meter.fullScale());
    // The shown number and the text are fixed by the full scale at this moment, so a later range
    // change needs refreshDisplays.
    meters_[meter.id()] = {noisy, shown.shown, shown.text};
}

void Readings::setSource(ElementId id, double voltage, double current) {
    sources_[id] = {voltage, current};
}

void Readings::refreshDisplays(const Circuit& circuit) {
    // A meter whose element is no longer in the circuit keeps its old display.
    for (auto& [id, m] : meters_)
        if (const Element* e = circuit.element(id)) {
            const DisplayReading shown = formatReading(m.value, e->fullScale());
            m.shown = shown.shown;
            m.display = shown.text;
        }
}

void Readings::keepFrom(const Readings& older) {
    // try_emplace leaves existing entries alone, so this object's own values win over the older
    // ones.
    for (const auto& [id, m] : older.meters_)
        meters_.try_emplace(id, m);
    for (const auto& [id, s] : older.sources_)
        sources_.try_emplace(id, s);
}

}  // namespace lumvar
