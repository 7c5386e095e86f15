// The lab notebook on the real main window: a source's EMF and internal resistance lesson
// recorded row by row as a pupil records it, the "Wykres" page following the table (its
// chart's points and fitted line), the table copied with Ctrl+C and exported as CSV, and the
// plot saved as PNG and SVG, the PNG the same as lumvar-cli draws from the saved table.
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>

#include "app/program_folders.h"
#include "chart/plot_chart.h"
#include "files/schematic.h"
#include "files/schematic_text.h"
#include "main_window_fixture.h"
#include "model/meter.h"
#include "support/file_size_limit.h"
#include "support/pdf_tools.h"
#include "ui/plot_page.h"
#include "ui/report_dialog.h"

namespace lumvar {
namespace {

using Kind = ScriptedDialogService::Kind;

// The plot's points as the chart draws them.
int pointCount(const QChart& chart) {
    return static_cast<int>(plottedPoints(chart).size());
}

// A source of 12 V and 2 Ω feeding, through an ammeter on its "200 mA" range, a resistor with
// a voltmeter beside it: the voltmeter reads the source's terminals, U = E - (r + rA)·I.
class PlotPageTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        loadPlan(
            "┌ E:2:12 A:0.001:0.2 ┐\n"
            "├ R ─ ┤\n"
            "└ V2 ─ ┘");
        source = at(0, 1);
        ammeter = at(0, 2);
        resistor = at(1, 1);
        for (const Element* e : {resistor, ammeter, at(2, 1)})
            document().setRecordFlag(e->id(), true);
    }
    // The pupil sets the resistor and presses "Zapisz do tabeli" for each resistance.
    void recordRows(std::initializer_list<int> ohms) {
        for (int r : ohms) {
            document().setResistorFields(resistor->id(), QStringLiteral("0"), QString::number(r),
                                         QStringLiteral("0"));
            document().analyse();
            QTest::mouseClick(child<QPushButton>("btGeneruj"), Qt::LeftButton);
        }
    }
    void showPage(const char* name) {
        child<QTabWidget>("pages")->setCurrentWidget(child<QWidget>(name));
    }
    QChart* chart() { return child<QChartView>("chartView")->chart(); }
    template <typename T>
    T* series(const char* name) {
        for (QAbstractSeries* s : chart()->series())
            if (s->objectName() == QLatin1String(name)) return qobject_cast<T*>(s);
        return nullptr;
    }
    QTableView* grid() { return child<QTableView>("sgPomiary"); }
    QLabel* results() { return child<QLabel>("lbWynikDopasowania"); }
    QString shown(int row, int column) {
        return grid()->model()->index(row, column).data().toString();
    }
    // A column's title with its unit and a row's values, as the grid shows them.
    QString shownHeader(int column) {
        return shown(1, column).isEmpty() ? shown(0, column)
                                          : shown(0, column) + u' ' + shown(1, column);
    }
    static double number(const QString& text) {
        return QString(text).replace(u',', u'.').toDouble();
    }

    const Element* source = nullptr;
    const Element* ammeter = nullptr;
    const Element* resistor = nullptr;
    QTemporaryDir dir;
};

