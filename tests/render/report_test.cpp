// The lab report as a teacher reads it: the pieces of the board drawn as vectors the same as
// their pictures, every value of the table and the fit's slope found in the PDF's text exactly
// as the table file holds them, no raster image, and a long table carried over pages under
// the header.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "files/schematic.h"
#include "files/schematic_text.h"
#include "files/table_reader.h"
#include "render/board_image.h"
#include "render/piece_images.h"
#include "render/pixel_painter.h"
#include "render/report.h"
#include "support/pdf_tools.h"

namespace lumvar {
namespace {

// A table file as the program writes it: Windows-1250, CR LF.
QByteArray tableFile(const QString& titles, const QStringList& rows) {
    QString text = QStringLiteral("Program LUMVAR w. 1.0\r\nTabela wyników\r\nLp. \t") + titles +
                   QStringLiteral("\r\n");
    for (const QString& row : rows)
        text += row + QStringLiteral("\r\n");
    return toCp1250(text);
}

const QString Titles = QStringLiteral("Amperomierz-1 [mA]\tWoltomierz-1 [V]\tOpornik-1 [Ohm]");
// U falling with I about a straight line; an ammeter over its range leaves its cell empty; a
// reading in scientific notation.
const QStringList Rows{
    QStringLiteral("1\t100,0\t11,00\t100"), QStringLiteral("2\t200,0\t9,95\t47"),
    QStringLiteral("3\t300,0\t9,05\t33"),   QStringLiteral("4\t400,0\t8,00\t22"),
    QStringLiteral("5\t\t7,10\t15"),        QStringLiteral("6\t1,5E-7\t12,00\t1000")};

TEST(ReportBoard, PiecesDrawnAsVectorsAreTheirPictures) {
    // A fine screen's pictures are drawn as vectors too: the report's strokes must be theirs,
    // turned as the board turns them.
    const double scale = 3;
    const PieceImages images(scale);
    auto check = [&](Piece piece, int orientation, bool closed) {
        QImage drawn = scaledImage(PictureSize, PictureSize, scale);
        drawn.fill(Qt::white);
        {
            QPainter p(&drawn);
            paintPiece(p, piece, orientation, closed);
        }
        const QImage want =
            images.picture(piece, orientation, closed).convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differ += drawn.pixel(x, y) != want.pixel(x, y);
        EXPECT_EQ(differ, 0) << "piece " << static_cast<int>(piece) << " turned " << orientation
                             << (closed ? " closed" : "");
    };
    for (int i = 0; i < ElementPieceCount; ++i)
        for (int o = 0; o < 4; ++o) {
            check(elementPaletteItem(i), o, false);
            if (elementPaletteItem(i) == Piece::PushButton) check(Piece::PushButton, o, true);
        }
    for (int i = 0; i < WirePieceCount; ++i)
        check(wirePaletteItem(i), 0, false);
}

TEST(ReportBoard, UsedCellsAreTheBoundsOfTheElements) {
    Circuit circuit;
    EXPECT_TRUE(usedCells(circuit).isEmpty());
    ASSERT_EQ(readSchematicFile(QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/prawo_ohma.smt"),
                                circuit, NoiseModel::exact())
                  .status,
              ReadStatus::Ok);
    const QRect used = usedCells(circuit);
    ASSERT_FALSE(used.isEmpty());
    int inside = 0, all = 0;
    circuit.forEach([&](const Element&, Cell c) {
        ++all;
        inside += used.contains(c.column, c.row);
    });
    EXPECT_EQ(inside, all);
    // Tight: each edge has an element on it.
    bool left = false, right = false, top = false, bottom = false;
    circuit.forEach([&](const Element&, Cell c) {
        left = left || c.column == used.left();
        right = right || c.column == used.right();
        top = top || c.row == used.top();
        bottom = bottom || c.row == used.bottom();
    });
    EXPECT_TRUE(left && right && top && bottom);
}

TEST(ReportTable, RowsAreTheTablePagesCells) {
    const auto table = readTable(tableFile(Titles, Rows));
    ASSERT_TRUE(table) << table.error().toStdString();
    const std::vector<QStringList> rows = reportTableRows(*table);
    ASSERT_EQ(rows.size(), 2 + Rows.size());
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("Lp."), QStringLiteral("Amperomierz-1"),
                                    QStringLiteral("Woltomierz-1"), QStringLiteral("Opornik-1")}));
    EXPECT_EQ(rows[1], (QStringList{QString(), QStringLiteral("[mA]"), QStringLiteral("[V]"),
                                    QStringLiteral("[Ohm]")}));
    for (qsizetype r = 0; r < Rows.size(); ++r)
        EXPECT_EQ(rows[2 + static_cast<size_t>(r)].join(QLatin1Char('\t')), Rows[r]);
}

class ReportPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::havePdfTools()) GTEST_SKIP() << "poppler-utils (pdftotext) not installed";
        ASSERT_EQ(
            readSchematicFile(QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/prawo_ohma.smt"),
                              circuit, NoiseModel::exact())
                .status,
            ReadStatus::Ok);
    }
    Report reportOf(const QStringList& rows) {
        auto table = readTable(tableFile(Titles, rows));
        EXPECT_TRUE(table);
        Report r;
        r.header = {QStringLiteral("Zofia Nowak"), QStringLiteral("2c"),
                    QStringLiteral("17.12.2026"), defaultReportTitle(circuit),
                    QStringLiteral("Opór wewnętrzny jest mały.")};
        r.circuit = &circuit;
        r.table = std::move(*table);
        r.plot = defaultReportPlot(r.table, FitKind::Line);
        return r;
    }
    QString written(const Report& r) {
        const QByteArray pdf = reportPdf(r);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        const QString path = dir.filePath(QStringLiteral("sprawozdanie.pdf"));
        EXPECT_TRUE(test::writeAll(path, pdf));
        return path;
    }

    Circuit circuit;
    QTemporaryDir dir;
};

TEST_F(ReportPdf, TextHoldsTheTableAsWrittenTheSlopeAndTheHeaderWithNoImage) {
    circuit.setTask(TaskInfo{QStringLiteral("id"), QStringLiteral("Siła elektromotoryczna ogniwa"),
                             QString(), 5});
    Report r = reportOf(Rows);
    r.answer = TaskAnswer{QStringLiteral("id"),
                          QString(),
                          QString(),
                          {AnswerValue{QStringLiteral("Źródło-1"), TaskQuantity::Emf, 12.04, 0.05,
                                       QStringLiteral("V")}}};
    ASSERT_TRUE(r.plot.line);
    const QString path = written(r);

    const QStringList words = test::pdfWords(path);
    for (const QString& row : Rows)
        for (const QString& cell : row.split(QLatin1Char('\t'), Qt::SkipEmptyParts))
            EXPECT_TRUE(words.contains(cell)) << cell.toStdString();
    for (const char* title : {"Amperomierz-1", "Woltomierz-1", "[mA]", "[V]", "Lp."})
        EXPECT_TRUE(words.contains(QString::fromUtf8(title))) << title;

    // pdftotext gives one space where the text has more.
    const QString text = test::pdfText(path).simplified();
    // The slope with its uncertainty, the way the "Wykres" page writes it, and the rest of the
    // fit's text.
    const QString slope = formatWithUncertainty(r.plot.line->slope, r.plot.line->slopeUncertainty);
    EXPECT_TRUE(text.contains(slope)) << slope.toStdString();
    for (const QString& line : r.plot.summary)
        EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
    for (const char* header :
         {"Zofia Nowak", "Klasa: 2c", "Data: 17.12.2026", "Temat: Siła elektromotoryczna ogniwa",
          "Opór wewnętrzny jest mały.", "Źródło-1: siła elektromotoryczna = 12,040 ± 0,050 V"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(header))) << header;

    // The board and the plot are vectors, the numbers real text.
    EXPECT_EQ(test::pdfImageCount(path), 0);
}

TEST_F(ReportPdf, ALongTableGoesOnOverPagesUnderTheHeader) {
    QStringList rows;
    for (int i = 1; i <= 200; ++i)
        rows << QStringLiteral("%1\t%2,0\t%3,00\t%4").arg(i).arg(10 * i).arg(2000 - i).arg(i + 7);
    const QString path = written(reportOf(rows));
    const int pages = test::pdfPages(path);
    ASSERT_GT(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QString text = test::pdfText(path, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Sprawozdanie")));
        EXPECT_TRUE(text.contains(QStringLiteral("Zofia Nowak")));
        EXPECT_TRUE(text.contains(QStringLiteral("Strona %1").arg(page)));
    }
    // The table's titles come again on each page it goes on to; every row is there once.
    const QStringList words = test::pdfWords(path);
    EXPECT_GE(words.count(QStringLiteral("Amperomierz-1")), pages - 1);
    for (int i = 1; i <= 200; ++i)
        ASSERT_EQ(words.count(QStringLiteral("%1,00").arg(2000 - i)), 1) << i;
    EXPECT_EQ(test::pdfImageCount(path), 0);
}

}  // namespace
}  // namespace lumvar
