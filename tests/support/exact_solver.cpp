#include "support/exact_solver.h"

#include <gmpxx.h>

#include <cmath>
#include <map>

#include "support/plan.h"

namespace lumvar::test {

const char* ExactValue::what() const {
    static const char* const names[] = {"ammeter", "voltmeter", "source current", "source voltage"};
    return names[quantity];
}

namespace {

// One element between the unknowns of its two nets (-1: the reference net). Inside it flows
// g (phi_A - phi_B) + drive from its left (upper) terminal A to its other terminal B; a source's
// drive is E g towards its forward side, the "+" terminal.
struct Part {
    const NetElement* net = nullptr;
    const Element* element = nullptr;
    int a = -1, b = -1;
    double resistance = 0;  // a bulb's changes from pass to pass
    mpq_class drive;
};

using Matrix = std::vector<std::vector<mpq_class>>;

// Solves m x = rhs in place; false when a pivot is 0 (a part of the network without a path to
// the reference). m is symmetric and, when every net reaches the reference, positive definite,
// so any order of diagonal pivots will do: the unknown with the fewest couplings goes first, which
// keeps the rationals short.
bool solveNodes(Matrix& m, std::vector<mpq_class>& rhs, std::vector<mpq_class>& x) {
    const size_t n = rhs.size();
    std::vector<size_t> order;
    std::vector<bool> done(n, false);
    for (size_t step = 0; step < n; ++step) {
        size_t k = n, fewest = n + 1;
        for (size_t i = 0; i < n; ++i) {
            if (done[i]) continue;
            size_t couplings = 0;
            for (size_t c = 0; c < n; ++c)
                couplings += !done[c] && sgn(m[i][c]) != 0;
            if (couplings < fewest) k = i, fewest = couplings;
        }
        if (sgn(m[k][k]) == 0) return false;
        done[k] = true;
        order.push_back(k);
        for (size_t r = 0; r < n; ++r) {
            if (done[r] || sgn(m[r][k]) == 0) continue;
            const mpq_class f = m[r][k] / m[k][k];
            for (size_t c = 0; c < n; ++c)
                if (!done[c] && sgn(m[k][c]) != 0) m[r][c] -= f * m[k][c];
            rhs[r] -= f * rhs[k];
            m[r][k] = 0;
        }
    }
    x.assign(n, mpq_class(0));
    for (size_t s = n; s-- > 0;) {
        const size_t k = order[s];
        mpq_class sum = rhs[k];
        for (size_t t = s + 1; t < n; ++t) {
            const size_t c = order[t];
            if (sgn(m[k][c]) != 0) sum -= m[k][c] * x[c];
        }
        x[k] = sum / m[k][k];
    }
    return true;
}

// What double arithmetic can be expected to decide alike: bulb voltages down to 1e-6 V, and a
// 1 % test a thousandth of its bound away from it.
constexpr double ClearVoltage = 1e-6;
constexpr double ClearMargin = 1e-3;

// The bulb law as the program evaluates it, in double: the resistance for the next pass.
double bulbResistance(double u, double ratedPower, double ratedVoltage) {
    const double in = ratedPower / ratedVoltage;
    const double x = u / ratedVoltage;
    const double s = x < 0 ? -1.0 : 1.0;
    const double y = std::fabs(x) < 0.01 ? s * std::pow(0.01, 0.6) * std::fabs(x) / 0.01
                                         : s * std::pow(std::fabs(x), 0.6);
    return u / (in * y);
}

}  // namespace

ExactAnswer solveExactly(const Circuit& circuit) {
    ExactAnswer answer;
    int nets = 0;
    const std::vector<NetElement> elements = circuitNets(circuit, nets);
    if (elements.empty()) return answer;
    // The unknowns: every net that an element touches, but the reference.
    const int reference = elements.front().netA;
    std::map<int, int> unknown;
    for (const NetElement& e : elements)
        for (int net : {e.netA, e.netB})
            if (net != reference) unknown.try_emplace(net, static_cast<int>(unknown.size()));
    auto unknownOf = [&](int net) { return net == reference ? -1 : unknown.at(net); };

    std::vector<Part> parts;
    for (const NetElement& e : elements) {
        Part p;
        p.net = &e;
        p.element = circuit.at(e.cell);
        p.a = unknownOf(e.netA);
        p.b = unknownOf(e.netB);
        switch (e.piece) {
            case Piece::Source:
                p.resistance = p.element->internalResistance();
                p.drive = mpq_class(p.element->emf()) / mpq_class(p.resistance);
                if (!e.forwardOnB()) p.drive = -p.drive;
                break;
            case Piece::Bulb:
                p.resistance = 10.0;  // the program's starting resistance
                break;
            case Piece::Ammeter:
            case Piece::Voltmeter:
                p.resistance = p.element->internalResistance();
                break;
            default:  // resistors and push-buttons
                p.resistance = p.element->resistance();
                break;
        }
        if (!(p.resistance > 0) || !std::isfinite(p.resistance)) {
            answer.solvable = false;
            return answer;
        }
        parts.push_back(std::move(p));
    }

    const size_t n = unknown.size();
    std::vector<mpq_class> phi;
    std::vector<double> previousU(parts.size(), 0.0);
    auto potential = [&](int u) { return u < 0 ? mpq_class(0) : phi[static_cast<size_t>(u)]; };
    // The current inside a part from its terminal A to B.
    auto currentAB = [&](const Part& p) {
        return mpq_class((potential(p.a) - potential(p.b)) / mpq_class(p.resistance) + p.drive);
    };
    for (int iteration = 0;; ++iteration) {
        Matrix m(n, std::vector<mpq_class>(n));
        std::vector<mpq_class> rhs(n);
        for (const Part& p : parts) {
            if (p.a == p.b) continue;
            const mpq_class g = 1 / mpq_class(p.resistance);
            for (auto [i, j] : {std::pair{p.a, p.b}, std::pair{p.b, p.a}}) {
                if (i < 0) continue;
                m[static_cast<size_t>(i)][static_cast<size_t>(i)] += g;
                if (j >= 0) m[static_cast<size_t>(i)][static_cast<size_t>(j)] -= g;
            }
            // The drive leaves A and enters B.
            if (p.a >= 0) rhs[static_cast<size_t>(p.a)] -= p.drive;
            if (p.b >= 0) rhs[static_cast<size_t>(p.b)] += p.drive;
        }
        if (!solveNodes(m, rhs, phi)) {
            answer.solvable = false;
            return answer;
        }
        ++answer.passes;

        // The readings of this pass: they stay when it is the last.
        answer.values.clear();
        for (const Part& p : parts) {
            const NetElement& e = *p.net;
            const mpq_class iAB = currentAB(p);
            const double toward = e.forwardOnB() ? 1 : -1;
            switch (e.piece) {
                case Piece::Ammeter:
                    answer.values.push_back(
                        {e.cell, ExactValue::AmmeterReading, toward * iAB.get_d()});
                    break;
                case Piece::Voltmeter:
                    answer.values.push_back(
                        {e.cell, ExactValue::VoltmeterReading,
                         toward * mpq_class(potential(p.a) - potential(p.b)).get_d()});
                    break;
                case Piece::Source:
                    answer.values.push_back({e.cell, ExactValue::SourceCurrent, iAB.get_d()});
                    answer.values.push_back({e.cell, ExactValue::SourceVoltage,
                                             mpq_class(iAB * mpq_class(p.resistance)).get_d()});
                    break;
                default:
                    break;
            }
        }

        // The bulbs' resistances for the next pass, from their voltages in this one.
        bool bulbs = false, converged = true;
        for (size_t k = 0; k < parts.size(); ++k) {
            Part& p = parts[k];
            if (p.net->piece != Piece::Bulb) continue;
            bulbs = true;
            // The program's bulb voltage: its current from B to A times its resistance, that
            // is phi_A - phi_B.
            const double u = mpq_class(potential(p.a) - potential(p.b)).get_d();
            if (u == 0) continue;  // a dark bulb keeps its resistance and sits out the test
            if (std::fabs(u) < ClearVoltage) answer.clearCut = false;
            if (iteration > 0) {
                const double change = std::fabs((previousU[k] - u) / u);
                if (std::fabs(change - 0.01) < ClearMargin * 0.01) answer.clearCut = false;
            }
            if (iteration == 0 || std::fabs((previousU[k] - u) / u) > 0.01) converged = false;
            previousU[k] = u;
            p.resistance = bulbResistance(u, p.element->ratedPower(), p.element->ratedVoltage());
            if (!std::isfinite(p.resistance) || p.resistance == 0) {
                answer.solvable = false;
                return answer;
            }
        }
        if (!bulbs || converged) break;
        if (iteration + 1 > 200) {
            answer.settled = false;
            break;
        }
    }
    return answer;
}

}  // namespace lumvar::test
