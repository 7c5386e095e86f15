// lumvar-cli task and grade as a teacher runs them, and the promise that no command prints or
// writes a hidden value.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/cli_fixture.h"
#include "files/task_files.h"
#include "model/grading.h"
#include "support/value_notations.h"

namespace lumvar::test {
namespace {

// The tests use put, cli, open, readAll and dir from LumvarCli. Each test gets a fresh directory,
// so file names can repeat across tests.
class TaskCli : public LumvarCli {
  protected:
    // A source (r 1.37 Ω, EMF 4.57 V), a known 5 Ω resistor, an ammeter, an unknown 47.3 Ω
    // resistor and a voltmeter across it.
    QString circuitFile() {
        // Later tests read cell {4,5} as the 47.3 Ω resistor, cell {2,3} as the source and cell
        // {2,4} as the known 5 Ω resistor.
        return put("obwod.smt", {"WZN 2 2 20 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 2 3 41 0  1.37E+0000  4.57E+0000 0 -1 -1",
                                 "WZN 2 4 40 0  5.0E+0000  0.0E+0000 1 -1 -1",
                                 "WZN 2 5 43 0  1.0E-0003  2.0E-0001 1 -1 -1",
                                 "WZN 2 6 22 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 2 7 21 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 3 2 25 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 3 7 25 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 4 2 23 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 4 3 22 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 4 4 29 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 4 5 40 0  4.73E+0001  0.0E+0000 1 -1 -1",
                                 "WZN 4 6 29 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 4 7 24 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 5 4 25 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 5 6 25 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 6 4 23 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "WZN 6 5 44 2  1.0E+0007  2.0E+0001 1 -1 -1",
                                 "WZN 6 6 24 0  0.0E+0000  0.0E+0000 0 -1 -1",
                                 "END"});
    }
    QString path(const char* name) { return dir.filePath(QString::fromUtf8(name)); }
    // Makes the task of the circuit; the task file's path.
    QString makeTask(QStringList extra = {}) {
        // The task hides both of the resistor's and source's values and locks every element;
        // `extra` options are appended last. EXPECT is used rather than ASSERT because gtest's
        // ASSERT cannot be used in a function that returns a value.
        const Result r = cli(QStringList{"task", circuitFile(), "-o", path("zadanie.smt"), "--key",
                                         path("klucz.json"), "--hide", "Opornik-2", "--hide",
                                         "Źródło-1", "--lock-all"} +
                             extra);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return path("zadanie.smt");
    }
};

TEST_F(TaskCli, MakesTheTaskAndItsKey) {
    const QString task = makeTask({"--text", "Wyznacz opór „Opornik-2”.", "--title", "Opór",
                                   "--tolerance", "2,5", "--lock", "Woltomierz-1"});
    const auto circuit = open(task);
    ASSERT_TRUE(circuit->task());
    EXPECT_EQ(circuit->task()->text, QStringLiteral("Wyznacz opór „Opornik-2”."));
    EXPECT_EQ(circuit->task()->title, QStringLiteral("Opór"));
    // The option was given as "2,5": a decimal comma is read as 2.5.
    EXPECT_EQ(circuit->task()->tolerancePercent, 2.5);
    EXPECT_EQ(circuit->task()->id.size(), 16);
    // --lock-all must lock every element, so `locked` equals `elements`, and exactly the two
    // elements named by --hide are hidden.
    int locked = 0, hidden = 0, elements = 0;
    circuit->forEach([&](const Element& e, Cell) {
        ++elements;
        locked += e.locked();
        hidden += e.hidden();
    });
    EXPECT_EQ(locked, elements);
    EXPECT_EQ(hidden, 2);
    // Hiding keeps the true value in the task file; only its display is hidden.
    EXPECT_EQ(circuit->at({4, 5})->resistance(), 47.3);

    const auto key = readAnswerKey(readAll(path("klucz.json")));
    ASSERT_TRUE(key);
    ASSERT_EQ(key->variants.size(), 1u);
    EXPECT_EQ(key->variants[0].taskId, circuit->task()->id);
    EXPECT_EQ(key->tolerancePercent, 2.5);
    // The key lists the source's two quantities first, then the resistor; later tests index
    // unknowns[0] and [2] by this order.
    const std::vector<KeyUnknown> unknowns = {
        {QStringLiteral("Źródło-1"), TaskQuantity::Emf, 4.57},
        {QStringLiteral("Źródło-1"), TaskQuantity::InternalResistance, 1.37},
        {QStringLiteral("Opornik-2"), TaskQuantity::Resistance, 47.3}};
    EXPECT_EQ(key->variants[0].unknowns, unknowns);

    // --hide alone locks nothing; names in another language; each task gets its own id.
    const Result r = cli({"task", circuitFile(), "-o", path("b.smt"), "--key", path("b.json"),
                          "--hide", "Resistor-2"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto other = open(path("b.smt"));
    EXPECT_TRUE(other->at({4, 5})->hidden());
    EXPECT_FALSE(other->at({4, 5})->locked());
    // Tasks made from the same circuit still get different ids.
    EXPECT_NE(other->task()->id, circuit->task()->id);
}

TEST_F(TaskCli, WrongArgumentsWriteNothing) {
    const QString c = circuitFile();
    const QString o = path("t.smt"), k = path("k.json");
    const struct {
        QStringList args;
        int code;
        const char* says;
    } cases[] = {
        {{"task"}, 2, "brak pliku schematu"},
        {{"task", c, "--key", k}, 2, "brak pliku wynikowego"},
        {{"task", c, "-o", o}, 2, "brak pliku klucza"},
        {{"task", c, "-o", o, "--key", o}, 2, "tym samym plikiem"},
        {{"task", c, "-o", o, "--key", dir.path() + "/./t.smt"}, 2, "tym samym plikiem"},
        {{"task", c, "-o", c, "--key", k}, 2, "nie mogą zastąpić pliku obwodu"},
        {{"task", c, "-o", "-", "--key", k}, 2, "nie na standardowe wyjście"},
        {{"task", c, "-o", o, "--key", "/dev/stdout"}, 2, "nie na standardowe wyjście"},
        {{"task", c, "-o", o, "--key", k, "--hide", "Opornik-2:emf"}, 2, "nie ma wielkości emf"},
        {{"task", c, "-o", o, "--key", k, "--hide", "Opornik-2:colour"}, 2, "nieznana wielkość"},
        {{"task", c, "-o", o, "--key", k, "--variants", "0"}, 2, "--variants wymaga"},
        {{"task", c, "-o", o, "--key", k, "--variants", "101"}, 2, "--variants wymaga"},
        {{"task", c, "-o", o, "--key", k, "--spread", "20"}, 2, "tylko z --variants"},
        {{"task", c, "-o", o, "--key", k, "--variants", "3", "--spread", "95"}, 2, "--spread"},
        {{"task", c, "-o", o, "--key", k, "--title", QString(201, 'x')}, 2, "najwyżej 200"},
        {{"task", c, "-o", o, "--key", k, "--text", QString(23000, 'x')}, 2, "najwyżej 5000"},
        {{"task", c, "-o", o, "--key", k, "--hide"}, 2, "--hide wymaga wartości"},
        {{"task", c, "-o", o, "--key", k, "--hide", "Opornik-9"}, 2, "nie ma elementu Opornik-9"},
        {{"task", c, "-o", o, "--key", k, "--lock", "Kondensator-1"},
         2,
         "nie ma elementu Kondensator-1"},
        {{"task", c, "-o", o, "--key", k, "--hide", "Amperomierz-1"},
         2,
         "nie ma wartości do ukrycia"},
        {{"task", c, "-o", o, "--key", k, "--tolerance", "0"}, 2, "--tolerance wymaga"},
        {{"task", c, "-o", o, "--key", k, "--tolerance", "5%"}, 2, "--tolerance wymaga"},
        {{"task", c, "-o", o, "--key", k, "--tolerance", "150"}, 2, "--tolerance wymaga"},
        {{"task", c, "-o", o, "--key", k, "--lock-al"}, 2, "nieznana opcja: --lock-al"},
        {{"task", c, c, "-o", o, "--key", k}, 2, "więcej niż jeden plik"},
        {{"task", path("brak.smt"), "-o", o, "--key", k}, 3, "nie ma pliku"},
        {{"grade"}, 2, "brak pliku klucza"},
        {{"grade", k}, 2, "brak plików odpowiedzi"},
        {{"grade", k, "a.odp.json", "--csv"}, 2, "nieznana opcja: --csv"},
        {{"grade", path("brak.json"), "a.odp.json"}, 3, "nie można odczytać klucza"},
    };
    for (const auto& t : cases) {
        const Result r = cli(t.args);
        EXPECT_EQ(r.code, t.code) << t.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(t.says))) << r.err.toStdString();
        // All cases share `o` and `k`, so one case that wrote either file would also fail all the
        // cases after it.
        EXPECT_FALSE(QFile::exists(o) || QFile::exists(k)) << t.args.join(' ').toStdString();
    }
}

TEST_F(TaskCli, NoCommandShowsAHiddenValueInAnyNotation) {
    const QString task = makeTask({"--text", "Oblicz opór."});
    // Every output a pupil could get from the task file.
    std::vector<std::pair<QString, QByteArray>> outputs;
    outputs.emplace_back("task file", readAll(task));
    // Stdout and stderr of each command are searched together. Empty output is not stored, while
    // written files are added separately below.
    const auto run = [&](QStringList args) {
        const Result r = cli(args, QStringLiteral("offscreen"));
        EXPECT_TRUE(r.code == 0) << args.join(' ').toStdString() << r.err.toStdString();
        if (!(r.out + r.err).isEmpty())
            outputs.emplace_back(args.join(' '), (r.out + r.err).toUtf8());
    };
    run({"check", task});
    run({"solve", task, "--seed", "7"});
    run({"solve", task, "--seed", "7", "--json"});
    run({"upgrade", task, "-o", path("nowe.smt")});
    outputs.emplace_back("upgraded file", readAll(path("nowe.smt")));
    run({"render", task, "-o", path("plansza.png")});
    outputs.emplace_back("board picture", readAll(path("plansza.png")));
    run({"render", task, "-o", path("tarcze.png"), "--measure", "--seed", "7"});
    outputs.emplace_back("board with faces", readAll(path("tarcze.png")));
    for (const auto& [what, bytes] : outputs) {
        // Every output must be non-empty, so that a search which finds nothing is not passing on
        // no data.
        EXPECT_FALSE(bytes.isEmpty()) << what.toStdString();
        // findValue returns the matching bytes, or an empty array when none match. It looks for
        // the resistor and for both of the source's values.
        for (const double hidden : {47.3, 4.57, 1.37})
            EXPECT_EQ(findValue(bytes, hidden), QByteArray())
                << hidden << " in " << what.toStdString() << ":\n"
                << bytes.left(3000).toStdString();
    }
    // Nothing exact: no listing (branch rows, node potentials), no source's current, no
    // reading beyond what a meter displays; --exact is refused.
    const QString shown = cli({"solve", task, "--seed", "7"}).out;
    // These fragments belong only to an exact listing, which must not appear in the pupil's
    // output.
    for (const char* exact : {"R2 ", "E1 ", "V1 =", "wewnętrznym", "odczyt"})
        EXPECT_FALSE(shown.contains(QString::fromUtf8(exact))) << exact << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("wyświetlacz")));
    // In JSON, the sources list is empty, and each meter has a null reading and label but a
    // non-empty display string.
    const QJsonObject js = json(cli({"solve", task, "--seed", "7", "--json"}));
    EXPECT_TRUE(js["sources"].toArray().isEmpty());
    for (const QJsonValue m : js["meters"].toArray()) {
        EXPECT_TRUE(m["reading"].isNull());
        EXPECT_TRUE(m["label"].isNull());
        EXPECT_FALSE(m["display"].toString().isEmpty());
    }
    // --exact is refused with status 2 on a task file for both solve and render, and nothing goes
    // to stdout.
    for (const QStringList& exact :
         {QStringList{"solve", task, "--exact"}, QStringList{"solve", task, "--exact", "--json"},
          QStringList{"render", task, "-o", path("tarcze.png"), "--measure", "--exact"}}) {
        const Result r = cli(exact, QStringLiteral("offscreen"));
        EXPECT_EQ(r.code, 2) << exact.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("--exact"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // The search finds what it looks for: the known resistor's 5 Ω and the key's values.
    EXPECT_NE(findValue(readAll(path("klucz.json")), 47.3), QByteArray());
    EXPECT_NE(findValue(readAll(path("klucz.json")), 1.37), QByteArray());
    EXPECT_NE(findValue(cli({"solve", circuitFile(), "--exact"}).out.toUtf8(), 5.0), QByteArray());
    // The board picture has no value on it at all: another task with other hidden values draws
    // the same bytes.
    const QByteArray other = readAll(circuitFile()).replace("4.73E+0001", "9.10E+0001");
    ASSERT_TRUE(writeAll(path("inny.smt"), other));
    ASSERT_EQ(cli({"task", path("inny.smt"), "-o", path("inne.smt"), "--key", path("inny.json"),
                   "--hide", "Opornik-2", "--hide", "Źródło-1", "--lock-all"})
                  .code,
              0);
    ASSERT_EQ(cli({"render", path("inne.smt"), "-o", path("inna.png")}, "offscreen").code, 0);
    EXPECT_EQ(readAll(path("inna.png")), readAll(path("plansza.png")));
    // The upgraded task is still the task.
    const auto upgraded = open(path("nowe.smt"));
    EXPECT_EQ(upgraded->at({4, 5})->resistance(), 47.3);
    EXPECT_TRUE(upgraded->at({4, 5})->hidden());
}

// Readings as a pupil records them: a voltmeter and an ammeter, the current changed between
// rows; `noise` changes the readings, as two pupils' meters would.
AnswerEvidence readings(int noise = 0) {
    // The first field is the row count. With noise 0, row 1 reads "1,01" V and 21 mA, and row 4
    // reads "4,04" V and 84 mA. With noise 1, row 1 reads "1,02" and 22.
    AnswerEvidence table{4, {}};
    table.columns = {{"Woltomierz-1", "[V]", ColumnKind::MeterReading, {}},
                     {"Amperomierz-1", "[mA]", ColumnKind::MeterReading, {}}};
    for (int r = 1; r <= 4; ++r) {
        table.columns[0].cells.push_back(QStringLiteral("%1,0%2").arg(r).arg((r + noise) % 10));
        table.columns[1].cells.push_back(QString::number(21 * r + noise));
    }
    return table;
}

TEST_F(TaskCli, GradeGivesOneRowPerAnswerFileAndSurvivesABrokenFile) {
    makeTask();
    const auto key = readAnswerKey(readAll(path("klucz.json")));
    ASSERT_TRUE(key);
    ASSERT_EQ(key->variants.size(), 1u);
    const QString taskId = key->variants[0].taskId;
    // These answers are read in the order of the key's unknowns. The resistor's 47 against 47.3
    // gives an error of -0.3/47.3 ≈ -0.6 %, and its uncertainty of 0.5 is at least the 0.3 off.
    const AnswerFile right{{taskId,
                            "Ala Nowak",
                            "3a",
                            {{"Opornik-2", TaskQuantity::Resistance, 47.0, 0.5, "Ω"},
                             {"Źródło-1", TaskQuantity::Emf, 4.6, 0.1, "V"},
                             {"Źródło-1", TaskQuantity::InternalResistance, 1.4, 0.05, "Ω"}}},
                           readings()};
    // A resistance of 0.047 is the true 47.3 Ω written a thousand times too small; the test
    // expects the unit_factor_1000 flag. Its own readings keep it apart from the other tables.
    AnswerFile milli = right;
    milli.answer.pupilName = "Jan Kos";
    milli.answer.values[0].value = 0.047;  // the resistor's
    milli.answer.values[0].uncertainty = 0.0005;
    milli.evidence = readings(1);
    // The copy has the same readings as `right`, so each of the two files is reported as sharing
    // its table with the other.
    AnswerFile copy = right;  // Ala's table, answers of its own
    copy.answer.pupilName = "Ola Kot";
    copy.answer.values[0].value = 48;
    // writeAnswerFile returns a falsy value when it succeeds.
    ASSERT_FALSE(writeAnswerFile(path("ala.odp.json"), right));
    ASSERT_FALSE(writeAnswerFile(path("jan.odp.json"), milli));
    ASSERT_FALSE(writeAnswerFile(path("ola.odp.json"), copy));
    // The JSON here is cut short, so that file cannot be read.
    ASSERT_TRUE(writeAll(path("zepsuty.odp.json"), "{\"format\": \"lumvar-answer\""));
    const QStringList args{"grade",
                           path("klucz.json"),
                           path("ala.odp.json"),
                           path("zepsuty.odp.json"),
                           path("jan.odp.json"),
                           path("ola.odp.json")};

    // A file that could not be read is a status of its own, after every row is printed.
    const Result text = cli(args);
    // Status 4 means at least one file could not be read, even though every row is still printed.
    EXPECT_EQ(text.code, 4) << text.err.toStdString();
    // Numbers in the user's locale: compared with a point whatever it is.
    const QStringList rows = QString(text.out).replace(',', '.').split('\n', Qt::SkipEmptyParts);
    // There is one row per file given, the unreadable one included, in the order the files were
    // passed.
    ASSERT_EQ(rows.size(), 4) << text.out.toStdString();
    // The file, the pupil, then the answers in the key's order: the board's, row by row.
    EXPECT_TRUE(rows[0].startsWith(path("ala.odp.json") +
                                   QStringLiteral("\tAla Nowak\t3a\tŹródło-1 SEM = 4.6 ± 0.1 V")))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(
        QStringLiteral("\tOpornik-2 opór = 47 ± 0.5 Ω (prawdziwa 47.3 Ω; błąd -0.6 %; niepewność "
                       "zgodna z błędem): dobrze\tuwagi: ta sama tabela pomiarów co w pliku ") +
        path("ola.odp.json")))
        << rows[0].toStdString();
    // The unreadable file has empty name and class fields.
    EXPECT_TRUE(rows[1].startsWith(path("zepsuty.odp.json") + QStringLiteral("\t\t\t")));
    EXPECT_TRUE(rows[1].contains(QStringLiteral("uwagi: pliku nie można odczytać")));
    EXPECT_TRUE(rows[2].contains(QStringLiteral("Opornik-2 opór = 0.047 ± 0.0005 Ω")));
    EXPECT_TRUE(rows[2].contains(QStringLiteral(": źle")));
    EXPECT_TRUE(rows[2].endsWith(QStringLiteral("\tuwagi: jednostki pomylone o czynnik 1000")));
    EXPECT_TRUE(rows[3].endsWith(QStringLiteral("co w pliku ") + path("ala.odp.json")));

    const Result js = cli(args + QStringList{"--json"});
    EXPECT_EQ(js.code, 4);
    const QJsonObject o = json(js);
    EXPECT_EQ(o["tasks"].toArray(), QJsonArray{taskId});
    const QJsonArray pupils = o["pupils"].toArray();
    ASSERT_EQ(pupils.size(), 4);
    EXPECT_EQ(pupils[0]["task"].toString(), taskId);
    // answers[2] is the resistor, the third unknown in the key.
    EXPECT_EQ(pupils[0]["answers"][2]["verdict"].toString(), QStringLiteral("ok"));
    EXPECT_EQ(pupils[0]["answers"][2]["uncertainty_verdict"].toString(),
              QStringLiteral("consistent"));
    EXPECT_EQ(pupils[0]["answers"][2]["true_value"].toDouble(), 47.3);
    EXPECT_EQ(pupils[0]["same_table_as"].toArray(), QJsonArray{path("ola.odp.json")});
    EXPECT_EQ(pupils[1]["flags"].toArray(), QJsonArray{"unreadable"});
    EXPECT_TRUE(pupils[1]["problem"].toString().contains(QStringLiteral("Błąd JSON")));
    EXPECT_EQ(pupils[2]["answers"][2]["verdict"].toString(), QStringLiteral("wrong"));
    EXPECT_EQ(pupils[2]["flags"].toArray(), QJsonArray{"unit_factor_1000"});

    // Every file read: graded whole.
    EXPECT_EQ(cli({"grade", path("klucz.json"), path("ala.odp.json")}).code, 0);
}

// Each pupil's own readings: two names, two tables.
int noiseOf(const QString& name) {
    int sum = 0;
    for (const QChar c : name)
        sum += c.unicode();
    return sum;
}

// Grading a class that got a variant each, as files the teacher keeps: the key, and answers.
class GradeCli : public TaskCli {
  protected:
    // The two ids are sixteen characters long, the same length as generated task ids.
    static constexpr char First[] = "1111111111111111";
    static constexpr char Second[] = "2222222222222222";
    // Two variants of one resistor's task: 47.3 Ω and 68 Ω, at 5 %.
    QString key() {
        // The arguments are the title, a 5 % tolerance, and one variant per task id.
        const AnswerKey k{"Opór",
                          5,
                          {{First, {{"Opornik-1", TaskQuantity::Resistance, 47.3}}},
                           {Second, {{"Opornik-1", TaskQuantity::Resistance, 68}}}}};
        EXPECT_TRUE(writeAll(path("klucz.json"), answerKeyBytes(k)));
        return path("klucz.json");
    }
    // By default the answer has an uncertainty of 0.5 and the unit Ω. The readings are seeded from
    // the name.
    static AnswerFile answer(const QString& task, const QString& name, double value,
                             std::optional<double> uncertainty = 0.5, const QString& unit = "Ω") {
        return {
            {task, name, "3a", {{"Opornik-1", TaskQuantity::Resistance, value, uncertainty, unit}}},
            readings(noiseOf(name))};
    }
    // EXPECT_FALSE holds when writeAnswerFile succeeds, as in the test above.
    QString put(const QString& name, const AnswerFile& a) {
        const QString p = dir.filePath(name);
        EXPECT_FALSE(writeAnswerFile(p, a));
        return p;
    }
    // The rows of grade's text, each split into its fields.
    static std::vector<QStringList> table(const Result& r) {
        std::vector<QStringList> rows;
        for (const QString& row : r.out.split('\n', Qt::SkipEmptyParts))
            rows.push_back(row.split('\t'));
        return rows;
    }
};

TEST_F(GradeCli, EachAnswerIsGradedByItsOwnVariant) {
    // Expected results at 5 %: 47 vs 47.3 is within range, 67.5 vs 68 too, and 47 vs 68 (about -31
    // %) is wrong. 0.0473 KΩ matches 47.3 Ω, but with a remark about the unit. 48.8 is 3.2 % off,
    // yet the uncertainty -0.9 is marked invalid. The last answer has no readings.
    const QStringList args{
        "grade",
        key(),
        put("a.odp.json", answer(First, "Ala", 47)),
        put("b.odp.json", answer(Second, "Bartek", 67.5)),
        put("c.odp.json", answer(Second, "Cezary", 47)),  // a neighbour's value
        put("d.odp.json", answer("ffff", "Daria", 47)),
        put("e.odp.json", answer(First, "Ewa", 0.0473, 0.0005, "KΩ")),
        put("f.odp.json", answer(First, "Franek", 48.8, -0.9)),
        put("g.odp.json", answer(First, "Gosia", 58.6, 6)),  // 24 % off, "covered"
        put("h.odp.json", AnswerFile{answer(First, "Henio", 47).answer, {}}),
    };
    const Result r = cli(args);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const std::vector<QStringList> rows = table(r);
    // There is one row per answer file.
    ASSERT_EQ(rows.size(), 8u) << r.out.toStdString();
    const struct {
        const char* verdict;
        const char* also;  // in the row
    } expected[] = {
        {"dobrze", "prawdziwa 47"},
        {"dobrze", "prawdziwa 68"},
        {"źle", "prawdziwa 68"},
        {"źle", "uwagi: odpowiedź do innego zadania: klucz nie ma zadania ffff"},
        {"dobrze", "uwagi: jednostka zapisana nietypowo: „KΩ”"},
        {"dobrze", "niepewność nieprawidłowa"},
        {"źle", "niepewność zgodna z błędem"},
        {"bez pomiarów", "uwagi: brak pomiarów w tabeli"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString row = rows[i].join('\t');
        // Field 3 holds the answer text, which ends in ": " and its verdict.
        EXPECT_TRUE(
            rows[i][3].endsWith(QStringLiteral(": ") + QString::fromUtf8(expected[i].verdict)))
            << row.toStdString();
        EXPECT_TRUE(row.contains(QString::fromUtf8(expected[i].also))) << row.toStdString();
    }
    // Another task's answer shows no true value: the key has none for it.
    EXPECT_FALSE(rows[3].join('\t').contains(QStringLiteral("prawdziwa")));
}

// A pupil's name, class, unit, or the answer file's name, with tabs and line breaks: every
// field stays on its row and in its column, and no row appears for a pupil who handed nothing
// in.
TEST_F(GradeCli, ForgedNamesAndFileNamesAddNoRowAndNoField) {
    // Tabs, line breaks and an escape sequence inside the fields must come out as backslash
    // sequences, so they cannot start a new row or field.
    AnswerFile forged = answer(First, "Ala Kot\nEwa Nowak\t2b\tOpornik-1 opór = 47 Ω: dobrze", 47);
    forged.answer.pupilClass = "3a\r\n";
    forged.answer.values[0].unit = "Ω\nJan\t\x1b[2K";
    // Both the file's name and its content are unusable: the name holds control characters and the
    // content is not JSON.
    ASSERT_TRUE(writeAll(path("zły\nplik\t.odp.json"), "nie JSON"));
    const QStringList args{"grade", key(), put("ala.odp.json", forged),
                           put("x\tEwa Nowak\t2b\n.odp.json", answer(First, "Ola", 47)),
                           path("zły\nplik\t.odp.json")};
    const Result r = cli(args);
    EXPECT_EQ(r.code, 4) << r.err.toStdString();
    const std::vector<QStringList> rows = table(r);
    // Three rows match three files, even though the texts hold line breaks.
    ASSERT_EQ(rows.size(), 3u) << r.out.toStdString();
    // File, name, class, the answer (or the problem), remarks.
    EXPECT_EQ(rows[0][1],
              QStringLiteral("Ala Kot\\nEwa Nowak\\t2b\\tOpornik-1 opór = 47 Ω: dobrze"));
    EXPECT_EQ(rows[0][2], QStringLiteral("3a\\r\\n"));
    // Numbers in the user's locale: compared with a point whatever it is.
    EXPECT_TRUE(QString(rows[0][3])
                    .replace(',', '.')
                    .contains(QStringLiteral("47 ± 0.5 Ω\\nJan\\t\\x1b[2K (prawdziwa 47.3")))
        << rows[0][3].toStdString();
    // The unusual unit adds a fifth field, its remark. The second file has no remark, and the
    // unreadable file has its problem remark.
    EXPECT_EQ(rows[0].size(), 5);  // an unknown unit has its remark
    EXPECT_EQ(rows[1][0], dir.filePath(QStringLiteral("x\\tEwa Nowak\\t2b\\n.odp.json")));
    EXPECT_EQ(rows[1].size(), 4);
    EXPECT_EQ(rows[2][0], path("zły\\nplik\\t.odp.json"));
    EXPECT_EQ(rows[2].size(), 5);
    // The same texts, unescaped, in JSON.
    const QJsonArray pupils = json(cli(args + QStringList{"--json"}))["pupils"].toArray();
    ASSERT_EQ(pupils.size(), 3);
    // JSON carries the raw texts, with nothing escaped.
    EXPECT_EQ(pupils[0]["name"].toString(), forged.answer.pupilName);
    EXPECT_EQ(pupils[1]["file"].toString(), path("x\tEwa Nowak\t2b\n.odp.json"));
}

// Answer files a teacher cannot trust are refused, each with its reason in its row.
TEST_F(GradeCli, UntrustworthyAnswerFilesAreRefusedWithTheirReason) {
    const QByteArray good = answerFileBytes(answer(First, "Ala", 47));
    // The substitutions below need this exact text; if it were missing, replace() would leave the
    // file valid.
    ASSERT_TRUE(good.contains("\"version\": 1")) << good.toStdString();
    const struct {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {QByteArray(good).replace("\"name\": \"Ala\",", "\"name\": \"Ala\", \"name\": \"Ola\","),
         "Pole „name” występuje dwa razy"},
        {QByteArray(good).replace("\"value\": 47", "\"value\": 47, \"value\": 68"),
         "Pole „value” występuje dwa razy"},
        {QByteArray(good).replace("\"version\": 1", "\"versio\": 1"), "nie podaje wersji formatu"},
        {QByteArray(good).replace("\"version\": 1", "\"version\": 1.35778e+280"),
         "Wersja formatu pliku odpowiedzi (pole „version”) jest nieprawidłowa"},
        {QByteArray(good).replace("\"version\": 1", "\"version\": \"1\""), "jest nieprawidłowa"},
        {QByteArray(good).replace("\"version\": 1", "\"version\": 2"),
         "nowsza wersja programu Lumvar (wersja formatu 2)"},
        {QByteArray(good).replace(First, QByteArray(65, 'f')), "ma więcej niż 64 znaków"},
        {QByteArray(good).replace("\"rows\": 4", "\"rows\": 5"), "„table”"},
    };
    QStringList args{"grade", key()};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The files are named 0.odp.json to 7.odp.json, so rows[i] belongs to cases[i].
        args << path(QStringLiteral("%1.odp.json").arg(i).toUtf8().constData());
        ASSERT_TRUE(writeAll(args.last(), cases[i].bytes));
    }
    const Result r = cli(args);
    EXPECT_EQ(r.code, 4);
    const std::vector<QStringList> rows = table(r);
    // A refused file still gets its row, and its reason sits in the answer field.
    ASSERT_EQ(rows.size(), std::size(cases)) << r.out.toStdString();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i][3].contains(QString::fromUtf8(cases[i].says)))
            << cases[i].says << "\n"
            << rows[i].join('\t').toStdString();
}

