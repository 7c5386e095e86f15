// The module lumvar-cli loads to draw: the render command behind a plain C name.
#include <QtGlobal>

#include "cli/commands.h"

extern "C" Q_DECL_EXPORT int lumvar_cli_render(const QStringList& args, QTextStream& out,
                                               QTextStream& err) {
    return lumvar::cli::render(args, out, err);
}
