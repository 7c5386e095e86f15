// lumvar-cli's commands: check, solve, render and upgrade of a schematic file, the plot of a
// measurement table, the lab report of both, and a teacher's task and grading.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <map>
#include <optional>

#include "cli/cli.h"

namespace lumvar::cli {

// Exit statuses shared by the commands.
constexpr int ExitOk = 0;
constexpr int ExitCircuit = 1;  // the circuit may not be analysed, or its analysis failed
constexpr int ExitUsage = 2;    // wrong options
constexpr int ExitFile = 3;     // a file could not be read or written
// grade: every row was printed, but some answer file could not be read, so that a teacher's
// script does not take a class with a missing pupil for a class graded whole.
constexpr int ExitAnswerUnreadable = 4;

// A command's options as its arguments give them.
struct Options {
    QString file;
    QString output;  // -o FILE
    QStringList flags;
    std::map<QString, QString> values;  // options with a value: "--x" -> "Woltomierz-1 [V]"
    std::optional<int> seed;
    bool help = false;
    bool has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
    QString value(const char* option) const {
        const auto it = values.find(QLatin1String(option));
        return it == values.end() ? QString() : it->second;
    }
};

// Reads the arguments of "check", "solve", "render", "upgrade" or "plot"; nothing, after the
// usage error on `err`, when they are wrong.
std::optional<Options> parseOptions(const QString& command, const QStringList& args,
                                    QTextStream& err);

// Each command gets its own arguments (without the command's name).
int check(const QStringList& args, QTextStream& out, QTextStream& err);
int solve(const QStringList& args, QTextStream& out, QTextStream& err);
int render(const QStringList& args, QTextStream& out, QTextStream& err);
int upgrade(const QStringList& args, QTextStream& out, QTextStream& err);
// A teacher's task and its answer key from a circuit; a class's answers graded by the key.
int task(const QStringList& args, QTextStream& out, QTextStream& err);
int grade(const QStringList& args, QTextStream& out, QTextStream& err);
// The plot command reads the table, fits and prints; `draw`, which needs the GUI libraries,
// is called only when a picture is asked for (-o).
int plot(const QStringList& args, QTextStream& out, QTextStream& err, CommandFunction draw);
// The drawing half of the plot command: the picture written to -o.
int drawPlot(const QStringList& args, QTextStream& out, QTextStream& err);
// The pupils' lab reports as PDF, from a circuit and one or more table files.
int report(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace lumvar::cli
