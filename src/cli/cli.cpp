#include "cli/cli.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "cli/commands.h"
#include "platform/file_names.h"
#include "platform/language.h"

namespace lumvar::cli {

namespace {

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "lumvar-cli",
    "Użycie: lumvar-cli [--help] [--version]\n"
    "       lumvar-cli POLECENIE PLIK.smt [opcje]\n"
    "       lumvar-cli plot TABELA.uis --x KOLUMNA --y KOLUMNA [opcje]\n"
    "       lumvar-cli report PLIK.smt TABELA.uis... -o WYJŚCIE [opcje]\n"
    "       lumvar-cli task OBWÓD.smt -o ZADANIE.smt --key KLUCZ.json [opcje]\n"
    "       lumvar-cli grade KLUCZ.json ODPOWIEDŹ.odp.json... [--json]\n"
    "\n"
    "Lumvar: symulator obwodów prądu stałego dla szkoły, uruchamiany bez okna.\n"
    "\n"
    "Polecenia:\n"
    "  check      sprawdza, czy obwód można obliczyć\n"
    "  solve      oblicza obwód i wypisuje wskazania mierników\n"
    "  render     rysuje planszę do pliku PNG\n"
    "  upgrade    zapisuje plik schematu w wersji 1.4 (zadanie: 1.5)\n"
    "  plot       rysuje wykres z tabeli pomiarów (.uis) i dopasowuje prostą\n"
    "  report     zapisuje sprawozdanie (PDF): plansza, tabela, wykres, wyniki\n"
    "  task       robi z obwodu zadanie z ukrytymi wartościami i klucz odpowiedzi\n"
    "  grade      ocenia odpowiedzi uczniów według klucza\n"
    "\n"
    "Opcje:\n"
    "  --help       pokazuje ten opis (z poleceniem: opis polecenia)\n"
    "  --version    pokazuje wersję programu\n");

}  // namespace

int run(int argc, char** argv, CommandFunction render, CommandFunction drawPlot,
        CommandFunction report) {
    // No GUI application: checking, solving and upgrading need none, and starting one (or only
    // loading its libraries) would cost more than the work itself. Only "render" and the
    // drawing of "plot" start one.
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Any argument may be a file's name, whose bytes need not be UTF-8.
    const QStringList args = commandLineArguments(argc, argv);
    // Translations need an application object; Polish, the texts' own language, needs none.
    // A drawing module ends this one to start its GUI application (prepareOffscreenGui()).
    const Language language = startLanguage();
    QLocale::setDefault(startNumberLocale());
    QPointer<QCoreApplication> app;
    if (language != Language::Polish) {
        app = new QCoreApplication(argc, argv);
        installLanguage(*app, language);
    }
    const auto endApplication = qScopeGuard([&app] { delete app.data(); });
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        out << QCoreApplication::translate("lumvar-cli", Usage);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "lumvar-cli " << LUMVAR_VERSION << "\n";
        return 0;
    }
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("check")) return check(rest, out, err);
    if (command == QLatin1String("solve")) return solve(rest, out, err);
    if (command == QLatin1String("render")) return render(rest, out, err);
    if (command == QLatin1String("upgrade")) return upgrade(rest, out, err);
    if (command == QLatin1String("plot")) return plot(rest, out, err, drawPlot);
    if (command == QLatin1String("task")) return task(rest, out, err);
    if (command == QLatin1String("grade")) return grade(rest, out, err);
    if (command == QLatin1String("report")) return report(rest, out, err);
    err << QCoreApplication::translate("lumvar-cli", "lumvar-cli: nieznane polecenie: %1")
               .arg(args.first())
        << "\n"
        << QCoreApplication::translate("lumvar-cli", "Spróbuj: lumvar-cli --help") << "\n";
    return 2;
}

}  // namespace lumvar::cli
