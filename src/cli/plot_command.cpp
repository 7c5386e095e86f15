// The plot command's core half: options, the table file, the fit and its text or JSON. The
// picture is drawn by the other half, in a module of its own.
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/plot_job.h"
#include "cli/session.h"
#include "files/table_reader.h"
#include "platform/file_names.h"

namespace lumvar::cli {

// Builds on the shared parse() for PlotCommand and then applies the plot command's own rules. With
// --help the options come back unchecked, so help works even when nothing else is given. Every
// refusal goes through usageError, which sets status, and yields nothing.
std::optional<Options> parsePlot(const QStringList& args, QTextStream& err, int& status) {
    auto o = parse(PlotCommand, args, err, status);
    if (!o || o->help) return o;
    auto refuse = [&](const QString& problem) -> std::optional<Options> {
        status = usageError(PlotCommand, problem, err);
        return std::nullopt;
    };
    // A value made only of spaces counts as missing, because it is trimmed before the test; --y
    // below is checked the same way.
    if (o->value("--x").trimmed().isEmpty())
        return refuse(
            QCoreApplication::translate("lumvar-cli", "brak kolumny osi X (--x KOLUMNA)"));
    if (o->value("--y").trimmed().isEmpty())
        return refuse(
            QCoreApplication::translate("lumvar-cli", "brak kolumny osi Y (--y KOLUMNA)"));
    // An empty --fit is accepted here and later means a straight-line fit.
    const QString fit = o->value("--fit");
    if (!fit.isEmpty() && fit != QLatin1String("line") && fit != QLatin1String("power"))
        return refuse(
            QCoreApplication::translate("lumvar-cli", "--fit przyjmuje line albo power, a nie: %1")
                .arg(fit));
    // At least one result must be asked for: a picture file, JSON on out, or both.
    if (o->output.isEmpty() && !o->has("--json"))
        return refuse(QCoreApplication::translate(
            "lumvar-cli", "brak pliku wykresu (-o WYKRES.png|.svg) ani --json"));
    // The suffix is compared lower-cased, so "chart.PNG" passes. A file name with no suffix gives
    // an empty suffix and is refused.
    const QString suffix = QFileInfo(o->output).suffix().toLower();
    if (!o->output.isEmpty() && suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        return refuse(QCoreApplication::translate(
                          "lumvar-cli", "plik wykresu musi mieć rozszerzenie .png albo .svg: %1")
                          .arg(displayName(o->output)));
    return o;
}

std::optional<PlotJob> preparePlot(const QStringList& args, QTextStream& err, int& status) {
    auto o = parsePlot(args, err, status);
    if (!o) return std::nullopt;
    // The job starts with an empty Plot, so the help case can return it as it is.
    PlotJob job{*o, {}};
    if (o->help) return job;
    auto table = readTableFile(o->file);
    if (!table) {
        err << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli plot: nie można odczytać tabeli %1:")
                   .arg(displayName(o->file))
            << "\n  " << oneLine(table.error()) << "\n";
        status = ExitFile;
        return std::nullopt;
    }
    // Both axes are looked up in the same way. The first unknown column stops the loop, and its
    // message is prefixed with the option's name, e.g. "--y: " followed by findColumn's error.
    int columns[2] = {};
    const char* axes[2] = {"--x", "--y"};
    for (int i = 0; i < 2; ++i) {
        const auto found = findColumn(*table, o->value(axes[i]));
        if (!found) {
            status = usageError(PlotCommand,
                                QString::fromLatin1(axes[i]) + QStringLiteral(": ") + found.error(),
                                err);
            return std::nullopt;
        }
        columns[i] = *found;
    }
    // Anything but "power", an empty --fit included, selects a line fit, matching what parsePlot
    // let through.
    const FitKind kind =
        o->value("--fit") == QLatin1String("power") ? FitKind::Power : FitKind::Line;
    job.plot = makePlot(*table, columns[0], columns[1], kind);
    status = ExitOk;
    return job;
}

namespace {

// A missing uncertainty or r² becomes JSON null rather than a number.
QJsonValue number(std::optional<double> v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonObject plotJson(const Plot& p) {
    QJsonArray points;
    for (const PlotPoint& point : p.points)
        points.append(QJsonObject{
            {"x", point.x}, {"y", point.y}, {"xError", point.xError}, {"yError", point.yError}});
    // "status" is "no-fit" whenever the plot holds no fit. The "line" and "power" objects are
    // added only when the plot carries that fit.
    QJsonObject o{
        {"status", p.hasFit() ? "ok" : "no-fit"},
        {"fit", p.kind == FitKind::Power ? "power" : "line"},
        {"x", p.xTitle},
        {"y", p.yTitle},
        {"xUnit", p.xUnit},
        {"yUnit", p.yUnit},
        {"points", points},
        {"problem", p.problem},
        {"summary", QJsonArray::fromStringList(p.summary)},
        {"notes", QJsonArray::fromStringList(p.notes)},
    };
    if (p.line)
        o[QStringLiteral("line")] = QJsonObject{
            {"slope", p.line->slope},
            {"slopeUncertainty", number(p.line->slopeUncertainty)},
            {"intercept", p.line->intercept},
            {"interceptUncertainty", number(p.line->interceptUncertainty)},
            {"rSquared", number(p.line->rSquared)},
            {"points", p.line->points},
        };
    if (p.power)
        o[QStringLiteral("power")] = QJsonObject{
            {"exponent", p.power->exponent},
            {"exponentUncertainty", number(p.power->exponentUncertainty)},
            {"coefficient", p.power->coefficient},
            {"coefficientUncertainty", number(p.power->coefficientUncertainty)},
            {"rSquared", number(p.power->rSquared)},
            {"points", p.power->points},
            {"leftOut", p.power->leftOut},
        };
    return o;
}

}  // namespace

// The core half does the text, and draw does the picture. draw is given the same args, so it
// parses them and reads the table again on its own.
int plot(const QStringList& args, QTextStream& out, QTextStream& err, CommandFunction draw) {
    int status = ExitOk;
    const auto job = preparePlot(args, err, status);
    if (!job) return status;
    if (job->options.help) {
        out << translated(PlotCommand.help);
        return ExitOk;
    }
    // out is flushed before draw runs, so text already written reaches the stream first. If
    // drawing fails, its status is returned and no fit text is printed.
    if (!job->options.output.isEmpty()) {
        out.flush();
        if (const int drawn = draw(args, out, err); drawn != ExitOk) return drawn;
    }
    // --json replaces the plain text. Without it, the summary lines and then the notes are
    // printed, one per line.
    if (job->options.has("--json")) {
        out << QJsonDocument(plotJson(job->plot)).toJson(QJsonDocument::Indented);
    } else {
        for (const QString& line : job->plot.summary + job->plot.notes)
            out << line << "\n";
    }
    // The picture is there either way; a fit that could not be made is the teacher's news.
    return job->plot.hasFit() ? ExitOk : ExitCircuit;
}

}  // namespace lumvar::cli
