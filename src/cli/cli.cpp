#include "cli/cli.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "cli/commands.h"

namespace lumvar::cli {

namespace {

const char* const Usage =
    "Użycie: lumvar-cli [--help] [--version]\n"
    "       lumvar-cli POLECENIE PLIK.smt [opcje]\n"
    "\n"
    "Lumvar: symulator obwodów prądu stałego dla szkoły, uruchamiany bez okna.\n"
    "\n"
    "Polecenia:\n"
    "  check      sprawdza, czy obwód można obliczyć\n"
    "  solve      oblicza obwód i wypisuje wskazania mierników\n"
    "  render     rysuje planszę do pliku PNG\n"
    "  upgrade    zapisuje plik schematu w wersji 1.4\n"
    "\n"
    "Opcje:\n"
    "  --help       pokazuje ten opis (z poleceniem: opis polecenia)\n"
    "  --version    pokazuje wersję programu\n";

}  // namespace

int Run(int argc, char** argv) {
    // Pictures and text are drawn into images; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        out << QString::fromUtf8(Usage);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "lumvar-cli " << LUMVAR_VERSION << "\n";
        return 0;
    }
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("check")) return Check(rest, out, err);
    if (command == QLatin1String("solve")) return Solve(rest, out, err);
    if (command == QLatin1String("render")) return Render(rest, out, err);
    if (command == QLatin1String("upgrade")) return Upgrade(rest, out, err);
    err << "lumvar-cli: nieznane polecenie: " << args.first() << "\n"
        << "Spróbuj: lumvar-cli --help\n";
    return 2;
}

}  // namespace lumvar::cli
