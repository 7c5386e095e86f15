// The plot command's drawing half: Qt Charts needs a widget application, which lumvar-cli
// starts only when a picture is asked for.
#include <QApplication>
#include <QCoreApplication>

#include "chart/plot_chart.h"
#include "cli/offscreen.h"
#include "cli/plot_job.h"
#include "cli/session.h"
#include "files/atomic_file.h"
#include "platform/file_names.h"

namespace lumvar::cli {

// Options and table are read again from args alone, and the OffscreenApplication is created only
// after that, so a bad option or an unreadable table fails without starting a GUI.
int drawPlot(const QStringList& args, QTextStream&, QTextStream& err) {
    int status = ExitOk;
    const auto job = preparePlot(args, err, status);
    if (!job) return status;
    const OffscreenApplication<QApplication> app;

    const QString& path = job->options.output;
    // The format comes from the suffix, compared case-insensitively. parsePlot lets only png or
    // svg through, so anything not ending in .svg is drawn as PNG.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const QByteArray bytes = svg ? plotSvg(job->plot) : plotPng(job->plot);
    // Empty bytes mean drawing failed. That is reported as a write-stage failure, recording
    // whether a file already at path is still there, since nothing was written over it.
    const auto failure =
        bytes.isEmpty()
            ? std::optional<WriteFailure>(WriteFailure{
                  WriteFailure::Stage::Write,
                  QCoreApplication::translate("lumvar-cli", "Nie udało się narysować wykresu."),
                  fileExists(path) ? WriteFailure::Previous::Kept : WriteFailure::Previous::None})
            : writeFileAtomically(path, bytes);
    if (failure) {
        err << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli plot: nie można zapisać wykresu: %1 (%2)")
                   .arg(displayName(path), oneLine(writeFailureText(*failure)))
            << "\n";
        return ExitFile;
    }
    return ExitOk;
}

}  // namespace lumvar::cli
