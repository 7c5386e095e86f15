// Task schematics (format 1.5), answer keys and answer files: what they hold, that a hidden
// value is in none of the task file's bytes, and what a damaged file gets.
#include <gtest/gtest.h>

#include <QBuffer>

#include <QProcess>
#include <limits>
#include <tuple>
#include <vector>

#include "files/schematic.h"
#include "files/stored_parameters.h"
#include "files/task_files.h"
#include "model/readings.h"
#include "model/table_series.h"
#include "model/task_rules.h"
#include "schematic_fixture.h"
#include "support/value_notations.h"

namespace lumvar {
namespace {

using test::findValue;
using test::SchematicFormat;
using test::schematicText;

// The tests use the base fixture's circuit, dir and its place, reload, read and load helpers.
// makeTask fills the circuit and keeps pointers to three of the elements it placed, so the tests
// can change or check them afterwards.
class TaskFile : public SchematicFormat {
  protected:
    // A source, a hidden resistor, a hidden bulb and a locked ammeter, with a task.
    void makeTask() {
        // The source is the one element both hidden and locked, which the round trip checks at
        // (1,1). Its first parameter comes back as the internal resistance (1.37) and the second
        // as the emf (4.57), as the answer key below expects.
        source = place(Piece::Source, 1, 1);
        source->setParameters(params::Source{1.37, 4.57});
        source->setHidden(true);
        source->setLocked(true);
        // Hidden and recorded but not locked, so the round trip can show that hiding and locking
        // are kept apart.
        resistor = place(Piece::Resistor, 1, 2);
        resistor->setResistance(47.3);
        resistor->setHidden(true);
        resistor->setRecordFlag(true);
        // Rated power 2.5 and rated voltage 6.3, as the key lists them. The rotation gives the
        // bulb an orientation the states comparison must carry through the file.
        bulb = place(Piece::Bulb, 3, 3);
        bulb->setParameters(params::Bulb{2.5, 6.3});
        bulb->setHidden(true);
        bulb->rotate();
        // Locked but not hidden: these records stay plain, so the ammeter's value is written as a
        // number in the file.
        place(Piece::Ammeter, 2, 2)->setLocked(true);
        place(Piece::Horizontal, 2, 3)->setLocked(true);
        // The task text has a line break, Cyrillic and an emoji to test the file's text encoding.
        // 7.5 is the tolerance in percent that the key carries.
        circuit.setTask(
            TaskInfo{QStringLiteral("a1b2c3d4e5f60718"), QStringLiteral("Prawo Ohma – opór"),
                     QStringLiteral("Zmierz opór „Opornik-1”.\nЗнайдіть опір. 😀"), 7.5});
    }
    // The circuit owns these elements. They stay null until makeTask runs.
    Element* source = nullptr;
    Element* resistor = nullptr;
    Element* bulb = nullptr;
};

// The circuit is written, read back into the same fixture, and compared field by field, then
// written again.
TEST_F(TaskFile, RoundTripKeepsMarksTaskAndValues) {
    makeTask();
    // Everything but the ids, which a reading gives anew.
    using State = std::tuple<int, int, int, int, bool, bool, bool, ElementParameters>;
    // The states are collected in forEach order, so the two lists compare equal only if reading
    // also restores the cells in that order.
    const auto states = [this] {
        std::vector<State> out;
        circuit.forEach([&](const Element& e, Cell c) {
            out.emplace_back(c.row, c.column, e.code(), e.orientation(), e.recordFlag(), e.hidden(),
                             e.locked(), e.parameters());
        });
        return out;
    };
    const auto before = states();
    const TaskInfo task = *circuit.task();
    const QByteArray bytes = writeSchematic(circuit);
    // Hidden values and marks make the writer use the version 1.5 header.
    EXPECT_TRUE(bytes.startsWith(toCp1250(headerV15())));
    reload();
    EXPECT_EQ(states(), before);
    ASSERT_TRUE(circuit.task());
    EXPECT_EQ(*circuit.task(), task);
    // The resistor is hidden only, the source is hidden and locked, and the wire at (2,3) is
    // locked only.
    EXPECT_TRUE(circuit.at({1, 2})->hidden());
    EXPECT_FALSE(circuit.at({1, 2})->locked());
    EXPECT_TRUE(circuit.at({1, 1})->hidden() && circuit.at({1, 1})->locked());
    EXPECT_TRUE(circuit.at({2, 3})->locked());
    // Hidden numbers come back exactly, even though the file holds only their masked form.
    EXPECT_EQ(circuit.at({1, 2})->resistance(), 47.3);
    EXPECT_EQ(circuit.at({1, 1})->emf(), 4.57);
    // Writing the same circuit with the same task again gives the same bytes, so masking is
    // repeatable for a given task and cell.
    EXPECT_EQ(writeSchematic(circuit), bytes);
}

// Marks alone, with no task set, still need format 1.5. No ZAD line is written, and no task
// appears on reading.
TEST_F(TaskFile, MarksWithoutATaskTextAreAVersion15FileToo) {
    place(Piece::Resistor, 0, 0)->setLocked(true);
    const QByteArray bytes = writeSchematic(circuit);
    EXPECT_TRUE(bytes.startsWith(toCp1250(headerV15())));
    EXPECT_FALSE(bytes.contains("ZAD"));
    reload();
    EXPECT_TRUE(circuit.at({0, 0})->locked());
    EXPECT_FALSE(circuit.task());
}

TEST_F(TaskFile, NoHiddenValueInAnyNotationAndOthersAsUsual) {
    makeTask();
    const QByteArray bytes = writeSchematic(circuit);
    // An empty result means the hidden number is in the bytes in none of the notations findValue
    // tries.
    for (const double hidden : {47.3, 1.37, 4.57, 2.5, 6.3})
        EXPECT_EQ(findValue(bytes, hidden), QByteArray()) << hidden;
    // The hidden resistor's record starts "WZU" and a plain one "WZN". The ammeter's record holds
    // its value openly.
    EXPECT_TRUE(bytes.contains("WZU 1 2 40 0 "));
    EXPECT_TRUE(bytes.contains("WZN 2 2 43 0  1.00000000000000E-0003"));
    // The same value in two tasks, or in two cells, is masked differently.
    Element* twin = place(Piece::Resistor, 5, 5);
    twin->setResistance(47.3);
    twin->setHidden(true);
    const QByteArray twice = writeSchematic(circuit);
    // This cuts the record's line at CR and splits it on single spaces. Field 5, after the tag,
    // row, column, code and orientation, is the masked number. For "WZU 1 2 40 0 X ..." it gives
    // X.
    const auto masked = [](const QByteArray& file, const char* record) {
        const qsizetype at = file.indexOf(record);
        return file.mid(at, file.indexOf('\r', at) - at).split(' ').at(5);
    };
    // Equal values in two cells mask differently, so one cell's mask can't be copied to give away
    // another's.
    EXPECT_NE(masked(twice, "WZU 1 2"), masked(twice, "WZU 5 5"));
    // Only the task id changes, yet the same cell's mask differs from before.
    circuit.setTask(TaskInfo{QStringLiteral("other"), {}, {}, 5});
    EXPECT_NE(masked(writeSchematic(circuit), "WZU 1 2"), masked(twice, "WZU 1 2"));
}

// Each case is one or more lines after the 1.5 header. The reading must stop with the problem and
// the line of the case's last line.
TEST_F(TaskFile, DamagedTaskLinesAndMaskedNumbersStopTheReading) {
    const QString v15 = headerV15();
    // This string takes the place of a masked field. Where a task is present, the reader refuses
    // it as an invalid hidden number.
    const QString masked = QStringLiteral("0123456789ABCDEF01234567");
    const struct {
        QStringList lines;
        const char* detail;
    } cases[] = {
        {{"ZAD ~id  5.0E+0000 ~title"}, "opis zadania jest nieprawidłowy."},
        {{"ZAD id  5.0E+0000 ~t ~x"}, "opis zadania jest nieprawidłowy."},
        {{"ZAD ~id 0 ~t ~x"}, "opis zadania jest nieprawidłowy."},
        {{"ZAD ~id 101 ~t ~x"}, "opis zadania jest nieprawidłowy."},
        {{"ZAD ~id 5 ~%FF%FE ~x"}, "opis zadania jest nieprawidłowy."},
        {{"ZAD ~ 5 ~t ~x"}, "opis zadania jest nieprawidłowy."},
        {{"ZAD ~id 5 ~" + QString(TaskInfo::MaxTitleLength + 1, QLatin1Char('t')) + " ~x"},
         "opis zadania jest nieprawidłowy."},
        {{"WZU 1 1 40 0 12AB 0000000000000000 0 -1 -1 0"}, "pole 5 („12AB”) nie jest liczbą."},
        // A hidden record needs a task, something hidden, and a kind that has it to hide.
        {{"WZU 1 1 40 0 " + masked + "  0.0E+0000 0 -1 -1 0"},
         "element z ukrytą wartością, a plik nie opisuje zadania."},
        {{"ZAD ~id 5 ~t ~x", "WZU 1 1 40 0  1.0E+0002  0.0E+0000 0 -1 -1 0"},
         "ukryty element nie ma żadnej ukrytej liczby."},
        {{"ZAD ~id 5 ~t ~x", "WZU 1 1 43 0 " + masked + "  2.0E-0001 0 -1 -1 0"},
         "ten element nie ma wartości, którą można ukryć."},
        {{"ZAD ~id 5 ~t ~x", "WZU 1 1 40 0  1.0E+0002 " + masked + " 0 -1 -1 0"},
         "ten element nie ma wartości, którą można ukryć."},
        {{"ZAD ~id 5 ~t ~x", "WZU 1 1 40 0 " + masked + "  0.0E+0000 0 -1 -1 0"},
         "ukryta liczba jest nieprawidłowa."},
        {{"ZAD ~id 5 ~t ~x", "ZAD ~id 5 ~t ~x"}, "opis zadania jest nieprawidłowy."},
        {{"WZN 1 1 40 0  1.0E+0002  0.0E+0000 0 -1 -1"},
         "pole 10 („END”) nie jest liczbą całkowitą."},
    };
    for (const auto& c : cases) {
        const ReadResult r = read(schematicText(v15, c.lines + QStringList{"END"}));
        EXPECT_EQ(r.status, ReadStatus::ReadError) << c.lines.join('|').toStdString();
        ASSERT_TRUE(r.problem) << c.lines.join('|').toStdString();
        const int line = 2 + static_cast<int>(c.lines.size());
        EXPECT_TRUE(r.problem->text.endsWith(QStringLiteral("Wiersz %1: ").arg(line) +
                                             QString::fromUtf8(c.detail)))
            << r.problem->text.toStdString();
    }
}

// A pupil who edits a task file by hand gets nothing from it: a hidden record whose code,
// cell or task changed, or a masked number moved to another record, is not read, and no
// hidden number becomes a meter's range or internal resistance.
TEST_F(TaskFile, HandEditedHiddenRecordsAreRefused) {
    makeTask();
    // The bytes go through Latin-1 so the text can be replaced per byte. toLatin1 later gives the
    // same bytes back for any byte value.
    const QString file = QString::fromLatin1(writeSchematic(circuit));
    // The check that the pattern is present keeps a case from passing just because its edit found
    // nothing to change.
    const auto edited = [&](const QString& from, const QString& to) {
        EXPECT_TRUE(file.contains(from)) << from.toStdString();
        return QString(file).replace(from, to);
    };
    // This is the same field-5 cut as in the earlier test, applied to the text form of the file.
    const auto maskedOf = [&](const char* record) {
        const qsizetype at = file.indexOf(QLatin1String(record));
        return file.mid(at, file.indexOf('\r', at) - at).split(' ').at(5);
    };
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"bulb into an ammeter", edited("WZU 3 3 42 ", "WZU 3 3 43 ")},
        {"bulb into a voltmeter", edited("WZU 3 3 42 ", "WZU 3 3 44 ")},
        {"source into a voltmeter", edited("WZU 1 1 41 ", "WZU 1 1 44 ")},
        {"source into a resistor", edited("WZU 1 1 41 ", "WZU 1 1 40 ")},
        {"resistor moved", edited("WZU 1 2 40 ", "WZU 7 2 40 ")},
        {"another task", edited("ZAD ~a1b2", "ZAD ~a1b3")},
        {"number from another record", edited(maskedOf("WZU 1 2"), maskedOf("WZU 3 3"))},
    };
    // Each edited file is read into a new circuit. It must be refused, and the problem must point
    // to a line.
    for (const auto& c : cases) {
        Circuit fresh;
        QByteArray bytes = c.text.toLatin1();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const ReadResult r = readSchematic(buffer, fresh, NoiseModel::exact());
        EXPECT_EQ(r.status, ReadStatus::ReadError) << c.what;
        ASSERT_TRUE(r.problem) << c.what;
        EXPECT_TRUE(r.problem->text.contains(QStringLiteral("Wiersz "))) << c.what;
    }
}

