// libFuzzer target for lumvar-cli's options: any arguments (NUL-separated in the input) give
// either options that hold together or a usage message, never a crash; each argument, read as
// the program reads it, gives back its own bytes as a file's name.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>

#include "cli/commands.h"
#include "platform/file_names.h"

using namespace lumvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList args;
    for (const QByteArray& part : input.split('\0')) {
        args << fileNameFromBytes(part);
        if (fileNameBytes(args.last()) != part) std::abort();
    }
    const QString command = args.takeFirst();
    QString errors;
    QTextStream err(&errors);
    const auto options = cli::parseOptions(command, args, err);
    err.flush();
    if (!options) {
        if (errors.isEmpty()) std::abort();  // a refusal always says why
        return 0;
    }
    // What was accepted holds together.
    if (!options->help) {
        if (options->file.isEmpty()) std::abort();
        if (options->has("--exact") && options->seed) std::abort();
        if (options->seed && (*options->seed < 0 || *options->seed > 999999)) std::abort();
        if ((command == QLatin1String("render") || command == QLatin1String("upgrade")) &&
            options->output.isEmpty())
            std::abort();
        if (command == QLatin1String("plot")) {
            const QString fit = options->value("--fit");
            if (options->value("--x").trimmed().isEmpty() ||
                options->value("--y").trimmed().isEmpty())
                std::abort();
            if (!fit.isEmpty() && fit != QLatin1String("line") && fit != QLatin1String("power"))
                std::abort();
            if (options->output.isEmpty() && !options->has("--json")) std::abort();
        }
    }
    return 0;
}
