/*
 * Lays out the pupil's report as one flow from top to bottom over a paged device. Pages keeps the
 * current height on the page, draws the header on each new page and decides when a piece moves to
 * the next one. Each section painter reserves room through heading or need, draws at pages.y() and
 * then advances: the board, the table, the plot with its fit results, and then the answer and
 * conclusion in paintReport. Sizes are in device units, and Pages::unit() converts points to them.
 * reportPdf runs paintReport with a PDF writer on a memory buffer.
 */
#include "render/report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "model/number_format.h"
#include "render/board_image.h"
#include "render/report_plot.h"

namespace lumvar {

namespace {

// The name goes through the Report translation context; a value outside the switch gives an empty
// string.
QString quantityName(TaskQuantity q) {
    switch (q) {
        case TaskQuantity::Resistance:
            return QCoreApplication::translate("Report", "opór");
        case TaskQuantity::Emf:
            return QCoreApplication::translate("Report", "siła elektromotoryczna");
        case TaskQuantity::InternalResistance:
            return QCoreApplication::translate("Report", "opór wewnętrzny");
        case TaskQuantity::RatedPower:
            return QCoreApplication::translate("Report", "moc znamionowa");
        case TaskQuantity::RatedVoltage:
            return QCoreApplication::translate("Report", "napięcie znamionowe");
    }
    return {};
}

// Builds "element: quantity = value unit". A missing value shows as a question mark, and an empty
// unit adds no trailing space.
QString answerLine(const AnswerValue& v) {
    QString value = v.value ? formatWithUncertainty(*v.value, v.uncertainty) : QStringLiteral("?");
    if (!v.unit.isEmpty()) value += QLatin1Char(' ') + v.unit;
    return v.element + QStringLiteral(": ") + quantityName(v.quantity) + QStringLiteral(" = ") +
           value;
}

// The pages as they fill from the top: each begins with the report's header, and a piece that
// does not fit on what is left of a page goes to the next.
class Pages {
  public:
    // The first page's header is drawn as soon as the object is built. `header` is kept by
    // reference, so the Report must outlive it.
    Pages(QPagedPaintDevice& device, QPainter& painter, const ReportHeader& header)
        : device_(device), painter_(painter), header_(header) {
        // Device units per point: the logical dots per inch over 72 points per inch, e.g. 600 / 72
        // ≈ 8.33 on the PDF writer set to 600 dpi.
        unit_ = device.logicalDpiY() / 72.0;
        width_ = device.width();
        height_ = device.height();
        startPage();
    }

    double unit() const { return unit_; }  // a point, in device units
    double width() const { return width_; }
    double y() const { return y_; }
    // The height left below `y`.
    double left() const { return height_ - y_; }
    void advance(double h) { y_ += h; }
    // Room for `h` on this page, or a new page when it has some content already.
    bool need(double h) {
        // Nothing moves when the piece fits, or when the page holds nothing below its header yet
        // (y_ still within one unit of contentTop_). Without that second test, a piece taller than
        // a whole page would open blank page after blank page. A true result tells the caller that
        // a fresh page began, so it can repeat its own titles.
        if (y_ + h <= height_ || y_ <= contentTop_ + 1) return false;
        newPage();
        return true;
    }
    void newPage() {
        device_.newPage();
        // The counter rises before startPage so the new header shows the new number.
        ++page_;
        startPage();
    }

    // Word-wrapped text across the page, kept on one page when it fits on one; longer text goes
    // on over the pages line by line.
    void paragraph(const QString& text, const QFont& font) {
        painter_.setFont(font);
        const QFontMetricsF fm(font, painter_.device());
        const QRectF whole = painter_.boundingRect(QRectF(0, 0, width_, 1e9),
                                                   Qt::TextWordWrap | Qt::AlignLeft, text);
        // Text that fits within one page's content area moves to a new page as a whole block when
        // needed; longer text is placed line by line as it comes.
        if (whole.height() <= height_ - contentTop_) need(whole.height());
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // This rectangle hides the member function need, hence the this->need below.
            const QRectF need = painter_.boundingRect(QRectF(0, 0, width_, 1e9),
                                                      Qt::TextWordWrap | Qt::AlignLeft, line);
            // An empty line still takes one line of the font's height.
            const double h = std::max(need.height(), fm.height());
            if (h <= height_ - contentTop_) {
                // need may open a page, and its header changes the painter's font and pen, so both
                // are set again after it.
                this->need(h);
                painter_.setFont(font);
                painter_.setPen(Qt::black);
                painter_.drawText(QRectF(0, y_, width_, h), Qt::TextWordWrap | Qt::AlignLeft, line);
                y_ += h;
            } else {
                // Longer than a page: word by word.
                paragraph(line.left(line.size() / 2), font);
                paragraph(line.mid(line.size() / 2), font);
            }
        }
    }

