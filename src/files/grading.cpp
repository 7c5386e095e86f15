/*
 * Grades one pupil's answer file against a task's answer key. gradeAnswer picks the key variant by
 * the answer's task id and indexes the pupil's values by element and quantity. For each unknown of
 * that variant, it converts the typed value to SI through unitFactor and tests it against the
 * key's tolerance, which an honest uncertainty may widen. It also gathers flags about the evidence
 * table, each flag kept once. The key and text functions turn verdicts and flags into fixed JSON
 * names or translated Polish sentences.
 */
#include "files/grading.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <set>

#include "model/kind_traits.h"
#include "model/task_quantity.h"

namespace lumvar {

namespace {

// The SI unit an answer of each quantity is compared in; unitFactor accepts this symbol bare or
// behind one prefix. An enum value not listed gives an empty string.
QString baseUnit(TaskQuantity q) {
    switch (q) {
        case TaskQuantity::Resistance:
        case TaskQuantity::InternalResistance:
            return QStringLiteral("\u03A9");
        case TaskQuantity::Emf:
        case TaskQuantity::RatedVoltage:
            return QStringLiteral("V");
        case TaskQuantity::RatedPower:
            return QStringLiteral("W");
    }
    return {};
}

// What an answer's element and quantity are known by: the element a name stands for, in any
// language, else the name's text. Two answers name the same unknown when these are equal.
QString unknownKey(const QString& element, TaskQuantity quantity) {
    // The quantity's key comes first, so the same element with two quantities gives two keys. A
    // known element adds its piece and number, as "2-1". Any other name adds a second '\n' and its
    // trimmed text; that text cannot begin with '\n', so it never equals a piece-number key.
    const QString what = taskQuantityKey(quantity) + QLatin1Char('\n');
    if (const auto e = elementOfName(element))
        return what + QStringLiteral("%1-%2").arg(static_cast<int>(e->piece)).arg(e->number);
    return what + QLatin1Char('\n') + element.trimmed();
}

// The evidence columns: meters' readings by the meter's kind.
struct MeterColumns {
    bool voltage = false;
    // The distinct currents recorded, as shown.
    std::set<QString> currents;
};

// Only meter-reading columns whose title names a known element count. A voltmeter counts once any
// of its cells is filled. Ammeter cells are stored with the column's unit in front, so "0.5" in mA
// and "0.5" in A are two currents, while the same reading in two rows is one.
MeterColumns meterColumns(const AnswerEvidence& evidence) {
    MeterColumns m;
    for (const EvidenceColumn& c : evidence.columns) {
        if (c.kind != ColumnKind::MeterReading) continue;
        const auto name = elementOfName(c.title);
        if (!name) continue;
        const bool filled = std::any_of(c.cells.begin(), c.cells.end(),
                                        [](const QString& s) { return !s.trimmed().isEmpty(); });
        if (name->piece == Piece::Voltmeter && filled) m.voltage = true;
        if (name->piece == Piece::Ammeter)
            for (const QString& s : c.cells)
                if (!s.trimmed().isEmpty()) m.currents.insert(c.unit + s.trimmed());
    }
    return m;
}

// A resistance needs a voltage and a current; a source's EMF and internal resistance, and a
// bulb's rating, need them at two currents at least (a load changed between rows).
bool hasEvidence(TaskQuantity q, const MeterColumns& m) {
    // For example, a resistance passes with a voltmeter column and one distinct current; an EMF
    // with one current only does not.
    const size_t currents = q == TaskQuantity::Resistance ? 1 : 2;
    return m.voltage && m.currents.size() >= currents;
}

// Within the tolerance, or within twice an honest uncertainty.
bool within(double answer, double uncertainty, double truth, double tolerancePercent,
            bool* honest = nullptr) {
    // Worked example: truth 100 at 5% gives a band of 5. An uncertainty of 6 is at most 3 × 5 =
    // 15, so it is honest, and answers within max(5, 12) = 12 count, 110 among them. With an
    // uncertainty of 20 only 5 is allowed. A zero or missing uncertainty is never honest, and a
    // true value of 0 allows only an exact 0.
    const double band = std::fabs(truth) * tolerancePercent / 100;
    const bool fair = uncertainty > 0 && uncertainty <= HonestUncertaintyBands * band;
    if (honest) *honest = fair;
    const double allowed = std::max(band, fair ? 2 * uncertainty : 0.0);
    return std::fabs(answer - truth) <= allowed;
}

void addFlag(GradedPupil& p, GradeFlag flag) {
    // Each flag is kept once, in the order it was first raised.
    if (std::find(p.flags.begin(), p.flags.end(), flag) == p.flags.end()) p.flags.push_back(flag);
}

}  // namespace

// "k ohm" becomes "kΩ" and gives 1e3. "mV" for a resistance does not end in "Ω" and gives none.
std::optional<double> unitFactor(const QString& unit, TaskQuantity quantity) {
    QString u = unit.trimmed();
    u.remove(QLatin1Char(' '));
    // "Ohm" for those who cannot type Ω; the Ohm sign U+2126 is the same unit.
    u.replace(QStringLiteral("ohm"), QStringLiteral("\u03A9"), Qt::CaseInsensitive);
    u.replace(QChar(0x2126), QChar(0x03A9));
    const QString base = baseUnit(quantity);
    if (u.isEmpty() || u == base) return 1.0;
    // Exactly one prefix character may stand before the base unit; "kkΩ" or "mkV" is refused.
    if (!u.endsWith(base) || u.size() != base.size() + 1) return std::nullopt;
    // Case matters: 'm' is milli and 'M' is mega.
    switch (u.at(0).unicode()) {
        case 'm':
            return 1e-3;
        case 'k':
            return 1e3;
        case 'M':
            return 1e6;
        case 'u':
        case 0x00B5:  // micro sign
        case 0x03BC:  // Greek mu
            return 1e-6;
        default:
            return std::nullopt;
    }
}

GradedPupil gradeAnswer(const AnswerKey& key, const Expected<AnswerFile, Problem>& read,
                        const QString& file) {
    GradedPupil p;
    p.file = file;
    // An unreadable file keeps only its name, its problem and the Unreadable flag; no answers are
    // listed.
    if (!read) {
        p.problem = read.error();
        addFlag(p, GradeFlag::Unreadable);
        return p;
    }
    const AnswerFile& answerFile = *read;
    p.name = answerFile.answer.pupilName;
    p.pupilClass = answerFile.answer.pupilClass;
    p.rows = answerFile.evidence.rows;
    // The answer is graded by its own variant; one for another task by the first.
    const KeyVariant* own = key.variant(answerFile.answer.taskId);
    const bool otherTask = !own;
    const KeyVariant none;
    // With no variant for the answer's id, the first one grades it. A key with no variants leaves
    // an empty one, so no unknowns are graded at all.
    const KeyVariant& variant = own ? *own : key.variants.empty() ? none : key.variants.front();
    // Such an answer is still graded and flagged, but its verdict is never Ok (see the verdict
    // below).
    if (otherTask) addFlag(p, GradeFlag::OtherTask);
    if (p.rows < MinimumRows) addFlag(p, GradeFlag::FewRows);
    const MeterColumns meters = meterColumns(answerFile.evidence);
    // Each answer looked up once, not the whole answer for each unknown: a key and an answer
    // of thousands of values each would take minutes.
    const auto& values = answerFile.answer.values;
    // Pointers into `values`, which must outlive this loop; a repeated element and quantity keeps
    // the first value typed.
    QHash<QString, const AnswerValue*> answered;
    answered.reserve(static_cast<qsizetype>(values.size()));
    for (const AnswerValue& a : values) {
        const QString k = unknownKey(a.element, a.quantity);
        if (!answered.contains(k)) answered.insert(k, &a);  // the first one counts
    }

    for (const KeyUnknown& unknown : variant.unknowns) {
        GradedAnswer g;
        g.element = unknown.element;
        g.quantity = unknown.quantity;
        g.trueValue = unknown.value;
        const AnswerValue* given = answered.value(unknownKey(unknown.element, unknown.quantity));
        // An unknown not answered, or answered without a number, keeps the default verdict Missing
        // and no values.
        if (!given || !given->value) {
            addFlag(p, GradeFlag::MissingUnknown);
            p.answers.push_back(g);
            continue;
        }
        g.value = given->value;
        g.uncertainty = given->uncertainty;
        g.unit = given->unit;
        // Evidence is judged only for answered unknowns, from the whole table, not per unknown.
        g.evidence = hasEvidence(unknown.quantity, meters);
        if (!g.evidence) addFlag(p, GradeFlag::NoEvidence);
        const auto factor = unitFactor(given->unit, unknown.quantity);
        // A unit of another quantity, or none known, is Wrong without SI values or a
        // factor-of-1000 check.
        if (!factor) {
            addFlag(p, GradeFlag::UnknownUnit);
            g.verdict = Verdict::Wrong;
            p.answers.push_back(g);
            continue;
        }
        const double value = *g.value * *factor;
        // A missing uncertainty is taken as 0, and a negative typed one counts by its size.
        const double uncertainty = std::fabs(given->uncertainty.value_or(0.0) * *factor);
        g.siValue = value;
        // The SI uncertainty is kept only when the pupil typed one; the 0 used for grading is not
        // shown.
        if (given->uncertainty) g.siUncertainty = uncertainty;
        // Left empty when the true value is 0, where it would divide by zero.
        if (unknown.value != 0) g.relativeError = (value - unknown.value) / unknown.value;
        const bool right =
            within(value, uncertainty, unknown.value, key.tolerancePercent, &g.honestUncertainty);
        g.verdict = right && !otherTask ? Verdict::Ok : Verdict::Wrong;
        // Worked example: truth 0.47 Ω, typed 470 with unit "Ω". Scaled by 1e-3 that is 0.47,
        // inside the tolerance, so the answer is flagged, though its verdict stays Wrong. This
        // retry uses the same honest-uncertainty rule but does not change honestUncertainty.
        if (!right)
            for (const double scale : {1e3, 1e-3})
                if (within(value * scale, uncertainty * scale, unknown.value,
                           key.tolerancePercent)) {
                    g.unitFactor1000 = true;
                    addFlag(p, GradeFlag::UnitFactor1000);
                }
        p.answers.push_back(g);
    }
    return p;
}

// Fixed names for JSON, never translated; an enum value not listed gives an empty string.
QString verdictKey(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok:
            return QStringLiteral("ok");
        case Verdict::Wrong:
            return QStringLiteral("wrong");
        case Verdict::Missing:
            return QStringLiteral("missing");
    }
    return {};
}

