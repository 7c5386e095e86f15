/*
 * Converts between parameter-window fields and element parameters. A resistance is split into
 * kilo, ohm and milli fields and joined back, and bulb voltages map to a fixed list of four items.
 * Entered values are written to Param1 and Param2, passing through NoisyValue keyed by the
 * element's code where the kind calls for it. A zero resistance is replaced by ZeroResistance.
 */
#include "elements/param_rules.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "elements/element.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "shared/noise.h"

namespace lumvar {

ResistanceFields SplitResistance(double r) {
    ResistanceFields f;
    // Example: 12345.678 gives kilo 12, ohms 345, then the remainder 0.678 gives milli 678.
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

double JoinResistance(int kilo, int ohms, int milli) {
    return static_cast<double>(kilo * 1000 + ohms) + milli / 1000.0;
}

QStringList BulbVoltageItems() {
    return {QStringLiteral("1") + decimalSeparator() + QStringLiteral("5"), QStringLiteral("3"),
            QStringLiteral("6"), QStringLiteral("12")};
}

int BulbVoltageIndex(double volts) {
    // Each voltage maps to the first list item not below it: 4.5 V gives index 2 (6 V), and
    // anything above 6 V gives 3.
    if (volts <= 1.5) return 0;
    if (volts <= 3) return 1;
    if (volts <= 6) return 2;
    return 3;
}

bool ApplyResistorParams(TBazowa& element, const QString& kilo, const QString& ohms,
                         const QString& milli) {
    // Any empty field leaves Param1 unchanged and returns false; the warning appears only when the
    // board has a dialog service.
    if (kilo.isEmpty() || ohms.isEmpty() || milli.isEmpty()) {
        if (Board* b = element.board(); b && b->Dialogs)
            b->Dialogs->message(EmptyParamFieldText, QStringLiteral("Uwaga!"), MsgIcon::Warning,
                                MsgButtons::Ok);
        return false;
    }
    const double r = JoinResistance(kilo.toInt(), ohms.toInt(), milli.toInt());
    // A zero total becomes ZeroResistance without noise, and any other total is noised.
    element.Param1 = r == 0 ? ZeroResistance : NoisyValue(element.Code, r);
    return true;
}

void ApplySourceParams(TBazowa& element, double internalResistance, double emf) {
    // Only the EMF is noised; the internal resistance is stored exactly, with zero replaced.
    element.Param1 = internalResistance == 0 ? ZeroResistance : internalResistance;
    element.Param2 = NoisyValue(element.Code, emf);
}

void ApplyBulbParams(TBazowa& element, double power, const QString& voltageText) {
    element.Param1 = NoisyValue(element.Code, power);
    // An empty voltage text keeps the current rated voltage, but the power is still updated.
    if (voltageText.isEmpty()) return;
    element.Param2 = NoisyValue(element.Code, QLocale().toDouble(voltageText));
}

}  // namespace lumvar