// Whatever the C library's locale (the suite runs under Polish, German and C): the faces and
// the table show what lumvar-cli computes for the same seed, and the circuit the window saves
// opens again, in the window and in lumvar-cli.
TEST_F(PlotPageTest, TheWindowShowsWhatLumvarCliComputesAndItsFilesOpenAgain) {
    measure();
    recordRows({150});
    const QString file = dir.filePath(QStringLiteral("obwod.smt"));
    dialogs.answerFile(file);
    ASSERT_TRUE(files().saveAs());
    const QByteArray saved = test::readAll(file);
    EXPECT_FALSE(saved.contains(',')) << saved.constData();

    QProcess cli;
    cli.start(QStringLiteral(LUMVAR_CLI),
              {QStringLiteral("solve"), file, QStringLiteral("--seed"),
               QString::number(document().noise().seed()), QStringLiteral("--json")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    const QJsonArray meters =
        QJsonDocument::fromJson(cli.readAllStandardOutput()).object()[u"meters"].toArray();
    ASSERT_EQ(meters.size(), 2);
    for (const QJsonValue m : meters) {
        const QString name = m[u"name"].toString();
        SCOPED_TRACE(name.toStdString());
        const Element* meter = name == ammeter->name() ? ammeter : at(2, 1);
        const QString display = m[u"display"].toString().replace(u'.', u',');
        EXPECT_FALSE(display.isEmpty());
        EXPECT_EQ(document().readings().display(meter->id()), display);
        int column = 1;
        while (column < grid()->model()->columnCount() && shown(0, column) != name)
            ++column;
        EXPECT_EQ(shown(2, column), display);
    }

    // Opened again: the same circuit, no message (the meter windows, open when it was saved,
    // are not open now: their records say so).
    files().openFile(file);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    const QString noWindows = QString::fromLatin1(saved).replace(
        QRegularExpression(QStringLiteral(" -?\\d+ -?\\d+\r\n")), QStringLiteral(" -1 -1\r\n"));
    EXPECT_EQ(QString::fromLatin1(writeSchematic(document().circuit())).toStdString(),
              noWindows.toStdString());
}

TEST_F(PlotPageTest, FollowsTheRecordedRowsAndReadsTheSourceOffTheLine) {
    measure();
    recordRows({200, 150, 110, 80, 60});
    showPage("tsWykres");
    EXPECT_EQ(child<QComboBox>("cbOsX")->currentText(), QStringLiteral("Amperomierz-1 [mA]"));
    EXPECT_EQ(child<QComboBox>("cbOsY")->currentText(), QStringLiteral("Woltomierz-1 [V]"));

    // The points are the rows as the table shows them (the columns in reading order: the
    // ammeter, the resistor, the voltmeter).
    const std::vector<QPointF> points = plottedPoints(*chart());
    ASSERT_EQ(points.size(), 5u);
    for (int row = 0; row < 5; ++row) {
        EXPECT_DOUBLE_EQ(points[row].x(), number(shown(row + 2, 1))) << row;
        EXPECT_DOUBLE_EQ(points[row].y(), number(shown(row + 2, 3))) << row;
    }
    // The legend names them.
    ASSERT_NE(series<QScatterSeries>(PointsSeriesName), nullptr);
    EXPECT_EQ(series<QScatterSeries>(PointsSeriesName)->name(), QStringLiteral("Pomiary"));
    // Every point has its bars: the ammeter's and the voltmeter's error band.
    EXPECT_EQ(errorBarCount(*chart()), 10);

    // The fitted line reaches the y axis at the source's EMF, and its slope is the source's
    // internal resistance with the ammeter's (in V/mA), within the meters' errors.
    const Plot& plot = child<PlotPage>("tsWykres")->plot();
    ASSERT_TRUE(plot.line) << plot.problem.toStdString();
    const double resistance = source->internalResistance() + ammeter->internalResistance();
    EXPECT_NEAR(-plot.line->slope * 1000, resistance, resistance * 0.05);
    EXPECT_NEAR(plot.line->intercept, source->emf(), source->emf() * 0.005);
    auto* fit = series<QLineSeries>(FitSeriesName);
    ASSERT_NE(fit, nullptr);
    ASSERT_EQ(fit->count(), 2);
    EXPECT_EQ(fit->at(0).x(), 0);
    EXPECT_DOUBLE_EQ(fit->at(0).y(), plot.line->intercept);
    EXPECT_NEAR(fit->at(1).y(), plot.line->slope * fit->at(1).x() + plot.line->intercept, 1e-12);
    EXPECT_GT(fit->at(1).x(), points[4].x());
    EXPECT_EQ(fit->name(), plot.equation);
    // The fit's text stands beside the chart, a line each, whole at the window's default size.
    EXPECT_EQ(plot.summary.value(0), QStringLiteral("Prosta y = a·x + b dopasowana do 5 punktów"));
    EXPECT_TRUE(plot.summary.value(1).contains(QStringLiteral(" V/mA  (-2,")));
    EXPECT_EQ(results()->text(), plot.summary.join(u'\n'));
    EXPECT_TRUE(chart()->title().isEmpty());
    EXPECT_GE(results()->height(), results()->heightForWidth(results()->width()));
    EXPECT_GT(results()->height(), 0);

    // Clearing empties the plot; the next row is one point and says why there is no line.
    showPage("tsPomiary");
    QTest::mouseClick(child<QPushButton>("btCzysc"), Qt::LeftButton);
    showPage("tsWykres");
    EXPECT_EQ(pointCount(*chart()), 0);
    EXPECT_EQ(errorBarCount(*chart()), 0);
    EXPECT_EQ(series<QLineSeries>(FitSeriesName), nullptr);
    EXPECT_TRUE(results()->text().startsWith(QStringLiteral("Brak punktów")));
    EXPECT_FALSE(child<QPushButton>("btZapiszWykres")->isEnabled());
    // Undoing the clearing brings the points back; redoing clears them again.
    child<QAction>("actionUndo")->trigger();
    EXPECT_EQ(pointCount(*chart()), 5);
    ASSERT_NE(series<QLineSeries>(FitSeriesName), nullptr);
    child<QAction>("actionRedo")->trigger();
    EXPECT_EQ(pointCount(*chart()), 0);
    recordRows({100});
    EXPECT_EQ(pointCount(*chart()), 1);
    EXPECT_TRUE(results()->text().startsWith(QStringLiteral("Tylko jeden punkt")));
    // The pupil's choice of columns stayed through the clearing.
    EXPECT_EQ(child<QComboBox>("cbOsX")->currentText(), QStringLiteral("Amperomierz-1 [mA]"));
}

TEST_F(PlotPageTest, ColumnsAndFitAreThePupilsChoice) {
    measure();
    recordRows({200, 120, 60});
    showPage("tsWykres");
    auto* x = child<QComboBox>("cbOsX");
    ASSERT_EQ(x->count(), 3);
    x->setCurrentIndex(x->findText(QStringLiteral("Opornik-1 [Ohm]")));
    ASSERT_EQ(pointCount(*chart()), 3);
    EXPECT_DOUBLE_EQ(plottedPoints(*chart())[0].x(), number(shown(2, 2)));
    auto* fitChoice = child<QComboBox>("cbDopasowanie");
    fitChoice->setCurrentIndex(1);
    const Plot& plot = child<PlotPage>("tsWykres")->plot();
    ASSERT_TRUE(plot.power) << plot.problem.toStdString();
    // Logarithmic axes: the chart holds the logarithms, and each axis names its lines with
    // the values in the pupil's notation, at their logarithms.
    EXPECT_DOUBLE_EQ(plottedPoints(*chart())[0].x(), std::log10(number(shown(2, 2))));
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        auto* axis = qobject_cast<QCategoryAxis*>(chart()->axes(o).value(0));
        ASSERT_NE(axis, nullptr) << o;
        int named = 0;
        for (const QString& label : axis->categoriesLabels()) {
            const double value = number(label);
            if (label.trimmed().remove(QChar(0x200B)).isEmpty()) continue;
            ++named;
            EXPECT_NEAR(axis->endValue(label), std::log10(value), 1e-9) << label.toStdString();
        }
        EXPECT_GE(named, 2) << o;
    }
    EXPECT_TRUE(results()->text().contains(QStringLiteral("Zależność potęgowa y = c·xⁿ")));
    EXPECT_TRUE(results()->text().contains(QStringLiteral("\nn = ")));
    EXPECT_TRUE(results()->text().contains(QStringLiteral("\nR² = ")));
    EXPECT_GE(results()->height(), results()->heightForWidth(results()->width()));
    // Recording goes on in the pupil's choice.
    recordRows({90});
    EXPECT_EQ(pointCount(*chart()), 4);
    EXPECT_EQ(x->currentText(), QStringLiteral("Opornik-1 [Ohm]"));
    EXPECT_EQ(fitChoice->currentIndex(), 1);
}

TEST_F(PlotPageTest, FitResultsAreATextThePupilCanCopy) {
    measure();
    recordRows({200, 150, 100});
    showPage("tsWykres");
    QLabel* text = results();
    EXPECT_EQ(text->accessibleName(), QStringLiteral("Wynik dopasowania"));
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // Reached with Tab, selected and copied with the keyboard.
    EXPECT_NE(text->focusPolicy() & Qt::TabFocus, 0);
    QGuiApplication::clipboard()->clear();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    const Plot& plot = child<PlotPage>("tsWykres")->plot();
    ASSERT_TRUE(plot.line);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), plot.summary.join(u'\n'));
}

