// lumvar-cli task and grade as a teacher runs them, and the promise that no command prints or
// writes a hidden value.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/cli_fixture.h"
#include "model/grading.h"
#include "files/task_files.h"
#include "support/value_notations.h"

namespace lumvar::test {
namespace {

class TaskCli : public LumvarCli {
  protected:
    // A source (r 1.37 Ω, EMF 4.57 V), a known 5 Ω resistor, an ammeter, an unknown 47.3 Ω
    // resistor and a voltmeter across it.
    QString circuitFile() {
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
    EXPECT_EQ(circuit->task()->tolerancePercent, 2.5);
    EXPECT_EQ(circuit->task()->id.size(), 16);
    int locked = 0, hidden = 0, elements = 0;
    circuit->forEach([&](const Element& e, Cell) {
        ++elements;
        locked += e.locked();
        hidden += e.hidden();
    });
    EXPECT_EQ(locked, elements);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(circuit->at({4, 5})->resistance(), 47.3);

    const auto key = readAnswerKey(readAll(path("klucz.json")));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->taskId, circuit->task()->id);
    EXPECT_EQ(key->tolerancePercent, 2.5);
    const std::vector<KeyUnknown> unknowns = {
        {QStringLiteral("Źródło-1"), TaskQuantity::Emf, 4.57},
        {QStringLiteral("Źródło-1"), TaskQuantity::InternalResistance, 1.37},
        {QStringLiteral("Opornik-2"), TaskQuantity::Resistance, 47.3}};
    EXPECT_EQ(key->unknowns, unknowns);

