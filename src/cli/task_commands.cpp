// lumvar-cli's task and grade: a teacher's task made from a circuit, with its answer key, and a
// class's answer files graded against the key.
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "cli/session.h"
#include "files/atomic_file.h"
#include "files/input_file.h"
#include "files/schematic.h"
#include "files/task_files.h"
#include "model/grading.h"
#include "model/task_quantity.h"
#include "model/task_rules.h"
#include "platform/file_names.h"

namespace lumvar::cli {

namespace {

// Parsed options of the task command. The optionals tell an option that was not given from one
// that was, so that the task info keeps the circuit's own title, text and tolerance unless the
// command line replaces them. `rule` gets its e24 and spread from the options, and its count only
// when --variants is given.
struct TaskOptions {
    QString circuit;
    QString output;
    QString key;
    QStringList hide;
    QStringList lock;
    bool lockAll = false;
    std::optional<QString> text;
    std::optional<QString> title;
    std::optional<double> tolerance;
    std::optional<int> variants;
    VariantRule rule;
};

// A number from the command line: "." or "," as the separator, whatever the locale; within
// (0, max].
std::optional<double> parsePercent(QString text, double max = 100) {
    // `text` is taken by value, so replacing ',' with '.' changes only the copy: "2,5" becomes
    // "2.5" and parses as 2.5. Characters outside Latin-1 turn into '?', which from_chars rejects.
    // from_chars ignores the locale and must use up every byte, so "2.5%" or " 2.5" fails. The
    // `!(v > 0)` test also rejects zero, negatives and NaN.
    const QByteArray bytes = text.replace(QLatin1Char(','), QLatin1Char('.')).toLatin1();
    double v = 0;
    const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
    if (ec != std::errc() || end != bytes.constData() + bytes.size() || !(v > 0) || v > max)
        return std::nullopt;
    return v;
}

// A whole decimal integer from 1 to VariantRule::MaxCount. A value too large for int gives an
// error code from from_chars. "-3" parses, but the `v < 1` test turns it away.
std::optional<int> parseCount(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    int v = 0;
    const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
    if (ec != std::errc() || end != bytes.constData() + bytes.size() || v < 1 ||
        v > VariantRule::MaxCount)
        return std::nullopt;
    return v;
}

// Gives nothing both on a usage error and on --help, and `status` tells them apart: it starts as
// ExitUsage so every failure returns it, and --help sets ExitOk. Arguments are read in order, so
// "--bogus --help" fails on --bogus before the help is reached.
std::optional<TaskOptions> parseTask(const QStringList& args, QTextStream& out, QTextStream& err,
                                     int& status) {
    TaskOptions o;
    status = ExitUsage;
    const auto fail = [&](const QString& problem) {
        usageError(TaskCommand, problem, err);
        return std::nullopt;
    };
    // The spread has a default value in `rule`, so only this flag shows whether --spread was
    // actually given.
    bool spreadGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << translated(TaskCommand.help);
            status = ExitOk;
            return std::nullopt;
        }
        if (a == QLatin1String("--lock-all")) {
            o.lockAll = true;
            continue;
        }
        if (a == QLatin1String("--no-e24")) {
            o.rule.e24 = false;
            continue;
        }
        // Each of these options takes the next argument as its value, even one that starts with
        // '-': "--text -x" makes "-x" the text.
        const bool valued = a == QLatin1String("-o") || a == QLatin1String("--key") ||
                            a == QLatin1String("--hide") || a == QLatin1String("--lock") ||
                            a == QLatin1String("--text") || a == QLatin1String("--title") ||
                            a == QLatin1String("--tolerance") || a == QLatin1String("--variants") ||
                            a == QLatin1String("--spread");
        if (valued) {
            // A valued option as the last argument has nothing left to take.
            if (i + 1 >= args.size())
                return fail(QCoreApplication::translate("lumvar-cli", "%1 wymaga wartości").arg(a));
            const QString v = args[++i];
            if (a == QLatin1String("-o")) {
                o.output = v;
            } else if (a == QLatin1String("--key")) {
                o.key = v;
            } else if (a == QLatin1String("--hide")) {
                // --hide and --lock may repeat. Each value is kept as written and checked against
                // the circuit only later, in markTask.
                o.hide << v;
            } else if (a == QLatin1String("--lock")) {
                o.lock << v;
            } else if (a == QLatin1String("--text")) {
                // Bytes that are no UTF-8 as U+FFFD, as any text.
                if (v.size() > TaskInfo::MaxTextLength)
                    return fail(QCoreApplication::translate(
                                    "lumvar-cli", "treść zadania może mieć najwyżej %1 znaków")
                                    .arg(TaskInfo::MaxTextLength));
                o.text = displayName(v);
            } else if (a == QLatin1String("--title")) {
                // The limit counts UTF-16 units of the argument and is checked before displayName
                // is applied.
                if (v.size() > TaskInfo::MaxTitleLength)
                    return fail(QCoreApplication::translate(
                                    "lumvar-cli", "tytuł zadania może mieć najwyżej %1 znaków")
                                    .arg(TaskInfo::MaxTitleLength));
                o.title = displayName(v);
            } else if (a == QLatin1String("--variants")) {
                // The parsed count is stored and tested in one step. On failure `variants` is left
                // empty, but the function returns at once anyway.
                if (!(o.variants = parseCount(v)))
                    return fail(QCoreApplication::translate(
                                    "lumvar-cli", "--variants wymaga liczby od 1 do %1: %2")
                                    .arg(VariantRule::MaxCount)
                                    .arg(v));
            } else if (a == QLatin1String("--spread")) {
                // The spread uses the same number rule as the tolerance, with
                // VariantRule::MaxSpreadPercent as its upper bound.
                const auto spread = parsePercent(v, VariantRule::MaxSpreadPercent);
                if (!spread)
                    return fail(QCoreApplication::translate(
                                    "lumvar-cli",
                                    "--spread wymaga liczby procent większej od 0 i nie "
                                    "większej niż %1: %2")
                                    .arg(VariantRule::MaxSpreadPercent)
                                    .arg(v));
                o.rule.spreadPercent = *spread;
                spreadGiven = true;
            } else if (!(o.tolerance = parsePercent(v))) {
                return fail(QCoreApplication::translate(
                                "lumvar-cli",
                                "--tolerance wymaga liczby procent większej od 0 i nie większej "
                                "niż 100: %1")
                                .arg(v));
            }
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return fail(QCoreApplication::translate("lumvar-cli", "nieznana opcja: %1").arg(a));
        } else if (!o.circuit.isEmpty()) {
            // The first positional argument is the circuit, and any further one is an error.
            return fail(
                QCoreApplication::translate("lumvar-cli", "podano więcej niż jeden plik %1: %2")
                    .arg(QCoreApplication::translate("lumvar-cli", "schematu"), displayName(a)));
        } else {
            // A lone "-" also lands here as the circuit's path, because the option test needs more
            // than one character.
            o.circuit = a;
        }
    }
    if (o.circuit.isEmpty())
        return fail(QCoreApplication::translate("lumvar-cli", "brak pliku %1")
                        .arg(QCoreApplication::translate("lumvar-cli", "schematu")));
    if (o.output.isEmpty())
        return fail(QCoreApplication::translate("lumvar-cli", "brak pliku wynikowego (-o PLIK)"));
    if (o.key.isEmpty())
        return fail(
            QCoreApplication::translate("lumvar-cli", "brak pliku klucza odpowiedzi (--key PLIK)"));
    // Two files that must stay in step: neither may go to the standard output.
    if (namesStandardOutput(o.output) || namesStandardOutput(o.key))
        return fail(QCoreApplication::translate(
            "lumvar-cli", "zadanie i klucz zapisuje się do plików, nie na standardowe wyjście"));
    // Spread and E24 shape only the random variants, so without --variants they would have no
    // effect and are refused.
    if ((spreadGiven || !o.rule.e24) && !o.variants)
        return fail(QCoreApplication::translate("lumvar-cli",
                                                "--spread i --no-e24 działają tylko z --variants"));
    if (o.variants) o.rule.count = *o.variants;
    status = ExitOk;
    return o;
}

