#include "ui/element_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "app/document.h"
#include "ui/meter_window.h"
#include "ui/parameter_window.h"

namespace lumvar {

namespace {
// Room for the window system's frame around a window not yet shown (a title bar above, a thin
// border elsewhere); once shown, the real frame counts.
constexpr QMargins FrameAllowance{8, 32, 8, 8};
constexpr int BesideGap = 8;        // between the main window and a window beside it
constexpr QPoint NearMain{48, 48};  // a window's offset from the main window's corner
constexpr int CascadeStep = 24;
constexpr int CascadeLength = 8;
}  // namespace

QPoint elementWindowPlace(QSize frame, std::optional<QPoint> stored, const QRect& mainFrame,
                          const QRect& available, int cascade) {
    QPoint p;
    if (stored) {
        p = *stored;
    } else {
        // Beside the main window where the screen has room, so that the board stays in view;
        // else over the board's top left. Each a little lower than the one before.
        const QPoint step = QPoint(1, 1) * (CascadeStep * (cascade % CascadeLength));
        p = QPoint(mainFrame.right() + 1 + BesideGap, mainFrame.top()) + step;
        if (available.isEmpty() || p.x() + frame.width() > available.right() + 1)
            p = mainFrame.topLeft() + NearMain + step;
    }
    if (available.isEmpty()) return p;
    // The right and bottom edges first, so that a window larger than the screen keeps its
    // title bar on it.
    p.setX(std::max(std::min(p.x(), available.right() + 1 - frame.width()), available.left()));
    p.setY(std::max(std::min(p.y(), available.bottom() + 1 - frame.height()), available.top()));
    return p;
}

ElementWindows::ElementWindows(Document& document, QObject* parent)
    : QObject(parent), document_(document) {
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
    // put it, else near the main window; whole on the screen in every case.
    std::optional<QPoint> stored = e->windowPosition();
    if (!stored && e->hasSavedWindowPosition())
        stored = QPoint(e->savedWindowLeft(), e->savedWindowTop());
    place(*w, stored);
    document_.windowMade(id, w->pos());
    return windows_.emplace(id, std::move(w)).first->second.get();
}

void ElementWindows::place(ElementWindow& w, std::optional<QPoint> stored) {
    const QScreen* screen = main_ ? main_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect mainFrame = main_ ? main_->frameGeometry() : available;
    if (!stored && !main_) return;  // the window system's own place
    const QSize frame = w.isVisible() ? w.frameGeometry().size() : w.size().grownBy(FrameAllowance);
    w.move(elementWindowPlace(frame, stored, mainFrame, available, stored ? 0 : cascade_++));
}

void ElementWindows::show(Cell cell) {
    const ElementId id = document_.openElementWindow(cell);
    ElementWindow* w = id ? ensure(id) : nullptr;
    if (!w) return;
    if (qobject_cast<MeterWindow*>(w)) w->refresh();
    w->bringUp();
    // Once shown its frame is known: still whole on the screen (which may have changed since
    // the window was last shown).
    place(*w, w->pos());
}

void ElementWindows::readingsChanged() {
    // Only the windows made so far: the document notes a meter's first reading itself.
    for (ElementId id : document_.circuit().meters())
        if (MeterWindow* w = meterWindow(id)) w->refresh();
}

void ElementWindows::elementRemoved(ElementId id) {
    windows_.erase(id);
}

void ElementWindows::animateNeedles() {
    for (ElementId id : document_.circuit().meters())
        if (MeterWindow* w = meterWindow(id)) w->animateNeedle();
}

}  // namespace lumvar
