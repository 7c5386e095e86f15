// Reading schematic files: the three versions, the header and the records, what a text editor
// may have done to a file, and the failures that stop the reading with the pupil told why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QRandomGenerator>
#include <cerrno>

#include "files/input_file.h"
#include "files/schematic.h"
#include "files/stored_parameters.h"
#include "schematic_fixture.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using test::elementCount;
using test::Noise;
using test::NotSchematicText;
using test::ReadErrorText;
using test::SchematicFormat;
using test::schematicText;

// Covers what the reader accepts and how it fails. Most tests hand bytes to the fixture, which
// writes them to a file and runs readSchematicFile on a fresh circuit. They check which record
// fields each header version reads, that the header must match exactly, and that any
// three-character tag other than END starts a record. Damaged records end in ReadError with the
// line number and the reason appended to the program's text, while the elements read before them
// stay on the board. Other tests show what is tolerated (commas for the point, blank lines, UTF-8
// with or without a byte order mark) and how garbage, endless lines, paths that are not regular
// files and exhausted element numbers are reported.
TEST_F(SchematicFormat, ReadsAllThreeVersions) {
    const struct {
        QString header;
        const char* record;
        bool recorded;
        int left, top;
    } cases[] = {
        // Version 1.0 reads six fields and ignores the rest of the line.
        {headerV10(), "WZN 4 5 44 0 1e5 0.5", false, -1, -1},
        {headerV10(), "WZN 4 5 44 0 1e5 0.5 1 30 40", false, -1, -1},
        {headerV12(), "WZN 4 5 44 0 1e5 0.5 1", true, -1, -1},
        {headerV12(), "WZN 4 5 44 0 1e5 0.5 7 30 40", true, -1, -1},
        {headerV14(), "WZN 4 5 44 0 1e5 0.5 1 30 40", true, 30, 40},
        {headerV14(), "WZN 4 5 44 0  1.00000000000000E+0005 +.5 0 -30 -40", false, -30, -40},
    };
    // Code 44 reads as a voltmeter whose first number is the internal resistance and whose second
    // is the full scale. Version 1.2 takes any non-zero flag (7 included) as set and ignores the
    // window fields; only 1.4 reads them. The last case shows that padded and "+.5" numbers are
    // accepted and negative positions are kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_EQ(load(schematicText(c.header, {c.record, "END"})), ReadStatus::Ok);
        const Element* v = circuit.at({4, 5});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->kind(), ElementKind::Voltmeter);
        EXPECT_EQ(v->internalResistance(), 1e5);
        EXPECT_EQ(v->fullScale(), 0.5);
        EXPECT_EQ(v->recordFlag(), c.recorded);
        EXPECT_EQ(v->savedWindowLeft(), c.left);
        EXPECT_EQ(v->savedWindowTop(), c.top);
    }
}

// The header is compared byte for byte: a changed letter case, a trailing space, another version
// number or an empty first line each give NotSchematic with nothing placed.
TEST_F(SchematicFormat, HeaderMustMatchExactly) {
    const QByteArray v14 = toCp1250(headerV14());
    const QByteArray headers[] = {
        QByteArray(v14).replace("Lumvar", "lumvar"),
        v14 + " ",
        QByteArray("Lumvar v1.3 - program do obliczania uk\xb3"
                   "ad\xf3w pr\xb9"
                   "du sta\xb3"
                   "ego."),
        QByteArray(),
    };
    for (const QByteArray& header : headers) {
        SCOPED_TRACE(header.toStdString());
        // The rest of the file is a valid record, so the header alone decides the outcome.
        EXPECT_EQ(load(header + "\r\n\r\nWZN 0 0 40 0 100 0 0 -1 -1\r\nEND\r\n"),
                  ReadStatus::NotSchematic);
        EXPECT_EQ(elementCount(circuit), 0);
    }
}

// readProblem turns a status into the text and severity shown: NotSchematic is a Warning,
// ReadError an Attention.
TEST(SchematicReadProblem, TellsThePupilWhatWentWrong) {
    const Problem notSchematic = readProblem(ReadStatus::NotSchematic);
    EXPECT_EQ(notSchematic.text, NotSchematicText);
    EXPECT_EQ(notSchematic.severity, Severity::Warning);
    const Problem readError = readProblem(ReadStatus::ReadError);
    EXPECT_EQ(readError.text, ReadErrorText);
    EXPECT_EQ(readError.severity, Severity::Attention);
}

