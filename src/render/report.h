// The pupil's lab report ("Sprawozdanie"): a header with the pupil's name, class, date and the
// title, the part of the board in use, the measurement table with its titles and units as the
// table page shows them, the plot with its error bars and fitted line, the fit's results, the
// answer to a task and the conclusion. On A4 pages, drawn as vectors and real text (a teacher
// searches and copies it); a long table goes on over further pages under the same header.
// The window prints it and saves it as PDF and lumvar-cli saves it, all through this code.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/circuit.h"
#include "model/plot.h"
#include "model/table_series.h"
#include "model/task.h"

class QPagedPaintDevice;

namespace lumvar {

struct ReportHeader {
    QString name;        // the pupil's
    QString pupilClass;  // "3b"
    QString date;        // as the pupil writes it
    QString title;
    QString conclusion;  // optional; may run over several lines
};

struct Report {
    ReportHeader header;
    const Circuit* circuit = nullptr;  // the board; none leaves it out
    ColumnTable table;
    Plot plot;  // of two of the table's columns, as the "Wykres" page makes it
    std::optional<TaskAnswer> answer;
};

// The title a report starts with: the task's title when the circuit is a task.
QString defaultReportTitle(const Circuit& circuit);
// Today's date in the user's locale, as a report starts with it.
QString todayText();

// The plot a report of `table` shows when nobody chose its columns: the first meter along X
// and the next one along Y, as the "Wykres" page first chooses them.
Plot defaultReportPlot(const ColumnTable& table, FitKind kind);

// The texts of the report's table, row by row: the two title rows (the elements' names, then
// their units in brackets) and the recorded rows, each beginning with its number. The cells
// are those of the table page, numbers in the user's locale.
std::vector<QStringList> reportTableRows(const ColumnTable& table);

// A4, portrait, 15 mm margins.
void setUpReportPage(QPagedPaintDevice& device);
// Draws the report on the device's pages (a PDF writer, a printer); false when nothing could be
// painted on it.
bool paintReport(QPagedPaintDevice& device, const Report& report);
// The report as the bytes of a PDF file; empty when it could not be made. Needs a GUI
// application (fonts).
QByteArray reportPdf(const Report& report);

}  // namespace lumvar
