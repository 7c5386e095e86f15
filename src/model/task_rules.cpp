/*
 * Decides what a pupil sees of a task circuit and builds keys, empty answers and class variants
 * from it. Hidden marks drive every step, and sealed elements are left out of keys and redraws.
 * Variants are made by copying the circuit and redrawing each hidden value across all copies at
 * once. The neighbouring-variant spacing applies only between consecutive copies.
 */
#include "model/task_rules.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/task_quantity.h"

namespace lumvar {

std::optional<double> visibleValue(const Element& e, TaskQuantity quantity) {
    // The hidden check comes first, so a hidden value never reaches the caller.
    if (e.hides(quantity)) return std::nullopt;
    return taskQuantityValue(e, quantity);
}

bool canHide(const Element& e) {
    return !taskQuantitiesOf(e.piece()).empty();
}

bool canLock(const Element&) {
    return true;
}

bool exactResultsShown(const Circuit& circuit) {
    bool shown = true;
    // A single hidden element turns the result false; an empty circuit shows exact results.
    circuit.forEach([&](const Element& e, Cell) { shown = shown && !e.hidden(); });
    return shown;
}

QString newTaskId() {
    const quint64 bits = QRandomGenerator::system()->generate64();
    // Sixty-four bits in hex, zero-padded, e.g. 0xabc gives "0000000000000abc".
    return QString::number(bits, 16).rightJustified(16, QLatin1Char('0'));
}

std::optional<Problem> keyRefusal(const Circuit& circuit) {
    bool sealed = false;
    // A single sealed element is enough to refuse.
    circuit.forEach([&](const Element& e, Cell) { sealed = sealed || e.sealed(); });
    if (!sealed) return std::nullopt;
    return Problem::warning(QCoreApplication::translate(
        "TaskRules",
        "Ten obwód zawiera wartości ukryte w otwartym pliku zadania. Klucz odpowiedzi i nowe "
        "zadanie można zrobić tylko z obwodu, którego wartości widać."));
}

KeyVariant keyVariantOf(const Circuit& circuit) {
    KeyVariant variant;
    if (const auto& task = circuit.task()) variant.taskId = task->id;
    circuit.forEach([&](const Element& e, Cell) {
        if (e.sealed()) return;
        for (const TaskQuantity q : taskQuantitiesOf(e.piece()))
            if (e.hides(q))
                variant.unknowns.push_back({polishElementName(e), q, taskQuantityValue(e, q)});
    });
    return variant;
}

AnswerKey answerKeyOf(const Circuit& circuit) {
    AnswerKey key;
    if (const auto& task = circuit.task()) {
        key.title = task->title;
        key.tolerancePercent = task->tolerancePercent;
    }
    // A key made here always has exactly one variant.
    key.variants.push_back(keyVariantOf(circuit));
    return key;
}

std::vector<AnswerValue> unknownsToAnswer(const Circuit& circuit) {
    std::vector<AnswerValue> out;
    circuit.forEach([&](const Element& e, Cell) {
        for (const TaskQuantity q : taskQuantitiesOf(e.piece()))
            if (e.hides(q))
                out.push_back(
                    {polishElementName(e), q, std::nullopt, std::nullopt, taskQuantityUnit(q)});
    });
    return out;
}

// --- Variants ----------------------------------------------------------------------------------

namespace {

constexpr std::array<double, 24> E24 = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                        3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

// Three significant digits: what a teacher would write, and what the pupil's meters resolve.
double roundSignificant(double v) {
    if (v == 0 || !std::isfinite(v)) return v;
    // Scales to three digits before the point: 1234.5 gives log10 3.09, scale 0.1, round(123.45) =
    // 123, so 1230.
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(v))));
    return std::round(v * scale) / scale;
}

// Every E24 value in [low, high].
std::vector<double> e24Between(double low, double high) {
    std::vector<double> out;
    // A non-positive or NaN low, or high below low, gives an empty list.
    if (!(low > 0) || !(high >= low)) return out;
    // Low 80, high 130 scans decades 0 to 3 and keeps 82, 91, 100, 110, 120, 130. Rounding removes
    // floating error so the bounds compare exactly.
    for (int decade = static_cast<int>(std::floor(std::log10(low))) - 1;
         decade <= static_cast<int>(std::ceil(std::log10(high))); ++decade)
        for (const double m : E24) {
            const double v = roundSignificant(m * std::pow(10.0, decade));
            if (v >= low && v <= high) out.push_back(v);
        }
    return out;
}