// The element the pupil knows by this name, in any language the program ships.
Element* elementNamed(Circuit& circuit, const QString& name) {
    // elementOfName turns the pupil-facing name into a piece and a number, in any of the program's
    // languages. A name it cannot read finds nothing, and wires are never matched. The whole board
    // is visited, so if two elements share a piece and number, the last one visited is returned.
    const auto wanted = elementOfName(name);
    Element* found = nullptr;
    if (!wanted) return nullptr;
    circuit.forEach([&](Element& e, Cell) {
        if (!e.isWire() && e.piece() == wanted->piece && e.number() == wanted->number) found = &e;
    });
    return found;
}

// Marks what the options ask; the usage problem when a name or a quantity is wrong. Nothing is
// marked unless every name is right.
std::optional<QString> markTask(Circuit& circuit, const TaskOptions& o) {
    // Every spec is checked, and its element found, before anything is changed. Hides and locks
    // are collected here and applied only once all of them are known to be valid.
    std::vector<std::pair<Element*, std::optional<TaskQuantity>>> hides;
    for (const QString& spec : o.hide) {
        // The split is at the last colon: "Opornik-1:resistance" gives the name "Opornik-1" and
        // the quantity "resistance". A spec with no colon hides every value of the element.
        const qsizetype colon = spec.lastIndexOf(QLatin1Char(':'));
        const QString name = colon < 0 ? spec : spec.left(colon);
        std::optional<TaskQuantity> quantity;
        if (colon >= 0 && !(quantity = taskQuantityOfKey(spec.mid(colon + 1))))
            return QCoreApplication::translate(
                       "lumvar-cli",
                       "nieznana wielkość %1 (resistance, emf, internal_resistance, rated_power, "
                       "rated_voltage)")
                .arg(spec.mid(colon + 1));
        Element* e = elementNamed(circuit, name);
        if (!e)
            return QCoreApplication::translate("lumvar-cli", "na planszy nie ma elementu %1")
                .arg(name);
        if (!canHide(*e))
            return QCoreApplication::translate(
                       "lumvar-cli",
                       "%1 nie ma wartości do ukrycia (ukryć można opornik, źródło i żarówkę)")
                .arg(name);
        // A quantity named after the colon must be one of the quantities this element's piece has;
        // for example, emf on a resistor is refused.
        const auto own = taskQuantitiesOf(e->piece());
        if (quantity && std::find(own.begin(), own.end(), *quantity) == own.end())
            return QCoreApplication::translate("lumvar-cli", "%1 nie ma wielkości %2")
                .arg(name, taskQuantityKey(*quantity));
        hides.emplace_back(e, quantity);
    }
    std::vector<Element*> locks;
    for (const QString& name : o.lock) {
        Element* e = elementNamed(circuit, name);
        if (!e)
            return QCoreApplication::translate("lumvar-cli", "na planszy nie ma elementu %1")
                .arg(name);
        locks.push_back(e);
    }
    // --lock-all locks everything canLock allows, and then the named locks are applied. An element
    // named with --lock that canLock refuses is skipped without a message.
    if (o.lockAll)
        circuit.forEach([](Element& e, Cell) {
            if (canLock(e)) e.setLocked(true);
        });
    for (Element* e : locks)
        if (canLock(*e)) e->setLocked(true);
    for (const auto& [e, quantity] : hides)
        quantity ? e->hide(*quantity) : e->setHidden(true);
    return std::nullopt;
}

}  // namespace