TEST_F(SchematicFormat, TagIsAnyThreeCharactersButEnd) {
    // A third line beginning with "END" is an empty board, whatever the header.
    EXPECT_EQ(load("nonsense\r\n\r\nEND\r\n"), ReadStatus::Ok);

    // "ABC" and "x\ty" (a tab in the middle) both serve as tags, putting elements at (0, 0) and
    // (0, 1). "ENDING" begins with END, so the reading stops there and the incomplete "WZN 0 2 22"
    // after it is never looked at.
    ASSERT_EQ(
        load(schematicText(headerV14(), {"ABC 0 0 40 0 100 0 0 -1 -1", "x\ty0 1 22 0 0 0 0 -1 -1",
                                         "ENDING", "WZN 0 2 22"})),
        ReadStatus::Ok);
    EXPECT_EQ(elementCount(circuit), 2);
    EXPECT_EQ(circuit.at({0, 1})->piece(), Piece::Horizontal);
    EXPECT_EQ(circuit.at({0, 2}), nullptr);

    // Lines that end in LF alone read the same way.
    QByteArray unix = schematicText(headerV14(), {"WZN 3 3 40 0 100 0 0 -1 -1", "END"});
    // LF-only line ends are read like CR LF.
    unix.replace("\r\n", "\n");
    EXPECT_EQ(load(unix), ReadStatus::Ok);
    EXPECT_NE(circuit.at({3, 3}), nullptr);
}