    // --hide alone locks nothing; names in another language; each task gets its own id.
    const Result r = cli({"task", circuitFile(), "-o", path("b.smt"), "--key", path("b.json"),
                          "--hide", "Resistor-2"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const auto other = open(path("b.smt"));
    EXPECT_TRUE(other->at({4, 5})->hidden());
    EXPECT_FALSE(other->at({4, 5})->locked());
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
        EXPECT_FALSE(QFile::exists(o) || QFile::exists(k)) << t.args.join(' ').toStdString();
    }
}

TEST_F(TaskCli, NoCommandShowsAHiddenValueInAnyNotation) {
    const QString task = makeTask({"--text", "Oblicz opór."});
    // Every output a pupil could get from the task file.
    std::vector<std::pair<QString, QByteArray>> outputs;
    outputs.emplace_back("task file", readAll(task));
    const auto run = [&](QStringList args) {
        const Result r = cli(args, QStringLiteral("offscreen"));
        EXPECT_TRUE(r.code == 0) << args.join(' ').toStdString() << r.err.toStdString();
        if (!(r.out + r.err).isEmpty())
            outputs.emplace_back(args.join(' '), (r.out + r.err).toUtf8());
    };
    run({"check", task});
    run({"solve", task, "--exact"});
    run({"solve", task, "--seed", "7"});
    run({"solve", task, "--exact", "--json"});
    run({"solve", task, "--seed", "7", "--json"});
    run({"upgrade", task, "-o", path("nowe.smt")});
    outputs.emplace_back("upgraded file", readAll(path("nowe.smt")));
    run({"render", task, "-o", path("plansza.png")});
    outputs.emplace_back("board picture", readAll(path("plansza.png")));
    run({"render", task, "-o", path("tarcze.png"), "--measure", "--exact"});
    outputs.emplace_back("board with faces", readAll(path("tarcze.png")));
    for (const auto& [what, bytes] : outputs) {
        EXPECT_FALSE(bytes.isEmpty()) << what.toStdString();
        for (const double hidden : {47.3, 4.57, 1.37})
            EXPECT_EQ(findValue(bytes, hidden), QByteArray())
                << hidden << " in " << what.toStdString() << ":\n"
                << bytes.left(3000).toStdString();
    }
    // The listing shows "?" in place of the hidden elements' numbers, and the source's line
    // no voltage across its internal resistance.
    const QString listing = cli({"solve", task, "--exact"}).out;
    for (const char* hidden : {"R2 ", "E1 "}) {
        const qsizetype at = listing.indexOf(QString::fromLatin1(hidden));
        ASSERT_GE(at, 0) << listing.toStdString();
        EXPECT_TRUE(listing.mid(at, listing.indexOf('\n', at) - at)
                        .endsWith(QStringLiteral("?          ?")))
            << listing.toStdString();
    }
    EXPECT_TRUE(listing.contains(QStringLiteral("wewnętrznym ? V")));
    EXPECT_TRUE(json(cli({"solve", task, "--exact", "--json"}))["sources"][0]["voltage"].isNull());
    // The search finds what it looks for: the known resistor's 5 Ω and the key's values.
    EXPECT_NE(findValue(readAll(path("klucz.json")), 47.3), QByteArray());
    EXPECT_NE(findValue(readAll(path("klucz.json")), 1.37), QByteArray());
    EXPECT_NE(findValue(cli({"solve", task, "--exact"}).out.toUtf8(), 5.0), QByteArray());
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

TEST_F(TaskCli, GradeGivesOneRowPerPupilAndSurvivesABrokenFile) {
    makeTask();
    const auto key = readAnswerKey(readAll(path("klucz.json")));
    ASSERT_TRUE(key);
    AnswerEvidence table{
        4,
        {{"Woltomierz-1", "[V]", ColumnKind::MeterReading, {"1,0", "2,0", "3,0", "4,0"}},
         {"Amperomierz-1", "[mA]", ColumnKind::MeterReading, {"21", "42", "63", "84"}}}};
    const AnswerFile right{{key->taskId,
                            "Ala Nowak",
                            "3a",
                            {{"Opornik-2", TaskQuantity::Resistance, 47.0, 0.5, "Ω"},
                             {"Źródło-1", TaskQuantity::Emf, 4.6, 0.1, "V"},
                             {"Źródło-1", TaskQuantity::InternalResistance, 1.4, 0.05, "Ω"}}},
                           table};
    AnswerFile milli = right;
    milli.answer.pupilName = "Jan Kos";
    milli.answer.values[0].value = 0.047;  // the resistor's
    milli.answer.values[0].uncertainty = 0.0005;
    ASSERT_FALSE(writeAnswerFile(path("ala.odp.json"), right));
    ASSERT_FALSE(writeAnswerFile(path("jan.odp.json"), milli));
    ASSERT_TRUE(writeAll(path("zepsuty.odp.json"), "{\"format\": \"lumvar-answer\""));
    const QStringList args{"grade", path("klucz.json"), path("ala.odp.json"),
                           path("zepsuty.odp.json"), path("jan.odp.json")};

    const Result text = cli(args);
    EXPECT_EQ(text.code, 0) << text.err.toStdString();
    // Numbers in the user's locale: compared with a point whatever it is.
    const QStringList rows = QString(text.out).replace(',', '.').split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << text.out.toStdString();
    // The key's order: the board's, row by row.
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Ala Nowak\t3a\tŹródło-1 emf = 4.6 ± 0.1 V")));
    EXPECT_TRUE(
        rows[0].endsWith(QStringLiteral("\tOpornik-2 resistance = 47 ± 0.5 Ω "
                                        "(prawdziwa 47.3 Ω; błąd -0.6 %): dobrze")))
        << rows[0].toStdString();
    EXPECT_FALSE(rows[0].contains(QStringLiteral("uwagi")));
    EXPECT_TRUE(rows[1].contains(QStringLiteral("zepsuty.odp.json\t")));
    EXPECT_TRUE(rows[1].contains(QStringLiteral("uwagi: pliku nie można odczytać")));
    EXPECT_TRUE(rows[2].contains(QStringLiteral(": źle")));
    EXPECT_TRUE(rows[2].contains(QStringLiteral("uwagi: jednostki pomylone o czynnik 1000")));

    const Result js = cli(args + QStringList{"--json"});
    EXPECT_EQ(js.code, 0);
    const QJsonObject o = json(js);
    EXPECT_EQ(o["task"].toString(), key->taskId);
    const QJsonArray pupils = o["pupils"].toArray();
    ASSERT_EQ(pupils.size(), 3);
    EXPECT_EQ(pupils[0]["answers"][2]["verdict"].toString(), QStringLiteral("ok"));
    EXPECT_EQ(pupils[0]["answers"][2]["true_value"].toDouble(), 47.3);
    EXPECT_EQ(pupils[1]["flags"].toArray(), QJsonArray{"unreadable"});
    EXPECT_TRUE(pupils[1]["problem"].toString().contains(QStringLiteral("Błąd JSON")));
    EXPECT_EQ(pupils[2]["answers"][2]["verdict"].toString(), QStringLiteral("wrong"));
    EXPECT_EQ(pupils[2]["flags"].toArray(), QJsonArray{"unit_factor_1000"});
}

}  // namespace
}  // namespace lumvar::test