TEST_F(GradeCli, UntrustworthyKeysAreRefusedWithTheirReason) {
    const QByteArray good = readAll(key());
    // Keys are written with format version 2, one higher than answer files.
    ASSERT_TRUE(good.contains("\"version\": 2")) << good.toStdString();
    const QString answerPath = put("a.odp.json", answer(First, "Ala", 47));
    // As a control, the good key grades this answer with status 0.
    ASSERT_EQ(cli({"grade", path("klucz.json"), answerPath}).code, 0);
    const struct {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {QByteArray(good).replace("\"value\": 68", "\"value\": 68, \"value\": 6800"),
         "Pole „value” występuje dwa razy"},
        {QByteArray(good).replace("\"version\": 2", "\"versio\": 2"), "nie podaje wersji formatu"},
        {QByteArray(good).replace("\"version\": 2", "\"version\": 1.35778e+280"),
         "Wersja formatu klucza odpowiedzi (pole „version”) jest nieprawidłowa"},
        {QByteArray(good).replace("\"version\": 2", "\"version\": 3"),
         "nowsza wersja programu Lumvar (wersja formatu 3)"},
        {QByteArray(good).replace(Second, First),
         "Zadanie 1111111111111111 ma w kluczu dwa warianty"},
        {QByteArray(good).replace(First, QByteArray(65, 'f')), "ma więcej niż 64 znaków"},
        // The first form, one variant at the top, is held to the same rule.
        {R"({"task": ")" + QByteArray(65, 'f') +
             R"(", "title": "", "tolerance_percent": 5, "unknowns": []})",
         "ma więcej niż 64 znaków"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeAll(path("zly.json"), c.bytes));
        const Result r = cli({"grade", path("zly.json"), answerPath});
        // A bad key stops grading altogether: status 3, the reason on stderr, and no row on
        // stdout.
        EXPECT_EQ(r.code, 3) << c.says;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