// A record that cannot be read or cannot stand on the board stops the reading; what was read
// before it stays. The message keeps the program's text and says on a line of its own where
// and why.
TEST_F(SchematicFormat, DamagedRecordsStopTheReading) {
    const struct {
        const char* why;
        QStringList lines;
        const char* told;  // after "Wiersz N: "; N is 4 unless `line` says otherwise
        int kept = 1;      // elements on the board afterwards
        int line = 4;
    } cases[] = {
        {"two commas",
         {"WZN 0 1 40 0 1,5,0 0 0 -1 -1", "END"},
         "pole 5 („1,5,0”) nie jest liczbą."},
        {"comma and point",
         {"WZN 0 1 40 0 1.5,0 0 0 -1 -1", "END"},
         "pole 5 („1.5,0”) nie jest liczbą."},
        {"row below the board",
         {"WZN 30 0 40 0 100 0 0 -1 -1", "END"},
         "pole (30, 0) leży poza planszą."},
        {"negative column",
         {"WZN 0 -1 40 0 100 0 0 -1 -1", "END"},
         "pole (0, -1) leży poza planszą."},
        {"code below the wires", {"WZN 0 1 19 0 0 0 0 -1 -1", "END"}, "nieznany kod elementu 19."},
        {"code between wires and elements",
         {"WZN 0 1 32 0 0 0 0 -1 -1", "END"},
         "nieznany kod elementu 32."},
        {"code above the elements",
         {"WZN 0 1 99 0 0 0 0 -1 -1", "END"},
         "nieznany kod elementu 99."},
        {"occupied cell", {"WZN 0 0 22 0 0 0 0 -1 -1", "END"}, "pole (0, 0) jest już zajęte."},
        {"nan", {"WZN 0 1 40 0 nan 0 0 -1 -1", "END"}, "pole 5 („nan”) nie jest liczbą."},
        {"infinity", {"WZN 0 1 40 0 100 -inf 0 -1 -1", "END"}, "pole 6 („-inf”) nie jest liczbą."},
        {"overflowing real",
         {"WZN 0 1 40 0 1e999 0 0 -1 -1", "END"},
         "pole 5 („1e999”) nie jest liczbą."},
        {"hexadecimal real",
         {"WZN 0 1 40 0 0x10 0 0 -1 -1", "END"},
         "pole 5 („0x10”) nie jest liczbą."},
        {"two signs", {"WZN 0 1 40 0 +-5 0 0 -1 -1", "END"}, "pole 5 („+-5”) nie jest liczbą."},
        {"real in an integer field",
         {"WZN 0 1.0 40 0 100 0 0 -1 -1", "END"},
         "pole 2 („1.0”) nie jest liczbą całkowitą."},
        {"overflowing integer",
         {"WZN 0 1 40 0 100 0 0 -1 99999999999", "END"},
         "pole 9 („99999999999”) nie jest liczbą całkowitą."},
        {"number longer than any",
         {"WZN 0 1 40 0 " + QString(1000, '1') + " 0 0 -1 -1", "END"},
         "pole 5 jest za długie."},
        {"fields missing",
         {"WZN 0 1 40 0 100 0 0", "END"},
         "pole 8 („END”) nie jest liczbą całkowitą."},
        {"file ends inside a record",
         {"WZN 0 1 40 0 100"},
         "plik kończy się przed znacznikiem END."},
        {"file ends without END",
         {"WZN 0 1 40 0 100 0 0 -1 -1"},
         "plik kończy się przed znacznikiem END.",
         2,
         5},
        {"short last line", {"EN"}, "plik kończy się przed znacznikiem END."},
        {"blanks beyond the line bound",
         {"WZN 0 1 40 0" + QString(100 * 1024, ' ') + "100 0 0 -1 -1", "END"},
         "wiersz jest dłuższy niż 64 KB."},
        // Values no element can have.
        {"an EMF of 1e300",
         {"WZN 0 1 41 0 0.01 1e300 0 -1 -1", "END"},
         "wartość 1e+300 nie może być parametrem elementu (dozwolone są 0 oraz wartości od "
         "1E-15 do 1E+15)."},
        {"a resistance of 1e-320",
         {"WZN 0 1 40 0 1e-320 0 0 -1 -1", "END"},
         "wartość 9.99989e-321 nie może być parametrem elementu (dozwolone są 0 oraz wartości od "
         "1E-15 do 1E+15)."},
        {"near the largest double",
         {"WZN 0 1 44 0 1.7e308 20 0 -1 -1", "END"},
         "wartość 1.7e+308 nie może być parametrem elementu (dozwolone są 0 oraz wartości od "
         "1E-15 do 1E+15)."},
        {"an ammeter range of 0",
         {"WZN 0 1 43 0 0.001 0 0 -1 -1", "END"},
         "zakres miernika musi być większy od zera."},
        {"a voltmeter range below 0",
         {"WZN 0 1 44 0 1e6 -20 0 -1 -1", "END"},
         "zakres miernika musi być większy od zera."},
    };
    // Every case starts with a resistor of 220 with its record flag set, which must still be on
    // the board unchanged after the failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QStringList lines{"WZN 0 0 40 0 220 0 1 -1 -1"};
        lines += c.lines;
        const ReadResult result = read(schematicText(headerV14(), lines));
        EXPECT_EQ(result.status, ReadStatus::ReadError);
        ASSERT_TRUE(result.problem);
        const QString detail =
            c.told ? QStringLiteral("\nWiersz %1: ").arg(c.line) + QString::fromUtf8(c.told)
                   : QString();
        if (c.told) {
            EXPECT_EQ(result.problem->text, ReadErrorText + detail);
        }
        // Whatever the detail, the message keeps the program's read-error text followed by a line
        // break.
        EXPECT_TRUE(result.problem->text.startsWith(ReadErrorText + QLatin1Char('\n')));
        EXPECT_EQ(elementCount(circuit), c.kept);
        ASSERT_NE(circuit.at({0, 0}), nullptr);
        EXPECT_EQ(circuit.at({0, 0})->resistance(), 220);
        EXPECT_TRUE(circuit.at({0, 0})->recordFlag());
    }
}

// Builds that printed through the process locale wrote "1,00000000000000E+0002" on Polish
// desktops: such files open, and are written back with the point.
TEST_F(SchematicFormat, CommasInPlaceOfThePointAreRead) {
    // "4,70000000000000E+0001" reads as 47 and "4,5" as 4.5; the second record also carries
    // orientation 1 and a window position.
    const QByteArray commas = schematicText(
        headerV14(), {"WZN 0 0 40 0  4,70000000000000E+0001  0,00000000000000E+0000 1 -1 -1",
                      "WZN 0 1 41 1  1,50000000000000E+0000  4,5 0 10 20", "END"});
    ASSERT_EQ(load(commas), ReadStatus::Ok);
    ASSERT_NE(circuit.at({0, 0}), nullptr);
    EXPECT_EQ(circuit.at({0, 0})->resistance(), 47);
    ASSERT_NE(circuit.at({0, 1}), nullptr);
    EXPECT_EQ(circuit.at({0, 1})->internalResistance(), 1.5);
    EXPECT_EQ(circuit.at({0, 1})->emf(), 4.5);
    const QByteArray written = writeSchematic(circuit);
    EXPECT_FALSE(written.contains(','));
    EXPECT_TRUE(written.contains(" 4.70000000000000E+0001"));
    EXPECT_TRUE(written.contains(" 4.50000000000000E+0000"));
}

