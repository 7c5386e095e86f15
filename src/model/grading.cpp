/*
 * Grades answer files against a key and marks files in a class that share one table of readings.
 * gradeClass fingerprints each readable file's meter readings, then calls gradeAnswer for every
 * file. gradeAnswer counts the measured rows, finds the key's variant by task id, indexes the
 * pupil's answers by unknownKey and calls gradeUnknown once per unknown of the variant.
 * gradeUnknown converts the unit through unitFactor, tests the value against the tolerance band
 * and judges the stated uncertainty. All of these write their flags into one shared GradedPupil
 * through addFlag, which keeps each flag once, in the order it was first raised.
 */
#include "model/grading.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <set>

#include "model/kind_traits.h"
#include "model/task_quantity.h"

namespace lumvar {

namespace {

// What an answer's element and quantity are known by: the element a name stands for, in any
// language, else the name's text. Two answers name the same unknown when these are equal.
QString unknownKey(const QString& element, TaskQuantity quantity) {
    // A known element gives "quantity\npiece-number", and any other name gives "quantity\n\ntext";
    // the extra newline stops a name that merely reads like "3-2" from matching an element's key,
    // and trimming lets " R1 " match "R1".
    const QString what = taskQuantityKey(quantity) + QLatin1Char('\n');
    if (const auto e = elementOfName(element))
        return what + QStringLiteral("%1-%2").arg(static_cast<int>(e->piece)).arg(e->number);
    return what + QLatin1Char('\n') + element.trimmed();
}

// The answers by what they answer, each looked up once: matching every unknown against every
// answer grew with the product of the two files. The first answer for an unknown counts.
using AnswerIndex = QHash<QString, const AnswerValue*>;
// The stored pointers point into answer.values, so the index is only valid while that TaskAnswer
// lives; gradeAnswer builds and uses it within one call.
AnswerIndex indexAnswers(const TaskAnswer& answer) {
    AnswerIndex index;
    for (const AnswerValue& a : answer.values) {
        const QString key = unknownKey(a.element, a.quantity);
        // The contains check is needed because insert would overwrite, so a later duplicate answer
        // would win instead of the first.
        if (!index.contains(key)) index.insert(key, &a);
    }
    return index;
}

bool blank(const QString& cell) {
    return cell.trimmed().isEmpty();
}

// Rows with at least one reading: a "rows" count with empty columns, or rows holding only a
// setting, measured nothing.
int measuredRows(const AnswerEvidence& evidence) {
    // A row counts when any reading column has a non-blank cell in it; a column shorter than rows
    // simply has nothing there. Example: rows = 5 and one column {"1.2", "", "0.8"} gives 2.
    int measured = 0;
    for (int r = 0; r < evidence.rows; ++r) {
        const auto row = static_cast<size_t>(r);
        measured += std::any_of(evidence.columns.begin(), evidence.columns.end(),
                                [row](const EvidenceColumn& c) {
                                    return c.kind == ColumnKind::MeterReading &&
                                           row < c.cells.size() && !blank(c.cells[row]);
                                });
    }
    return measured;
}

// The evidence columns: meters' readings by the meter's kind.
struct MeterColumns {
    bool voltage = false;
    // The distinct currents recorded, as shown.
    std::set<QString> currents;
};

MeterColumns meterColumns(const AnswerEvidence& evidence) {
    MeterColumns m;
    for (const EvidenceColumn& c : evidence.columns) {
        if (c.kind != ColumnKind::MeterReading) continue;
        const auto name = elementOfName(c.title);
        // A reading column whose title names no element is ignored, so it proves neither a voltage
        // nor a current.
        if (!name) continue;
        const bool filled =
            std::any_of(c.cells.begin(), c.cells.end(), [](const QString& s) { return !blank(s); });
        if (name->piece == Piece::Voltmeter && filled) m.voltage = true;
        if (name->piece == Piece::Ammeter)
            for (const QString& s : c.cells)
                if (!blank(s)) m.currents.insert(c.unit + s.trimmed());
    }
    return m;
}

// A resistance needs a voltage and a current; a source's EMF and internal resistance, and a
// bulb's rating, need them at two currents at least (a load changed between rows).
bool hasEvidence(TaskQuantity q, const MeterColumns& m) {
    // Resistance needs one current and every other quantity needs two; the voltage and the
    // currents need not come from the same rows.
    const size_t currents = q == TaskQuantity::Resistance ? 1 : 2;
    return m.voltage && m.currents.size() >= currents;
}

UncertaintyVerdict judgeUncertainty(const std::optional<double>& uncertainty, double error,
                                    double band) {
    // The negated comparison also rejects NaN. TooWide is checked before TooSmall, so a very wide
    // uncertainty is reported as wide even if it would not cover the error. Example: band 5 Ω,
    // uncertainty 20 > 3·5 gives TooWide; uncertainty 2 with error 5 > 2·2 gives TooSmall.
    if (!uncertainty || !(*uncertainty > 0)) return UncertaintyVerdict::Invalid;
    if (*uncertainty > WideUncertaintyBands * band) return UncertaintyVerdict::TooWide;
    if (std::fabs(error) > CoverageFactor * *uncertainty) return UncertaintyVerdict::TooSmall;
    return UncertaintyVerdict::Consistent;
}

// A linear search, so the flags keep the order in which they were first raised.
void addFlag(GradedPupil& p, GradeFlag flag) {
    if (std::find(p.flags.begin(), p.flags.end(), flag) == p.flags.end()) p.flags.push_back(flag);
}

// An answer to a task the key has no variant of: the pupil's values, each wrong.
void gradeOtherTask(GradedPupil& p, const TaskAnswer& answer) {
    addFlag(p, GradeFlag::OtherTask);
    for (const AnswerValue& a : answer.values) {
        GradedAnswer g;
        g.element = a.element;
        g.quantity = a.quantity;
        g.value = a.value;
        g.uncertainty = a.uncertainty;
        g.unit = a.unit;
        g.verdict = Verdict::Wrong;
        p.answers.push_back(g);
    }
}

GradedAnswer gradeUnknown(GradedPupil& p, const KeyUnknown& unknown, const AnswerIndex& answers,
                          double tolerancePercent, const MeterColumns& meters) {
    GradedAnswer g;
    g.element = unknown.element;
    g.quantity = unknown.quantity;
    g.trueValue = unknown.value;
    // QHash::value returns nullptr for a missing key. An entry with no number counts as
    // unanswered, and the verdict stays Missing.
    const AnswerValue* given = answers.value(unknownKey(unknown.element, unknown.quantity));
    if (!given || !given->value) {
        addFlag(p, GradeFlag::MissingUnknown);
        return g;
    }
    g.value = given->value;
    g.uncertainty = given->uncertainty;
    g.unit = given->unit;
    g.evidence = hasEvidence(unknown.quantity, meters);
    // Not raised when there are no rows, since NoMeasurements already says so.
    if (!g.evidence && p.rows > 0) addFlag(p, GradeFlag::NoEvidence);
    const auto unit = unitFactor(given->unit, unknown.quantity);
    if (!unit) {
        addFlag(p, GradeFlag::UnknownUnit);
        g.verdict = Verdict::Wrong;
        return g;
    }
    if (unit->unusual) {
        g.unusualUnit = true;
        addFlag(p, GradeFlag::UnusualUnit);
    }
    // Example: true 100 Ω, tolerance 5 % gives band 5. "0.1 kΩ" becomes 100, error 0, Ok. "100 kΩ"
    // becomes 1e5, which is wrong, but 1e5·1e-3 = 100 falls within the band, so it raises
    // UnitFactor1000.
    const double value = *g.value * unit->factor;
    const double error = value - unknown.value;
    // The band scales with the true value, so a true value of zero accepts only an exact answer
    // and leaves relativeError empty.
    const double band = std::fabs(unknown.value) * tolerancePercent / 100;
    g.siValue = value;
    // Its sign is kept: a negative uncertainty is invalid, not taken by its size.
    if (given->uncertainty) g.siUncertainty = *given->uncertainty * unit->factor;
    if (unknown.value != 0) g.relativeError = error / unknown.value;
    // The uncertainty is judged even when the verdict will be Unmeasured.
    g.uncertaintyVerdict = judgeUncertainty(g.siUncertainty, error, band);
    const bool right = std::fabs(error) <= band;
    if (p.rows == 0)
        g.verdict = Verdict::Unmeasured;
    else
        g.verdict = right ? Verdict::Ok : Verdict::Wrong;
    // Runs for Unmeasured answers too, so a factor-1000 slip is flagged without any readings.
    if (!right)
        for (const double scale : {1e3, 1e-3})
            if (std::fabs(value * scale - unknown.value) <= band) {
                g.unitFactor1000 = true;
                addFlag(p, GradeFlag::UnitFactor1000);
            }
    return g;
}

// The recorded readings, in a form equal for equal readings; empty when there are none, as
// two empty tables say nothing of copying.
QByteArray readingsPrint(const AnswerEvidence& evidence) {
    // The stream holds the row count, then each reading column's title, unit, cell count and
    // trimmed cells. Setting columns are left out, and so are differences in spaces; a different
    // row count gives a different print.
    QByteArray print;
    QDataStream s(&print, QIODevice::WriteOnly);
    bool any = false;
    s << evidence.rows;
    for (const EvidenceColumn& c : evidence.columns) {
        if (c.kind != ColumnKind::MeterReading) continue;
        s << c.title << c.unit << static_cast<quint64>(c.cells.size());
        for (const QString& cell : c.cells) {
            s << cell.trimmed();
            any = any || !blank(cell);
        }
    }
    return any ? print : QByteArray();
}

}  // namespace

std::optional<UnitReading> unitFactor(const QString& unit, TaskQuantity quantity) {
    const QString base = taskQuantityUnit(quantity);
    QString u = unit.trimmed();
    // No unit at all: the SI unit is the likely meaning, but a pupil should have written it.
    if (u.isEmpty()) return UnitReading{1, true};
    bool unusual = false;
    if (u.contains(QLatin1Char(' '))) {
        u.remove(QLatin1Char(' '));
        unusual = true;
    }
    // "Ohm" for those who cannot type Ω; the Ohm sign U+2126 looks the same and is no fault.
    u.replace(QChar(0x2126), QChar(0x03A9));
    // Only for the Ω unit, and in any case: "kohm" becomes "kΩ" and "OHM" becomes "Ω".
    if (base == QStringLiteral("\u03A9") && u.endsWith(QLatin1String("ohm"), Qt::CaseInsensitive)) {
        u = u.chopped(3) + base;
        unusual = true;
    }
    if (u == base) return UnitReading{1, unusual};
    // Only a single-character prefix is accepted: "kΩ" passes, while "mV" for a resistance, or
    // "kkΩ", gives none. Case decides the prefix, so 'm' is milli and 'M' is mega.
    if (!u.endsWith(base) || u.size() != base.size() + 1) return std::nullopt;
    switch (u.at(0).unicode()) {
        case 'm':
            return UnitReading{1e-3, unusual};
        case 'k':
            return UnitReading{1e3, unusual};
        case 'K':  // kelvin is no prefix: a capital K can only mean kilo
            return UnitReading{1e3, true};
        case 'M':
            return UnitReading{1e6, unusual};
        case 0x00B5:  // micro sign
        case 0x03BC:  // Greek mu
            return UnitReading{1e-6, unusual};
        case 'u':
            return UnitReading{1e-6, true};
        default:
            return std::nullopt;
    }
}

GradedPupil gradeAnswer(const AnswerKey& key, const Expected<AnswerFile, Problem>& read,
                        const QString& file) {
    GradedPupil p;
    p.file = file;
    // Returns before the rows are counted, so an unreadable file carries no NoMeasurements flag.
    if (!read) {
        p.problem = read.error();
        addFlag(p, GradeFlag::Unreadable);
        return p;
    }
    const AnswerFile& answerFile = *read;
    p.name = answerFile.answer.pupilName;
    p.pupilClass = answerFile.answer.pupilClass;
    p.taskId = answerFile.answer.taskId;
    // Rows are counted before the variant is looked up, so an answer to another task still gets
    // its row flags.
    p.rows = measuredRows(answerFile.evidence);
    if (p.rows == 0)
        addFlag(p, GradeFlag::NoMeasurements);
    else if (p.rows < MinimumRows)
        addFlag(p, GradeFlag::FewRows);

    const KeyVariant* variant = key.variant(answerFile.answer.taskId);
    if (!variant) {
        gradeOtherTask(p, answerFile.answer);
        return p;
    }
    const MeterColumns meters = meterColumns(answerFile.evidence);
    const AnswerIndex answers = indexAnswers(answerFile.answer);
    // Answers come out in the key's order, one per unknown; answers to unknowns the key lacks are
    // dropped.
    for (const KeyUnknown& unknown : variant->unknowns)
        p.answers.push_back(gradeUnknown(p, unknown, answers, key.tolerancePercent, meters));
    return p;
}

std::vector<GradedPupil> gradeClass(const AnswerKey& key, const std::vector<HandedIn>& answers) {
    std::vector<GradedPupil> pupils;
    // Holds the indices into pupils of the files that share each print; the index is pupils.size()
    // taken before the push_back, so it is the index of the file about to be added.
    QHash<QByteArray, std::vector<size_t>> byReadings;
    for (const HandedIn& h : answers) {
        // An unreadable file has no readings to compare, so it is never marked.
        if (h.answer) {
            const QByteArray print = readingsPrint(h.answer->evidence);
            if (!print.isEmpty()) byReadings[print].push_back(pupils.size());
        }
        pupils.push_back(gradeAnswer(key, h.answer, h.file));
    }
    // std::as_const keeps the range loop from detaching the QHash.
    for (const std::vector<size_t>& same : std::as_const(byReadings)) {
        if (same.size() < 2) continue;
        for (const size_t i : same) {
            addFlag(pupils[i], GradeFlag::SameTable);
            for (const size_t j : same)
                if (j != i) pupils[i].sameTableAs << pupils[j].file;
        }
    }
    return pupils;
}

// Unlike the *Text functions, these names are not translated, so saved output stays the same in
// any language; the final return is reached only for a value outside the enumerators.
QString verdictKey(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok:
            return QStringLiteral("ok");
        case Verdict::Wrong:
            return QStringLiteral("wrong");
        case Verdict::Missing:
            return QStringLiteral("missing");
        case Verdict::Unmeasured:
            return QStringLiteral("unmeasured");
    }
    return {};
}

