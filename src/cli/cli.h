// lumvar-cli: the command-line tool, linking core only.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace lumvar::cli {

using CommandFunction = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

// Parses the arguments and runs one command; returns the exit status. The render and report
// commands and the plot command's drawing are given apart: the program loads them only when it
// is asked to draw.
int run(int argc, char** argv, CommandFunction render, CommandFunction drawPlot,
        CommandFunction report);

}  // namespace lumvar::cli
