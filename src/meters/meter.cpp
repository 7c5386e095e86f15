#include "meters/meter.h"

#include "elements/element.h"

namespace lumvar {

const std::array<RangeEntry, 8> VoltmeterRanges{{{"200 µV", 0.0002},
                                                 {"2 mV", 0.002},
                                                 {"20 mV", 0.02},
                                                 {"200 mV", 0.2},
                                                 {"2 V", 2},
                                                 {"20 V", 20},
                                                 {"200 V", 200},
                                                 {"2 kV", 2000}}};
const std::array<RangeEntry, 8> AmmeterRanges{{{"2 µA", 0.000002},
                                               {"20 µA", 0.00002},
                                               {"200 µA", 0.0002},
                                               {"2 mA", 0.002},
                                               {"20 mA", 0.02},
                                               {"200 mA", 0.2},
                                               {"2 A", 2},
                                               {"20 A", 20}}};
const std::array<RangeEntry, 6> VoltmeterResistances{{{"1 k", 1000},
                                                      {"10 k", 10000},
                                                      {"100 k", 100000},
                                                      {"1 M", 1000000},
                                                      {"10 M", 10000000},
                                                      {"100 M", 100000000}}};
const std::array<RangeEntry, 9> AmmeterResistances{{{"1 n", 0.000000001},
                                                    {"10 n", 0.00000001},
                                                    {"100 n", 0.0000001},
                                                    {"1 µ", 0.000001},
                                                    {"10 µ", 0.00001},
                                                    {"100 µ", 0.0001},
                                                    {"1 m", 0.001},
                                                    {"10 m", 0.01},
                                                    {"100 m", 0.1}}};

QString MeterState::RangeLabel(int k) const {
    const auto& table = IsVoltmeter ? VoltmeterRanges : AmmeterRanges;
    return k >= 0 && k < 8 ? QString::fromUtf8(table[static_cast<size_t>(k)].label) : QString();
}

double MeterState::RangeValue(int k) const {
    const auto& table = IsVoltmeter ? VoltmeterRanges : AmmeterRanges;
    return k >= 0 && k < 8 ? table[static_cast<size_t>(k)].value : 0;
}

QString MeterState::ResistanceLabel(int i) const {
    if (i < 0 || i >= ResistanceCount()) return {};
    return QString::fromUtf8(IsVoltmeter ? VoltmeterResistances[static_cast<size_t>(i)].label
                                         : AmmeterResistances[static_cast<size_t>(i)].label);
}

double MeterState::ResistanceValue(int i) const {
    if (i < 0 || i >= ResistanceCount()) return 0;
    return IsVoltmeter ? VoltmeterResistances[static_cast<size_t>(i)].value
                       : AmmeterResistances[static_cast<size_t>(i)].value;
}

void MeterState::ShowReading(TBazowa* element, const QString& letter, double v, double fs,
                             double r) {
    Reading = v;
    FullScale = fs;
    Element = element;
    IsVoltmeter = element && element->GetKind() == ekVoltmeter;
    UnitLetter = letter;
    ResistanceIndex = -1;
    for (int i = 0; i < ResistanceCount(); ++i) {
        if (ResistanceValue(i) == r) {
            ResistanceIndex = i;
            break;
        }
    }
    for (int k = 0; k < RangeCount(); ++k) {
        if (RangeValue(k) == fs) {
            RangeIndex = k;
            break;
        }
    }
}

}  // namespace lumvar

namespace lumvar {

double MeterState::TableUnitFactor() const {
    const int k = RangeIndex;
    if (k < 0 || k > 7) return 0;
    if (IsVoltmeter) {
        if (k == 0) return 0.000001;
        if (k <= 3) return 0.001;
        if (k <= 6) return 1;
        return 1000;
    }
    if (k <= 2) return 0.000001;
    if (k <= 5) return 0.001;
    return 1;
}

}  // namespace lumvar