QString uncertaintyKey(UncertaintyVerdict verdict) {
    switch (verdict) {
        case UncertaintyVerdict::Consistent:
            return QStringLiteral("consistent");
        case UncertaintyVerdict::TooSmall:
            return QStringLiteral("too_small");
        case UncertaintyVerdict::TooWide:
            return QStringLiteral("too_wide");
        case UncertaintyVerdict::Invalid:
            return QStringLiteral("invalid");
    }
    return {};
}

QString flagKey(GradeFlag flag) {
    switch (flag) {
        case GradeFlag::Unreadable:
            return QStringLiteral("unreadable");
        case GradeFlag::OtherTask:
            return QStringLiteral("other_task");
        case GradeFlag::NoMeasurements:
            return QStringLiteral("no_measurements");
        case GradeFlag::FewRows:
            return QStringLiteral("few_rows");
        case GradeFlag::NoEvidence:
            return QStringLiteral("no_evidence");
        case GradeFlag::SameTable:
            return QStringLiteral("same_table");
        case GradeFlag::UnitFactor1000:
            return QStringLiteral("unit_factor_1000");
        case GradeFlag::UnknownUnit:
            return QStringLiteral("unknown_unit");
        case GradeFlag::UnusualUnit:
            return QStringLiteral("unusual_unit");
        case GradeFlag::MissingUnknown:
            return QStringLiteral("missing_unknown");
    }
    return {};
}

