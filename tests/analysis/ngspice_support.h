// A circuit read from the cells (support/plan.h's circuitNets) written as an ngspice netlist,
// the checks that tie Lumvar's values to ngspice's vectors, and a batch run of ngspice over
// many circuits.
#pragma once

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <vector>

#include "support/plan.h"

namespace lumvar::test {

inline const char* const NgspiceBinary = "/usr/bin/ngspice";

// One value that Lumvar delivers to an element, in terms of ngspice vectors.
struct SpiceCheck {
    enum Quantity { AmmeterReading, VoltmeterReading, SourceCurrent, SourceVoltage };
    Cell cell;
    Quantity quantity = AmmeterReading;
    // The value is factor * vector (a sense source's or a source's current), or for a voltmeter
    // the potential of `plus` less that of `minus`.
    QString vector;
    double factor = 1;
    QString plus, minus;
    double conductance = 0;  // the largest conductance at the element's nets
    bool current() const { return quantity != VoltmeterReading; }
    QString what() const {
        static const char* const names[] = {"ammeter", "voltmeter", "source current",
                                            "source voltage"};
        return QStringLiteral("%1 (%2,%3)")
            .arg(QString::fromLatin1(names[quantity]))
            .arg(cell.row)
            .arg(cell.column);
    }
};

struct SpiceCircuit {
    QString prefix;  // of every node and element name of the circuit
    QStringList netlist;
    std::vector<SpiceCheck> checks;
    int bulbs = 0;
    // The bulbs' current vectors and terminal nodes.
    struct BulbVectors {
        QString current, plus, minus;
    };
    std::vector<BulbVectors> bulbVectors;
    // Every branch current vector, flowing from the first net to the second.
    struct Flow {
        QString vector;
        int from, to;
    };
    std::vector<Flow> flows;
};

inline QString spiceNumber(double x) {
    return QString::number(x, 'g', 17);
}

// The netlist of a circuit whose first element's first terminal is the ground. A source is its
// EMF, "+" on its forward side, in series with its internal resistance; every other element is
// its resistance (a bulb: a current that follows the bulb law) in series with a 0 V sense
// source, whose current runs from the meter's "+" terminal (the one away from its forward side)
// to its other terminal.
inline SpiceCircuit describeCircuit(const std::vector<NetElement>& elements, int nets,
                                    const QString& prefix) {
    SpiceCircuit out;
    out.prefix = prefix;
    if (elements.empty()) return out;
    const int ground = elements.front().netA;
    // The largest conductance that meets each net: ngspice's currents there are only as good
    // as a potential's last digit times that conductance.
    std::vector<double> netConductance(static_cast<size_t>(nets));
    for (const NetElement& e : elements) {
        const double g = e.piece == Piece::Bulb
                             ? e.first / (e.second * e.second) / std::pow(0.01, 0.4)
                             : 1 / e.first;
        for (int n : {e.netA, e.netB})
            netConductance[static_cast<size_t>(n)] =
                std::max(netConductance[static_cast<size_t>(n)], g);
    }
    auto net = [&](int n) {
        return n == ground ? QStringLiteral("0") : prefix + QStringLiteral("n%1").arg(n);
    };
    for (size_t k = 0; k < elements.size(); ++k) {
        const NetElement& e = elements[k];
        const bool forwardIsB = e.forwardOnB();
        const QString a = net(e.netA), b = net(e.netB);
        const QString id = prefix + QString::number(k);
        // The inner node of the element's two parts.
        const QString inner = prefix + (e.piece == Piece::Source ? "x" : "y") + QString::number(k);
        const double g = std::max(netConductance[static_cast<size_t>(e.netA)],
                                  netConductance[static_cast<size_t>(e.netB)]);
        SpiceCheck check;
        check.cell = e.cell;
        check.conductance = g;
        if (e.piece == Piece::Source) {
            const QString plus = forwardIsB ? b : a, minus = forwardIsB ? a : b;
            out.netlist
                << QStringLiteral("V%1 %2 %3 DC %4").arg(id, plus, inner, spiceNumber(e.second));
            out.netlist
                << QStringLiteral("R%1 %2 %3 %4").arg(id, inner, minus, spiceNumber(e.first));
            // i(V) flows through the source from "+" to "-"; the value runs left/top to
            // right/bottom.
            const double toB = forwardIsB ? -1 : 1;
            check.vector = QStringLiteral("v%1#branch").arg(id);
            out.flows.push_back(
                {check.vector, forwardIsB ? e.netB : e.netA, forwardIsB ? e.netA : e.netB});
            check.quantity = SpiceCheck::SourceCurrent;
            check.factor = toB;
            out.checks.push_back(check);
            check.quantity = SpiceCheck::SourceVoltage;
            check.factor = toB * e.first;
            check.conductance = g * e.first;
            out.checks.push_back(check);
            continue;
        }
        const QString t1 = forwardIsB ? a : b, t2 = forwardIsB ? b : a;  // "+" side first
        const QString sense = QStringLiteral("vs%1#branch").arg(id);
        if (e.piece == Piece::Bulb) {
            const double ratedCurrent = e.first / e.second, low = 0.01 * e.second;
            const double gain = ratedCurrent * std::pow(0.01, 0.6) / low;
            const QString u = QStringLiteral("V(%1,%2)").arg(t1, inner);
            out.netlist << QStringLiteral(
                               "B%1 %2 %3 I = abs(%4) < %5 ? %4 * %6 : %7 * sgn(%4) * "
                               "pow(abs(%4) / %8, 0.6)")
                               .arg(id, t1, inner, u, spiceNumber(low), spiceNumber(gain),
                                    spiceNumber(ratedCurrent), spiceNumber(e.second));
            out.bulbVectors.push_back({sense, t1, inner});
            ++out.bulbs;
        } else {
            out.netlist << QStringLiteral("R%1 %2 %3 %4").arg(id, t1, inner, spiceNumber(e.first));
        }
        out.netlist << QStringLiteral("VS%1 %2 %3 DC 0").arg(id, inner, t2);
        out.flows.push_back({sense, forwardIsB ? e.netA : e.netB, forwardIsB ? e.netB : e.netA});
        if (e.piece == Piece::Ammeter) {
            check.quantity = SpiceCheck::AmmeterReading;
            check.vector = sense;
            out.checks.push_back(check);
        } else if (e.piece == Piece::Voltmeter) {
            check.quantity = SpiceCheck::VoltmeterReading;
            check.plus = t1;
            check.minus = t2;
            check.conductance = 0;
            out.checks.push_back(check);
        }
    }
    return out;
}

// The potential of a node as ngspice printed it (the ground is 0).
inline double spicePotential(const QHash<QString, double>& values, const QString& node) {
    return node == QLatin1String("0") ? 0.0 : values.value(node.toLower());
}

// What ngspice says the checked value is.
inline double spiceValue(const QHash<QString, double>& values, const SpiceCheck& check) {
    if (check.vector.isEmpty())
        return spicePotential(values, check.plus) - spicePotential(values, check.minus);
    return check.factor * values.value(check.vector.toLower());
}

// True when ngspice printed what the check needs.
inline bool spiceHasValue(const QHash<QString, double>& values, const SpiceCheck& check) {
    if (!check.vector.isEmpty()) return values.contains(check.vector.toLower());
    for (const QString& node : {check.plus, check.minus})
        if (node != QLatin1String("0") && !values.contains(node.toLower())) return false;
    return true;
}

// Runs one ngspice process over circuits[first..], each its own circuit (a circuit that ngspice
// cannot solve must not take the others with it), and returns every vector it printed, by
// lower-case name.
inline QHash<QString, double> runNgspice(const std::vector<SpiceCircuit>& circuits, size_t first,
                                         const QDir& dir) {
    QFile driver(dir.filePath(QStringLiteral("run%1.cir").arg(first)));
    if (!driver.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    QTextStream d(&driver);
    d << "lumvar comparison\n.control\nset numdgt=17\n";
    for (size_t c = first; c < circuits.size(); ++c) {
        const QString name = dir.filePath(QStringLiteral("circuit%1.cir").arg(c));
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        QTextStream s(&f);
        s << "circuit " << c << "\n"
          << circuits[c].netlist.join('\n') << "\n"
          << ".options klu reltol=1e-12 vntol=1e-15 abstol=1e-20 itl1=2000\n.end\n";
        d << "source " << name << "\nop\nprint all\nremcirc\n";
    }
    d << ".endc\n.end\n";
    driver.close();
    QProcess ng;
    ng.start(QString::fromLatin1(NgspiceBinary), {"-b", driver.fileName()});
    if (!ng.waitForFinished(120000)) return {};
    QHash<QString, double> values;
    static const QRegularExpression line(QStringLiteral("^\\s*(\\S+)\\s*=\\s*(\\S+)\\s*$"));
    for (const QString& l : QString::fromLocal8Bit(ng.readAllStandardOutput()).split('\n')) {
        const auto m = line.match(l);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const double v = m.captured(2).toDouble(&ok);
        if (ok) values.insert(m.captured(1).toLower(), v);
    }
    return values;
}

}  // namespace lumvar::test