// A record holds two numbers whatever the kind; those a kind does not use (a resistor's or a
// push-button's second, both of a wire piece) are written back as they were read.
TEST_F(SchematicFormat, NumbersAKindDoesNotUseAreWrittenBackAsRead) {
    // Codes 40, 22, 45 and 43: the resistor's second number, both numbers of the wire piece and
    // the push-button's second number mean nothing to them, yet each is kept. The ammeter uses
    // both.
    const QStringList records{
        "WZN 0 0 40 0  4.70000000000000E+0001  3.50000000000000E+0000 0 -1 -1",
        "WZN 0 1 22 0  1.50000000000000E+0000 -2.00000000000000E+0000 0 -1 -1",
        "WZN 0 2 45 0  1.00000000000000E-0006  7.00000000000000E+0000 0 -1 -1",
        "WZN 0 3 43 0  1.00000000000000E-0003  2.00000000000000E-0001 0 -1 -1"};
    ASSERT_EQ(load(schematicText(headerV14(), records + QStringList{"END"})), ReadStatus::Ok);
    EXPECT_EQ(circuit.at({0, 0})->resistance(), 47);
    // A first number of 1e-6 is at or below the push-button's closing bound, so it reads as
    // closed.
    EXPECT_TRUE(circuit.at({0, 2})->closed());
    EXPECT_EQ(circuit.at({0, 3})->fullScale(), 0.2);
    const QByteArray written = writeSchematic(circuit);
    // Each record must come back exactly as read, spacing and every stored number included.
    for (const QString& r : records)
        EXPECT_TRUE(written.contains(r.toLatin1() + "\r\n")) << r.toStdString();
}

// The extremes that are read: zero and negative values go on to the solver, which says why it
// cannot use them.
TEST_F(SchematicFormat, ParametersUpToTheBoundsAreRead) {
    // 1e-15 and 1e15 are the allowed extremes. -1E+15 is accepted as a resistance because the
    // bound applies to its size, and an ammeter's first number may be 0.
    ASSERT_EQ(load(schematicText(
                  headerV14(), {"WZN 0 0 41 0 1e-15 1e15 0 -1 -1", "WZN 0 1 40 0 -1E+15 0 0 -1 -1",
                                "WZN 0 2 43 0 0 1e-15 0 -1 -1", "END"})),
              ReadStatus::Ok);
    EXPECT_EQ(circuit.at({0, 0})->emf(), 1e15);
    EXPECT_EQ(circuit.at({0, 0})->internalResistance(), 1e-15);
    EXPECT_EQ(circuit.at({0, 1})->resistance(), -1e15);
    EXPECT_EQ(circuit.at({0, 2})->fullScale(), 1e-15);
}

// A text editor may have left empty lines between the records, or saved the file as UTF-8,
// perhaps with a byte order mark: all of them read as the program's own file.
TEST_F(SchematicFormat, BlankLinesAndUtf8AreRead) {
    // Empty and whitespace-only lines between records are skipped; only the two real records place
    // elements.
    const QStringList records{"WZN 0 0 40 0 220 0 1 -1 -1", "", "  \t",
                              "WZN 0 1 22 0 0 0 0 -1 -1",   "", "END"};
    ASSERT_EQ(load(schematicText(headerV14(), records)), ReadStatus::Ok);
    EXPECT_EQ(elementCount(circuit), 2);
    for (const QString& header : {headerV10(), headerV12(), headerV14()}) {
        for (const QByteArray& bom : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
            SCOPED_TRACE(header.toStdString() + (bom.isEmpty() ? "" : " with a BOM"));
            QByteArray bytes = schematicText(header, {"WZN 2 3 40 0 47 0 0 -1 -1", "END"});
            // Only the header bytes are swapped for their UTF-8 form, with or without the mark;
            // the records are left as they were.
            bytes.replace(toCp1250(header), bom + header.toUtf8());
            ASSERT_EQ(load(bytes), ReadStatus::Ok);
            ASSERT_NE(circuit.at({2, 3}), nullptr);
            EXPECT_EQ(circuit.at({2, 3})->resistance(), 47);
        }
    }
    // A byte order mark before some other first line is still no header.
    EXPECT_EQ(load("\xEF\xBB\xBF" + toCp1250(QStringLiteral("Lumvar v1.4")) +
                   "\r\n\r\nWZN 0 0 "
                   "40 0 1 0 0 -1 "
                   "-1\r\nEND\r\n"),
              ReadStatus::NotSchematic);
}