// Log paper's lines: the decades alone over many decades, 1-2-5 over one or two, every
// whole mantissa or finer over less than a decade; the other whole mantissas unnamed.
TEST(LogTicks, NameTheLinesAsLogPaperDoes) {
    struct Case {
        double low, high;
        std::vector<double> labelled;
        size_t unlabelled;
    };
    const Case cases[] = {
        {0.8, 1200, {1, 10, 100, 1000}, 2 + 3 * 8},  // of 0.1's decade only 0.8 and 0.9
        {8, 260, {10, 20, 50, 100, 200}, 2 + 6},
        {35, 140, {40, 50, 60, 70, 80, 90, 100}, 0},
        {9.1, 15.2, {10, 12, 14}, 0},
        {1e-3, 1e9, {1e-2, 1, 1e2, 1e4, 1e6, 1e8}, 0},
    };
    for (const Case& c : cases) {
        const LogTicks t = logTicks(c.low, c.high);
        ASSERT_EQ(t.labelled.size(), c.labelled.size()) << c.low << ".." << c.high;
        for (size_t i = 0; i < c.labelled.size(); ++i)
            EXPECT_NEAR(t.labelled[i], c.labelled[i], c.labelled[i] * 1e-12) << c.low;
        EXPECT_EQ(t.unlabelled.size(), c.unlabelled) << c.low << ".." << c.high;
        for (double v : t.unlabelled)
            EXPECT_TRUE(v >= c.low * (1 - 1e-9) && v <= c.high * (1 + 1e-9)) << v;
    }
    EXPECT_TRUE(logTicks(0, 10).labelled.empty());
}

