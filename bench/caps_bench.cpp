// Inputs at the size caps of the readers, each through lumvar-cli as a teacher runs it: a table
// of as many cells as a table may have (10 000 rows) plotted as JSON and as SVG and made into
// a report; a table of as many columns as it may have, whose axes the report chooses itself;
// grading an answer at every cap against a key of as many unknowns; and the refusal of inputs
// beyond the caps (a table of 300 000 rows, a schematic of a megabyte of blank lines). The
// peak resident memory of each run is reported beside its time.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "files/schematic.h"
#include "files/task_files.h"
#include "model/table_series.h"
#include "platform/text.h"

extern char** environ;

namespace lumvar {
namespace {

const QString CircuitFile = QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/prawo_ohma.smt");

// One lumvar-cli run: its exit status and its peak resident memory in megabytes.
struct Run {
    int status = -1;
    double peakMegabytes = 0;
};

Run runCli(const QStringList& args) {
    std::vector<QByteArray> bytes{QByteArray(LUMVAR_CLI)};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            run.status = WEXITSTATUS(status);
            run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// A table file of `rows` rows of `columns` readings, voltmeters' and ammeters' in turn.
QByteArray tableBytes(int rows, int columns) {
    QByteArray out = toCp1250(QStringLiteral("Program LUMVAR w. 1.0\r\nTabela wyników\r\nLp. "));
    for (int c = 0; c < columns; ++c)
        out += c % 2 ? "\tAmperomierz-" + QByteArray::number(c / 2 + 1) + " [mA]"
                     : "\tWoltomierz-" + QByteArray::number(c / 2 + 1) + " [V]";
    out += "\r\n";
    for (int r = 1; r <= rows; ++r) {
        out += QByteArray::number(r);
        for (int c = 0; c < columns; ++c)
            out += '\t' +
                   QByteArray::number(c % 2 ? 10 * r + c : r / 10.0 + c, 'f', 2).replace('.', ',');
        out += "\r\n";
    }
    return out;
}

struct Files {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Runs `args` once an iteration; a run that does not end with `status` fails the benchmark.
void timeCli(benchmark::State& state, const QStringList& args, int status = 0) {
    double peak = 0;
    for (auto _ : state) {
        const Run run = runCli(args);
        if (run.status != status) state.SkipWithError("lumvar-cli ended otherwise");
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}

// The tables of the caps: all the cells in 10 000 rows, and all the columns.
struct Tables : Files {
    Tables() {
        write(path("cells.uis"), tableBytes(MaxTableRows, MaxTableCells / MaxTableRows));
        write(path("columns.uis"), tableBytes(MaxTableCells / MaxTableColumns, MaxTableColumns));
    }
};

void BM_PlotJsonAtTheCellCap(benchmark::State& state) {
    const Tables t;
    timeCli(state, {QStringLiteral("plot"), t.path("cells.uis"), QStringLiteral("--x"),
                    QStringLiteral("2"), QStringLiteral("--y"), QStringLiteral("1"),
                    QStringLiteral("--json")});
}
BENCHMARK(BM_PlotJsonAtTheCellCap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlotSvgAtTheCellCap(benchmark::State& state) {
    const Tables t;
    timeCli(state, {QStringLiteral("plot"), t.path("cells.uis"), QStringLiteral("--x"),
                    QStringLiteral("2"), QStringLiteral("--y"), QStringLiteral("1"),
                    QStringLiteral("-o"), t.path("cells.svg")});
}
BENCHMARK(BM_PlotSvgAtTheCellCap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportAtTheCellCap(benchmark::State& state) {
    const Tables t;
    timeCli(state, {QStringLiteral("report"), CircuitFile, t.path("cells.uis"),
                    QStringLiteral("-o"), t.path("cells.pdf")});
}
BENCHMARK(BM_ReportAtTheCellCap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportAtTheColumnCap(benchmark::State& state) {
    const Tables t;
    timeCli(state, {QStringLiteral("report"), CircuitFile, t.path("columns.uis"),
                    QStringLiteral("-o"), t.path("columns.pdf")});
}
BENCHMARK(BM_ReportAtTheColumnCap)->Unit(benchmark::kMillisecond)->UseRealTime();

// Thirty times the rows a table may have, within the size of file read at all. Exit status 3:
// the file could not be read.
void BM_PlotRefusesThirtyTimesTheRows(benchmark::State& state) {
    const Files t;
    QByteArray rows = tableBytes(0, 2);
    for (int r = 1; r <= 30 * MaxTableRows; ++r)
        rows += QByteArray::number(r) + "\t1\t2\r\n";
    write(t.path("rows.uis"), rows);
    timeCli(state,
            {QStringLiteral("plot"), t.path("rows.uis"), QStringLiteral("--x"), QStringLiteral("2"),
             QStringLiteral("--y"), QStringLiteral("1"), QStringLiteral("--json")},
            3);
}
BENCHMARK(BM_PlotRefusesThirtyTimesTheRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// A key of MaxUnknowns unknowns and an answer to all of them, with a table at the cell cap.
void BM_GradeAtTheCaps(benchmark::State& state) {
    Files f;
    AnswerKey key;
    key.variants.push_back({QStringLiteral("a1b2c3d4e5f60718"), {}});
    AnswerFile answer{{key.variants[0].taskId, QStringLiteral("Ala"), QStringLiteral("2b"), {}},
                      {MaxTableRows, {}}};
    for (int i = 0; i < MaxUnknowns; ++i) {
        const QString element = QStringLiteral("Opornik-%1").arg(i + 1);
        key.variants[0].unknowns.push_back({element, TaskQuantity::Resistance, 100.0 + i});
        answer.answer.values.push_back(
            {element, TaskQuantity::Resistance, 101.0 + i, 2.0, QStringLiteral("Ω")});
    }
    for (int c = 0; c < MaxTableCells / MaxTableRows; ++c)
        answer.evidence.columns.push_back(
            {QStringLiteral("Woltomierz-%1").arg(c + 1), QStringLiteral("[V]"),
             ColumnKind::MeterReading, std::vector<QString>(MaxTableRows, QStringLiteral("1,5"))});
    write(f.path("klucz.json"), answerKeyBytes(key));
    write(f.path("ala.odp.json"), answerFileBytes(answer));
    timeCli(state, {QStringLiteral("grade"), f.path("klucz.json"), f.path("ala.odp.json")});
}
BENCHMARK(BM_GradeAtTheCaps)->Unit(benchmark::kMillisecond)->UseRealTime();

// Exit status 3: not a schematic.
void BM_CheckRefusesASchematicOfBlankLines(benchmark::State& state) {
    Files f;
    write(f.path("puste.smt"), headerV15().toUtf8() + "\r\n\r\n" +
                                   QByteArray("\r\n").repeated(MaxSchematicFileSize / 2) +
                                   "END\r\n");
    timeCli(state, {QStringLiteral("check"), f.path("puste.smt")}, 3);
}
BENCHMARK(BM_CheckRefusesASchematicOfBlankLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumvar

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
