// libFuzzer target for the table file reader, and the plot and the report made of what it reads:
// any bytes must read without a crash, a hang or a leak, the same from a file as from memory; a
// table that was read holds only empty cells and numbers a measurement can give, every column
// is found by its header, and no fit or text of its plot holds a NaN or an infinity; its report
// shows the titles, units and numbers of the table, each number read back as the same, and is
// drawn as a PDF.
#include <QByteArray>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/table_reader.h"
#include "fuzz_file.h"
#include "model/plot.h"
#include "render/report.h"

using namespace lumvar;

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool finite(std::optional<double> v) {
    return !v || std::isfinite(*v);
}

void checkPlot(const Plot& p) {
    for (QString line : p.summary + p.notes + QStringList{p.equation}) {
        // The units come from the file's headers and may spell anything ("[Info]"); only
        // the numbers around them are the plot's.
        for (const QString& unit : {p.xUnit, p.yUnit})
            if (!unit.isEmpty()) line.remove(unit);
        require(!line.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                    !line.contains(QLatin1String("inf"), Qt::CaseInsensitive) &&
                    !line.contains(QLatin1Char('?')),
                "a plot's text holds no number");
    }
    if (p.line)
        require(std::isfinite(p.line->slope) && std::isfinite(p.line->intercept) &&
                    finite(p.line->slopeUncertainty) && finite(p.line->interceptUncertainty) &&
                    finite(p.line->rSquared),
                "a line that is no line");
    if (p.power)
        require(std::isfinite(p.power->exponent) && std::isfinite(p.power->coefficient) &&
                    finite(p.power->exponentUncertainty) && finite(p.power->coefficientUncertainty),
                "a power law that is none");
    require(p.hasFit() != !p.problem.isEmpty(), "a fit and a reason for none");
}

// The report's table is the table as read: its titles, units and numbers, row by row. Drawing
// the PDF takes a hundred times as long as the rest, so one table in eight is drawn: the minute
// of a CI run still reads tens of thousands.
void checkReport(const ColumnTable& table, bool draw) {
    const std::vector<QStringList> rows = reportTableRows(table);
    require(static_cast<int>(rows.size()) == table.rows + 2, "a report row for every row");
    for (const QStringList& row : rows)
        require(row.size() == static_cast<qsizetype>(table.columns.size()) + 1,
                "a report row as wide as the table");
    for (size_t c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns[c];
        const qsizetype at = static_cast<qsizetype>(c) + 1;
        require(rows[0].value(at) == column.title, "a report column under its title");
        require(unitOfCell(rows[1].value(at)) == column.unit, "a report column in its unit");
        for (int r = 0; r < table.rows; ++r) {
            const QString text = rows[2 + static_cast<size_t>(r)].value(at);
            const ShownNumber cell = column.values[static_cast<size_t>(r)];
            const auto shown = parseShown(text);
            require(
                cell.isNumber() ? shown && cellNumber(*shown) == cellNumber(cell) : text.isEmpty(),
                "a report cell that is not the table's");
        }
    }
    if (!draw) return;
    Report report;
    report.table = table;
    report.plot = defaultReportPlot(table, FitKind::Line);
    require(reportPdf(report).startsWith("%PDF"), "no report drawn");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The report is drawn with fonts: a GUI application, with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // The fonts' caches fill with the first report drawn, not to be taken for a leak of an input.
    ColumnTable warmUp;
    warmUp.rows = 1;
    warmUp.columns.push_back({QStringLiteral("Amperomierz-1"),
                              QStringLiteral("mA"),
                              ColumnKind::MeterReading,
                              {significantNumber(3, 1.5)}});
    checkReport(warmUp, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto table = readTable(input);
    const auto fromFile = readTableFile(fuzz::asFile(input));
    require(table.hasValue() == fromFile.hasValue(), "the file reads otherwise than memory");
    if (!table) {
        require(!table.error().isEmpty() && table.error() == fromFile.error(),
                "a refusal always says the same why");
        return 0;
    }
    const int columns = static_cast<int>(table->columns.size());
    for (int c = 0; c < columns; ++c) {
        const TableColumn& column = table->columns[static_cast<size_t>(c)];
        require(static_cast<int>(column.values.size()) == table->rows,
                "a column as long as the table");
        for (const ShownNumber& cell : column.values) {
            const auto value = cell.isNumber() ? cellNumber(cell) : std::optional<double>(0.0);
            require(value.has_value(), "a cell that is no number");
            require(*value == 0 || (std::fabs(*value) >= 1e-30 && std::fabs(*value) <= 1e30),
                    "a value no measurement gives");
        }
        const auto found = findColumn(*table, column.header());
        require(found && table->columns[static_cast<size_t>(*found)].header() == column.header(),
                "a column not found by its header");
    }
    // A few pairs of columns, both fits.
    for (int x = 0; x < std::min(columns, 3); ++x)
        for (int y = 0; y < std::min(columns, 3); ++y)
            for (FitKind kind : {FitKind::Line, FitKind::Power})
                checkPlot(makePlot(*table, x, y, kind));
    checkReport(*table, qHash(input) % 8 == 0);
    return 0;
}
