#include "analysis/solver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#include "board/board.h"
#include "elements/element.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "shared/listing.h"

namespace lumvar {

namespace {

const QString& Caption() {
    static const QString caption = QStringLiteral("Uwaga!");
    return caption;
}

void ShowLimitError(Board& board, const QString& text) {
    if (board.Dialogs) board.Dialogs->message(text, Caption(), MsgIcon::Error, MsgButtons::Ok);
}

bool IsSource(const ShortLabel& label) {
    return label[0] == 'E';
}

// Text building for the listing, locale-independent; the user's separator is put in at the end.
class LineBuilder {
  public:
    LineBuilder& text(const char* s, int length) {
        for (int i = 0; i < length && used_ < Capacity; ++i)
            buf_[used_++] = s[i];
        return *this;
    }
    LineBuilder& text(const char* s) { return text(s, static_cast<int>(std::strlen(s))); }
    LineBuilder& integer(long value) {
        char tmp[24];
        const auto r = std::to_chars(tmp, tmp + sizeof tmp, value);
        return text(tmp, static_cast<int>(r.ptr - tmp));
    }
    // printf's "%10.4f".
    LineBuilder& fixed(double value) {
        char tmp[400];
        const auto r = std::to_chars(tmp, tmp + sizeof tmp, value, std::chars_format::fixed, 4);
        const int length = static_cast<int>(r.ptr - tmp);
        for (int pad = 10 - length; pad > 0; --pad)
            text(" ", 1);
        return text(tmp, length);
    }
    QString take(QChar separator) {
        QString line = QString::fromLatin1(buf_, used_);
        used_ = 0;
        if (separator != QLatin1Char('.')) line.replace(QLatin1Char('.'), separator);
        return line;
    }

  private:
    static constexpr int Capacity = 2048;
    char buf_[Capacity];
    int used_ = 0;
};

// Everything the listing of the last pass shows, copied out of the solver, which does not
// outlive the analysis.
class ListingSnapshot : public ListingSource {
  public:
    int count = 0;
    int nodes = 0;
    std::array<ShortLabel, TLios::MaxBranches + 1> label;
    std::array<std::int32_t, TLios::MaxBranches + 1> start{}, end{};
    std::array<double, TLios::MaxBranches + 1> r{}, emf{}, i{}, u{};
    std::array<std::int32_t, TLios::MaxNodes + 1> nodeLabel{};
    std::array<double, TLios::MaxNodes + 1> v{};

