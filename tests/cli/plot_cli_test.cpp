// lumvar-cli plot as a teacher runs it on a class's table files: the fit printed as text in
// the teacher's locale and as JSON (without loading the drawing libraries), the picture as PNG
// or SVG, and every wrong option, unknown column or bad file named.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "chart/plot_chart.h"
#include "cli/cli_process.h"
#include "files/schematic_text.h"
#include "platform/text.h"

namespace lumvar {
namespace {

using test::runCli;

// Fixture that writes table files into a temporary folder that lives as long as the test.
class PlotCli : public ::testing::Test {
  protected:
    // A table file as the program writes it: Windows-1250, CR LF, filler lines.
    QString table(const char* name, const QString& titles, const QStringList& rows) {
        QString text = QStringLiteral("Program LUMVAR w. 1.0\r\nTabela wyników\r\nLp. \t") +
                       titles + QStringLiteral("\r\n");
        for (const QString& row : rows)
            text += row + QStringLiteral("\r\n");
        // Rows are padded with empty lines up to 10; a table of 10 or more rows gets no padding.
        for (qsizetype i = rows.size(); i < 10; ++i)
            text += QStringLiteral("\r\n");
        const QString path = dir.filePath(QString::fromUtf8(name));
        // A failed write is only recorded by EXPECT, so the test goes on and fails later on the
        // missing or wrong file.
        EXPECT_TRUE(test::writeAll(path, toCp1250(text)));
        return path;
    }
    // U falling with I about a straight line: Sxx 50000, Sxy -495, residuals 0,015 -0,045
    // 0,045 -0,015, Syy 4,905.
    QString sourceTable() {
        // Worked from these rows: the x mean is 250 and the y mean 9.5, so the slope is -495/50000
        // = -0.0099 V/mA, the intercept 9.5 + 0.0099·250 = 11.975 V, and the residual sum of
        // squares 0.0045.
        return table("zrodlo.uis", QStringLiteral("Amperomierz-1 [mA]\tWoltomierz-1 [V]"),
                     {QStringLiteral("1\t100,0\t11,00"), QStringLiteral("2\t200,0\t9,95"),
                      QStringLiteral("3\t300,0\t9,05"), QStringLiteral("4\t400,0\t8,00")});
    }
    // Chooses x by its title without the unit and y by its number, 2, the second title, so both
    // ways of naming a column are used.
    QStringList plotArgs(const QString& file, const QStringList& more) {
        return QStringList{QStringLiteral("plot"), file,
                           QStringLiteral("--x"),  QStringLiteral("Amperomierz-1"),
                           QStringLiteral("--y"),  QStringLiteral("2")} +
               more;
    }

