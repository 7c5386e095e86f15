/*
 * Shared command-line plumbing for the commands: option parsing against a Command's description,
 * usage errors, circuit loading, noise choice and measurement. parse returns Options or nothing,
 * and optionsToRun adds the help case for commands that need no other handling of it. load fills a
 * Session's circuit through the schematic reader and collects the reader's notices with tell.
 * measure runs the circuit check and the solver and turns every notice into a session message.
 * Callers choose noise with noiseFor before load, so the reader gets it, and call refusesExact and
 * measure only after load.
 */
#include "cli/session.h"

#include <QCoreApplication>

#include "analysis/extraction.h"
#include "analysis/measurement.h"
#include "files/schematic.h"
#include "model/task_rules.h"
#include "platform/file_names.h"

namespace lumvar::cli {

// It returns ExitUsage so callers can set status and report in one step.
int usageError(const Command& c, const QString& problem, QTextStream& err) {
    err << "lumvar-cli " << c.name << ": " << problem << "\n"
        << QCoreApplication::translate("lumvar-cli", "Spróbuj: lumvar-cli %1 --help")
               .arg(QLatin1String(c.name))
        << "\n";
    return ExitUsage;
}

std::optional<Options> parse(const Command& c, const QStringList& args, QTextStream& err,
                             int& status) {
    Options o;
    // status starts as ExitUsage, so every early return leaves it set; only a full pass sets
    // ExitOk.
    status = ExitUsage;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // The branches are tried in order: help, the command's flags, --seed, valued options, -o,
        // unknown options and files. A lone "-" is therefore taken as the file.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (c.takes(a)) {
            o.flags << a;
        } else if (c.takesSeed && a == QLatin1String("--seed")) {
            bool ok = false;
            // --seed with no following argument leaves ok false and is refused. So are "-3" and
            // "1000000", which fall outside 0..999999; a valid seed consumes the next argument.
            const int seed = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || seed < 0 || seed > 999999) {
                usageError(c,
                           QCoreApplication::translate("lumvar-cli",
                                                       "--seed wymaga liczby całkowitej 0..999999"),
                           err);
                return std::nullopt;
            }
            o.seed = seed;
            ++i;
        } else if (c.takesValue(a)) {
            if (i + 1 >= args.size()) {
                usageError(
                    c, QCoreApplication::translate("lumvar-cli", "%1 wymaga wartości").arg(a), err);
                return std::nullopt;
            }
            o.values[a] = args[++i];
        } else if (c.takesOutput && a == QLatin1String("-o")) {
            if (i + 1 >= args.size()) {
                usageError(c, QCoreApplication::translate("lumvar-cli", "-o wymaga nazwy pliku"),
                           err);
                return std::nullopt;
            }
            o.output = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            usageError(c, QCoreApplication::translate("lumvar-cli", "nieznana opcja: %1").arg(a),
                       err);
            return std::nullopt;
        } else if (!o.file.isEmpty()) {
            usageError(
                c,
                QCoreApplication::translate("lumvar-cli", "podano więcej niż jeden plik %1: %2")
                    .arg(translated(c.fileKind), displayName(a)),
                err);
            return std::nullopt;
        } else {
            o.file = a;
        }
    }
    // Help returns before any check, so "--help" with no file is accepted.
    if (o.help) return o;
    if (o.file.isEmpty()) {
        usageError(
            c,
            QCoreApplication::translate("lumvar-cli", "brak pliku %1").arg(translated(c.fileKind)),
            err);
        return std::nullopt;
    }
    if (c.takesOutput && c.outputRequired && o.output.isEmpty()) {
        usageError(c, QCoreApplication::translate("lumvar-cli", "brak pliku wynikowego (-o PLIK)"),
                   err);
        return std::nullopt;
    }
    // The test is on the seed being present, so "--seed 0" counts as given.
    if (o.has("--exact") && o.seed) {
        usageError(c, QCoreApplication::translate("lumvar-cli", "--exact i --seed wykluczają się"),
                   err);
        return std::nullopt;
    }
    // This applies only to commands that accept --measure at all.
    if ((o.has("--exact") || o.seed) && c.takes(QStringLiteral("--measure")) &&
        !o.has("--measure")) {
        usageError(c,
                   QCoreApplication::translate("lumvar-cli",
                                               "--exact i --seed działają tylko z --measure"),
                   err);
        return std::nullopt;
    }
    status = ExitOk;
    return o;
}

