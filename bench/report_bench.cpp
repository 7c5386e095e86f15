// A class's lab reports: 30 pupils' tables of 20 rows each made into 30 PDF files, in the
// program's own process (reading the table, the fit, the drawing, the atomic write) and as a
// teacher runs it, one lumvar-cli call for the whole class (which adds the start of the
// program, its drawing module and its GUI application once).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "files/atomic_file.h"
#include "files/schematic.h"
#include "files/table_reader.h"
#include "platform/text.h"
#include "render/report.h"

namespace lumvar {
namespace {

constexpr int Pupils = 30;
constexpr int Rows = 20;

const QString CircuitFile = QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/prawo_ohma.smt");

// The class's tables, each pupil's readings a little apart.
struct Class {
    QTemporaryDir dir;
    QStringList tables;
    Class() {
        for (int p = 0; p < Pupils; ++p) {
            QString text = QStringLiteral(
                "Program LUMVAR w. 1.0\r\nTabela wyników\r\nLp. \tAmperomierz-1 [mA]\t"
                "Woltomierz-1 [V]\r\n");
            for (int r = 1; r <= Rows; ++r)
                text += QStringLiteral("%1\t%2,0\t%3,%4\r\n")
                            .arg(r)
                            .arg(10 * r)
                            .arg(12 - r / 4)
                            .arg((37 * r + 11 * p) % 100, 2, 10, QLatin1Char('0'));
            const QString path = dir.filePath(QStringLiteral("uczen%1.uis").arg(p + 1));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(toCp1250(text));
            tables << path;
        }
    }
};

void BM_ClassReportsInProcess(benchmark::State& state) {
    Class pupils;
    Circuit circuit;
    readSchematicFile(CircuitFile, circuit, NoiseModel::exact());
    const QString out = pupils.dir.filePath(QStringLiteral("raporty"));
    QDir().mkpath(out);
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const QString& path : pupils.tables) {
            auto table = readTableFile(path);
            if (!table) state.SkipWithError("table not read");
            Report r{{QStringLiteral("Uczeń"), QStringLiteral("3b"), QStringLiteral("17.12.2026"),
                      QStringLiteral("Prawo Ohma"), QString()},
                     &circuit,
                     std::move(*table),
                     {},
                     std::nullopt};
            r.plot = defaultReportPlot(r.table, FitKind::Line);
            const QByteArray pdf = reportPdf(r);
            bytes = pdf.size();
            writeFileAtomically(
                QDir(out).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf")),
                pdf);
        }
    }
    state.counters["reports"] = Pupils;
    state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024;
    // Seconds per report, shown with their prefix.
    state.counters["per_report"] = benchmark::Counter(
        Pupils, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClassReportsInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClassReportsLumvarCli(benchmark::State& state) {
    Class pupils;
    const QString out = pupils.dir.filePath(QStringLiteral("klasa"));
    for (auto _ : state) {
        QProcess cli;
        cli.start(QStringLiteral(LUMVAR_CLI),
                  QStringList{QStringLiteral("report"), CircuitFile} + pupils.tables +
                      QStringList{QStringLiteral("-o"), out, QStringLiteral("--class"),
                                  QStringLiteral("3b")});
        if (!cli.waitForFinished(300000) || cli.exitCode() != 0)
            state.SkipWithError("lumvar-cli report failed");
    }
    state.counters["reports"] = Pupils;
}
BENCHMARK(BM_ClassReportsLumvarCli)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumvar

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
