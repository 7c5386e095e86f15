// The report command: a pupil's lab report as PDF from a circuit and a table file, or a whole
// class's reports from their tables in one call. It draws, so it lives in a module of its own
// with the GUI libraries, like the render command.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <set>

#include "cli/offscreen.h"
#include "cli/session.h"
#include "files/atomic_file.h"
#include "files/table_reader.h"
#include "platform/file_names.h"
#include "render/report.h"

namespace lumvar::cli {

namespace {

// parseReport does its own parsing and never calls parse(), so of this Command only the name
// (through usageError) and the help text are used here.
inline constexpr Command ReportCommand{
    "report",
    QT_TRANSLATE_NOOP(
        "lumvar-cli",
        "Użycie: lumvar-cli report PLIK.smt TABELA.uis [TABELA.uis ...] -o WYJŚCIE\n"
        "                          [--x KOLUMNA --y KOLUMNA] [--fit line|power]\n"
        "                          [--name IMIĘ] [--class KLASA] [--title TEMAT] [--date DATA]\n"
        "\n"
        "Zapisuje sprawozdanie z ćwiczenia jako PDF (A4), tak jak przycisk \"Sprawozdanie\"\n"
        "programu: nagłówek, planszę obwodu, tabelę pomiarów, wykres z dopasowaną prostą i\n"
        "wyniki dopasowania. Tekst w pliku PDF można wyszukiwać i kopiować.\n"
        "\n"
        "Z jedną tabelą WYJŚCIE to plik .pdf. Z kilkoma tabelami (cała klasa) WYJŚCIE to\n"
        "folder (tworzony, gdy go nie ma): każda tabela daje w nim własne sprawozdanie o\n"
        "nazwie tabeli z rozszerzeniem .pdf (jan.uis -> WYJŚCIE/jan.pdf).\n"
        "\n"
        "Opcje:\n"
        "  -o WYJŚCIE     plik .pdf albo folder (wymagane)\n"
        "  --x KOLUMNA    kolumna osi X, tak jak w poleceniu plot; bez --x i --y wykres\n"
        "  --y KOLUMNA    pokazuje pierwszy miernik na osi X i następny na osi Y\n"
        "  --fit line     prosta y = a·x + b (domyślnie); --fit power: y = c·x^n\n"
        "  --name IMIĘ    imię i nazwisko ucznia\n"
        "  --class KLASA  klasa\n"
        "  --title TEMAT  temat (domyślnie tytuł zadania zapisanego w obwodzie)\n"
        "  --date DATA    data (domyślnie dzisiejsza)\n"
        "\n"
        "Kod wyjścia: 0 zapisano, 1 w którejś tabeli nie da się dopasować prostej\n"
        "(sprawozdanie i tak powstaje), 2 złe opcje lub nieznana kolumna, 3 pliku nie można\n"
        "odczytać lub zapisać. Z kilkoma tabelami błąd jednej nie wstrzymuje pozostałych.\n"),
    {}};

// These options take the next argument as their value. Any other argument starting with '-' is
// refused, except a lone "-", which counts as a file.
constexpr const char* Valued[] = {"--x",     "--y",     "--fit",  "--name",
                                  "--class", "--title", "--date", "-o"};

// values is keyed by the option's spelling. value() gives an empty string for an option not given,
// so "absent" and "given empty" look alike there; report() uses values.count where the difference
// matters.
struct ReportOptions {
    QString circuit;
    QStringList tables;
    std::map<QString, QString> values;
    bool help = false;
    QString value(const char* option) const {
        const auto it = values.find(QLatin1String(option));
        return it == values.end() ? QString() : it->second;
    }
};

// Unlike parse(), this accepts any number of positional files: the first is the circuit and the
// rest are tables. Options may come anywhere, and a repeated valued option keeps its last value.
// --help is acted on only after the whole list is read, so an unknown option or a missing value is
// still refused alongside --help.
std::optional<ReportOptions> parseReport(const QStringList& args, QTextStream& err, int& status) {
    ReportOptions o;
    auto refuse = [&](const QString& problem) -> std::optional<ReportOptions> {
        status = usageError(ReportCommand, problem, err);
        return std::nullopt;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (std::any_of(std::begin(Valued), std::end(Valued),
                               [&](const char* v) { return a == QLatin1String(v); })) {
            // A valued option given as the last argument has no value to take.
            if (i + 1 >= args.size())
                return refuse(
                    QCoreApplication::translate("lumvar-cli", "%1 wymaga wartości").arg(a));
            o.values[a] = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return refuse(QCoreApplication::translate("lumvar-cli", "nieznana opcja: %1").arg(a));
        } else if (o.circuit.isEmpty()) {
            o.circuit = a;
        } else {
            o.tables << a;
        }
    }
    if (o.help) return o;
    if (o.circuit.isEmpty())
        return refuse(QCoreApplication::translate("lumvar-cli", "brak pliku %1")
                          .arg(translated(CheckCommand.fileKind)));
    if (o.tables.isEmpty())
        return refuse(QCoreApplication::translate("lumvar-cli", "brak pliku %1")
                          .arg(translated(PlotCommand.fileKind)));
    if (o.value("-o").isEmpty())
        return refuse(QCoreApplication::translate("lumvar-cli", "brak pliku wynikowego (-o PLIK)"));
    // --x and --y come together or not at all. With neither, report() lets defaultReportPlot
    // choose the columns.
    if (o.value("--x").isEmpty() != o.value("--y").isEmpty())
        return refuse(QCoreApplication::translate(
            "lumvar-cli", "podaj obie kolumny wykresu (--x i --y) albo żadnej"));
    const QString fit = o.value("--fit");
    if (!fit.isEmpty() && fit != QLatin1String("line") && fit != QLatin1String("power"))
        return refuse(
            QCoreApplication::translate("lumvar-cli", "--fit przyjmuje line albo power, a nie: %1")
                .arg(fit));
    // With one table and -o not an existing folder, -o is the report file itself and must end in
    // .pdf, in any case. One table with an existing folder as -o writes into that folder instead.
    if (o.tables.size() == 1 && !isFolder(o.value("-o")) &&
        QFileInfo(o.value("-o")).suffix().toLower() != QLatin1String("pdf"))
        return refuse(QCoreApplication::translate(
                          "lumvar-cli", "plik sprawozdania musi mieć rozszerzenie .pdf: %1")
                          .arg(displayName(o.value("-o"))));
    // A class's reports are named after their tables: two tables of one name would overwrite.
    std::set<QString> names;
    // completeBaseName drops only the last suffix. So "a/jan.uis" and "b/jan.uis" collide as
    // "jan", as do "jan.uis" and "jan.csv", while "jan.v1.uis" gives "jan.v1".
    for (const QString& t : o.tables)
        if (!names.insert(QFileInfo(t).completeBaseName()).second)
            return refuse(
                QCoreApplication::translate(
                    "lumvar-cli", "dwie tabele dałyby sprawozdanie o tej samej nazwie: %1")
                    .arg(displayName(t)));
    // status becomes ExitOk only once every check above has passed.
    status = ExitOk;
    return o;
}

// Where a table's report goes: -o itself for one table, else a file named after the table in
// the folder -o names.
QString reportPath(const ReportOptions& o, const QString& table) {
    const QString output = o.value("-o");
    // This is the same test as parseReport's .pdf check. For example, one table with -o naming a
    // folder OUT gives OUT/jan.pdf for jan.uis.
    if (o.tables.size() == 1 && !isFolder(output)) return output;
    return QDir(output).filePath(QFileInfo(table).completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace

// The circuit is loaded once, and each table then gets its own report sharing one header. A
// failing table is reported on err and skipped, so the rest still get their reports.
int report(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = parseReport(args, err, status);
    if (!o) return status;
    if (o->help) {
        out << translated(ReportCommand.help);
        return ExitOk;
    }
    // Text and its fonts need a GUI application, which the offscreen platform gives without a
    // display.
    const OffscreenApplication<QGuiApplication> app;

    Session s;
    if (!load(s, o->circuit, err)) return ExitFile;
    // Only several tables need the folder made. A single table writes to -o itself or into a
    // folder that already exists.
    if (o->tables.size() > 1 && !makeFolders(o->value("-o"))) {
        err << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli report: nie można utworzyć folderu %1")
                   .arg(displayName(o->value("-o")))
            << "\n";
        return ExitFile;
    }
    // Texts given as arguments show bytes that are no UTF-8 as U+FFFD, as any text.
    ReportHeader header{
        displayName(o->value("--name")), displayName(o->value("--class")),
        o->values.count(QStringLiteral("--date")) ? displayName(o->value("--date")) : todayText(),
        o->values.count(QStringLiteral("--title")) ? displayName(o->value("--title"))
                                                   : defaultReportTitle(s.circuit),
        QString()};
    // Any --fit other than "power", an empty one included, means a line fit.
    const FitKind kind =
        o->value("--fit") == QLatin1String("power") ? FitKind::Power : FitKind::Line;
    // status only ever rises: the numerically largest exit status met across all tables is what
    // report() returns.
    auto worse = [&status](int now) { status = std::max(status, now); };
    for (const QString& tablePath : o->tables) {
        auto table = readTableFile(tablePath);
        if (!table) {
            err << QCoreApplication::translate("lumvar-cli",
                                               "lumvar-cli report: nie można odczytać tabeli %1:")
                       .arg(displayName(tablePath))
                << "\n  " << oneLine(table.error()) << "\n";
            worse(ExitFile);
            continue;
        }
        // Each report takes ownership of its table by move and points at s.circuit, which outlives
        // the loop.
        Report r{header, &s.circuit, std::move(*table), {}, std::nullopt};
        if (o->value("--x").isEmpty()) {
            r.plot = defaultReportPlot(r.table, kind);
        } else {
            const auto x = findColumn(r.table, o->value("--x"));
            const auto y = findColumn(r.table, o->value("--y"));
            // Only one column's error is shown: --x's when x is missing, otherwise --y's.
            if (!x || !y) {
                err << "lumvar-cli report: " << displayName(tablePath) << ": "
                    << (x ? QStringLiteral("--y: ") + y.error()
                          : QStringLiteral("--x: ") + x.error())
                    << "\n";
                worse(ExitUsage);
                continue;
            }
            r.plot = makePlot(r.table, *x, *y, kind);
        }
        const QString path = reportPath(*o, tablePath);
        const QByteArray pdf = reportPdf(r);
        // An empty PDF is reported as a write-stage failure, noting whether a file already at path
        // is kept.
        const auto failure = pdf.isEmpty()
                                 ? std::optional<WriteFailure>(WriteFailure{
                                       WriteFailure::Stage::Write,
                                       QCoreApplication::translate(
                                           "lumvar-cli", "Nie udało się utworzyć sprawozdania."),
                                       fileExists(path) ? WriteFailure::Previous::Kept
                                                        : WriteFailure::Previous::None})
                                 : writeFileAtomically(path, pdf);
        if (failure) {
            err << QCoreApplication::translate(
                       "lumvar-cli", "lumvar-cli report: nie można zapisać sprawozdania: %1 (%2)")
                       .arg(displayName(path), oneLine(writeFailureText(*failure)))
                << "\n";
            worse(ExitFile);
            continue;
        }
        // A report without a fit has already been written. The fit's problem is printed
        // afterwards, and the table raises status to ExitCircuit.
        if (!r.plot.hasFit()) {
            err << "lumvar-cli report: " << displayName(tablePath) << ": "
                << oneLine(r.plot.summary.join(QLatin1Char(' '))) << "\n";
            worse(ExitCircuit);
        }
    }
    return status;
}

}  // namespace lumvar::cli
