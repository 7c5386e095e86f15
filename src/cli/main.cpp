// lumvar-cli: checks, computes and draws circuits from a terminal, with no display.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <QTextStream>
#include <csignal>

#include "cli/cli.h"
#include "cli/commands.h"

namespace {

// The render and report commands and the plot command's drawing live in modules of their own,
// beside the program in the build tree and under the library folder once installed, so that the
// other commands do not load the GUI libraries they need: loading them costs more than checking or
// solving a circuit.
int fromModule(const char* file, const char* entry, const char* command, const QStringList& args,
               QTextStream& out, QTextStream& err) {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString path =
        program + QStringLiteral("/" LUMVAR_MODULE_FROM_BIN "/") + QString::fromLatin1(file);
    QLibrary module(path);
    const auto run = reinterpret_cast<lumvar::cli::CommandFunction>(module.resolve(entry));
    if (!run) {
        err << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli %1: nie można wczytać modułu rysowania: %2")
                   .arg(QLatin1String(command), module.errorString())
            << "\n";
        return lumvar::cli::ExitFile;
    }
    return run(args, out, err);
}

int renderFromModule(const QStringList& args, QTextStream& out, QTextStream& err) {
    return fromModule("lumvar-cli-render.so", "lumvar_cli_render", "render", args, out, err);
}

int plotFromModule(const QStringList& args, QTextStream& out, QTextStream& err) {
    return fromModule("lumvar-cli-plot.so", "lumvar_cli_plot", "plot", args, out, err);
}

int reportFromModule(const QStringList& args, QTextStream& out, QTextStream& err) {
    return fromModule("lumvar-cli-report.so", "lumvar_cli_report", "report", args, out, err);
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit would kill the program in the middle of a write, without a word; ignored,
    // the write fails with EFBIG and is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    return lumvar::cli::run(argc, argv, renderFromModule, plotFromModule, reportFromModule);
}
