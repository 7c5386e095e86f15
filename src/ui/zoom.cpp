/*
 * Keyboard and wheel zoom move along a fixed ladder of percentages. Any zoom read back or stored
 * is clamped to 50–300, and the value is kept in the user's native settings.
 */
#include "ui/zoom.h"

#include <QSettings>
#include <algorithm>
#include <array>

namespace lumvar {

namespace {
// This must stay sorted ascending for upper_bound and lower_bound, and its ends equal MinZoom and
// MaxZoom.
constexpr std::array Steps{50, 67, 75, 100, 125, 150, 175, 200, 250, 300};
const char* const SettingsKey = "board/zoom";

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumvar"),
                     QStringLiteral("Lumvar"));
}
}  // namespace

int clampZoom(int percent) {
    return std::clamp(percent, MinZoom, MaxZoom);
}

int zoomStep(int percent, int direction) {
    if (direction > 0) {
        // The step up is strictly greater: from 100 it gives 125, and from 110 it also gives 125.
        // At 300 or above it stays at MaxZoom.
        const auto next = std::upper_bound(Steps.begin(), Steps.end(), percent);
        return next == Steps.end() ? MaxZoom : *next;
    }
    // Any direction of 0 or less steps down. From 110, lower_bound finds 125 and the step before
    // it is 100. From 100 the step is 75, and at 50 or below the result is MinZoom.
    const auto below = std::lower_bound(Steps.begin(), Steps.end(), percent);
    return below == Steps.begin() ? MinZoom : *(below - 1);
}

int storedZoom() {
    bool ok = false;
    // ok is false when the key is missing or not an integer; both cases give 100.
    const int percent = settings().value(QLatin1String(SettingsKey)).toInt(&ok);
    return ok ? clampZoom(percent) : 100;
}

void storeZoom(int percent) {
    settings().setValue(QLatin1String(SettingsKey), clampZoom(percent));
}

}  // namespace lumvar