    // The height of word-wrapped text across the page.
    double textHeight(const QString& text, const QFont& font) {
        // Measured with the same rectangle and flags as paragraph, but over the whole text at once
        // and without drawing.
        painter_.setFont(font);
        return painter_
            .boundingRect(QRectF(0, 0, width_, 1e9), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // A section's title, kept on one page with the first `keep` of what follows.
    void heading(const QString& text, double keep = 0) {
        const QFont f = pointFont(11, true);
        const QFontMetricsF fm(f, painter_.device());
        // Reserves 0.6 of a line above the title, the title's own 1.2 lines, and either `keep` or
        // at least one more line for what follows, so a title never ends a page alone.
        need(fm.height() * 1.8 + std::max(keep, fm.height()));
        y_ += fm.height() * 0.6;
        painter_.setFont(f);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(0, y_, width_, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          text);
        y_ += fm.height() * 1.2;
    }

  private:
    // Each page starts here. The report word sits on the left and the page number on the right of
    // one line. Then come the topic line and the pupil line, wrapped across the page, then a thin
    // rule. Last is the content top that need() compares against.
    void startPage() {
        y_ = 0;
        const QFont big = pointFont(14, true);
        const QFont small = pointFont(9.5);
        const QFontMetricsF bm(big, painter_.device()), sm(small, painter_.device());
        painter_.setPen(Qt::black);
        painter_.setFont(big);
        painter_.drawText(QRectF(0, y_, width_, bm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          QCoreApplication::translate("Report", "Sprawozdanie"));
        painter_.setFont(small);
        // Drawn into the same rectangle as the title but aligned right, so both share one line.
        painter_.drawText(QRectF(0, y_, width_, bm.height()), Qt::AlignRight | Qt::AlignVCenter,
                          QCoreApplication::translate("Report", "Strona %1").arg(page_));
        y_ += bm.height() * 1.15;
        const QString who =
            QCoreApplication::translate("Report", "Imię i nazwisko: %1").arg(header_.name) +
            QStringLiteral("    ") +
            QCoreApplication::translate("Report", "Klasa: %1").arg(header_.pupilClass) +
            QStringLiteral("    ") +
            QCoreApplication::translate("Report", "Data: %1").arg(header_.date);
        for (const QString& line :
             {QCoreApplication::translate("Report", "Temat: %1").arg(header_.title), who}) {
            const QRectF r = painter_.boundingRect(QRectF(0, y_, width_, 1e9),
                                                   Qt::TextWordWrap | Qt::AlignLeft, line);
            painter_.drawText(QRectF(0, y_, width_, r.height()), Qt::TextWordWrap | Qt::AlignLeft,
                              line);
            y_ += std::max(r.height(), sm.height());
        }
        y_ += sm.height() * 0.3;
        // Pen widths are given in points times unit_, so they print at the same width at any
        // resolution.
        painter_.setPen(QPen(Qt::black, 0.6 * unit_));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        y_ += sm.height() * 0.5;
        contentTop_ = y_;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const ReportHeader& header_;
    double unit_ = 1;
    double width_ = 0;
    double height_ = 0;
    double y_ = 0;
    // The height where content begins below the header; need() treats the page as empty while y_
    // is still here.
    double contentTop_ = 0;
    int page_ = 1;
};

// Draws the board's used cells, scaled from design pixels to the page and centred, with a frame
// around them. A board with no used cells gets only a note under the heading.
void paintBoardPart(Pages& pages, QPainter& painter, const Circuit& circuit) {
    const QRect cells = usedCells(circuit);
    if (cells.isEmpty()) {
        pages.heading(QCoreApplication::translate("Report", "Obwód"));
        pages.paragraph(QCoreApplication::translate("Report", "Plansza jest pusta."),
                        pointFont(10));
        return;
    }
    const double w = cells.width() * CellPitch - 1, h = cells.height() * CellPitch - 1;
    // Device units per millimetre: a point is 1/72 inch and an inch is 25.4 mm, so at 600 dpi this
    // is about 8.33 × 72 / 25.4 ≈ 23.6.
    const double mm = pages.unit() * 72 / 25.4;
    // As large as the page's width allows, but no cell larger than 12 mm and no board higher
    // than 85 mm: the board is one part of the report.
    const double scale = std::min({pages.width() / w, 85 * mm / h, 12 * mm / CellSize});
    // The heading keeps the board's whole scaled height with it, so the title and the board share
    // a page.
    pages.heading(QCoreApplication::translate("Report", "Obwód"), h * scale);
    const double x = (pages.width() - w * scale) / 2;
    painter.save();
    // Translating before scaling keeps the offset in device units while paintBoard draws in design
    // pixels.
    painter.translate(x, pages.y());
    painter.scale(scale, scale);
    paintBoard(painter, circuit, cells);
    painter.setPen(QPen(QColor(GridLineColor), 1));
    painter.setBrush(Qt::NoBrush);
    // The frame lies half a pixel outside the board on every side, so its 1-pixel line, scaled
    // like everything else, runs around the outer cells rather than over them.
    painter.drawRect(QRectF(-0.5, -0.5, w + 1, h + 1));
    // The caller's transform comes back before the flow moves on.
    painter.restore();
    pages.advance(h * scale);
}

// Fits the column widths to their texts, shrinks the font until the table fits the page width, and
// repeats both title rows at the top of each page the table continues on.
void paintTable(Pages& pages, QPainter& painter, const ColumnTable& table) {
    const std::vector<QStringList> rows = reportTableRows(table);
    if (table.rows == 0) {
        pages.heading(QCoreApplication::translate("Report", "Tabela pomiarów"));
        pages.paragraph(QCoreApplication::translate("Report", "Tabela nie ma zapisanych pomiarów."),
                        pointFont(10));
        return;
    }
    // Columns as wide as their texts; a table wider than the page gets a smaller font.
    QFont font = pointFont(9);
    QFont bold = pointFont(9, true);
    std::vector<double> widths;
    double total = 0;
    // At most six rounds. Each round measures every cell (the title rows in bold) plus 8 points of
    // padding. When the total is wider than the page, the font is scaled by page width over total,
    // but not below 5 pt. For example, a table 1.25 page widths wide at 9 pt is tried again at 7.2
    // pt; text width does not shrink exactly in proportion, hence the repeat.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const QFontMetricsF fm(font, painter.device()), bm(bold, painter.device());
        // Every row has as many cells as the first (see reportTableRows), so indexing widths by
        // column stays in range.
        widths.assign(rows.front().size(), 0.0);
        for (size_t r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c)
                widths[static_cast<size_t>(c)] =
                    std::max(widths[static_cast<size_t>(c)],
                             (r < 2 ? bm : fm).horizontalAdvance(rows[r][c]) + 8 * pages.unit());
        total = 0;
        for (double w : widths)
            total += w;
        if (total <= pages.width() || font.pointSizeF() <= 5) break;
        const double size = std::max(5.0, font.pointSizeF() * pages.width() / total);
        font.setPointSizeF(size);
        bold.setPointSizeF(size);
    }
    const double rowHeight = QFontMetricsF(font, painter.device()).height() * 1.35;
    // Centred; a table still wider than the page at 5 pt starts at the left edge.
    const double left = std::max(0.0, (pages.width() - total) / 2);

    // drawRow draws at the current height without asking for room: callers check with need()
    // first, or rely on the heading's reservation.
    auto drawRow = [&](const QStringList& cells, bool title) {
        const double y = pages.y();
        painter.setFont(title ? bold : font);
        double x = left;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const double w = widths[static_cast<size_t>(c)];
            const QRectF cell(x, y, w, rowHeight);
            if (title) painter.fillRect(cell, QColor(235, 235, 235));
            painter.setPen(QPen(Qt::black, 0.4 * pages.unit()));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter, cells[c]);
            x += w;
        }
        pages.advance(rowHeight);
    };
    auto titles = [&] {
        drawRow(rows[0], true);
        drawRow(rows[1], true);
    };
    // The heading keeps room for both title rows and the first data row.
    pages.heading(QCoreApplication::translate("Report", "Tabela pomiarów"), rowHeight * 3);
    titles();
    for (size_t r = 2; r < rows.size(); ++r) {
        // On a new page the table's titles come again, under the report's header.
        if (pages.need(rowHeight)) titles();
        drawRow(rows[r], false);
    }
}

// Draws the plot at a fixed height across the page, then the fit's summary and notes as text. A
// plot without points gets only its own problem text, or a default note when it has none.
void paintPlotPart(Pages& pages, QPainter& painter, const Plot& plot) {
    const QFont text = pointFont(10);
    if (plot.points.empty()) {
        pages.heading(QCoreApplication::translate("Report", "Wykres"));
        pages.paragraph(plot.problem.isEmpty()
                            ? QCoreApplication::translate("Report", "Wykres nie ma punktów.")
                            : plot.problem,
                        text);
        return;
    }
    const double mm = pages.unit() * 72 / 25.4;
    // At most 95 mm high and at most 0.6 of the width: on a page 180 mm wide, 0.6 × 180 = 108 mm,
    // so 95 mm is used.
    const double h = std::min(95 * mm, pages.width() * 0.6);
    pages.heading(QCoreApplication::translate("Report", "Wykres"), h);
    paintPlot(painter, QRectF(0, pages.y(), pages.width(), h), plot, pages.unit());
    pages.advance(h);
    const QString results = (plot.summary + plot.notes).join(QLatin1Char('\n'));
    // The heading keeps the whole results text with it when that text fits on one page.
    pages.heading(QCoreApplication::translate("Report", "Wyniki dopasowania"),
                  pages.textHeight(results, text));
    pages.paragraph(results, text);
}

}  // namespace

QString defaultReportTitle(const Circuit& circuit) {
    return circuit.task() ? circuit.task()->title : QString();
}

QString todayText() {
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

Plot defaultReportPlot(const ColumnTable& table, FitKind kind) {
    // The axes come from followAxes given an empty previous table and an empty choice; makePlot
    // then fits `kind` along them.
    const AxisChoice axes = followAxes(ColumnTable{}, {}, table);
    return makePlot(table, axes.x, axes.y, kind);
}

// Every row gets 1 + the number of columns cells. Row 0 holds the titles, row 1 the bracketed
// units (or empty cells), and each recorded row its number, counted from 1, followed by the
// formatted values. A column with fewer values than table.rows leaves the rest of its cells empty.
std::vector<QStringList> reportTableRows(const ColumnTable& table) {
    std::vector<QStringList> rows(2 + static_cast<size_t>(table.rows));
    rows[0] << rowNumberTitle();
    rows[1] << QString();
    for (int r = 0; r < table.rows; ++r)
        rows[2 + static_cast<size_t>(r)] << QString::number(r + 1);
    for (const TableColumn& c : table.columns) {
        rows[0] << c.title;
        rows[1] << (c.unit.isEmpty() ? QString() : QLatin1Char('[') + c.unit + QLatin1Char(']'));
        for (int r = 0; r < table.rows; ++r)
            rows[2 + static_cast<size_t>(r)] << (static_cast<size_t>(r) < c.values.size()
                                                     ? formatShown(c.values[static_cast<size_t>(r)])
                                                     : QString());
    }
    return rows;
}

void setUpReportPage(QPagedPaintDevice& device) {
    // Must run before paintReport, since Pages reads the page's width and height only once, when
    // it is built.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

// Sections come in a fixed order. The board appears only with a circuit, and the table and plot
// always follow. The answer appears only when it has values, and the conclusion only when it is
// not blank after trimming. The result is painter.end()'s, so a failure to finish the output also
// gives false.
bool paintReport(QPagedPaintDevice& device, const Report& report) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    Pages pages(device, painter, report.header);
    if (report.circuit) paintBoardPart(pages, painter, *report.circuit);
    paintTable(pages, painter, report.table);
    paintPlotPart(pages, painter, report.plot);
    if (report.answer && !report.answer->values.empty()) {
        pages.heading(QCoreApplication::translate("Report", "Odpowiedź"));
        QStringList lines;
        for (const AnswerValue& v : report.answer->values)
            lines << answerLine(v);
        pages.paragraph(lines.join(QLatin1Char('\n')), pointFont(10));
    }
    if (!report.header.conclusion.trimmed().isEmpty()) {
        pages.heading(QCoreApplication::translate("Report", "Wnioski"));
        pages.paragraph(report.header.conclusion.trimmed(), pointFont(10));
    }
    return painter.end();
}

// Gives an empty array when the buffer cannot be opened or the painting fails.
QByteArray reportPdf(const Report& report) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return {};
        QPdfWriter pdf(&buffer);
        // 600 dots per inch makes Pages::unit() equal to 600 / 72 ≈ 8.33 device units per point.
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Lumvar"));
        pdf.setTitle(report.header.title.isEmpty()
                         ? QCoreApplication::translate("Report", "Sprawozdanie")
                         : report.header.title);
        setUpReportPage(pdf);
        if (!paintReport(pdf, report)) return {};
    }
    return bytes;
}

}  // namespace lumvar