// Values that came hidden with a file stay hidden for whoever opened it: no key, no new task,
// no unmarking; a bulb may hide its rating's power alone, its voltage then in plain sight.
TEST_F(TaskFile, HiddenValuesReadFromAFileAreSealed) {
    makeTask();
    // Values hidden in this session can still go into a key.
    EXPECT_FALSE(keyRefusal(circuit));
    // After reading the file back, the hidden values are sealed.
    reload();
    Element* r = circuit.at({1, 2});
    ASSERT_TRUE(r && r->hidden());
    EXPECT_TRUE(r->sealed());
    // setHidden(false) reports refusal and changes nothing.
    EXPECT_FALSE(r->setHidden(false));
    EXPECT_TRUE(r->hidden());
    // A sealed hidden value is not shown, and no key can be made: the refusal is set and the key
    // variant lists no unknowns.
    EXPECT_EQ(visibleValue(*r, TaskQuantity::Resistance), std::nullopt);
    EXPECT_TRUE(keyRefusal(circuit));
    EXPECT_TRUE(keyVariantOf(circuit).unknowns.empty());

    Circuit plain;
    // A bulb can hide its rated power alone. It has no hideable resistance, so hide(Resistance) is
    // refused.
    Element* bulb = plain.place(Piece::Bulb, Cell{0, 0}, NoiseModel::exact());
    bulb->setParameters(params::Bulb{2.5, 6.3});
    EXPECT_TRUE(bulb->hide(TaskQuantity::RatedPower));
    EXPECT_FALSE(bulb->hide(TaskQuantity::Resistance));
    // A task must be set for the hidden power to be written masked rather than plainly.
    plain.setTask(TaskInfo{QStringLiteral("b"), {}, {}, 5});
    const QByteArray bytes = writeSchematic(plain);
    // The power is absent from the bytes, but the voltage is there. Only the power counts as an
    // unknown to answer.
    EXPECT_EQ(findValue(bytes, 2.5), QByteArray());
    EXPECT_NE(findValue(bytes, 6.3), QByteArray());
    EXPECT_EQ(visibleValue(*bulb, TaskQuantity::RatedVoltage), 6.3);
    EXPECT_EQ(unknownsToAnswer(plain).size(), 1u);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    Circuit back;
    // Read back, only the power is hidden, and its exact value is restored.
    ASSERT_EQ(readSchematic(buffer, back, NoiseModel::exact()).status, ReadStatus::Ok);
    EXPECT_TRUE(back.at({0, 0})->hides(TaskQuantity::RatedPower));
    EXPECT_FALSE(back.at({0, 0})->hides(TaskQuantity::RatedVoltage));
    EXPECT_EQ(back.at({0, 0})->ratedPower(), 2.5);
}

