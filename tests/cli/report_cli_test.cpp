// lumvar-cli report as a teacher runs it: one pupil's report, a whole class's in one call (one
// PDF per table in a folder, a bad table not stopping the others), and every wrong option
// named with its exit status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/cli_process.h"
#include "files/schematic_text.h"
#include "platform/text.h"
#include "support/pdf_tools.h"

namespace lumvar {
namespace {

using test::runCli;

class ReportCli : public ::testing::Test {
  protected:
    QString table(const char* name, const QStringList& rows) {
        QString text = QStringLiteral(
            "Program LUMVAR w. 1.0\r\nTabela wyników\r\nLp. \tAmperomierz-1 [mA]\tWoltomierz-1 "
            "[V]\r\n");
        for (const QString& row : rows)
            text += row + QStringLiteral("\r\n");
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(test::writeAll(path, toCp1250(text)));
        return path;
    }
    QString goodTable(const char* name) {
        return table(name, {QStringLiteral("1\t100,0\t11,00"), QStringLiteral("2\t200,0\t9,95"),
                            QStringLiteral("3\t300,0\t9,05"), QStringLiteral("4\t400,0\t8,00")});
    }
    static QString circuit() {
        return QStringLiteral(LUMVAR_SOURCE_DIR "/data/examples/opor_wewnetrzny_zrodla.smt");
    }
    // Polish numbers whatever the machine's locale: the table's cells as the file holds them.
    test::CliResult report(const QStringList& args) {
        return runCli(QStringList{QStringLiteral("report")} + args,
                      {QStringLiteral("LC_ALL=pl_PL.UTF-8")});
    }

    QTemporaryDir dir;
};

// The test stops here if the CLI failed, so the checks below never read a missing or partial file.
TEST_F(ReportCli, OnePupilsReportHoldsTheHeaderTheTableAndTheFit) {
    const QString out = dir.filePath(QStringLiteral("jan.pdf"));
    const auto r =
        report({circuit(), goodTable("jan.uis"), QStringLiteral("-o"), out,
                QStringLiteral("--name"), QStringLiteral("Jan Kowalski"), QStringLiteral("--class"),
                QStringLiteral("3b"), QStringLiteral("--title"), QStringLiteral("Opór wewnętrzny"),
                QStringLiteral("--date"), QStringLiteral("1.02.2027")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_TRUE(test::readAll(out).startsWith("%PDF"));
    if (!test::havePdfTools()) GTEST_SKIP() << "poppler-utils not installed";
    // simplified() collapses the line breaks and spacing that text extraction leaves, so phrases
    // such as "Klasa: 3b" still match when the PDF splits them. The expected fit is the slope of
    // the four rows: Σ(ΔI·ΔU) = -0,495 and Σ(ΔI)² = 0,05 (currents in A), giving -9,90 Ω.
    const QString text = test::pdfText(out).simplified();
    for (const char* expected :
         {"Jan Kowalski", "Klasa: 3b", "Data: 1.02.2027", "Temat: Opór wewnętrzny", "100,0",
          "11,00", "9,95", "400,0", "Amperomierz-1 [mA]", "(-9,90 ± 0,21 Ω)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The report embeds no raster image.
    EXPECT_EQ(test::pdfImageCount(out), 0);
}

// The output folder is two levels that do not yet exist, so the CLI must create them before
// writing.
TEST_F(ReportCli, AClassInOneCallGivesOneReportPerTableAndGoesOnPastABadOne) {
    const QString folder = dir.filePath(QStringLiteral("klasa/3b"));
    const QString broken = dir.filePath(QStringLiteral("zepsuta.uis"));
    // This content does not have the table format, so this one table fails while the two good ones
    // around it must still be written.
    ASSERT_TRUE(test::writeAll(broken, "to nie jest tabela\r\n"));
    const auto r = report({circuit(), goodTable("ala.uis"), broken, goodTable("ola.uis"),
                           QStringLiteral("-o"), folder});
    // The exit status is 3 as soon as one table fails, even though the other two reports were
    // written.
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(broken)) << r.err.toStdString();
    // Exactly one PDF exists per good table, named after the table's base name, and none for the
    // broken one. entryList sorts by name, which fixes the expected order.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files),
              (QStringList{QStringLiteral("ala.pdf"), QStringLiteral("ola.pdf")}));
    for (const char* name : {"ala.pdf", "ola.pdf"})
        EXPECT_TRUE(
            test::readAll(QDir(folder).filePath(QString::fromLatin1(name))).startsWith("%PDF"));
}

// A single row gives no fit, but the report is still produced.
TEST_F(ReportCli, ATableWithoutAFitStillGivesItsReport) {
    const QString out = dir.filePath(QStringLiteral("jeden.pdf"));
    const auto r = report({circuit(), table("jeden.uis", {QStringLiteral("1\t100,0\t11,00")}),
                           QStringLiteral("-o"), out});
    // A missing fit gives exit status 1 and a message, yet the PDF is still written.
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_TRUE(test::readAll(out).startsWith("%PDF"));
}

// Usage errors expect status 2 and a missing circuit file expects 3. Each `says` is a fragment of
// the CLI's Polish message.
TEST_F(ReportCli, WrongOptionsAreNamed) {
    const QString t = goodTable("t.uis");
    const QString out = dir.filePath(QStringLiteral("r.pdf"));
    struct Case {
        QStringList args;
        int code;
        const char* says;
    };
    // The cases cover a missing table, a missing -o, a non-.pdf output, an unknown --fit, --x
    // without --y, and an unknown column. They also cover two tables named t.uis in different
    // folders, which would both become t.pdf in one output folder, and an unknown option.
    const QString o = QStringLiteral("-o");
    const Case cases[] = {
        {{circuit(), o, out}, 2, "brak pliku tabeli"},
        {{circuit(), t}, 2, "brak pliku wynikowego"},
        {{circuit(), t, o, dir.filePath(QStringLiteral("r.png"))}, 2, ".pdf"},
        {{circuit(), t, o, out, QStringLiteral("--fit"), QStringLiteral("cubic")}, 2, "cubic"},
        {{circuit(), t, o, out, QStringLiteral("--x"), QStringLiteral("1")}, 2, "--y"},
        {{circuit(), t, o, out, QStringLiteral("--x"), QStringLiteral("Opornik-9"),
          QStringLiteral("--y"), QStringLiteral("2")},
         2,
         "Opornik-9"},
        {{circuit(), t, dir.filePath(QStringLiteral("inny/t.uis")), o, dir.path()},
         2,
         "tej samej nazwie"},
        {{circuit(), t, o, out, QStringLiteral("--kolor")}, 2, "--kolor"},
        {{dir.filePath(QStringLiteral("brak.smt")), t, o, out}, 3, "brak.smt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const auto r = report(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        // Every case uses the same `out`, so any case that wrote it would also fail every later
        // case.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // --help alone exits 0 and prints the usage on stdout.
    const auto help = report({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("lumvar-cli report"))) << help.out.toStdString();
}

}  // namespace
}  // namespace lumvar
