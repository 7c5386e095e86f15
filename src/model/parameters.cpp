#include "model/parameters.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace lumvar {

ResistanceFields splitResistance(double r) {
    ResistanceFields f;
    // Beyond what a field can count, the fields show the most they hold.
    if (!(r < 1e12)) return {999999999, 999, 999};
    const double kilo = std::trunc(r / 1000);
    r -= kilo * 1000;
    const double ohms = std::trunc(r);
    r -= ohms;
    // nearbyint rounds half to even under the default rounding mode.
    const double milli = std::min(std::nearbyint(r * 1000), 999.0);
    f.kilo = static_cast<int>(kilo);
    f.ohms = static_cast<int>(ohms);
    f.milli = static_cast<int>(milli);
    return f;
}

double joinResistance(int kilo, int ohms, int milli) {
    return static_cast<double>(kilo * 1000 + ohms) + milli / 1000.0;
}

QStringList bulbVoltageItems() {
    return {QStringLiteral("1") + decimalSeparator() + QStringLiteral("5"), QStringLiteral("3"),
            QStringLiteral("6"), QStringLiteral("12")};
}

int bulbVoltageIndex(double volts) {
    if (volts <= 1.5) return 0;
    if (volts <= 3) return 1;
    if (volts <= 6) return 2;
    return 3;
}

}  // namespace lumvar