    void writeLines(QStringList& out) const override {
        const QChar separator = decimalSeparator();
        LineBuilder line;
        out.reserve(count * 2 + nodes + 4);
        for (int k = 1; k <= count; ++k) {
            const auto& l = label[static_cast<size_t>(k)];
            line.text(l.c_str(), l.length()).text(" ").integer(start[static_cast<size_t>(k)]);
            line.text(" ").integer(end[static_cast<size_t>(k)]).text(" ");
            line.fixed(r[static_cast<size_t>(k)]).text(" ").fixed(emf[static_cast<size_t>(k)]);
            out.append(line.take(separator));
        }
        out.append(QString());
        out.append(line.text("V0 = ").fixed(v[0]).take(separator));
        for (int k = 1; k <= nodes; ++k) {
            line.text("V").integer(nodeLabel[static_cast<size_t>(k)]).text(" = ");
            out.append(line.fixed(v[static_cast<size_t>(k)]).take(separator));
        }
        out.append(QString());
        out.append(QStringLiteral("     WP WK      I          U          P          PZ"));
        for (int k = 1; k <= count; ++k) {
            const size_t s = static_cast<size_t>(k);
            const double I = i[s], U = u[s];
            line.text(label[s].c_str(), label[s].length()).text("   ").integer(start[s]);
            line.text("  ").integer(end[s]).text(" ").fixed(I).text(" ").fixed(U).text(" ");
            line.fixed(U * I).text(" ").fixed(IsSource(label[s]) ? emf[s] * I : 0.0);
            out.append(line.take(separator));
        }
    }
};

}  // namespace

TLios::TLios(Board& board) : board_(board) {}

void TLios::ShowResults() {
    if (board_.Hooks) board_.Hooks->showResults();
}

bool TLios::TakeOverBranches() {
    const auto count = BranchList.size();
    if (count > static_cast<size_t>(MaxBranches)) {
        ShowLimitError(board_, QStringLiteral("Schemat zawiera zbyt wiele elementów: %1 gałęzi, "
                                              "a można obliczyć najwyżej %2.\r\n"
                                              "Uprość schemat połączeń.")
                                   .arg(count)
                                   .arg(MaxBranches));
        return false;
    }
    bulbCount_ = 0;
    EMF.fill(0);
    for (size_t i = 0; i < count; ++i) {
        const TBranchRec& b = BranchList[i];
        const size_t p = i + 1;
        Label[p] = b.label;
        Results[p].Sign = b.sign;
        StartNode[p] = b.startNode;
        EndNode[p] = b.endNode;
        if (IsSource(b.label)) {
            R[p] = b.value1;
            EMF[p] = b.value2;
        } else if (b.label[1] == 'Z') {
            bulbs_[static_cast<size_t>(bulbCount_++)] = {static_cast<int>(i), b.value1, b.value2,
                                                         0.0};
            R[p] = BulbStartResistance;
        } else {
            R[p] = b.value1;
        }
    }
    BranchCount = static_cast<std::int32_t>(count);
    return true;
}

// Compact numbers 1..n in order of first appearance, first among the start nodes in branch
// order, then among the end nodes; node 0 keeps 0.
bool TLios::Renumber() {
    const int count = BranchCount;
    std::array<std::int16_t, MaxTracedNodes> compact;
    compact.fill(-1);
    int next = 1;
    int distinct = 0;
    bool badNode = false;
    NodeLabel[0] = 0;
    auto number = [&](std::int32_t node) -> std::int32_t {
        if (node == 0) return 0;
        if (node < 0 || node >= MaxTracedNodes) {
            badNode = true;
            return 0;
        }
        auto& c = compact[static_cast<size_t>(node)];
        if (c < 0) {
            ++distinct;
            c = static_cast<std::int16_t>(next);
            if (next <= MaxNodes) NodeLabel[static_cast<size_t>(next)] = node;
            ++next;
        }
        return c <= MaxNodes ? c : 0;
    };
    for (int k = 1; k <= count; ++k)
        StartIndex[static_cast<size_t>(k)] = number(StartNode[static_cast<size_t>(k)]);
    for (int k = 1; k <= count; ++k)
        StartIndex[static_cast<size_t>(count + k)] = number(EndNode[static_cast<size_t>(k)]);
    for (int k = 1; k <= count; ++k)
        EndIndex[static_cast<size_t>(k)] = StartIndex[static_cast<size_t>(count + k)];
    if (badNode) {
        ShowLimitError(board_,
                       QStringLiteral("Schemat ma zbyt wiele węzłów: numer węzła przekracza %1.\r\n"
                                      "Uprość schemat połączeń.")
                           .arg(MaxTracedNodes - 1));
        return false;
    }
    if (distinct > MaxNodes) {
        ShowLimitError(board_, QStringLiteral("Schemat zawiera zbyt wiele węzłów: %1 poza węzłem "
                                              "odniesienia, a można obliczyć najwyżej %2.\r\n"
                                              "Uprość schemat połączeń.")
                                   .arg(distinct)
                                   .arg(MaxNodes));
        return false;
    }
    NodeCount = std::min(next - 1, MaxNodes);
    renumbered_ = true;
    return true;
}

bool TLios::CheckResistances() {
    for (int k = 1; k <= BranchCount; ++k) {
        if (R[static_cast<size_t>(k)] != 0) continue;
        const TBranchRec& b = BranchList[static_cast<size_t>(k - 1)];
        const QString name =
            b.element && !b.element->Name.isEmpty() ? b.element->Name : b.label.toString();
        ShowLimitError(board_, QStringLiteral("Element %1 ma rezystancję równą zeru, a obliczenie "
                                              "wymaga rezystancji większej od zera.\r\n"
                                              "Zmień parametry elementu.")
                                   .arg(name));
        return false;
    }
    return true;
}

// A part of the network with no path to node 0 makes the matrix singular. Rounding may leave
// a tiny pivot there instead of 0, so the part is found from the branches themselves.
bool TLios::AllNodesReachZero() const {
    std::array<int, MaxNodes + 1> parent;
    for (int i = 0; i <= NodeCount; ++i)
        parent[static_cast<size_t>(i)] = i;
    auto find = [&](int x) {
        while (parent[static_cast<size_t>(x)] != x)
            x = parent[static_cast<size_t>(x)] =
                parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        return x;
    };
    for (int k = 1; k <= BranchCount; ++k) {
        const int a = find(StartIndex[static_cast<size_t>(k)]);
        const int b = find(EndIndex[static_cast<size_t>(k)]);
        if (a != b) parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }
    for (int i = 1; i <= NodeCount; ++i)
        if (find(i) != 0) return false;
    return true;
}

void TLios::Prepare() {
    for (int k = 1; k <= BranchCount; ++k)
        G[static_cast<size_t>(k)] = 1 / R[static_cast<size_t>(k)];
    if (!renumbered_) Renumber();
}

void TLios::Assemble() {
    const int n = NodeCount;
    for (int r = 0; r <= n; ++r)
        std::fill_n(Matrix[static_cast<size_t>(r)].begin(), n + 2, 0.0);
    for (int k = 1; k <= BranchCount; ++k) {
        const size_t a = static_cast<size_t>(StartIndex[static_cast<size_t>(k)]);
        const size_t b = static_cast<size_t>(EndIndex[static_cast<size_t>(k)]);
        const double g = G[static_cast<size_t>(k)];
        Matrix[a][a] += g;
        Matrix[b][b] += g;
        Matrix[a][b] -= g;
        Matrix[b][a] -= g;
        if (IsSource(Label[static_cast<size_t>(k)])) {
            const double j = EMF[static_cast<size_t>(k)] * g;
            Matrix[a][static_cast<size_t>(n + 1)] += j;
            Matrix[b][static_cast<size_t>(n + 1)] -= j;
        }
    }
}

void TLios::ShowEliminationError() {
    if (!board_.Dialogs) return;
    board_.Dialogs->message(
        QStringLiteral("Analizowany schemat nie jest poprawny.\r\nMożliwe że zawiera dwa lub "
                       "więcej niezależnych obwodów.\r\nUprość schemat połączeń."),
        Caption(), MsgIcon::Error, MsgButtons::Ok);
}

// Elimination in natural order without pivot search. Each pivot is taken as the sum of the
// row's couplings to node 0 (column 0) and to the nodes still to be eliminated, all of one
// sign, instead of being whittled down by subtraction: a 1e-9 ohm ammeter beside a 1e12 ohm
// open switch would otherwise cancel the pivot of a connected node to nothing. The multipliers
// are kept below the diagonal for the refinement of the potentials.
bool TLios::Eliminate(MatrixType& m, PotentialsType& v, int n) {
    const size_t rhs = static_cast<size_t>(n + 1);
    for (int i = 1; i <= n; ++i) {
        const size_t si = static_cast<size_t>(i);
        const auto& rowI = m[si];
        double p = -rowI[0];
        for (int c = i + 1; c <= n; ++c)
            p -= rowI[static_cast<size_t>(c)];
        if (p == 0 || !std::isfinite(p)) {
            ShowEliminationError();
            return false;
        }
        pivot_[si] = p;
        for (int r = i + 1; r <= n; ++r) {
            auto& rowR = m[static_cast<size_t>(r)];
            const double f = rowR[si] / p;
            rowR[si] = f;
            if (f == 0) continue;
            rowR[0] -= f * rowI[0];
            for (size_t c = si + 1; c <= rhs; ++c)
                rowR[c] -= f * rowI[c];
        }
    }
    for (int i = n; i >= 1; --i) {
        const size_t si = static_cast<size_t>(i);
        const double x = m[si][rhs] / pivot_[si];
        if (!std::isfinite(x)) {
            ShowEliminationError();
            return false;
        }
        v[si] = x;
        for (int r = 1; r < i; ++r)
            m[static_cast<size_t>(r)][rhs] -= m[static_cast<size_t>(r)][si] * x;
    }
    return true;
}

// One step of refinement: the potentials of the two ends of a low-resistance branch agree in
// nearly all their digits, so its current, a difference times a large conductance, needs the
// digits that a double cannot hold. The correction solves the network for the residual
// currents with the same factors and is kept apart from the potentials.
void TLios::RefinePotentials() {
    const int n = NodeCount;
    std::array<double, MaxNodes + 1> y{};
    for (int k = 1; k <= BranchCount; ++k) {
        const size_t s = static_cast<size_t>(k);
        const size_t a = static_cast<size_t>(StartIndex[s]);
        const size_t b = static_cast<size_t>(EndIndex[s]);
        const double current = ((V[b] - V[a]) + EMF[s]) * G[s];
        y[a] += current;
        y[b] -= current;
    }
    for (int i = 1; i < n; ++i) {
        const double yi = y[static_cast<size_t>(i)];
        if (yi == 0) continue;
        for (int r = i + 1; r <= n; ++r)
            y[static_cast<size_t>(r)] -=
                Matrix[static_cast<size_t>(r)][static_cast<size_t>(i)] * yi;
    }
    for (int i = n; i >= 1; --i) {
        const auto& row = Matrix[static_cast<size_t>(i)];
        double d = y[static_cast<size_t>(i)];
        for (int c = i + 1; c <= n; ++c)
            d -= row[static_cast<size_t>(c)] * correction_[static_cast<size_t>(c)];
        const double x = d / pivot_[static_cast<size_t>(i)];
        correction_[static_cast<size_t>(i)] = std::isfinite(x) ? x : 0.0;
    }
}

void TLios::ComputeResults() {
    for (int k = 1; k <= BranchCount; ++k) {
        const size_t s = static_cast<size_t>(k);
        const size_t a = static_cast<size_t>(StartIndex[s]);
        const size_t b = static_cast<size_t>(EndIndex[s]);
        // The correction goes in after the EMF: it is far below the digits that the EMF and the
        // potentials cancel.
        double drive = V[b] - V[a];
        if (IsSource(Label[s])) drive += EMF[s];
        const double I = (drive + (correction_[b] - correction_[a])) * G[s];
        Results[s].Label = Label[s];
        Results[s].I = I;
        Results[s].U = I / G[s];
    }
}

void TLios::Pass() {
    Prepare();
    Assemble();
    std::copy_n(R.begin(), BranchCount + 1, listedR_.begin());
    V[0] = 0;
    if (separateCircuit_) {
        ShowEliminationError();
    } else if (Eliminate(Matrix, V, NodeCount)) {
        RefinePotentials();
    }
    ComputeResults();
}

void TLios::PublishListing() {
    auto snapshot = std::make_shared<ListingSnapshot>();
    const size_t count = static_cast<size_t>(BranchCount) + 1;
    const size_t nodes = static_cast<size_t>(NodeCount) + 1;
    snapshot->count = BranchCount;
    snapshot->nodes = NodeCount;
    std::copy_n(Label.begin(), count, snapshot->label.begin());
    std::copy_n(StartNode.begin(), count, snapshot->start.begin());
    std::copy_n(EndNode.begin(), count, snapshot->end.begin());
    std::copy_n(listedR_.begin(), count, snapshot->r.begin());
    std::copy_n(EMF.begin(), count, snapshot->emf.begin());
    for (size_t k = 1; k < count; ++k) {
        snapshot->i[k] = Results[k].I;
        snapshot->u[k] = Results[k].U;
    }
    std::copy_n(NodeLabel.begin(), nodes, snapshot->nodeLabel.begin());
    std::copy_n(V.begin(), nodes, snapshot->v.begin());
    board_.ResultsMemo.setSource(std::move(snapshot));
}

bool TLios::Solve() {
    if (!TakeOverBranches() || !Renumber() || !CheckResistances()) return false;
    separateCircuit_ = !AllNodesReachZero();
    board_.ResultsMemo.clear();
    correction_.fill(0);
    if (bulbCount_ == 0) {
        Pass();
        Iterations = 1;
        PublishListing();
        return true;
    }
    // The bulbs: solve with the resistances of the iteration before until every bulb's voltage
    // settles. Each bulb is compared with its own voltage of the iteration before, and a dark
    // bulb (exactly 0 V) sits out the iteration alone.
    const double lowGain = std::pow(BulbLowVoltage, BulbExponent) / BulbLowVoltage;
    for (int iteration = 0;;) {
        Pass();
        bool converged = true;
        for (int j = 0; j < bulbCount_; ++j) {
            Bulb& bulb = bulbs_[static_cast<size_t>(j)];
            const size_t p = static_cast<size_t>(bulb.position) + 1;
            const double U = Results[p].U;
            if (U == 0) continue;
            const double In = bulb.ratedPower / bulb.ratedVoltage;
            const double x = U / bulb.ratedVoltage;
            const double s = x < 0 ? -1.0 : 1.0;
            const double ax = std::fabs(x);
            const double y =
                ax < BulbLowVoltage ? s * lowGain * ax : s * std::pow(ax, BulbExponent);
            const double newR = U / (In * y);
            if (iteration == 0 || std::fabs((bulb.previousU - U) / U) > BulbTolerance)
                converged = false;
            bulb.previousU = U;
            R[p] = newR;
        }
        ++iteration;
        Iterations = iteration;
        if (iteration > MaxBulbIterations) {
            PublishListing();
            if (board_.Dialogs)
                board_.Dialogs->message(QStringLiteral("Wyliczenie danych dla schematu jest "
                                                       "niemożliwe.\n\rProszę usunąć element "
                                                       "nieliniowy."),
                                        QStringLiteral("Lumvar"), MsgIcon::None, MsgButtons::Ok);
            return true;
        }
        if (converged) break;
    }
    PublishListing();
    return true;
}

}  // namespace lumvar