TEST_F(PlotPageTest, CtrlCCopiesTheSelectionOrTheWholeTable) {
    measure();
    recordRows({200, 100});
    showPage("tsPomiary");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QString whole;
    for (int row : {0, 2, 3}) {
        QStringList fields;
        for (int c = 0; c < 4; ++c)
            fields << (row == 0 ? shownHeader(c) : shown(row, c));
        whole += fields.join(u'\t') + u'\n';
    }
    EXPECT_TRUE(whole.startsWith(QStringLiteral("Lp.\tAmperomierz-1 [mA]\tOpornik-1 [Ohm]\t")));
    EXPECT_EQ(clipboard->text(), whole);

    // The pupil selects the two readings of the second row, then a title (its whole column).
    const QRect first = grid()->visualRect(grid()->model()->index(3, 2));
    const QRect second = grid()->visualRect(grid()->model()->index(3, 3));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier, second.center());
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), shownHeader(2) + u'\t' + shownHeader(3) + u'\n' + shown(3, 2) +
                                     u'\t' + shown(3, 3) + u'\n');
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid()->visualRect(grid()->model()->index(0, 3)).center());
    // Ctrl+C works from the page's buttons as well.
    child<QPushButton>("btZapisz")->setFocus();
    QTest::keyClick(child<QPushButton>("btZapisz"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(),
              shownHeader(3) + u'\n' + shown(2, 3) + u'\n' + shown(3, 3) + u'\n');
}