// Each text is translated at call time in the "Grading" context.
QString verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok:
            return QCoreApplication::translate("Grading", "dobrze");
        case Verdict::Wrong:
            return QCoreApplication::translate("Grading", "źle");
        case Verdict::Missing:
            return QCoreApplication::translate("Grading", "brak odpowiedzi");
        case Verdict::Unmeasured:
            return QCoreApplication::translate("Grading", "bez pomiarów");
    }
    return {};
}

QString quantityText(TaskQuantity quantity) {
    switch (quantity) {
        case TaskQuantity::Resistance:
            return QCoreApplication::translate("Grading", "opór");
        case TaskQuantity::Emf:
            return QCoreApplication::translate("Grading", "SEM");
        case TaskQuantity::InternalResistance:
            return QCoreApplication::translate("Grading", "opór wewnętrzny");
        case TaskQuantity::RatedPower:
            return QCoreApplication::translate("Grading", "moc znamionowa");
        case TaskQuantity::RatedVoltage:
            return QCoreApplication::translate("Grading", "napięcie znamionowe");
    }
    return {};
}

QString uncertaintyText(const GradedAnswer& answer) {
    // An answer that was never judged (missing, or to another task) has no text.
    if (!answer.uncertaintyVerdict) return {};
    switch (*answer.uncertaintyVerdict) {
        case UncertaintyVerdict::Consistent:
            return QCoreApplication::translate("Grading", "niepewność zgodna z błędem");
        case UncertaintyVerdict::TooSmall:
            return QCoreApplication::translate("Grading", "niepewność za mała: nie obejmuje błędu");
        case UncertaintyVerdict::TooWide:
            return QCoreApplication::translate("Grading",
                                               "niepewność za duża: ponad %1 tolerancje zadania")
                .arg(static_cast<int>(WideUncertaintyBands));
        case UncertaintyVerdict::Invalid:
            // Decided by the typed uncertainty: a typed zero or negative gets the first text, none
            // typed gets "brak niepewności".
            return answer.uncertainty ? QCoreApplication::translate(
                                            "Grading", "niepewność nieprawidłowa: ujemna albo zero")
                                      : QCoreApplication::translate("Grading", "brak niepewności");
    }
    return {};
}