// Steps, in order: options, loading, refusing a circuit that already hides values, marking, a task
// info with a fresh id, building the files, checking their paths, and writing. No file is written
// until every earlier step has passed.
int task(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = parseTask(args, out, err, status);
    if (!o) return status;
    Session s;
    // load has already written the reason to `err`.
    if (!load(s, o->circuit, err)) return ExitFile;
    // A key holds only values its maker could see.
    if (const auto refusal = keyRefusal(s.circuit))
        return usageError(TaskCommand, oneLine(refusal->text), err);
    if (const auto wrong = markTask(s.circuit, *o)) return usageError(TaskCommand, *wrong, err);

    // Any task info the circuit already carries is the starting point. The id is always replaced,
    // so each task made is told apart from the circuit's earlier ones.
    TaskInfo info = s.circuit.task().value_or(TaskInfo{});
    info.id = newTaskId();
    if (o->title) info.title = *o->title;
    if (o->text) info.text = *o->text;
    if (o->tolerance) info.tolerancePercent = *o->tolerance;
    s.circuit.setTask(info);

    // The variant rule is passed only with --variants; without it a single task is made. Random
    // values come from the system generator.
    const TaskOutput output = taskOutput(s.circuit, o->output, o->key,
                                         o->variants ? std::optional(o->rule) : std::nullopt,
                                         *QRandomGenerator::system());
    const std::vector<FileToWrite>& files = output.files;
    const AnswerKey& key = output.key;
    // The number of tasks in the key decides which of the two summary messages is printed.
    const size_t tasks = key.variants.size();
    // Each output its own file, and none the circuit the task is made from: its values would
    // then be hidden from the teacher too.
    for (size_t i = 0; i < files.size(); ++i) {
        // Every file to be written is compared with the source circuit and with each file before
        // it. Two outputs naming the same file would make one silently overwrite the other.
        if (sameFile(files[i].path, o->circuit))
            return usageError(TaskCommand,
                              QCoreApplication::translate(
                                  "lumvar-cli", "zadanie i klucz nie mogą zastąpić pliku obwodu %1")
                                  .arg(o->circuit),
                              err);
        for (size_t j = 0; j < i; ++j)
            if (sameFile(files[i].path, files[j].path))
                return usageError(
                    TaskCommand,
                    QCoreApplication::translate("lumvar-cli",
                                                "zadanie i klucz nie mogą być tym samym plikiem"),
                    err);
    }

    // This is only a warning: the task is still written. front() relies on the key holding at
    // least one variant.
    if (key.variants.front().unknowns.empty())
        err << QCoreApplication::translate(
                   "lumvar-cli", "lumvar-cli task: zadanie nie ma ukrytych wartości (--hide NAZWA)")
            << "\n";
    // The failure names the index of the file that could not be written. The message then says no
    // file was written, which is what writeFilesTogether is relied on to ensure.
    if (const auto failure = writeFilesTogether(files)) {
        const QString& path = files[failure->file].path;
        err << "lumvar-cli task: " << oneLine(writeProblem(path, failure->failure).text) << "\n"
            << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli task: nie zapisano żadnego pliku.")
            << "\n";
        return ExitFile;
    }
    // The plural message names files.front() and files[tasks - 1] as the first and last variants,
    // so the task files are taken to come first in `files`, in order.
    if (tasks == 1)
        out << QCoreApplication::translate(
                   "lumvar-cli",
                   "Zapisano zadanie %1 i klucz odpowiedzi %2 (zadanie %3, niewiadomych: %4).")
                   .arg(displayName(files.front().path), displayName(o->key),
                        key.variants.front().taskId)
                   .arg(key.variants.front().unknowns.size())
            << "\n";
    else
        out << QCoreApplication::translate(
                   "lumvar-cli",
                   "Zapisano %1 wariantów zadania (%2 … %3) i klucz odpowiedzi %4 (niewiadomych "
                   "w każdym: %5).")
                   .arg(tasks)
                   .arg(displayName(files.front().path), displayName(files[tasks - 1].path),
                        displayName(o->key))
                   .arg(key.variants.front().unknowns.size())
            << "\n";
    return ExitOk;
}