TEST_F(PlotPageTest, CsvExportWritesTheTableOrSaysWhyNot) {
    showPage("tsPomiary");
    QTest::mouseClick(child<QPushButton>("btEksportujCsv"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.asked.empty());  // nothing recorded: nothing to export

    measure();
    recordRows({200, 100});
    const QString path = dir.filePath(QStringLiteral("pomiary.csv"));
    dialogs.answerFile(path);
    QTest::mouseClick(child<QPushButton>("btEksportujCsv"), Qt::LeftButton);
    ASSERT_EQ(dialogs.count(Kind::Save), 1);
    const FileDialogRequest& request = dialogs.asked.back().request;
    EXPECT_EQ(request.defaultExt, QStringLiteral(".csv"));
    EXPECT_TRUE(request.promptOverwrite);
    EXPECT_EQ(request.initialDir, dialogFolder(QString(), QString()));
    QByteArray expected("\xEF\xBB\xBF");
    for (int row : {0, 2, 3}) {
        QStringList fields;
        for (int c = 0; c < 4; ++c)
            fields << (row == 0 ? shownHeader(c) : shown(row, c));
        expected += fields.join(u';').toUtf8() + "\r\n";
    }
    EXPECT_EQ(test::readAll(path), expected);
    EXPECT_EQ(files().lastFolder(), dir.path());

    // A full disk: the pupil is told, as when the table file cannot be written.
    dialogs.answerFile(dir.filePath(QStringLiteral("drugi.csv")));
    {
        test::FileSizeLimit limit(10);
        QTest::mouseClick(child<QPushButton>("btEksportujCsv"), Qt::LeftButton);
    }
    ASSERT_EQ(dialogs.count(Kind::Message), 1);
    EXPECT_TRUE(dialogs.messages().front().startsWith(QStringLiteral("Nie można zapisać pliku")));
    EXPECT_EQ(dialogs.asked.back().icon, MsgIcon::Error);
}

TEST_F(PlotPageTest, SavedPlotIsTheOneLumvarCliDrawsFromTheSavedTable) {
    measure();
    recordRows({200, 150, 100, 70});
    showPage("tsWykres");
    const QString png = dir.filePath(QStringLiteral("wykres.png"));
    const QString svg = dir.filePath(QStringLiteral("wykres.svg"));
    for (const QString& path : {png, svg}) {
        dialogs.answerFile(path);
        QTest::mouseClick(child<QPushButton>("btZapiszWykres"), Qt::LeftButton);
    }
    ASSERT_EQ(dialogs.count(Kind::Save), 2);
    EXPECT_TRUE(dialogs.asked.back().request.filter.contains(QStringLiteral("*.svg")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    const QImage picture(png);
    EXPECT_EQ(picture.size(), SavedPlotSize);
    const QByteArray drawing = test::readAll(svg);
    EXPECT_TRUE(drawing.contains("<svg")) << drawing.left(200).constData();
    EXPECT_TRUE(drawing.contains(QStringLiteral("Woltomierz-1 [V]").toUtf8()));

    // The table saved with "Zapisz" and drawn by lumvar-cli gives the same picture.
    const QString table = dir.filePath(QStringLiteral("tabela.uis"));
    dialogs.answerFile(table);
    showPage("tsPomiary");
    QTest::mouseClick(child<QPushButton>("btZapisz"), Qt::LeftButton);
    const QString cliPng = dir.filePath(QStringLiteral("cli.png"));
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    cli.setProcessEnvironment(env);
    cli.start(
        QStringLiteral(LUMVAR_CLI),
        {QStringLiteral("plot"), table, QStringLiteral("--x"), QStringLiteral("Amperomierz-1 [mA]"),
         QStringLiteral("--y"), QStringLiteral("Woltomierz-1"), QStringLiteral("-o"), cliPng});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    EXPECT_EQ(QImage(cliPng), picture);
}

// "Sprawozdanie" on the plot page: the pupil fills in the header, prints and saves the report;
// lumvar-cli's report of the circuit and the table the window saved holds the same text.
TEST_F(PlotPageTest, TheWindowsReportIsLumvarClisForTheSameCircuitAndTable) {
    measure();
    recordRows({50, 100, 150, 200});
    const QString circuit = dir.filePath(QStringLiteral("obwod.smt"));
    dialogs.answerFile(circuit);
    ASSERT_TRUE(files().saveAs());
    const QString table = dir.filePath(QStringLiteral("tabela.uis"));
    dialogs.answerFile(table);
    showPage("tsPomiary");
    QTest::mouseClick(child<QPushButton>("btZapisz"), Qt::LeftButton);

    showPage("tsWykres");
    QTest::mouseClick(child<QPushButton>("btSprawozdanie"), Qt::LeftButton);
    auto* dialog = window->findChild<ReportDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    auto* date = dialog->findChild<QLineEdit*>(QStringLiteral("edData"));
    EXPECT_EQ(date->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("edTemat"))->text().isEmpty());
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edImie")), "Ala Nowak");
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("edKlasa")), "3b");
    // QTest types ASCII alone.
    dialog->findChild<QLineEdit*>(QStringLiteral("edTemat"))
        ->setText(QStringLiteral("Opór wewnętrzny"));
    const QString dateText = date->text();

    // "Drukuj" draws the same report on the printer the pupil chose (here one into a file).
    const QString printed = dir.filePath(QStringLiteral("wydruk.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        ASSERT_TRUE(dialog->printOn(printer));
    }
    const QString saved = dir.filePath(QStringLiteral("okno.pdf"));
    dialogs.answerFile(saved);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btZapiszPdf")),
                      Qt::LeftButton);
    EXPECT_EQ(dialogs.count(Kind::Message), 0);
    ASSERT_TRUE(test::readAll(saved).startsWith("%PDF"));

    const QString cliPdf = dir.filePath(QStringLiteral("cli.pdf"));
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(LUMVAR_CLI),
              {QStringLiteral("report"), circuit, table, QStringLiteral("-o"), cliPdf,
               QStringLiteral("--name"), QStringLiteral("Ala Nowak"), QStringLiteral("--class"),
               QStringLiteral("3b"), QStringLiteral("--title"), QStringLiteral("Opór wewnętrzny"),
               QStringLiteral("--date"), dateText});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    if (!test::havePdfTools()) GTEST_SKIP() << "poppler-utils not installed";
    const QString text = test::pdfText(saved);
    EXPECT_TRUE(text.contains(QStringLiteral("Ala Nowak"))) << text.toStdString();
    const QString equation = child<PlotPage>("tsWykres")->plot().equation;
    EXPECT_TRUE(text.contains(equation)) << equation.toStdString();
    EXPECT_EQ(text, test::pdfText(cliPdf));
    EXPECT_EQ(test::pdfText(printed).simplified(), text.simplified());
    EXPECT_EQ(test::pdfImageCount(saved), 0);
}

}  // namespace
}  // namespace lumvar
