// The module lumvar-cli loads to draw a plot: the plot command's drawing behind a plain C name.
#include <QtGlobal>

#include "cli/commands.h"

extern "C" Q_DECL_EXPORT int lumvar_cli_plot(const QStringList& args, QTextStream& out,
                                             QTextStream& err) {
    return lumvar::cli::drawPlot(args, out, err);
}