// The values of one hidden quantity for every variant.
std::vector<double> drawValues(double base, TaskQuantity quantity, const VariantRule& rule,
                               double tolerancePercent, QRandomGenerator& random) {
    // Base 100 at 30 % gives the range 70 to 130. The spread is clamped to 0–90 %.
    const double spread = std::clamp(rule.spreadPercent, 0.0, VariantRule::MaxSpreadPercent) / 100;
    const double low = base * (1 - spread);
    const double high = base * (1 + spread);
    std::vector<double> values;
    if (rule.e24 && quantity == TaskQuantity::Resistance && base > 0) {
        std::vector<double> series = e24Between(low, high);
        // With no E24 value in a narrow range, every variant gets the value nearest the base.
        if (series.empty()) series.push_back(nearestE24(base));
        // Dealt out like cards: every value once before any comes again, so that neighbours
        // differ whenever the range holds two values.
        std::vector<double> deck;
        while (static_cast<int>(values.size()) < rule.count) {
            if (deck.empty()) {
                deck = series;
                // Fisher–Yates shuffle of the fresh deck.
                for (size_t i = deck.size(); i > 1; --i)
                    std::swap(deck[i - 1], deck[random.bounded(static_cast<quint32>(i))]);
                // Values are dealt from the back, so a refilled deck whose back repeats the last
                // value dealt has it swapped to the front.
                if (!values.empty() && deck.size() > 1 && deck.back() == values.back())
                    std::swap(deck.front(), deck.back());
            }
            values.push_back(deck.back());
            deck.pop_back();
        }
        return values;
    }
    // Neighbours at least two tolerance bands apart, when the range is wide enough for it.
    const double apart = 2 * tolerancePercent / 100;
    for (int i = 0; i < rule.count; ++i) {
        double v = base;
        // After 32 failed tries the last draw is kept, even if it is close.
        for (int attempt = 0; attempt < 32; ++attempt) {
            v = roundSignificant(low + (high - low) * random.generateDouble());
            if (values.empty() || std::fabs(v - values.back()) > apart * std::fabs(values.back()))
                break;
        }
        values.push_back(v);
    }
    return values;
}

}  // namespace

double nearestE24(double value) {
    // Zero, negatives, NaN and infinities come back unchanged.
    if (!(value > 0) || !std::isfinite(value)) return value;
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    double best = value;
    double bestDistance = INFINITY;
    // Neighbouring decades are searched too: 9.6 is nearer 10 (ratio 1.042) than 9.1 (1.055).
    for (int d = decade - 1; d <= decade + 1; ++d)
        for (const double m : E24) {
            const double v = roundSignificant(m * std::pow(10.0, d));
            const double distance = std::fabs(std::log(v / value));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = v;
            }
        }
    return best;
}

std::vector<Circuit> makeVariants(const Circuit& task, const VariantRule& rule,
                                  QRandomGenerator& random) {
    // The clamped count goes into r, so drawValues() returns exactly one value per variant.
    const int count = std::clamp(rule.count, 1, VariantRule::MaxCount);
    VariantRule r = rule;
    r.count = count;
    // A circuit without a task uses a 5 % tolerance.
    const double tolerance = task.task() ? task.task()->tolerancePercent : 5;
    std::vector<Circuit> variants;
    for (int i = 0; i < count; ++i) {
        variants.push_back(task.copy());
        TaskInfo info = task.task().value_or(TaskInfo{});
        info.id = newTaskId();
        variants.back().setTask(info);
    }
    // Each quantity is drawn for all variants together so that consecutive variants are spaced
    // apart. Sealed values keep the copied value.
    task.forEach([&](const Element& e, Cell cell) {
        if (e.sealed()) return;
        for (const TaskQuantity q : taskQuantitiesOf(e.piece())) {
            if (!e.hides(q)) continue;
            const auto values = drawValues(taskQuantityValue(e, q), q, r, tolerance, random);
            for (int i = 0; i < count; ++i)
                setTaskQuantityValue(*variants[static_cast<size_t>(i)].at(cell), q,
                                     values[static_cast<size_t>(i)]);
        }
    });
    return variants;
}

}  // namespace lumvar
