/*
 * Reads a command's options and runs the check, solve and upgrade commands on a schematic file.
 * Each command first gets its options from optionsToRun, which may end it with a status, then
 * loads the file into a Session, whose load reports its own errors on `err`. Check stops at the
 * circuit's first problem, upgrade writes the circuit back out, and solve measures it and prints
 * the meters and sources through shownOf, as text or as JSON. When the circuit hides a value,
 * shownOf leaves out every exact number, so that the output cannot give the hidden value away.
 */
#include "cli/commands.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "analysis/extraction.h"
#include "analysis/listing.h"
#include "analysis/measurement.h"
#include "cli/session.h"
#include "files/atomic_file.h"
#include "files/schematic.h"
#include "model/meter.h"
#include "model/task_rules.h"

namespace lumvar::cli {

// The plot command goes to parsePlot, and the four schematic commands go to parse with their own
// Command. Any other name gets the error line and no options.
std::optional<Options> parseOptions(const QString& command, const QStringList& args,
                                    QTextStream& err) {
    int status = ExitOk;
    if (command == QLatin1String(PlotCommand.name)) return parsePlot(args, err, status);
    for (const Command* c : {&CheckCommand, &SolveCommand, &RenderCommand, &UpgradeCommand})
        if (command == QLatin1String(c->name)) return parse(*c, args, err, status);
    err << QCoreApplication::translate("lumvar-cli", "lumvar-cli: nieznane polecenie: %1")
               .arg(command)
        << "\n";
    return std::nullopt;
}

namespace {

// Twelve significant digits in the 'g' form: 1500 prints as "1500", 1.0/3 as "0.333333333333", and
// 1e-13 as "1e-13".
QString number(double v) {
    return QString::number(v, 'g', 12);
}

// Every outcome other than Ok and CheckFailed maps to "error".
const char* statusName(Outcome o) {
    switch (o) {
        case Outcome::Ok:
            return "ok";
        case Outcome::CheckFailed:
            return "check-failed";
        default:
            return "error";
    }
}

// What every meter and source shows after an analysis, as JSON and as lines of text.
struct Shown {
    QJsonArray meters;
    QJsonArray sources;
    QStringList lines;
};

// Meters are always listed, and sources only when exact results are shown. When a value is hidden,
// a meter's JSON label and reading are null, and its text line keeps only its place, its range and
// its display.
Shown shownOf(const Circuit& circuit, const Measurement& measurement) {
    Shown r;
    // A circuit that hides a value shows what its meters display and nothing exact: a reading's
    // every digit, or a source's current, would give the value by one division.
    const bool exact = exactResultsShown(circuit);
    circuit.forEach([&](const Element& e, Cell c) {
        const QString label = exact ? labelOf(measurement.solution, e.id()) : QString();
        // A missing reading becomes 0 here, but it is used only when exact results are shown.
        const double reading = measurement.readings.reading(e.id()).value_or(0.0);
        const SourceValues source = measurement.readings.source(e.id());
        if (e.isMeter()) {
            const QString display = measurement.readings.display(e.id());
            const bool ammeter = e.piece() == Piece::Ammeter;
            r.meters.append(QJsonObject{
                {"name", e.name()},
                {"kind", ammeter ? "ammeter" : "voltmeter"},
                {"row", c.row},
                {"column", c.column},
                {"label", exact ? QJsonValue(label) : QJsonValue()},
                {"reading", exact ? QJsonValue(reading) : QJsonValue()},
                {"range", e.fullScale()},
                {"display", display},
            });
            // In the exact form, %6 is used twice, so the range is written in the reading's unit.
            if (exact)
                r.lines << QCoreApplication::translate(
                               "lumvar-cli",
                               "%1 (%2), wiersz %3, kolumna %4: odczyt %5 %6, zakres %7 "
                               "%6, wyświetlacz \"%8\"")
                               .arg(e.name(), label)
                               .arg(c.row)
                               .arg(c.column)
                               .arg(number(reading), unitLetter(e.piece()), number(e.fullScale()),
                                    display);
            else
                r.lines << QCoreApplication::translate(
                               "lumvar-cli",
                               "%1, wiersz %2, kolumna %3: zakres %4 %5, wyświetlacz \"%6\"")
                               .arg(e.name())
                               .arg(c.row)
                               .arg(c.column)
                               .arg(number(e.fullScale()), unitLetter(e.piece()), display);
        } else if (e.piece() == Piece::Source && exact) {
            r.sources.append(QJsonObject{
                {"name", e.name()},
                {"row", c.row},
                {"column", c.column},
                {"label", label},
                {"voltage", source.voltage},
                {"current", source.current},
            });
            r.lines << QCoreApplication::translate(
                           "lumvar-cli",
                           "%1 (%2), wiersz %3, kolumna %4: napięcie na oporze "
                           "wewnętrznym %5 V, prąd %6 A")
                           .arg(e.name(), label)
                           .arg(c.row)
                           .arg(c.column)
                           .arg(number(source.voltage), number(source.current));
        }
    });
    return r;
}

}  // namespace

// --- Commands -------------------------------------------------------------------------------

int check(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = optionsToRun(CheckCommand, args, out, err, status);
    if (!o) return status;
    Session s;
    // Load failures are reported by load itself; this only turns them into exit status 3.
    if (!load(s, o->file, err)) return ExitFile;
    // The problem goes to `out`, not `err`, because it is the command's answer, and the exit
    // status is 1.
    if (auto problem = checkCircuit(s.circuit)) {
        out << oneLine(problem->text) << "\n";
        return ExitCircuit;
    }
    out << QCoreApplication::translate("lumvar-cli", "Obwód jest kompletny: można go obliczyć.")
        << "\n";
    return ExitOk;
}

int solve(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = optionsToRun(SolveCommand, args, out, err, status);
    if (!o) return status;
    // With --json, an object is printed even when the file could not be loaded (status "error",
    // empty lists). Without it, nothing at all goes to `out` in that case.
    const bool json = o->has("--json");
    Session s;
    s.noise = noiseFor(*o);
    Measurement measurement;
    const bool loaded = load(s, o->file, err);
    // The exact-value check needs the loaded circuit, so it runs only after a successful load and
    // ends the command with status 2 before any measuring.
    if (loaded && refusesExact(SolveCommand, s, err)) return ExitUsage;
    const Outcome outcome = loaded ? measure(s, measurement) : Outcome::Error;

    Shown shown;
    // Unless the analysis succeeded, shown stays empty, so the JSON meters and sources become
    // empty arrays.
    if (outcome == Outcome::Ok) shown = shownOf(s.circuit, measurement);

    if (json) {
        QJsonArray messages;
        for (const QString& m : s.messages)
            messages.append(m);
        const QJsonObject result{{"status", statusName(outcome)},
                                 {"messages", messages},
                                 {"meters", shown.meters},
                                 {"sources", shown.sources}};
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    } else if (loaded) {
        for (const QString& m : s.messages)
            out << oneLine(m) << "\n";
        if (outcome == Outcome::Ok) {
            // The full solution listing, with a blank line after it, comes before the meter lines,
            // but only when the circuit hides nothing.
            if (exactResultsShown(s.circuit)) {
                for (const QString& line : formatListing(measurement.solution))
                    out << line << "\n";
                out << "\n";
            }
            for (const QString& line : shown.lines)
                out << line << "\n";
        }
    }
    // A load failure gives 3 even when JSON was printed; a failed analysis gives 1.
    if (!loaded) return ExitFile;
    return outcome == Outcome::Ok ? ExitOk : ExitCircuit;
}

int upgrade(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = optionsToRun(UpgradeCommand, args, out, err, status);
    if (!o) return status;
    Session s;
    if (!load(s, o->file, err)) return ExitFile;
    // writeOutput returns a failure only when the new file could not be written; writeProblem
    // turns it into a message prefixed with the command's name.
    if (const auto failure = writeOutput(o->output, writeSchematic(s.circuit))) {
        err << "lumvar-cli upgrade: " << oneLine(writeProblem(o->output, *failure).text) << "\n";
        return ExitFile;
    }
    return ExitOk;
}

}  // namespace lumvar::cli
