// lumvar-cli's commands: check, solve, render and upgrade of a schematic file.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace lumvar::cli {

// Exit statuses shared by the commands.
constexpr int ExitOk = 0;
constexpr int ExitCircuit = 1;  // the circuit may not be analysed, or its analysis failed
constexpr int ExitUsage = 2;    // wrong options
constexpr int ExitFile = 3;     // a file could not be read or written

// Each command gets its own arguments (without the command's name).
int check(const QStringList& args, QTextStream& out, QTextStream& err);
int solve(const QStringList& args, QTextStream& out, QTextStream& err);
int render(const QStringList& args, QTextStream& out, QTextStream& err);
int upgrade(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace lumvar::cli
