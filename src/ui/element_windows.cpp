#include "ui/element_windows.h"

#include "app/document.h"
#include "ui/meter_window.h"
#include "ui/parameter_window.h"

namespace lumvar {

ElementWindows::ElementWindows(Document& document, QObject* parent)
    : QObject(parent), document_(document) {
    connect(&document_, &Document::elementWindowRequested, this, &ElementWindows::show);
    connect(&document_, &Document::readingsChanged, this, &ElementWindows::readingsChanged);
    connect(&document_, &Document::elementRemoved, this, &ElementWindows::elementRemoved);
    connect(&document_, &Document::elementChanged, this, [this](ElementId id) {
        if (ElementWindow* w = window(id); w && !qobject_cast<MeterWindow*>(w)) w->refresh();
    });
    connect(&document_, &Document::elementRestored, this, [this](ElementId id) {
        if (ElementWindow* w = window(id)) w->showElement();
    });
}

ElementWindows::~ElementWindows() = default;

ElementWindow* ElementWindows::window(ElementId id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.get();
}

MeterWindow* ElementWindows::meterWindow(ElementId id) const {
    return qobject_cast<MeterWindow*>(window(id));
}

ElementWindow* ElementWindows::ensure(ElementId id) {
    if (ElementWindow* w = window(id)) return w;
    const Element* e = document_.element(id);
    if (!e || e->isWire()) return nullptr;
    std::unique_ptr<ElementWindow> w;
    if (e->isMeter())
        w = std::make_unique<MeterWindow>(document_, id);
    else
        w = std::make_unique<ParameterWindow>(document_, id);
    // Where its window stood before (an element brought back by undo), else where the file
    // put it.
    if (e->windowPosition())
        w->move(*e->windowPosition());
    else if (e->hasSavedWindowPosition())
        w->move(e->savedWindowLeft(), e->savedWindowTop());
    document_.windowMade(id, w->pos());
    return windows_.emplace(id, std::move(w)).first->second.get();
}

void ElementWindows::show(ElementId id) {
    ElementWindow* w = ensure(id);
    if (!w) return;
    if (qobject_cast<MeterWindow*>(w)) w->refresh();
    w->bringUp();
}

void ElementWindows::readingsChanged() {
    // A meter's window is made, hidden, with its first reading.
    for (ElementId id : document_.circuit().meters()) {
        const Element* e = document_.element(id);
        if (!e || !e->reading()) continue;
        if (ElementWindow* w = ensure(id)) w->refresh();
    }
}

void ElementWindows::elementRemoved(ElementId id) {
    windows_.erase(id);
}

void ElementWindows::animateNeedles() {
    for (ElementId id : document_.circuit().meters())
        if (MeterWindow* w = meterWindow(id)) w->animateNeedle();
}

}  // namespace lumvar