namespace {

// A file given on the command line, whole; the problem when it cannot be read.
Expected<QByteArray, Problem> readInput(const QString& path) {
    // A file that cannot be opened gives its open problem. A read error is reported as a
    // warning-severity Problem.
    auto file = openRegularFile(path);
    if (!file) return openProblem(path, file.error());
    // Far beyond any key or answer: the readers refuse more anyway.
    QByteArray bytes = (*file)->read(32 * 1024 * 1024);
    if ((*file)->error() != QFile::NoError)
        return Problem::warning(
            QCoreApplication::translate("lumvar-cli", "Odczyt pliku %1 nie powiódł się.")
                .arg(displayName(path)));
    return bytes;
}

// Six significant digits with the user's locale separator: 1234.5678 is shown as "1234.57" in an
// English locale and "1234,57" in a Polish one.
QString shown(double v) {
    return QLocale().toString(v, 'g', 6);
}

// A field of a row, kept on its line and in its column: a pupil's name, a class, a unit or a
// file name holding a tab or a line break would otherwise add a field, or a row for a pupil
// who handed nothing in. Control characters, line separators and the marks that reorder text
// are written as escapes, and so is the backslash, so that an escape in a name cannot pass
// for one of ours.
QString escapedField(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(static_cast<uint>(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029 || (u >= 0x202A && u <= 0x202E) ||
                 (u >= 0x2066 && u <= 0x2069))
            out += QStringLiteral("\\u%1").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Three shapes. With no true value: "unknown = given: verdict", or "unknown: verdict" when nothing
// was given. With no value given: "unknown: verdict (true value)". Otherwise: "unknown = given
// (true value; error; uncertainty note): verdict". The given part puts the value, any "±
// uncertainty" and any unit, in that order.
QString answerText(const GradedAnswer& a) {
    const QString unknown = QStringLiteral("%1 %2").arg(a.element, quantityText(a.quantity));
    QString given;
    if (a.value) {
        given = shown(*a.value);
        if (a.uncertainty) given += QStringLiteral(" ± ") + shown(*a.uncertainty);
        if (!a.unit.isEmpty()) given += QLatin1Char(' ') + a.unit;
    }
    // An answer to another task has no true value here: its value alone, and the verdict.
    if (!a.trueValue)
        return given.isEmpty()
                   ? QStringLiteral("%1: %2").arg(unknown, verdictText(a.verdict))
                   : QStringLiteral("%1 = %2: %3").arg(unknown, given, verdictText(a.verdict));
    QString detail = QCoreApplication::translate("lumvar-cli", "prawdziwa %1 %2")
                         .arg(shown(*a.trueValue), taskQuantityUnit(a.quantity));
    if (!a.value) return QStringLiteral("%1: %2 (%3)").arg(unknown, verdictText(a.verdict), detail);
    // The relative error is a fraction shown as a percent with one decimal: 0.031 is shown as "3.1
    // %", with the locale's separator.
    if (a.relativeError)
        detail += QCoreApplication::translate("lumvar-cli", "; błąd %1 %")
                      .arg(QLocale().toString(*a.relativeError * 100, 'f', 1));
    if (const QString u = uncertaintyText(a); !u.isEmpty()) detail += QStringLiteral("; ") + u;
    return QStringLiteral("%1 = %2 (%3): %4").arg(unknown, given, detail, verdictText(a.verdict));
}

// An absent number becomes JSON null, so every answer object has the same keys.
QJsonValue optionalJson(const std::optional<double>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

// The keys are fixed names for scripts reading the output. Text fields are left unescaped, because
// the JSON writer does its own escaping.
QJsonObject pupilJson(const GradedPupil& p) {
    QJsonArray answers;
    for (const GradedAnswer& a : p.answers)
        answers.append(QJsonObject{
            {"element", a.element},
            {"quantity", taskQuantityKey(a.quantity)},
            {"value", optionalJson(a.value)},
            {"uncertainty", optionalJson(a.uncertainty)},
            {"unit", a.unit},
            {"si_value", optionalJson(a.siValue)},
            {"true_value", optionalJson(a.trueValue)},
            {"true_unit", taskQuantityUnit(a.quantity)},
            {"relative_error", optionalJson(a.relativeError)},
            {"uncertainty_verdict", a.uncertaintyVerdict
                                        ? QJsonValue(uncertaintyKey(*a.uncertaintyVerdict))
                                        : QJsonValue()},
            {"unusual_unit", a.unusualUnit},
            {"evidence", a.evidence},
            {"verdict", verdictKey(a.verdict)}});
    QJsonArray flags;
    for (const GradeFlag f : p.flags)
        flags.append(flagKey(f));
    // A name's bytes that are no UTF-8 stay in it as "\udcXX" escapes, from which a script
    // gets them back (in Python, os.fsencode()).
    QJsonObject o{
        {"file", p.file},        {"name", p.name},
        {"class", p.pupilClass}, {"task", p.taskId},
        {"rows", p.rows},        {"answers", answers},
        {"flags", flags},        {"same_table_as", QJsonArray::fromStringList(p.sameTableAs)}};
    // "problem" is present only for a file that could not be read.
    if (p.problem) o.insert("problem", oneLine(p.problem->text));
    return o;
}

}  // namespace

// The first positional argument is the key and every later one is an answer file. A lone "-"
// counts as a file, not an option. --help anywhere exits at once with ExitOk, unless an unknown
// option comes before it. Unknown options are escaped before being echoed.
int grade(const QStringList& args, QTextStream& out, QTextStream& err) {
    bool json = false;
    QStringList files;
    for (const QString& a : args) {
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << translated(GradeCommand.help);
            return ExitOk;
        }
        if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(QLatin1Char('-')) && a.size() > 1)
            return usageError(GradeCommand,
                              QCoreApplication::translate("lumvar-cli", "nieznana opcja: %1")
                                  .arg(escapedField(a)),
                              err);
        else
            files << a;
    }
    if (files.isEmpty())
        return usageError(GradeCommand,
                          QCoreApplication::translate("lumvar-cli", "brak pliku klucza odpowiedzi"),
                          err);
    // Grading needs the key and at least one answer file.
    if (files.size() < 2)
        return usageError(GradeCommand,
                          QCoreApplication::translate("lumvar-cli", "brak plików odpowiedzi"), err);

    const auto keyBytes = readInput(files.first());
    // A read failure is carried on as the key's own error, so both cases share a single message.
    auto key = keyBytes ? readAnswerKey(*keyBytes) : Expected<AnswerKey, Problem>(keyBytes.error());
    if (!key) {
        err << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli grade: nie można odczytać klucza %1:")
                   .arg(escapedField(displayName(files.first())))
            << "\n  " << escapedField(oneLine(key.error().text)) << "\n";
        return ExitFile;
    }
    std::vector<HandedIn> handedIn;
    // An unreadable answer file still gets an entry, holding its Problem, so gradeClass gives it a
    // row and the rest of the class is graded.
    for (const QString& path : files.mid(1)) {
        const auto bytes = readInput(path);
        handedIn.push_back(
            {path, bytes ? readAnswerFile(*bytes) : Expected<AnswerFile, Problem>(bytes.error())});
    }
    const std::vector<GradedPupil> pupils = gradeClass(*key, handedIn);
    const bool unreadable = std::any_of(pupils.begin(), pupils.end(),
                                        [](const GradedPupil& p) { return p.problem.has_value(); });
    // Exit status 4 when any file had a problem, but every row is still printed first.
    const int status = unreadable ? ExitAnswerUnreadable : ExitOk;

    if (json) {
        QJsonArray rows;
        for (const GradedPupil& p : pupils)
            rows.append(pupilJson(p));
        QJsonArray tasks;
        for (const KeyVariant& v : key->variants)
            tasks.append(v.taskId);
        out << QJsonDocument(QJsonObject{{"tasks", tasks},
                                         {"title", key->title},
                                         {"tolerance_percent", key->tolerancePercent},
                                         {"pupils", rows}})
                   .toJson(QJsonDocument::Indented);
        return status;
    }
    // One line per answer file, fields apart by tabs, so that a spreadsheet takes it as it is:
    // the file, the name, the class, the answers (or why the file could not be read), remarks.
    for (const GradedPupil& p : pupils) {
        QStringList fields{displayName(p.file), p.name, p.pupilClass};
        if (p.problem)
            fields << oneLine(p.problem->text);
        else
            for (const GradedAnswer& a : p.answers)
                fields << answerText(a);
        const QStringList remarks = remarkTexts(p);
        if (!remarks.isEmpty())
            fields << QCoreApplication::translate("lumvar-cli", "uwagi: %1")
                          .arg(remarks.join(QStringLiteral("; ")));
        // Escaping runs over every assembled field, answer texts and remarks included, so that
        // only the joining tabs separate fields.
        for (QString& f : fields)
            f = escapedField(f);
        out << fields.join(QLatin1Char('\t')) << "\n";
    }
    return status;
}

}  // namespace lumvar::cli
