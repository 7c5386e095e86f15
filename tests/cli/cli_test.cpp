// lumvar-cli as a teacher or a script runs it: the built program, started as a process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "analysis/extraction.h"
#include "analysis/ngspice_support.h"
#include "cli/cli_process.h"
#include "files/schematic.h"
#include "files/schematic_text.h"
#include "render/board_image.h"
#include "support/exact_solver.h"
#include "support/plan.h"

#include "cli/cli_fixture.h"

namespace lumvar::test {
namespace {

// Runs each of the seven commands with --help. Each must exit with 0, print a usage text that
// starts with "Użycie: lumvar-cli " followed directly by that command's name, and end with a
// newline. The bare --help must then mention all seven names.
TEST_F(LumvarCli, EveryCommandExplainsItself) {
    for (const char* command : {"check", "solve", "render", "upgrade", "plot", "task", "grade"}) {
        const Result r = cli({QString::fromUtf8(command), QStringLiteral("--help")});
        EXPECT_EQ(r.code, 0) << command;
        // Because the command name must follow "lumvar-cli " directly, a command that printed
        // another command's usage would fail here.
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Użycie: lumvar-cli ") + command)) << command;
        EXPECT_TRUE(r.out.endsWith(u'\n')) << command;  // the shell's prompt on a line of its own
    }
    const Result r = cli({QStringLiteral("--help")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.endsWith(u'\n'));
    // The general help is only checked for containing each name, so its order and wording are
    // free.
    for (const char* command : {"check", "solve", "render", "upgrade", "plot", "task", "grade"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(command)));
}

// Every case must end with exit code 2 and name its fault on standard error. The listed text need
// only be a substring, so the full message may carry more detail.
TEST_F(LumvarCli, WrongOptionsAreNamed) {
    const QString ohm = example("prawo_ohma.smt");
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"rysuj", ohm}, "nieznane polecenie: rysuj"},
        {{"check"}, "brak pliku schematu"},
        {{"check", ohm, ohm}, "więcej niż jeden plik"},
        {{"solve", ohm, "--exakt"}, "nieznana opcja: --exakt"},
        {{"solve", ohm, "--seed"}, "--seed wymaga liczby"},
        {{"solve", ohm, "--seed", "1000000"}, "--seed wymaga liczby"},
        {{"solve", ohm, "--seed", "5", "--exact"}, "wykluczają się"},
        {{"render", ohm}, "brak pliku wynikowego"},
        {{"render", ohm, "-o"}, "-o wymaga nazwy pliku"},
        {{"render", ohm, "-o", "x.png", "--exact"}, "tylko z --measure"},
        {{"upgrade", ohm, "--json", "-o", "x.smt"}, "nieznana opcja: --json"},
    };
    // The joined arguments go with each failure so the broken case can be told apart. For example,
    // "solve … --seed 1000000" is refused with the same words as a --seed given no number at all.
    for (const auto& c : cases) {
        const Result r = cli(c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
}

// Four kinds of unusable input must each give exit code 3 from both check and solve, with the
// reason on standard error: a path that does not exist, a folder, a schematic that fails while
// being read, and a file that is no schematic at all.
TEST_F(LumvarCli, MissingAndUnreadableFilesAreReported) {
    const QString damaged =
        put("zly.smt", {"WZN 0 0 40 0 100 0 0 -1 -1", "WZN 0 1 40 0 1,5,0 0 0 -1 -1", "END"});
    const QString garbage = put("obraz.smt", {}, QStringLiteral("GIF89a"));
    const struct {
        QString file;
        const char* says;
    } cases[] = {
        {dir.filePath(QStringLiteral("brak.smt")), "nie ma pliku"},
        {dir.path(), "to jest folder"},
        {damaged, "Wystąpił błąd podczas odczytu pliku. Wczytanie danych zostanie przerwane"},
        {garbage, "Odczytywany plik nie jest prawidłowym plikiem z danymi."},
    };
    for (const auto& c : cases) {
        // Both commands are run on every file and must agree in exit code and message.
        for (const char* command : {"check", "solve"}) {
            const Result r = cli({QString::fromUtf8(command), c.file});
            EXPECT_EQ(r.code, 3) << command << " " << c.says;
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        }
    }
    // The JSON form still answers with one object and the pupil's message.
    const QJsonObject o = json(cli({QStringLiteral("solve"), damaged, QStringLiteral("--json")}));
    // Only the shape of the JSON answer is checked here, not its exit code: status "error" and
    // exactly one entry in messages.
    EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("error"));
    EXPECT_EQ(o[QStringLiteral("messages")].toArray().size(), 1);
}

// check must print on standard output exactly the text checkCircuit() gives for the same file, and
// exit with 1. A circuit that passes exits with 0 and still prints something.
TEST_F(LumvarCli, CheckPrintsTheCircuitChecksMessage) {
    const QString open = put("otwarty.smt", {"WZN 0 0 41 0 0.01 12 0 -1 -1", "END"});
    const QString empty = put("pusty.smt", {"END"});
    for (const QString& path : {open, empty}) {
        // Inside the loop the name open is the local QString, so this-> is needed to reach the
        // fixture's open() that loads the schematic. The expected message comes from the library
        // itself, not from a copy in the test.
        const auto problem = checkCircuit(*this->open(path));
        ASSERT_TRUE(problem);
        const Result r = cli({QStringLiteral("check"), path});
        EXPECT_EQ(r.code, 1);
        // Only the program's output is trimmed, so a trailing newline after its message does not
        // matter.
        EXPECT_EQ(r.out.trimmed(), problem->text);
    }
    const Result ok = cli({QStringLiteral("check"), example("prawo_ohma.smt")});
    EXPECT_EQ(ok.code, 0);
    EXPECT_FALSE(ok.out.isEmpty());
}

// The display's text is the teacher's, with the decimal separator of the locale lumvar-cli runs
// in; every number is the same in any locale.
TEST_F(LumvarCli, SolveGivesEveryMeterAndSourceItsValues) {
    // Each pair is an LC_ALL entry and the display text expected under it: C.UTF-8 gives a dot,
    // the Polish and German locales a comma. The JSON numbers checked below must be the same under
    // all three.
    for (const auto& [locale, display] :
         {std::pair{"LC_ALL=C.UTF-8", "60.0"}, std::pair{"LC_ALL=pl_PL.UTF-8", "60,0"},
          std::pair{"LC_ALL=de_DE.UTF-8", "60,0"}}) {
        SCOPED_TRACE(locale);
        // LANG is given an empty value, which environmentWith() turns into removing it, so the
        // locale comes from LC_ALL alone.
        const QStringList env{QString::fromLatin1(locale), QStringLiteral("LANG=")};
        // runCli() is called directly because this test has to pass an environment, which is what
        // it varies.
        const Result r = test::runCli({QStringLiteral("solve"), example("prawo_ohma.smt"),
                                       QStringLiteral("--exact"), QStringLiteral("--json")},
                                      env);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QJsonObject o = json(r);
        EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("ok"));
        EXPECT_TRUE(o[QStringLiteral("messages")].toArray().isEmpty());
        const QJsonArray meters = o[QStringLiteral("meters")].toArray();
        // Exactly two meters are expected, the ammeter at index 0 and the voltmeter at index 1.
        ASSERT_EQ(meters.size(), 2);
        const QJsonObject a = meters[0].toObject();
        EXPECT_EQ(a[QStringLiteral("name")].toString(), QStringLiteral("Amperomierz-1"));
        EXPECT_EQ(a[QStringLiteral("kind")].toString(), QStringLiteral("ammeter"));
        EXPECT_EQ(a[QStringLiteral("row")].toInt(), 2);
        EXPECT_EQ(a[QStringLiteral("column")].toInt(), 5);
        EXPECT_EQ(a[QStringLiteral("label")].toString(), QStringLiteral("RA1"));
        // 6 V across 100 ohm, a source of 0.01 ohm and an ammeter of 1 mOhm.
        EXPECT_NEAR(a[QStringLiteral("reading")].toDouble(), 6 / 100.011, 1e-5);
        // The range is compared exactly: the JSON text 0.2 parses back to the same double as the
        // literal.
        EXPECT_EQ(a[QStringLiteral("range")].toDouble(), 0.2);
        EXPECT_EQ(a[QStringLiteral("display")].toString(), QString::fromLatin1(display));
        const QJsonObject v = meters[1].toObject();
        EXPECT_EQ(v[QStringLiteral("kind")].toString(), QStringLiteral("voltmeter"));
        EXPECT_NEAR(v[QStringLiteral("reading")].toDouble(), 6.0, 1e-2);
        const QJsonArray sources = o[QStringLiteral("sources")].toArray();
        ASSERT_EQ(sources.size(), 1);
        const QJsonObject e = sources[0].toObject();
        EXPECT_EQ(e[QStringLiteral("name")].toString(), QStringLiteral("Źródło-1"));
        EXPECT_EQ(e[QStringLiteral("label")].toString(), QStringLiteral("E1"));
        EXPECT_NEAR(e[QStringLiteral("current")].toDouble(), 6 / 100.011, 1e-5);
        // The source's voltage is expected to be 0.01 times its current, about 0.0006 for a
        // current of 0.059993, checked to within 1e-6.
        EXPECT_NEAR(e[QStringLiteral("voltage")].toDouble(), 0.01 * 6 / 100.011, 1e-6);

        // The plain form shows the listing and the same values.
        const Result text = test::runCli(
            {QStringLiteral("solve"), example("prawo_ohma.smt"), QStringLiteral("--exact")}, env);
        EXPECT_EQ(text.code, 0);
        // The text form must name the ammeter both by its label and as "Amperomierz-1 (RA1)", and
        // show the locale's display text in double quotes.
        EXPECT_TRUE(text.out.contains(QStringLiteral("RA1")));
        EXPECT_TRUE(text.out.contains(QStringLiteral("Amperomierz-1 (RA1)")));
        EXPECT_TRUE(text.out.contains(u'"' + QString::fromLatin1(display) + u'"'));
    }
}