TEST_F(TaskFile, KeyHoldsEveryHiddenValueAndReadsBack) {
    makeTask();
    // Each hidden value of the one task becomes an unknown in a single variant. The variant
    // carries the task id and the task's tolerance.
    const AnswerKey key = answerKeyOf(circuit);
    ASSERT_EQ(key.variants.size(), 1u);
    EXPECT_EQ(key.variants[0].taskId, QStringLiteral("a1b2c3d4e5f60718"));
    EXPECT_EQ(key.tolerancePercent, 7.5);
    // The order follows the cells (1,1), (1,2), (3,3). Within each element, emf comes before
    // internal resistance and rated power before rated voltage.
    const std::vector<KeyUnknown> expected = {
        {QStringLiteral("Źródło-1"), TaskQuantity::Emf, 4.57},
        {QStringLiteral("Źródło-1"), TaskQuantity::InternalResistance, 1.37},
        {QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 47.3},
        {QStringLiteral("Żarówka-1"), TaskQuantity::RatedPower, 2.5},
        {QStringLiteral("Żarówka-1"), TaskQuantity::RatedVoltage, 6.3},
    };
    EXPECT_EQ(key.variants[0].unknowns, expected);
    const QByteArray bytes = answerKeyBytes(key);
    // Plain JSON numbers, with a point whatever the locale.
    EXPECT_TRUE(bytes.contains("\"value\": 47.3")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"quantity\": \"internal_resistance\""));
    const auto read = readAnswerKey(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, key);
    // One answer slot per unknown, in the key's order. Slot 1 is the source's internal resistance,
    // so its unit is Ω.
    EXPECT_EQ(unknownsToAnswer(circuit).size(), 5u);
    EXPECT_EQ(unknownsToAnswer(circuit)[1].unit, QStringLiteral("Ω"));
}