    QTemporaryDir dir;
};

// A run where no Qt platform can be loaded must still exit with 0, leave standard error empty and
// give the full fit.
TEST_F(PlotCli, JsonGivesTheHandComputedLineWithoutTheDrawingLibraries) {
    // No Qt platform could be loaded: the fit needs none.
    const auto r = runCli(plotArgs(sourceTable(), {QStringLiteral("--json")}),
                          {QStringLiteral("QT_QPA_PLATFORM=no-such-platform")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QJsonObject o = test::jsonOf(r);
    EXPECT_EQ(o[u"status"].toString(), QStringLiteral("ok"));
    EXPECT_EQ(o[u"fit"].toString(), QStringLiteral("line"));
    EXPECT_EQ(o[u"x"].toString(), QStringLiteral("Amperomierz-1 [mA]"));
    EXPECT_EQ(o[u"y"].toString(), QStringLiteral("Woltomierz-1 [V]"));
    EXPECT_EQ(o[u"points"].toArray().size(), 4);
    // For the second point, 9.95 V, the expected y error is 0.0025·9.95 + 0.005 = 0.029875.
    EXPECT_DOUBLE_EQ(o[u"points"].toArray()[1].toObject()[u"yError"].toDouble(),
                     0.0025 * 9.95 + 0.005);
    const QJsonObject line = o[u"line"].toObject();
    EXPECT_NEAR(line[u"slope"].toDouble(), -495.0 / 50000, 1e-15);
    EXPECT_NEAR(line[u"intercept"].toDouble(), 9.5 + 495.0 / 50000 * 250, 1e-12);
    // The slope uncertainty is sqrt(s²/Sxx) with s² = 0.0045/(4 − 2), that is sqrt(4.5e-8) ≈
    // 0.000212. The intercept's factor 1.5 is 1/4 + 250²/50000.
    EXPECT_NEAR(line[u"slopeUncertainty"].toDouble(), std::sqrt(0.0045 / 2 / 50000), 1e-15);
    EXPECT_NEAR(line[u"interceptUncertainty"].toDouble(), std::sqrt(0.0045 / 2 * 1.5), 1e-12);
    // R² = 1 − 0.0045/4.905 ≈ 0.999083.
    EXPECT_NEAR(line[u"rSquared"].toDouble(), 1 - 0.0045 / 4.905, 1e-12);
    // A line fit must leave power out of the answer and problem empty.
    EXPECT_TRUE(o[u"power"].isUndefined());
    EXPECT_TRUE(o[u"problem"].toString().isEmpty());
}

TEST_F(PlotCli, TextIsTheFitInTheTeachersLocale) {
    // mid(0, 6) drops --json, leaving neither -o nor --json, and that run must be refused with
    // exit code 2.
    const auto r = runCli(plotArgs(sourceTable(), {QStringLiteral("--json")}).mid(0, 6),
                          {QStringLiteral("LC_ALL=pl_PL.UTF-8")});
    EXPECT_EQ(r.code, 2);  // neither a picture nor JSON asked for
    EXPECT_TRUE(r.err.contains(QStringLiteral("brak pliku wykresu"))) << r.err.toStdString();

    const QString png = dir.filePath(QStringLiteral("wykres.png"));
    // The empty value removes QT_QPA_PLATFORM for this run.
    const auto drawn =
        runCli(plotArgs(sourceTable(), {QStringLiteral("-o"), png}),
               {QStringLiteral("LC_ALL=pl_PL.UTF-8"), QStringLiteral("QT_QPA_PLATFORM=")});
    ASSERT_EQ(drawn.code, 0) << drawn.err.toStdString();
    EXPECT_TRUE(drawn.err.isEmpty()) << drawn.err.toStdString();  // offscreen, and quiet
    // The text uses decimal commas. The slope of -0.0099 V/mA read as a resistance is -9.90 Ω,
    // 0.000212 rounds to 0,00021, and 0.0581 rounds to 0,058.
    EXPECT_EQ(drawn.out, QStringLiteral("Prosta y = a·x + b dopasowana do 4 punktów\n"
                                        "a = -0,00990 ± 0,00021 V/mA  (-9,90 ± 0,21 Ω)\n"
                                        "b = 11,975 ± 0,058 V\n"
                                        "R² = 0,99908\n"));
    EXPECT_EQ(QImage(png).size(), SavedPlotSize);
}

TEST_F(PlotCli, PowerLawAndSvg) {
    // I = 50 mA · U^0,5, and a row at 0 V that has no logarithm.
    const QString bulb =
        table("zarowka.uis", QStringLiteral("Woltomierz-1 [V]\tAmperomierz-1 [mA]"),
              {QStringLiteral("1\t0,00\t0,0"), QStringLiteral("2\t1,00\t50,0"),
               QStringLiteral("3\t4,00\t100,0"), QStringLiteral("4\t16,0\t200,0")});
    const QString svg = dir.filePath(QStringLiteral("wykres.svg"));
    // Both columns are named by their full titles, and -o with --json together must give both the
    // SVG and the answer.
    const auto r = runCli(
        {QStringLiteral("plot"), bulb, QStringLiteral("--x"), QStringLiteral("Woltomierz-1 [V]"),
         QStringLiteral("--y"), QStringLiteral("Amperomierz-1 [mA]"), QStringLiteral("--fit"),
         QStringLiteral("power"), QStringLiteral("-o"), svg, QStringLiteral("--json")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject power = test::jsonOf(r)[u"power"].toObject();
    EXPECT_NEAR(power[u"exponent"].toDouble(), 0.5, 1e-12);
    EXPECT_NEAR(power[u"coefficient"].toDouble(), 50, 1e-10);
    // The 0 V row has no logarithm, so one point is left out and one note is expected. The three
    // remaining points, (1, 50), (4, 100) and (16, 200), give exponent 0.5 and coefficient 50
    // exactly.
    EXPECT_EQ(power[u"leftOut"].toInt(), 1);
    EXPECT_EQ(test::jsonOf(r)[u"notes"].toArray().size(), 1);
    const QByteArray drawing = test::readAll(svg);
    EXPECT_TRUE(drawing.contains("<svg")) << drawing.left(100).constData();
}

TEST_F(PlotCli, SvgKeepsEachLineOfTheFitInOneText) {
    // The slope of volts against milliamperes is a resistance: "(… Ω)" used to be split into
    // a text of its own, set apart from the rest of its line.
    const QString svg = dir.filePath(QStringLiteral("zrodlo.svg"));
    const auto r = runCli(plotArgs(sourceTable(), {QStringLiteral("-o"), svg}));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString drawing = QString::fromUtf8(test::readAll(svg));
    // Captures the content of each <text> element; the pattern matches only text without nested
    // tags.
    const QRegularExpression text(QStringLiteral(R"(<text [^>]*>([^<]*)</text>)"));
    QStringList texts;
    for (const QRegularExpressionMatch& m : text.globalMatch(drawing))
        texts << m.captured(1);
    const auto slope = std::find_if(texts.begin(), texts.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("a = "));
    });
    ASSERT_NE(slope, texts.end()) << texts.join(u'|').toStdString();
    // The slope's line must carry its resistance in parentheses up to its end, and no text element
    // may begin with Ω.
    EXPECT_TRUE(slope->endsWith(QStringLiteral("Ω)"))) << slope->toStdString();
    for (const QString& t : texts)
        EXPECT_FALSE(t.startsWith(QStringLiteral("Ω"))) << t.toStdString();
}

TEST_F(PlotCli, NoFitIsSaidAndThePointsAreDrawnAllTheSame) {
    // A one-row table cannot give a line. The run must exit with 1, give status "no-fit", a
    // problem starting "Tylko jeden punkt" and no line, yet still write the PNG at SavedPlotSize.
    const QString one = table("jeden.uis", QStringLiteral("Amperomierz-1 [mA]\tWoltomierz-1 [V]"),
                              {QStringLiteral("1\t100,0\t11,00")});
    const QString png = dir.filePath(QStringLiteral("jeden.png"));
    const auto r = runCli(plotArgs(one, {QStringLiteral("-o"), png, QStringLiteral("--json")}));
    EXPECT_EQ(r.code, 1);
    const QJsonObject o = test::jsonOf(r);
    EXPECT_EQ(o[u"status"].toString(), QStringLiteral("no-fit"));
    EXPECT_TRUE(o[u"problem"].toString().startsWith(QStringLiteral("Tylko jeden punkt")));
    EXPECT_TRUE(o[u"line"].isUndefined());
    EXPECT_EQ(QImage(png).size(), SavedPlotSize);
}

TEST_F(PlotCli, WrongOptionsColumnsAndFilesAreNamed) {
    const QString file = sourceTable();
    const QString damaged =
        table("zla.uis", QStringLiteral("Amperomierz-1 [mA]"), {QStringLiteral("1\tdużo")});
    const QString source3 =
        table("trzy.uis", QStringLiteral("Źródło-1 [mOhm]\tŹródło-1 [V]\tŹródło-1 [A]"),
              {QStringLiteral("1\t10,0\t12,0\t0,150")});
    // A denormal intercept was printed "b = (INF)·10⁻³²⁴" with status ok.
    const QString tiny = table("male.uis", QStringLiteral("Amperomierz-1 [mA]\tWoltomierz-1 [V]"),
                               {QStringLiteral("1\t1,0\t4,9E-324"), QStringLiteral("2\t2,0\t0")});
    const QString x = QStringLiteral("--x"), y = QStringLiteral("--y");
    const struct {
        QStringList args;
        int code;
        const char* says;
    } cases[] = {
        {{"plot", "--json"}, 2, "brak pliku tabeli"},
        {{"plot", file, file, "--json"}, 2, "więcej niż jeden plik tabeli"},
        {{"plot", file, y, "2", "--json"}, 2, "brak kolumny osi X (--x KOLUMNA)"},
        {{"plot", file, x, "1", "--json"}, 2, "brak kolumny osi Y (--y KOLUMNA)"},
        {{"plot", file, x, "1", y}, 2, "--y wymaga wartości"},
        {{"plot", file, x, "1", y, "2", "--fit", "kwadrat", "--json"},
         2,
         "--fit przyjmuje line albo power, a nie: kwadrat"},
        {{"plot", file, x, "1", y, "2", "-o", "wykres.jpg"},
         2,
         "plik wykresu musi mieć rozszerzenie .png albo .svg: wykres.jpg"},
        {{"plot", file, x, "1", y, "2", "--seed", "3", "--json"}, 2, "nieznana opcja: --seed"},
        {{"plot", file, x, "Woltomierz-2", y, "2", "--json"},
         2,
         "--x: Nie ma kolumny „Woltomierz-2”. Kolumny tabeli: 1 „Amperomierz-1 [mA]”, 2 "
         "„Woltomierz-1 [V]”."},
        {{"plot", source3, x, "Źródło-1", y, "2", "--json"}, 2, "Kolumn „Źródło-1” jest kilka"},
        {{"plot", dir.filePath(QStringLiteral("brak.uis")), x, "1", y, "2", "--json"},
         3,
         "nie można odczytać tabeli"},
        {{"plot", damaged, x, "1", y, "1", "--json"},
         3,
         "Linia 4 pliku: w kolumnie „Amperomierz-1 [mA]” „dużo” nie jest liczbą."},
        {{"plot", dir.path(), x, "1", y, "1", "--json"}, 3, "to jest folder."},
        {{"plot", tiny, x, "1", y, "2", "--json"},
         3,
         "Linia 4 pliku: w kolumnie „Woltomierz-1 [V]” „4,9E-324” nie może być wynikiem "
         "pomiaru"},
        {{"plot", file, x, "1", y, "2", "-o", dir.filePath(QStringLiteral("brak/w.png"))},
         3,
         "nie można zapisać wykresu"},
    };
    // Each case must give its exit code, 2 for a wrong option or column and 3 for a table or
    // picture that cannot be read or written. It must also print its message on standard error and
    // nothing on standard output, even with --json.
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.says;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

}  // namespace
}  // namespace lumvar
