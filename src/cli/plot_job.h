// What the plot command's two halves share: the options, the table read from its file and
// the plot made of it, exactly as the "Wykres" page makes it.
#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

#include "cli/commands.h"
#include "model/plot.h"

namespace lumvar::cli {

struct PlotJob {
    Options options;
    Plot plot;
};

// Reads the options and the table and makes the plot; nothing, after the message on `err`,
// when the options are wrong, a column is unknown or the file cannot be read (`status` then
// holds the exit status). With --help the job holds the options alone.
std::optional<PlotJob> preparePlot(const QStringList& args, QTextStream& err, int& status);

}  // namespace lumvar::cli