// Non-negative orientations are reduced modulo 4 (5 gives 1, 2147483647 gives 3) and negative ones
// become 0. An odd orientation gives vertical sides.
TEST_F(SchematicFormat, OrientationTurnsModuloFourAndNegativeNotAtAll) {
    const struct {
        const char* field;
        int orientation;
    } cases[] = {{"0", 0}, {"3", 3}, {"5", 1}, {"8", 0}, {"2147483647", 3}, {"-1", 0}, {"-6", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString rec = QStringLiteral("WZN 2 2 43 %1 0.001 2 0 -1 -1").arg(c.field);
        ASSERT_EQ(load(schematicText(headerV14(), {rec, "END"})), ReadStatus::Ok);
        EXPECT_EQ(circuit.at({2, 2})->orientation(), c.orientation);
        EXPECT_EQ(circuit.at({2, 2})->sides(),
                  c.orientation % 2 ? side::Vertical : side::Horizontal);
    }
}

// Code 45 is a push-button. Its first number closes it at 1e-6 or below (0 and negatives included)
// and leaves it open from 1.1e-6 up. The second number, 7, is kept as stored in every case.
TEST_F(SchematicFormat, PushButtonClosesOnlyAtOrBelowTheClosedResistance) {
    const struct {
        const char* first;
        double expected;
    } cases[] = {{"1e-6", ClosedSwitchResistance}, {"0", ClosedSwitchResistance},
                 {"-3", ClosedSwitchResistance},   {"1.1e-6", OpenSwitchResistance},
                 {"5", OpenSwitchResistance},      {"1e12", OpenSwitchResistance}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const QString rec = QStringLiteral("WZN 0 0 45 0 %1 7 0 -1 -1").arg(c.first);
        ASSERT_EQ(load(schematicText(headerV14(), {rec, "END"})), ReadStatus::Ok);
        EXPECT_EQ(circuit.at({0, 0})->resistance(), c.expected);
        EXPECT_EQ(storedNumbers(*circuit.at({0, 0})).second, 7);
    }
}

// After two of the three resistors are taken, the third keeps its number 3. Reading the file
// numbers each kind anew from 1 in record order, so it becomes 1, and the source gets its own
// first number.
TEST_F(SchematicFormat, NamesAreGivenAnewInRecordOrder) {
    for (int i = 0; i < 3; ++i)
        place(Piece::Resistor, 0, i);
    circuit.take({0, 0});
    circuit.take({0, 1});
    ASSERT_EQ(circuit.at({0, 2})->name(), QStringLiteral("Opornik-3"));
    place(Piece::Source, 5, 0);
    reload();
    EXPECT_EQ(circuit.at({0, 2})->name(), QStringLiteral("Opornik-1"));
    EXPECT_EQ(circuit.at({5, 0})->name(), QStringLiteral("Źródło-1"));
}

// Seed 7 gives the same random bytes on every run. Both inputs fail as a header, so they give
// NotSchematic, not ReadError, with no refusal and nothing placed.
TEST_F(SchematicFormat, FilesThatAreNotTextAreNoSchematic) {
    QByteArray garbage(64 * 1024, '\0');
    QRandomGenerator random(7);
    for (auto& b : garbage)
        b = static_cast<char>(random.bounded(256));
    const QByteArray hugeLine(10 * 1024 * 1024, 'x');
    for (const QByteArray& bytes : {garbage, hugeLine}) {
        const ReadResult result = read(bytes);
        EXPECT_EQ(result.status, ReadStatus::NotSchematic);
        EXPECT_FALSE(result.refusal);
        EXPECT_EQ(elementCount(circuit), 0);
    }
}

TEST_F(SchematicFormat, LinesThatNeverEndStopTheReading) {
    // No line of ours is longer than 64 KB: the reading stops there instead of going on for
    // as long as the data does.
    QByteArray endless = toCp1250(headerV14()) + "\r\n\r\nWZN 0 0 40 0 100 0 0 -1 -1\r\n";
    // 70 KB of digits with no line end goes past the 64 KB bound; the record read before it stays.
    endless += "WZN 0 1 40 0 100 0 0 -1 -1 " + QByteArray(70 * 1024, '0');
    ReadResult result = read(endless);
    EXPECT_EQ(result.status, ReadStatus::ReadError);
    EXPECT_EQ(elementCount(circuit), 1);
    // The line after the header is skipped, but not for ever.
    result = read(toCp1250(headerV14()) + "\r\n" + QByteArray(70 * 1024, ' ') + "\r\nEND\r\n");
    EXPECT_EQ(result.status, ReadStatus::ReadError);
}

TEST_F(SchematicFormat, WhatIsNoRegularFileIsNotReadAndTheMessageSaysWhy) {
    const QString fifo = dir.filePath(QStringLiteral("potok.smt"));
    // A named pipe made with the POSIX mkfifo call.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString zero = dir.filePath(QStringLiteral("zera.smt"));
    // A symbolic link to /dev/zero: the expected message shows the reader judges the target, not
    // the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const struct {
        QString path;
        QString why;
    } cases[] = {
        {dir.filePath(QStringLiteral("brak.smt")), QStringLiteral("plik nie istnieje.")},
        {dir.path(), QStringLiteral("to jest folder.")},
        // A pipe would block the reader until somebody writes into it, and a device that
        // never ends a line would keep it reading for ever.
        {fifo, QStringLiteral("to nie jest zwykły plik.")},
        {zero, QStringLiteral("to nie jest zwykły plik.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Circuit target;
        // A fresh circuit, apart from the fixture's, must remain empty after the refusal.
        const ReadResult result = readSchematicFile(c.path, target, Noise);
        EXPECT_EQ(result.status, ReadStatus::CannotOpen);
        ASSERT_TRUE(result.problem);
        // The message names only the file's own name, not the folder it is in.
        EXPECT_EQ(result.problem->text, QStringLiteral("Nie można otworzyć pliku '%1': %2")
                                            .arg(QFileInfo(c.path).fileName(), c.why));
        EXPECT_EQ(result.problem->severity, Severity::Warning);
        EXPECT_TRUE(target.isEmpty());
    }
    // Root may read anything, so the lack of permission is checked on its message alone.
    EXPECT_EQ(openProblem(QStringLiteral("/a/b/plan.smt"), EACCES).text,
              QStringLiteral("Nie można otworzyć pliku 'plan.smt': brak uprawnień do odczytu."));
}

TEST_F(SchematicFormat, KindWithoutFreeNumbersStopsTheReading) {
    QStringList lines;
    // 256 resistors filling rows of 30 cells. The last one needs a 256th number, while only 255
    // exist.
    for (int i = 0; i < 256; ++i)
        lines << QStringLiteral("WZN %1 %2 40 0 100 0 0 -1 -1").arg(i / 30).arg(i % 30);
    lines << "END";
    const ReadResult result = read(schematicText(headerV14(), lines));
    EXPECT_EQ(result.status, ReadStatus::ReadError);
    EXPECT_EQ(elementCount(circuit), 255);
    // Why the reading stops, told before the read error.
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->text, numbersExhaustedProblem().text);
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(
        result.problem->text,
        ReadErrorText +
            QStringLiteral("\nWiersz 258: to już 256. element tego rodzaju, a numerów jest 255."));
    EXPECT_EQ(result.refusal->severity, Severity::Warning);
}

TEST_F(SchematicFormat, ReadingFromADeviceNeedsNoFile) {
    QByteArray bytes = schematicText(headerV12(), {"WZN 1 1 41 1 0.5 4.5 1", "END"});
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // readSchematic takes any open QIODevice, here a QBuffer over the bytes. Code 41 is a source
    // whose second number is its EMF, and the version 1.2 record also gives it orientation 1.
    const ReadResult result = readSchematic(buffer, circuit, Noise);
    EXPECT_EQ(result.status, ReadStatus::Ok);
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(circuit.at({1, 1})->emf(), 4.5);
    EXPECT_EQ(circuit.at({1, 1})->orientation(), 1);
}

}  // namespace
}  // namespace lumvar