QString flagKey(GradeFlag flag) {
    switch (flag) {
        case GradeFlag::Unreadable:
            return QStringLiteral("unreadable");
        case GradeFlag::OtherTask:
            return QStringLiteral("other_task");
        case GradeFlag::FewRows:
            return QStringLiteral("few_rows");
        case GradeFlag::NoEvidence:
            return QStringLiteral("no_evidence");
        case GradeFlag::UnitFactor1000:
            return QStringLiteral("unit_factor_1000");
        case GradeFlag::UnknownUnit:
            return QStringLiteral("unknown_unit");
        case GradeFlag::MissingUnknown:
            return QStringLiteral("missing_unknown");
    }
    return {};
}

// Translated under the "Grading" context; the Polish text is the source string.
QString verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok:
            return QCoreApplication::translate("Grading", "dobrze");
        case Verdict::Wrong:
            return QCoreApplication::translate("Grading", "źle");
        case Verdict::Missing:
            return QCoreApplication::translate("Grading", "brak odpowiedzi");
    }
    return {};
}

QString flagText(GradeFlag flag) {
    switch (flag) {
        case GradeFlag::Unreadable:
            return QCoreApplication::translate("Grading", "pliku nie można odczytać");
        case GradeFlag::OtherTask:
            return QCoreApplication::translate("Grading", "odpowiedź do innego zadania");
        case GradeFlag::FewRows:
            // The count in the text follows MinimumRows, so it changes along with the threshold.
            return QCoreApplication::translate("Grading", "mniej niż %1 pomiary w tabeli")
                .arg(MinimumRows);
        case GradeFlag::NoEvidence:
            return QCoreApplication::translate("Grading",
                                               "odpowiedź bez pomiarów w tabeli, które by ją dały");
        case GradeFlag::UnitFactor1000:
            return QCoreApplication::translate("Grading", "jednostki pomylone o czynnik 1000");
        case GradeFlag::UnknownUnit:
            return QCoreApplication::translate("Grading", "nieznana jednostka");
        case GradeFlag::MissingUnknown:
            return QCoreApplication::translate("Grading", "brak odpowiedzi na niewiadomą");
    }
    return {};
}

}  // namespace lumvar