TEST_F(TaskFile, AnswerFileHoldsTheTableAsShownAndReadsBack) {
    Element* ammeter = place(Piece::Ammeter, 0, 0);
    Element* voltmeter = place(Piece::Voltmeter, 0, 1);
    ammeter->setRecordFlag(true);
    voltmeter->setRecordFlag(true);
    MeasurementTable table;
    // The columns are built from the recorded meters before any row is recorded.
    table.rebuildColumns(circuit);
    // Three rows at 1, 2 and 3 V, with currents of u/47.3 A.
    for (const double u : {1.0, 2.0, 3.0}) {
        Readings readings;
        readings.setMeter(*ammeter, u / 47.3);
        readings.setMeter(*voltmeter, u);
        table.recordRow(circuit, readings);
    }
    // The evidence leaves out the "Lp." column: evidence column c is grid column c+1, and evidence
    // cell r is grid row FixedRows + r. Here the voltmeter's second cell is grid (2, FixedRows+1).
    const AnswerEvidence evidence = taskAnswerEvidence(table);
    EXPECT_EQ(evidence.rows, 3);
    ASSERT_EQ(evidence.columns.size(), 2u);
    EXPECT_EQ(evidence.columns[0].title, QStringLiteral("Amperomierz-1"));
    EXPECT_EQ(evidence.columns[0].kind, ColumnKind::MeterReading);
    ASSERT_EQ(evidence.columns[1].cells.size(), 3u);
    EXPECT_EQ(evidence.columns[1].cells[1], table.cell(2, MeasurementTable::FixedRows + 1));
    EXPECT_EQ(evidence.columns[1].unit, table.unit(2));

    // The second answer has neither value nor uncertainty, to check that empty optionals survive
    // the file.
    const AnswerFile file{
        {QStringLiteral("a1b2"),
         QStringLiteral("Zoë Łukasiewicz"),
         QStringLiteral("2b"),
         {{QStringLiteral("Opornik-1"), TaskQuantity::Resistance, 46.8, 0.9, QStringLiteral("Ω")},
          {QStringLiteral("Źródło-1"), TaskQuantity::Emf, std::nullopt, std::nullopt,
           QStringLiteral("V")}}},
        evidence};
    // The path is in the fixture's temporary dir and has the answer suffix.
    const QString path = dir.filePath(QStringLiteral("odp") + QLatin1String(AnswerFileSuffix));
    // writeAnswerFile gives an empty result on success and a problem on failure, as its use on a
    // folder shows.
    ASSERT_FALSE(writeAnswerFile(path, file));
    const auto read = readAnswerFile(test::readAll(path));
    ASSERT_TRUE(read) << read.error().text.toStdString();
    EXPECT_EQ(*read, file);
    // A folder is no place for an answer: the pupil is told, nothing crashes.
    EXPECT_TRUE(writeAnswerFile(dir.path(), file));
}