// Checking, solving and upgrading start no GUI application: they work where no Qt platform
// can be loaded, and Qt has nothing to complain about.
TEST_F(LumvarCli, CheckSolveAndUpgradeNeedNoDisplay) {
    // No Qt installation provides a platform of this name. It is handed with each case to the
    // fixture's cli(), and every case must still exit with 0 and leave standard error empty.
    const QString platform = QStringLiteral("no-such-platform");
    const QString file = example("prawo_ohma.smt");
    const struct {
        QStringList args;
        const char* what;
    } cases[] = {
        {{"check", file}, "check"},
        {{"solve", file, "--exact"}, "solve"},
        {{"solve", file, "--json", "--seed", "3"}, "solve --json"},
        {{"upgrade", file, "-o", dir.filePath(QStringLiteral("nowy.smt"))}, "upgrade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = cli(c.args, platform);
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    // The loop checks only exit codes and standard error, so solve --json is run once more,
    // without a seed, to check the answer's status.
    const Result solved = cli({QStringLiteral("solve"), file, QStringLiteral("--json")}, platform);
    EXPECT_EQ(json(solved)[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    // The file upgrade wrote under the unusable platform must be byte for byte what
    // writeSchematic() makes of the loaded example.
    EXPECT_EQ(test::readAll(dir.filePath(QStringLiteral("nowy.smt"))), writeSchematic(*open(file)));
}

// Every example solved exactly by lumvar-cli and by ngspice, whose netlist is read off the
// file's cells (nets of the wire pieces, the elements' terminals and forward sides) without the
// program's extraction: each meter reading and source value must agree.
TEST_F(LumvarCli, ExactSolutionsOfTheExamplesAgreeWithNgspice) {
    // The test is skipped rather than failed when the binary at test::NgspiceBinary does not
    // exist.
    if (!QFileInfo::exists(QString::fromLatin1(test::NgspiceBinary)))
        GTEST_SKIP() << "ngspice is not installed (the project's scripts install the Debian "
                        "package ngspice); the comparison is skipped";
    // example("") names the examples folder. Sorting by name keeps names[i], answers[i] and
    // circuits[i] about the same file.
    const QStringList names =
        QDir(example("")).entryList({QStringLiteral("*.smt")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    std::vector<test::SpiceCircuit> circuits;
    std::vector<QJsonObject> answers;
    for (const QString& name : names) {
        const QString path = example(name.toUtf8().constData());
        const Result r = cli(
            {QStringLiteral("solve"), path, QStringLiteral("--exact"), QStringLiteral("--json")});
        ASSERT_EQ(r.code, 0) << name.toStdString() << ": " << r.err.toStdString();
        answers.push_back(json(r));
        int nets = 0;
        const auto elements = test::circuitNets(*open(path), nets);
        // Each circuit gets its own name prefix, c0_ for the first and c1_ for the second, before
        // all of them go to a single runNgspice() call.
        circuits.push_back(
            test::describeCircuit(elements, nets, QStringLiteral("c%1_").arg(circuits.size())));
    }
    const auto values = test::runNgspice(circuits, 0, QDir(dir.path()));
    // An empty result fails the whole test before any comparison is made.
    ASSERT_FALSE(values.isEmpty()) << "ngspice did not run";

    int compared = 0;
    for (size_t i = 0; i < circuits.size(); ++i) {
        SCOPED_TRACE(names[static_cast<qsizetype>(i)].toStdString());
        const test::SpiceCircuit& circuit = circuits[i];
        // The answer's meters and sources by cell.
        std::map<std::pair<int, int>, QJsonObject> delivered;
        // Meters and sources are merged into one map keyed by (row, column), so each ngspice check
        // finds its answer by cell alone. A later entry at the same cell would replace an earlier
        // one.
        for (const char* list : {"meters", "sources"})
            for (const QJsonValue& v : answers[i][QLatin1String(list)].toArray()) {
                const QJsonObject o = v.toObject();
                delivered[{o[QStringLiteral("row")].toInt(), o[QStringLiteral("column")].toInt()}] =
                    o;
            }
        // A meter (an object with "kind") accounts for one check, its reading; a source accounts
        // for two, current and voltage. An answer with two meters and one source therefore expects
        // four checks.
        size_t expectedChecks = 0;
        for (const auto& [cell, o] : delivered)
            expectedChecks += o.contains(QStringLiteral("kind")) ? 1 : 2;
        EXPECT_EQ(circuit.checks.size(), expectedChecks) << "a meter or source went unchecked";
        // Circuits with bulbs get a relative tolerance of 1 %, all others 1e-6.
        const double tolerance = circuit.bulbs ? 0.01 : 1e-6;
        for (const test::SpiceCheck& check : circuit.checks) {
            const auto found = delivered.find({check.cell.row, check.cell.column});
            ASSERT_NE(found, delivered.end()) << check.what().toStdString() << " not in the answer";
            const QJsonObject& o = found->second;
            double lumvar = 0;
            switch (check.quantity) {
                case test::SpiceCheck::AmmeterReading:
                case test::SpiceCheck::VoltmeterReading:
                    EXPECT_EQ(o[QStringLiteral("kind")].toString(),
                              check.quantity == test::SpiceCheck::AmmeterReading
                                  ? QStringLiteral("ammeter")
                                  : QStringLiteral("voltmeter"));
                    lumvar = o[QStringLiteral("reading")].toDouble();
                    break;
                case test::SpiceCheck::SourceCurrent:
                    lumvar = o[QStringLiteral("current")].toDouble();
                    break;
                case test::SpiceCheck::SourceVoltage:
                    lumvar = o[QStringLiteral("voltage")].toDouble();
                    break;
            }
            ASSERT_TRUE(test::spiceHasValue(values, check)) << "ngspice found no solution";
            const double ref = test::spiceValue(values, check);
            // The allowed error scales with |ref|, so a reference of exactly 0 demands an exact 0
            // from lumvar-cli.
            EXPECT_NEAR(lumvar, ref, tolerance * std::fabs(ref)) << check.what().toStdString();
            ++compared;
        }
    }
    // Each example must have contributed at least two compared values on average; with 5 examples
    // that means 10 or more comparisons.
    EXPECT_GE(compared, 2 * static_cast<int>(names.size()));
}

// Near-zero resistances beside huge ones (a 1e-8 ohm source, a 1e-9 ohm ammeter, gigaohms and
// open push-buttons), whose currents a difference of potentials cannot give: solve --exact
// --json must give every value of the exact rational answer within 1e-6 of it or a tenth of the
// finest count a meter shows.
TEST_F(LumvarCli, ExactSolutionsOfNearZeroResistancesAreExact) {
    // circuitFromPlan() turns each drawn plan into a schematic; this test reads none of the plan's
    // tokens itself.
    const char* const plans[] = {
        R"(
            ┌ R:8.7e7    V:1e4:20 ┐
            │ .          .        R1:9e4
            │ .          .        │
            E3:100:2.4   .        . E1:1e-8:10.87
            └ R:1.6e9    ─        ┘
        )",
        R"(
            ┌ E2:100:11.68 V2:1e3:20 ┐
            P3:1e12        .         . P3:1e12
            ├ ─            V2:1e4:20 ┤
            A3:1e-9:2      .         . R3:1.6e5
            └ E2:1e-8:4.23 V2:1e3:20 ┘
        )",
    };
    int index = 0;
    for (const char* plan : plans) {
        SCOPED_TRACE(plan);
        const QString path = dir.filePath(QStringLiteral("mikro%1.smt").arg(index++));
        // The plan is written to a file and re-read later, so lumvar-cli and solveExactly() both
        // start from what the file holds.
        ASSERT_TRUE(test::writeAll(path, writeSchematic(*test::circuitFromPlan(plan))));
        const Result r = cli(
            {QStringLiteral("solve"), path, QStringLiteral("--exact"), QStringLiteral("--json")});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QJsonObject o = json(r);
        // This is the same (row, column) map as in the ngspice comparison, so a source's current
        // and voltage come from its cell's single object.
        std::map<std::pair<int, int>, QJsonObject> delivered;
        for (const char* list : {"meters", "sources"})
            for (const QJsonValue& v : o[QLatin1String(list)].toArray()) {
                const QJsonObject e = v.toObject();
                delivered[{e[QStringLiteral("row")].toInt(), e[QStringLiteral("column")].toInt()}] =
                    e;
            }
        // The exact answer of the circuit as the file gives it back.
        const test::ExactAnswer exact = test::solveExactly(*open(path));
        // A plan whose exact system has no solution stops the test, since no value could be
        // compared.
        ASSERT_TRUE(exact.solvable);
        for (const test::ExactValue& v : exact.values) {
            const auto found = delivered.find({v.cell.row, v.cell.column});
            ASSERT_NE(found, delivered.end()) << v.what() << " not in the answer";
            // Source current and source voltage map to the JSON keys current and voltage; every
            // other quantity is read from reading.
            const char* key = v.quantity == test::ExactValue::SourceCurrent   ? "current"
                              : v.quantity == test::ExactValue::SourceVoltage ? "voltage"
                                                                              : "reading";
            const double mine = found->second[QLatin1String(key)].toDouble();
            // The allowed error is 1e-6 of the value but never below the floor. A current of 2e-5
            // gets max(2e-11, 1e-10) = 1e-10; a voltage of 20 gets max(2e-5, 1e-8) = 2e-5.
            const double floor = v.current() ? 1e-10 : 1e-8;
            EXPECT_NEAR(mine, v.value, std::max(1e-6 * std::fabs(v.value), floor))
                << v.what() << " at (" << v.cell.row << "," << v.cell.column << ")";
        }
    }
}

TEST_F(LumvarCli, SolveSeedFixesTheMeasurementError) {
    // Runs solve --json on the Ohm's-law example with the extra options and returns the first
    // meter's reading.
    auto reading = [](const QStringList& extra) {
        QStringList args{QStringLiteral("solve"), example("prawo_ohma.smt"),
                         QStringLiteral("--json")};
        const QJsonObject o = json(cli(args + extra));
        return o[QStringLiteral("meters")]
            .toArray()[0]
            .toObject()[QStringLiteral("reading")]
            .toDouble();
    };
    const double seed1 = reading({QStringLiteral("--seed"), QStringLiteral("1")});
    // The same seed must give exactly the same reading, and a different seed a different one.
    EXPECT_EQ(reading({QStringLiteral("--seed"), QStringLiteral("1")}), seed1);
    EXPECT_NE(reading({QStringLiteral("--seed"), QStringLiteral("2")}), seed1);
    const double exact = reading({QStringLiteral("--exact")});
    // The seeded reading must differ from the exact one yet stay within 2 % of it.
    EXPECT_NE(seed1, exact);
    EXPECT_NEAR(seed1, exact, exact * 0.02);  // a fraction of a percent of error
}

// A circuit that fails the check gives exit code 1. With --json it also gives status
// "check-failed", exactly one message and no meters.
TEST_F(LumvarCli, SolveOfAnIncompleteCircuitReportsTheCheck) {
    const QString open = put("otwarty.smt", {"WZN 0 0 41 0 0.01 12 0 -1 -1", "END"});
    const Result r = cli({QStringLiteral("solve"), open, QStringLiteral("--json")});
    EXPECT_EQ(r.code, 1);
    const QJsonObject o = json(r);
    EXPECT_EQ(o[QStringLiteral("status")].toString(), QStringLiteral("check-failed"));
    ASSERT_EQ(o[QStringLiteral("messages")].toArray().size(), 1);
    EXPECT_TRUE(o[QStringLiteral("meters")].toArray().isEmpty());
}

// render -o must write a PNG of boardImageSize() whose pixels equal renderBoard() of the same
// file.
TEST_F(LumvarCli, RenderDrawsTheBoardAsTheProgramShowsIt) {
    const QString png = dir.filePath(QStringLiteral("plansza.png"));
    const QString file = example("oporniki_szeregowo_i_rownolegle.smt");
    const Result r = cli({QStringLiteral("render"), file, QStringLiteral("-o"), png});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), boardImageSize());
    // Grid lines between the cells, white empty cells, the elements' own pictures.
    EXPECT_EQ(image.pixel(40, 300), GridLineColor);
    EXPECT_EQ(image.pixel(300, 81), GridLineColor);
    EXPECT_EQ(image.pixelColor(600, 600), QColor(Qt::white));
    const PieceImages images;
    const QImage expected = renderBoard(*open(file), images);
    // The loaded PNG is first converted to renderBoard()'s format, so the comparison is of pixels.
    EXPECT_EQ(image.convertToFormat(expected.format()), expected);

    // With --measure the meters' faces stand beside the board.
    const QString measured = dir.filePath(QStringLiteral("pomiar.png"));
    ASSERT_EQ(cli({QStringLiteral("render"), file, QStringLiteral("-o"), measured,
                   QStringLiteral("--measure"), QStringLiteral("--exact")})
                  .code,
              0);
    const QImage withFaces(measured);
    // With --measure the picture must be wider, and its left part, the size of the plain board,
    // must equal the plain render pixel for pixel.
    EXPECT_GT(withFaces.width(), image.width());
    EXPECT_EQ(withFaces.copy(QRect(QPoint(0, 0), image.size())),
              image.convertToFormat(withFaces.format()));

    // A path into a folder that does not exist makes the write fail with exit code 3.
    EXPECT_EQ(cli({QStringLiteral("render"), file, QStringLiteral("-o"),
                   dir.filePath(QStringLiteral("brak/x.png"))})
                  .code,
              3);
}

// upgrade reads a file with the headerV10() header. The output must start with headerV14() in
// Windows-1250 followed by an empty CR LF line, and as a whole equal what writeSchematic() makes
// of the loaded file.
TEST_F(LumvarCli, UpgradeWritesWhatSaveWould) {
    const QString old =
        put("stary.smt", {"WZN 1 1 41 1 0.5 4.5", "WZN 1 2 45 2 0 0", "WZN 1 3 44 0 1e5 2", "END"},
            headerV10());
    const QString out = dir.filePath(QStringLiteral("nowy.smt"));
    const Result r = cli({QStringLiteral("upgrade"), old, QStringLiteral("-o"), out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QByteArray written = test::readAll(out);
    EXPECT_TRUE(written.startsWith(toCp1250(headerV14()) + "\r\n\r\n"));
    EXPECT_EQ(written, writeSchematic(*open(old)));

    // Giving a folder as the output path must fail with exit code 3 and a message containing "nie
    // powiodło się".
    const Result bad = cli({QStringLiteral("upgrade"), old, QStringLiteral("-o"), dir.path()});
    EXPECT_EQ(bad.code, 3);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("nie powiodło się")));
}

// Each case builds one loop and varies only the bulb's line or the meter's line. The JSON status
// must not be "ok", and the exit code depends on the fault: 1 for the bulb's ratings, 3 for a
// meter range refused while reading.
TEST_F(LumvarCli, WhatCannotBeSolvedIsNeverOk) {
    const struct {
        const char* why;
        const char* bulb;
        const char* meter;
        int code;
        const char* told;
    } cases[] = {
        {"negative rated power", "WZN 0 1 42 0 -3 6 0 -1 -1", "WZN 2 1 43 0 0.001 0.2 0 -1 -1", 1,
         "Element Żarówka-1 ma ujemną moc lub ujemne napięcie znamionowe"},
        {"negative rated voltage", "WZN 0 1 42 0 3 -6 0 -1 -1", "WZN 2 1 43 0 0.001 0.2 0 -1 -1", 1,
         "ujemne napięcie znamionowe"},
        {"ammeter range 0", "WZN 0 1 42 0 3 6 0 -1 -1", "WZN 2 1 43 0 0.001 0 0 -1 -1", 3,
         "Wiersz 9: zakres miernika musi być większy od zera."},
        {"ammeter range below 0", "WZN 0 1 42 0 3 6 0 -1 -1", "WZN 2 1 43 0 0.001 -0.2 0 -1 -1", 3,
         "Wiersz 9: zakres miernika musi być większy od zera."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A source, a bulb and an ammeter in one loop.
        const QString file =
            put("zarowka.smt",
                {"WZN 0 0 20 0 0 0 0 -1 -1", c.bulb, "WZN 0 2 21 0 0 0 0 -1 -1",
                 "WZN 1 0 41 1 0.01 6 0 -1 -1", "WZN 1 2 25 0 0 0 0 -1 -1",
                 "WZN 2 0 23 0 0 0 0 -1 -1", c.meter, "WZN 2 2 24 0 0 0 0 -1 -1", "END"});
        const Result j = cli(
            {QStringLiteral("solve"), file, QStringLiteral("--exact"), QStringLiteral("--json")});
        EXPECT_EQ(j.code, c.code) << j.out.toStdString() << j.err.toStdString();
        EXPECT_NE(json(j)[u"status"].toString(), QStringLiteral("ok"));
        // Output and error are joined, so the test does not depend on which stream carries the
        // message.
        EXPECT_TRUE((j.out + j.err).contains(QString::fromUtf8(c.told)))
            << j.out.toStdString() << j.err.toStdString();
        // The plain text form must give the same exit code as --json.
        const Result t = cli({QStringLiteral("solve"), file, QStringLiteral("--exact")});
        EXPECT_EQ(t.code, c.code);
    }
    // Bulbs whose iteration hits its limit: the message was there, and so was "ok".
    const QString bridge = QStringLiteral(LUMVAR_SOURCE_DIR "/tests/data/bulbs_never_settle.smt");
    for (const bool asJson : {true, false}) {
        QStringList args{QStringLiteral("solve"), bridge, QStringLiteral("--exact")};
        if (asJson) args << QStringLiteral("--json");
        const Result r = cli(args);
        // Both forms must exit with 1 and print the message on standard output; with --json the
        // status must also be "error".
        EXPECT_EQ(r.code, 1) << r.out.toStdString();
        EXPECT_TRUE(
            r.out.contains(QStringLiteral("Wyliczenie danych dla schematu jest niemożliwe")))
            << r.out.toStdString();
        if (asJson) {
            EXPECT_EQ(json(r)[u"status"].toString(), QStringLiteral("error"));
        }
    }
}

// Values no element can have were read and printed as "inf", "-nan" or hundreds of digits, or
// called two separate circuits; now the file is refused with the line and the reason, and the
// largest values that are read keep the listing readable.
TEST_F(LumvarCli, ValuesThatCannotBePhysicalAreRefusedAndTheListingStaysReadable) {
    // Builds an eight-cell loop file with the given source and resistor lines in their places; the
    // other six lines stay fixed.
    const auto loop = [&](const char* source, const char* resistor) {
        return put("petla.smt", {"WZN 0 0 20 0 0 0 0 -1 -1", resistor, "WZN 0 2 21 0 0 0 0 -1 -1",
                                 source, "WZN 1 2 25 0 0 0 0 -1 -1", "WZN 2 0 23 0 0 0 0 -1 -1",
                                 "WZN 2 1 22 0 0 0 0 -1 -1", "WZN 2 2 24 0 0 0 0 -1 -1", "END"});
    };
    const struct {
        const char* source;
        const char* resistor;
        const char* told;
    } refused[] = {
        {"WZN 1 0 41 1 0.01 1e300 0 -1 -1", "WZN 0 1 40 0 100 0 0 -1 -1",
         "Wiersz 6: wartość 1e+300 nie może być parametrem elementu"},
        {"WZN 1 0 41 1 0.01 6 0 -1 -1", "WZN 0 1 40 0 1e-320 0 0 -1 -1",
         "Wiersz 4: wartość 9.99989e-321 nie może być parametrem elementu"},
        {"WZN 1 0 41 1 1.7e308 6 0 -1 -1", "WZN 0 1 40 0 100 0 0 -1 -1",
         "Wiersz 6: wartość 1.7e+308 nie może"},
    };
    // Each refused value must give exit code 3, the general read error, and the line with the
    // value as printed. For example, 1e-320 is subnormal as a double and prints as 9.99989e-321.
    // The refusal must not be reported as separate circuits.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.told);
        const Result r = cli({QStringLiteral("solve"), loop(c.source, c.resistor)});
        EXPECT_EQ(r.code, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Wystąpił błąd podczas odczytu pliku.")))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.told))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("niezależnych obwodów")));
    }
    // The extremes still read: 1E+15 V across 1E-15 ohm.
    const Result r = cli({QStringLiteral("solve"),
                          loop("WZN 1 0 41 1 1e-15 1e15 0 -1 -1", "WZN 0 1 40 0 1e-15 0 0 -1 -1"),
                          QStringLiteral("--exact")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Every line of the listing is checked for inf and nan, and each space-separated field is
    // limited to 24 characters, which bounds how very large or very small values may be printed.
    for (const QString& line : r.out.split(u'\n')) {
        EXPECT_FALSE(line.contains(QStringLiteral("inf")) || line.contains(QStringLiteral("nan")))
            << line.toStdString();
        for (const QString& field : line.split(u' ', Qt::SkipEmptyParts))
            EXPECT_LE(field.size(), 24) << line.toStdString();
    }
}

}  // namespace
}  // namespace lumvar::test