QString flagText(GradeFlag flag) {
    switch (flag) {
        case GradeFlag::Unreadable:
            return QCoreApplication::translate("Grading", "pliku nie można odczytać");
        case GradeFlag::OtherTask:
            return QCoreApplication::translate("Grading", "odpowiedź do innego zadania");
        case GradeFlag::NoMeasurements:
            return QCoreApplication::translate("Grading", "brak pomiarów w tabeli");
        case GradeFlag::FewRows:
            // MinimumRows is substituted, giving "mniej niż 3 pomiary w tabeli".
            return QCoreApplication::translate("Grading", "mniej niż %1 pomiary w tabeli")
                .arg(MinimumRows);
        case GradeFlag::NoEvidence:
            return QCoreApplication::translate("Grading",
                                               "odpowiedź bez pomiarów w tabeli, które by ją dały");
        case GradeFlag::SameTable:
            return QCoreApplication::translate("Grading",
                                               "ta sama tabela pomiarów co w innym pliku");
        case GradeFlag::UnitFactor1000:
            return QCoreApplication::translate("Grading", "jednostki pomylone o czynnik 1000");
        case GradeFlag::UnknownUnit:
            return QCoreApplication::translate("Grading", "nieznana jednostka");
        case GradeFlag::UnusualUnit:
            return QCoreApplication::translate("Grading", "jednostka zapisana nietypowo");
        case GradeFlag::MissingUnknown:
            return QCoreApplication::translate("Grading", "brak odpowiedzi na niewiadomą");
    }
    return {};
}

