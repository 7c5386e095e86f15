// The module lumvar-cli loads to write lab reports: the report command behind a plain C name.
#include <QtGlobal>

#include "cli/commands.h"

extern "C" Q_DECL_EXPORT int lumvar_cli_report(const QStringList& args, QTextStream& out,
                                               QTextStream& err) {
    return lumvar::cli::report(args, out, err);
}