std::optional<Options> optionsToRun(const Command& c, const QStringList& args, QTextStream& out,
                                    QTextStream& err, int& status) {
    auto o = parse(c, args, err, status);
    // Nothing is returned both on error and after help; status tells them apart, with a usage
    // error in one case and ExitOk in the other.
    if (!o || !o->help) return o;
    out << translated(c.help);
    status = ExitOk;
    return std::nullopt;
}

// Carriage returns are removed before newlines become spaces, so "a\r\nb" becomes "a b" with a
// single space.
QString oneLine(QString text) {
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// parse forbids --exact together with --seed, so at most one of the first two branches applies.
// Without either, the noise is seeded from the clock.
NoiseModel noiseFor(const Options& o) {
    if (o.has("--exact")) return NoiseModel::exact();
    if (o.seed) return NoiseModel(*o.seed, true);
    return NoiseModel::fromClock();
}

// Missing-file and folder messages are printed first, but the reader is still called, so its
// refusal or problem lands in s.messages. The "cannot read" line and the session's messages follow
// only for an existing file; a missing path or a folder shows just the first line.
bool load(Session& s, const QString& path, QTextStream& err) {
    const bool exists = fileExists(path);
    const bool folder = isFolder(path);
    const QString shown = displayName(path);
    if (!exists)
        err << QCoreApplication::translate("lumvar-cli", "lumvar-cli: nie ma pliku: %1").arg(shown)
            << "\n";
    else if (folder)
        err << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli: to jest folder, a nie plik: %1")
                   .arg(shown)
            << "\n";
    const ReadResult result = readSchematicFile(path, s.circuit, s.noise);
    if (result.refusal) s.tell(*result.refusal);
    if (result.problem) s.tell(*result.problem);
    if (result.status == ReadStatus::Ok) return true;
    if (exists && !folder) {
        err << QCoreApplication::translate("lumvar-cli", "lumvar-cli: nie można odczytać pliku %1:")
                   .arg(shown)
            << "\n";
        for (const QString& m : s.messages)
            err << "  " << oneLine(m) << "\n";
    }
    return false;
}

// Refusal happens only when noise is off and the circuit hides the task's values. In every other
// case it returns false and prints nothing.
bool refusesExact(const Command& c, const Session& s, QTextStream& err) {
    if (s.noise.enabled() || exactResultsShown(s.circuit)) return false;
    usageError(c,
               QCoreApplication::translate(
                   "lumvar-cli",
                   "obwód ukrywa wartości zadania, więc nie ma dla niego wyników dokładnych "
                   "(--exact); mierniki pokazują to, co pokazałyby uczniowi"),
               err);
    return true;
}

// A failed check returns CheckFailed without measuring. A measurement that succeeds is stored in
// measurement even when Error is returned because of notices or an error already shown.
Outcome measure(Session& s, Measurement& measurement) {
    if (auto problem = checkCircuit(s.circuit)) {
        s.tell(*problem);
        return Outcome::CheckFailed;
    }
    auto measured = lumvar::measure(s.circuit, s.noise);
    if (!measured) {
        s.tell(measured.error());
        return Outcome::Error;
    }
    measurement = std::move(*measured);
    for (const Problem& notice : measurement.notices())
        s.tell(notice);
    // Any notice of the solver (bulbs that never settled, a system without a solution) means
    // the values delivered are no solution, whatever its severity.
    return s.errorShown || !measurement.notices().empty() ? Outcome::Error : Outcome::Ok;
}

// It returns the label of the first branch for that element, or an empty string when the solution
// has no branch for it.
QString labelOf(const Solution& solution, ElementId id) {
    for (const BranchResult& b : solution.branches)
        if (b.element == id) return b.label.toString();
    return {};
}

}  // namespace lumvar::cli