QStringList remarkTexts(const GradedPupil& pupil) {
    QStringList remarks;
    // One remark per flag, in the flags' order; three flags get details, the rest their general
    // text.
    for (const GradeFlag flag : pupil.flags) {
        switch (flag) {
            case GradeFlag::OtherTask:
                // A file that names no task gets its own wording, so the teacher is not shown an
                // empty id.
                remarks << (pupil.taskId.isEmpty()
                                ? QCoreApplication::translate(
                                      "Grading",
                                      "odpowiedź do innego zadania: plik nie podaje zadania")
                                : QCoreApplication::translate(
                                      "Grading",
                                      "odpowiedź do innego zadania: klucz nie ma zadania %1")
                                      .arg(pupil.taskId));
                break;
            case GradeFlag::SameTable:
                remarks << QCoreApplication::translate("Grading",
                                                       "ta sama tabela pomiarów co w pliku %1")
                               .arg(pupil.sameTableAs.join(QStringLiteral(", ")));
                break;
            case GradeFlag::UnusualUnit: {
                QStringList units;
                for (const GradedAnswer& a : pupil.answers) {
                    // A blank unit is shown as "brak jednostki" and any other in Polish quotes;
                    // each one is listed once, and only from answers marked unusual.
                    const QString unit =
                        a.unit.trimmed().isEmpty()
                            ? QCoreApplication::translate("Grading", "brak jednostki")
                            : QStringLiteral("„%1”").arg(a.unit);
                    if (a.unusualUnit && !units.contains(unit)) units << unit;
                }
                remarks << QCoreApplication::translate("Grading",
                                                       "jednostka zapisana nietypowo: %1")
                               .arg(units.join(QStringLiteral(", ")));
                break;
            }
            default:
                remarks << flagText(flag);
        }
    }
    return remarks;
}

}  // namespace lumvar