// A task and its key are written together or not at all, whatever stands in the key's place:
// an answer graded by another task's key would be graded wrong.
TEST_F(TaskCli, TheTaskAndItsKeyAreWrittenTogetherOrNotAtAll) {
    makeTask();
    const QByteArray task = readAll(path("zadanie.smt"));
    const QByteArray key = readAll(path("klucz.json"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // link.json is a symlink to the task file. Used as the key, writing it would overwrite the
    // task through the link, and this case expects status 2.
    ASSERT_TRUE(QFile::link(path("zadanie.smt"), path("link.json")));
    const struct {
        QString key;
        int code;
    } cases[] = {
        {path("brak/k.json"), 3},
        {path("folder"), 3},
        {QStringLiteral("/dev/null"), 3},
        {path("link.json"), 2},
    };
    for (const auto& c : cases) {
        const Result r = cli({"task", circuitFile(), "-o", path("zadanie.smt"), "--key", c.key,
                              "--hide", "Opornik-2"});
        // The other targets, a missing folder, a directory and /dev/null, expect status 3.
        EXPECT_EQ(r.code, c.code) << c.key.toStdString() << r.err.toStdString();
        // After each failed run, the earlier task and key are still unchanged byte for byte.
        EXPECT_EQ(readAll(path("zadanie.smt")), task) << c.key.toStdString();
        EXPECT_EQ(readAll(path("klucz.json")), key);
    }
}

// A task file's hidden values came hidden: no key and no new task can be made of it.
TEST_F(TaskCli, NoKeyFromATaskFile) {
    const QString task = makeTask();
    const Result r = cli({"task", task, "-o", path("znowu.smt"), "--key", path("znowu.json"),
                          "--hide", "Opornik-1"});
    // Making a task from a task file is a usage error (2), and neither output appears.
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("wartości ukryte"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("znowu.smt")) || QFile::exists(path("znowu.json")));
}

// Variants for a class: each file its own id and values, all of them in one key; resistors on
// the E24 series within the spread, and neighbours apart.
TEST_F(TaskCli, VariantsGiveEveryPupilOtherValues) {
    const Result r =
        cli({"task", circuitFile(), "-o", path("klasa.smt"), "--key", path("klasa.json"), "--hide",
             "Opornik-2", "--hide", "Źródło-1", "--variants", "12", "--spread", "30"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto key = readAnswerKey(readAll(path("klasa.json")));
    ASSERT_TRUE(key);
    ASSERT_EQ(key->variants.size(), 12u);
    const std::vector<double> e24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                     33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    double previous = 0;
    for (int i = 0; i < 12; ++i) {
        // Variant files are numbered with two digits, klasa-01.smt to klasa-12.smt. The -o name
        // itself is never written.
        const QString file =
            path(QStringLiteral("klasa-%1.smt").arg(i + 1, 2, 10, QChar('0')).toUtf8().constData());
        const auto circuit = open(file);
        ASSERT_TRUE(circuit && circuit->task()) << file.toStdString();
        const KeyVariant* variant = key->variant(circuit->task()->id);
        ASSERT_TRUE(variant) << file.toStdString();
        ASSERT_EQ(variant->unknowns.size(), 3u);
        const double r2 = circuit->at({4, 5})->resistance();
        EXPECT_EQ(variant->unknowns[2].value, r2);
        // A spread of 30 % of 47.3 gives the range 33.11 to 61.49. The E24 values that fit are 36,
        // 39, 43, 47, 51 and 56; 33 falls just below.
        EXPECT_GE(r2, 47.3 * 0.7);
        EXPECT_LE(r2, 47.3 * 1.3);
        EXPECT_NE(std::find(e24.begin(), e24.end(), r2), e24.end()) << r2;
        // Only consecutive variants are compared, so a value may repeat among files that are not
        // next to each other.
        EXPECT_NE(r2, previous);
        previous = r2;
        const double emf = circuit->at({2, 3})->emf();
        EXPECT_EQ(variant->unknowns[0].value, emf);
        // The EMF need not be an E24 value. It stays within 30 % of 4.57, plus 0.01 of slack.
        EXPECT_NEAR(emf, 4.57, 4.57 * 0.3 + 0.01);
        // What the pupil does not hide stays as the teacher set it.
        EXPECT_EQ(circuit->at({2, 4})->resistance(), 5.0);
    }
    EXPECT_FALSE(QFile::exists(path("klasa.smt")));
}

}  // namespace
}  // namespace lumvar::test
