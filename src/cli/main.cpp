// lumvar-cli: checks, computes and draws circuits from a terminal, with no display.
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <QTextStream>

#include "cli/cli.h"
#include "cli/commands.h"

namespace {

// The render command lives in a module of its own, beside the program in the build tree and
// under the library folder once installed, so that the other commands do not load the GUI
// libraries it needs: loading them costs more than checking or solving a circuit.
int renderFromModule(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString path =
        program + QStringLiteral("/" LUMVAR_MODULE_FROM_BIN "/lumvar-cli-render.so");
    QLibrary module(path);
    const auto render =
        reinterpret_cast<lumvar::cli::CommandFunction>(module.resolve("lumvar_cli_render"));
    if (!render) {
        err << "lumvar-cli render: nie można wczytać modułu rysowania: " << module.errorString()
            << "\n";
        return lumvar::cli::ExitFile;
    }
    return render(args, out, err);
}

}  // namespace

int main(int argc, char** argv) {
    return lumvar::cli::run(argc, argv, renderFromModule);
}