// The largest files the program makes stay within what its readers take: a whole board of
// the longest records under the longest task, the key of a board hiding every value it can,
// and an answer to it with a table of as many cells as a table may have.
TEST_F(TaskFile, TheLargestFilesTheProgramWritesReadBack) {
    // Each cell of the board holds a source, bulb, resistor or voltmeter, by count. Hiding all
    // later gives 255×2 + 255×2 + 255×1 = 1275 unknowns, so the voltmeters add none.
    int count = 0;
    for (int row = 0; row < Circuit::Rows; ++row)
        for (int column = 0; column < Circuit::Columns; ++column, ++count) {
            const Piece piece = count < 255   ? Piece::Source
                                : count < 510 ? Piece::Bulb
                                : count < 765 ? Piece::Resistor
                                              : Piece::Voltmeter;
            Element* e = place(piece, row, column);
            ASSERT_TRUE(e) << count;
            // Extreme window coordinates make each record's position fields as long as they can
            // be.
            e->setWindowPosition(QPoint(std::numeric_limits<int>::min(), -1'000'000'000));
            e->setRecordFlag(true);
            e->setLocked(true);
        }
    // The longest title and text, of characters that take the most bytes in the file.
    const QString wide(QChar(0x20AC));  // €
    circuit.setTask(TaskInfo{wide.repeated(TaskInfo::MaxIdLength),
                             wide.repeated(TaskInfo::MaxTitleLength),
                             wide.repeated(TaskInfo::MaxTextLength), 5});
    // This is written before anything is hidden, so the file holds every plain value under the
    // longest task.
    const QByteArray schematic = writeSchematic(circuit);

    // Every element hides what canHide allows. A short task id is set so the key can be made.
    circuit.forEach([](Element& e, Cell) { e.setHidden(canHide(e)); });
    circuit.setTask(TaskInfo{QStringLiteral("a1b2c3d4e5f60718"), {}, {}, 5});
    const AnswerKey key = answerKeyOf(circuit);
    ASSERT_EQ(key.variants[0].unknowns.size(), 1275u);
    const auto keyRead = readAnswerKey(answerKeyBytes(key));
    ASSERT_TRUE(keyRead) << keyRead.error().text.toStdString();
    EXPECT_EQ(*keyRead, key);

    // Every answer gets a long negative value with an exponent. The table's rows and columns
    // multiply to the cell cap.
    AnswerFile answer{{key.variants[0].taskId, QStringLiteral("Ala"), QStringLiteral("2b"),
                       unknownsToAnswer(circuit)},
                      {MaxTableRows, {}}};
    for (AnswerValue& a : answer.answer.values) {
        a.value = -1.234567890123e-12;
        a.uncertainty = 1.234567890123e-14;
    }
    for (int c = 0; c < MaxTableCells / MaxTableRows; ++c)
        answer.evidence.columns.push_back(
            {QStringLiteral("Woltomierz-%1").arg(c + 1), QStringLiteral("[mV]"),
             ColumnKind::MeterReading,
             std::vector<QString>(MaxTableRows, QStringLiteral("-1234,5678"))});
    const auto answerRead = readAnswerFile(answerFileBytes(answer));
    ASSERT_TRUE(answerRead) << answerRead.error().text.toStdString();
    EXPECT_EQ(*answerRead, answer);

    // The cap must exceed the largest real schematic at least fourfold.
    EXPECT_LT(schematic.size() * 4, MaxSchematicFileSize) << "a cap with room to spare";
    // The whole board reads back, one element per cell.
    EXPECT_EQ(load(schematic), ReadStatus::Ok);
    EXPECT_EQ(test::elementCount(circuit), Circuit::Rows * Circuit::Columns);
}

TEST_F(TaskFile, RecordsGoingOnPastTheCapAreNoSchematic) {
    // blank is MaxSchematicFileSize/2 CR LF pairs, so it is MaxSchematicFileSize bytes.
    const QByteArray header = headerV15().toUtf8() + "\r\n\r\n";
    const QByteArray blank = QByteArray("\r\n").repeated(MaxSchematicFileSize / 2);
    // Here END comes after half of blank, inside the cap, so the bytes beyond it don't matter.
    ASSERT_EQ(load(header + blank.left(MaxSchematicFileSize / 2) + "END\r\n" + blank),
              ReadStatus::Ok)
        << "what follows END is never read";
    // With all of blank before END, END lies past the cap and the input is no schematic.
    const ReadResult result = read(header + blank + "END\r\n");
    EXPECT_EQ(result.status, ReadStatus::NotSchematic);
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(result.problem->text, test::NotSchematicText);
    // A stream, whose size is found only by reading it.
    QProcess cat;
    cat.start(QStringLiteral("cat"));
    ASSERT_TRUE(cat.waitForStarted());
    cat.write(header + blank + "END\r\n");
    cat.closeWriteChannel();
    ASSERT_TRUE(cat.waitForFinished());
    cat.setReadChannel(QProcess::StandardOutput);
    Circuit streamed;
    EXPECT_EQ(readSchematic(cat, streamed, test::Noise).status, ReadStatus::NotSchematic);
}

// Lists longer than any file of ours holds are refused with the cap, before they cost time.
TEST(AnswerFileReading, ListsBeyondTheCapsAreRefusedWithTheCap) {
    // This joins count copies of item with commas. A count of 1 gives the item alone.
    const auto list = [](const QByteArray& item, int count) {
        QByteArray out = item;
        for (int i = 1; i < count; ++i)
            out += ',' + item;
        return out;
    };
    const QByteArray answer =
        R"({"element":"Opornik-1","quantity":"resistance","value":4,"unit":"Ω"})";
    // One answer more than MaxUnknowns.
    const QByteArray answers = R"({"format":"lumvar-answer","version":1,"task":"t","name":"A",
        "class":"1a","answers":[)" +
                               list(answer, MaxUnknowns + 1) + "]}";
    const auto column = [&list](int rows) {
        return R"({"title":"Woltomierz-1","unit":"[V]","kind":"reading","cells":[)" +
               list("\"1,5\"", rows) + "]}";
    };
    // Each column has exactly rows cells, so only the cap under test is broken.
    const auto table = [&](int rows, int columns) {
        return R"({"format":"lumvar-answer","version":1,"task":"t","name":"A","class":"1a",
            "answers":[],"table":{"rows":)" +
               QByteArray::number(rows) + R"(,"columns":[)" + list(column(rows), columns) + "]}}";
    };
    const QByteArray unknown = R"({"element":"Opornik-1","quantity":"resistance","value":4})";
    // Three unknowns. A case swaps them for MaxUnknowns+1.
    const QByteArray variant = R"({"task":"a","unknowns":[)" + list(unknown, 3) + "]}";
    const auto key = [](const QByteArray& variants) {
        return R"({"format":"lumvar-key","version":2,"title":"","tolerance_percent":5,
            "variants":[)" +
               variants + "]}";
    };
    // There are MaxCount+1 variants, each with its own task id, since the key refuses repeated
    // ids.
    QByteArrayList distinct;
    for (int i = 0; i <= VariantRule::MaxCount; ++i)
        distinct << QByteArray(variant).replace("\"a\"", '"' + QByteArray::number(i) + '"');
    const QByteArray variants = distinct.join(',');
    // This turns a read result into its problem, or into nothing when the read succeeds.
    const auto refusal = [](const auto& read) -> std::optional<Problem> {
        if (read) return std::nullopt;
        return read.error();
    };
    const struct {
        std::optional<Problem> refusal;
        const char* says;
    } cases[] = {
        {refusal(readAnswerFile(answers)), "Plik może mieć najwyżej 2000 odpowiedzi."},
        {refusal(readAnswerFile(table(MaxTableRows + 1, 1))),
         "Tabela pomiarów może mieć najwyżej 10000 pomiarów."},
        {refusal(readAnswerFile(table(1, MaxTableColumns + 1))),
         "Tabela pomiarów może mieć najwyżej 2000 kolumn."},
        {refusal(readAnswerFile(table(1001, 100))),
         "Tabela pomiarów może mieć najwyżej 100000 komórek."},
        {refusal(readAnswerFile(QByteArray(7 * 1024 * 1024, ' '))), "Plik jest większy niż 6 MB."},
        {refusal(readAnswerKey(
             key(QByteArray(variant).replace(list(unknown, 3), list(unknown, MaxUnknowns + 1))))),
         "Wariant zadania może mieć najwyżej 2000 niewiadomych."},
        {refusal(readAnswerKey(key(variants))), "Klucz może mieć najwyżej 100 wariantów."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.refusal) << c.says;
        EXPECT_TRUE(c.refusal->text.contains(QString::fromUtf8(c.says)))
            << c.refusal->text.toStdString();
    }
    // At the caps they are read.
    EXPECT_TRUE(readAnswerKey(key(distinct.mid(0, VariantRule::MaxCount).join(','))));
}

TEST(AnswerFileReading, BadFilesGetAProblemNotACrash) {
    // The good file is read first, so each case fails only because of its own edit.
    const QByteArray good = R"({"format":"lumvar-answer","version":1,"task":"t","name":"A",
        "class":"1a","answers":[{"element":"Opornik-1","quantity":"resistance","value":4,
        "uncertainty":null,"unit":"Ω"}],"table":{"rows":0,"columns":[]}})";
    ASSERT_TRUE(readAnswerFile(good));
    const struct {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"", "Błąd JSON"},
        {"[1,2]", "nie jest plikiem odpowiedzi"},
        {"{\"format\":\"lumvar-answer\",\"version\":1,", "Błąd JSON"},
        {QByteArray(good).replace("lumvar-answer", "other"), "nie jest plikiem odpowiedzi"},
        {QByteArray(good).replace("\"version\":1", "\"version\":7"), "nowsza wersja"},
        {QByteArray(good).replace("\"name\":\"A\"", "\"name\":3"), "„name”"},
        {QByteArray(good).replace("\"value\":4", "\"value\":\"4\""), "„answers”"},
        {QByteArray(good).replace("resistance", "colour"), "„answers”"},
        {QByteArray(good).replace("\"answers\":[", "\"answers\":[7,"), "„answers”"},
        {QByteArray(good).replace("\"rows\":0", "\"rows\":-1"), "„table”"},
        {QByteArray(good).replace("\"rows\":0", "\"rows\":1e300"), "najwyżej 10000 pomiarów"},
        {QByteArray(good).replace("\"columns\":[]",
                                  "\"columns\":[{\"title\":\"x\",\"unit\":\"\",\"kind\":\"x\","
                                  "\"cells\":[]}]"),
         "„table”"},
        {QByteArray(good).replace("\"columns\":[]",
                                  "\"columns\":[{\"title\":\"x\",\"unit\":\"\",\"kind\":"
                                  "\"reading\",\"cells\":[1]}]"),
         "„table”"},
        {QByteArray(17 * 1024 * 1024, ' '), "nie jest plikiem odpowiedzi"},
    };
    for (const auto& c : cases) {
        const auto read = readAnswerFile(c.bytes);
        ASSERT_FALSE(read) << c.bytes.left(200).toStdString();
        EXPECT_TRUE(read.error().text.contains(QString::fromUtf8(c.says)))
            << read.error().text.toStdString();
    }
    // The first keys held one variant at the top level; they are read still.
    EXPECT_FALSE(readAnswerKey("{\"task\":\"t\",\"tolerance_percent\":0,\"unknowns\":[]}"));
    EXPECT_FALSE(readAnswerKey("{\"task\":\"t\",\"tolerance_percent\":5,\"unknowns\":[{}]}"));
    // An old key becomes one variant, found by its task id.
    const auto old = readAnswerKey("{\"task\":\"t\",\"tolerance_percent\":5,\"unknowns\":[]}");
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->variant(QStringLiteral("t")));
    const QByteArray key = R"({"format":"lumvar-key","version":2,"title":"","tolerance_percent":5,
        "variants":[{"task":"a","unknowns":[]},{"task":"b","unknowns":[]}]})";
    ASSERT_TRUE(readAnswerKey(key));
    // Two variants with the same task id, a newer version, or another format are each refused.
    EXPECT_FALSE(readAnswerKey(QByteArray(key).replace("\"b\"", "\"a\"")));
    EXPECT_FALSE(readAnswerKey(QByteArray(key).replace("\"version\":2", "\"version\":3")));
    EXPECT_FALSE(readAnswerKey(QByteArray(key).replace("lumvar-key", "other")));
}

}  // namespace
}  // namespace lumvar
