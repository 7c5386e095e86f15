// lumvar-cli's commands: check, solve, render and upgrade of a schematic file.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace lumvar::cli {

// Exit statuses shared by the commands.
constexpr int ExitOk = 0;
constexpr int ExitCircuit = 1;  // the circuit may not be analysed, or its analysis failed
constexpr int ExitUsage = 2;    // wrong options
constexpr int ExitFile = 3;     // a file could not be read or written

// A command's options as its arguments give them.
struct Options {
    QString file;
    QString output;  // -o FILE
    QStringList flags;
    std::optional<int> seed;
    bool help = false;
    bool has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
};

// Reads the arguments of "check", "solve", "render" or "upgrade"; nothing, after the usage
// error on `err`, when they are wrong.
std::optional<Options> parseOptions(const QString& command, const QStringList& args,
                                    QTextStream& err);

// Each command gets its own arguments (without the command's name).
int check(const QStringList& args, QTextStream& out, QTextStream& err);
int solve(const QStringList& args, QTextStream& out, QTextStream& err);
int render(const QStringList& args, QTextStream& out, QTextStream& err);
int upgrade(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace lumvar::cli
