// The schematic file format: the writer byte for byte, the reader's versions, records and
// failures, and round trips through both.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>

#include "board/board.h"
#include "files/schematic.h"
#include "files/schematic_support.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using test::SchematicText;

const QString ReadErrorText =
    QStringLiteral("Wystąpił błąd podczas odczytu pliku.\n\rWczytanie danych zostanie przerwane");
const QString NotSchematicText =
    QStringLiteral("Odczytywany plik nie jest prawidłowym plikiem z danymi.");

class SchematicFormat : public ::testing::Test, public test::BoardFixture {
  protected:
    QString Put(const QByteArray& bytes, const QString& name = QStringLiteral("plik.smt")) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::WriteAll(path, bytes));
        return path;
    }
    ReadStatus Load(const QByteArray& bytes) { return LoadSchematic(*board, Put(bytes)); }
    int ElementCount() const {
        int n = 0;
        board->ForEachElement([&](const TBazowa&) { ++n; });
        return n;
    }
    // Loads what the board writes into a fresh board, which replaces the old one.
    void Reload() {
        const QByteArray bytes = WriteSchematic(*board);
        board = std::make_unique<Board>();
        board->Dialogs = &dialogs;
        ASSERT_EQ(Load(bytes), ReadStatus::Ok);
    }

    QTemporaryDir dir;
};

TEST(SchematicReal, WritesTwentyThreeCharacters) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {100, " 1.00000000000000E+0002"},
        {0.001, " 1.00000000000000E-0003"},
        {0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {-12.5, "-1.25000000000000E+0001"},
        {1e12, " 1.00000000000000E+0012"},
        {1e-6, " 1.00000000000000E-0006"},
        {123.456789012345678, " 1.23456789012346E+0002"},
        {9.999999999999999, " 1.00000000000000E+0001"},  // rounding carries into the exponent
        {1e-300, " 1.00000000000000E-0300"},
        {1.7976931348623157e308, " 1.79769313486232E+0308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSchematicReal(c.value), QByteArray(c.text)) << c.value;
}

TEST_F(SchematicFormat, WritesTheExampleFileByteForByte) {
    TBazowa* ammeter = board->PlaceElement(43, 1, 2);
    ammeter->SetRecordFlag(true);
    board->PlaceElement(22, 1, 3);
    const QByteArray expected = QByteArray(
        "Lumvar v1.4 - program do obliczania uk\xb3"
        "ad\xf3w pr\xb9"
        "du sta\xb3"
        "ego.\r\n"
        "\r\n"
        "WZN 1 2 43 0  1.00000000000000E-0003  2.00000000000000E+0000 1 -1 -1\r\n"
        "WZN 1 3 22 0  0.00000000000000E+0000  0.00000000000000E+0000 0 -1 -1\r\n"
        "END\r\n");
    EXPECT_EQ(WriteSchematic(*board), expected);

    board->ClearBoard();
    ASSERT_EQ(Load(expected), ReadStatus::Ok);
    EXPECT_TRUE(dialogs.asked.empty());
    ASSERT_NE(board->At(1, 2), nullptr);
    EXPECT_EQ(board->At(1, 2)->Name, QStringLiteral("Amperomierz-1"));
    EXPECT_TRUE(board->At(1, 2)->RecordFlag);
    ASSERT_EQ(board->RecordingList.size(), 1u);
    EXPECT_EQ(board->RecordingList[0], board->At(1, 2));
    ASSERT_EQ(board->FMeters.size(), 1u);
    EXPECT_EQ(board->At(1, 3)->Code, 22);
    EXPECT_FALSE(board->Modified);
}

TEST_F(SchematicFormat, EmptyBoardIsHeaderEmptyLineAndEnd) {
    EXPECT_EQ(WriteSchematic(*board), SchematicText(HeaderV14, {"END"}));
}

TEST_F(SchematicFormat, RoundTripKeepsCodesOrientationsParametersSwitchesAndRecordFlags) {
    for (int code = 20; code <= 31; ++code)
        board->PlaceElement(code, 0, code - 20);
    // Elements in every orientation; the push-buttons closed and open.
    const struct {
        int code, row, column, turns;
        double p1, p2;
        bool record;
    } placed[] = {
        {40, 1, 0, 0, 4.7e3, 0, true}, {41, 1, 1, 1, 0.5, -4.5, false},
        {42, 1, 2, 2, 2.5, 6.3, true}, {43, 1, 3, 3, 0.01, 0.2, true},
        {44, 1, 4, 1, 1e5, 2, false},  {45, 1, 5, 2, 0, 0, true},
        {45, 2, 0, 3, 0, 0, false},    {40, 2, 1, 1, 1e-8, 0, false},
        {45, 29, 29, 0, 0, 0, false},
    };
    for (const auto& p : placed) {
        TBazowa* e = board->PlaceElement(p.code, p.row, p.column);
        for (int i = 0; i < p.turns; ++i)
            e->Rotate();
        if (p.code == 45) {
            if (p.row == 1) e->ToggleSwitch();  // closed
        } else {
            e->Param1 = p.p1;
            e->Param2 = p.p2;
        }
        if (p.record) e->SetRecordFlag(true);
    }
    const QByteArray first = WriteSchematic(*board);
    const QImage canvas = board->BoardCanvas.image();
    std::vector<std::tuple<int, int, int, int, QByteArray, QByteArray, bool, QString>> before;
    board->ForEachElement([&](const TBazowa& e) {
        before.emplace_back(e.Code, e.Orientation, e.Flags, e.ForwardSide,
                            FormatSchematicReal(e.Param1), FormatSchematicReal(e.Param2),
                            e.RecordFlag, e.Name);
    });

    Reload();
    std::vector<std::tuple<int, int, int, int, QByteArray, QByteArray, bool, QString>> after;
    board->ForEachElement([&](const TBazowa& e) {
        after.emplace_back(e.Code, e.Orientation, e.Flags, e.ForwardSide,
                           FormatSchematicReal(e.Param1), FormatSchematicReal(e.Param2),
                           e.RecordFlag, e.Name);
    });
    EXPECT_EQ(after, before);
    EXPECT_EQ(board->At(1, 5)->Param1, ClosedSwitchResistance);
    EXPECT_EQ(board->At(2, 0)->Param1, OpenSwitchResistance);
    EXPECT_EQ(board->RecordingList.size(), 4u);
    // The same pictures and numbers in the same cells.
    EXPECT_EQ(board->BoardCanvas.image(), canvas);
    EXPECT_EQ(WriteSchematic(*board), first);
}

TEST_F(SchematicFormat, WindowPositionsAreThoseOfOpenWindowsOnly) {
    test::FakeWindowFactory windows;
    board->Windows = &windows;
    board->PlaceElement(43, 0, 0)->ShowMeterWindow();
    board->PlaceElement(40, 0, 1)->ShowParamWindow();
    TBazowa* voltmeter = board->PlaceElement(44, 0, 2);
    voltmeter->SavedWindowLeft = 10;  // carried from a file, its window never opened
    voltmeter->SavedWindowTop = 20;
    windows.position = QPoint(-5, 7);
    board->PlaceElement(40, 0, 3)->ShowParamWindow();

    const QList<QByteArray> lines = WriteSchematic(*board).split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[2].endsWith(" 300 200\r")) << lines[2].constData();
    EXPECT_TRUE(lines[3].endsWith(" 300 200\r")) << lines[3].constData();
    EXPECT_TRUE(lines[4].endsWith(" -1 -1\r")) << lines[4].constData();
    EXPECT_TRUE(lines[5].endsWith(" -5 7\r")) << lines[5].constData();

    Reload();
    EXPECT_EQ(board->At(0, 0)->SavedWindowLeft, 300);
    EXPECT_EQ(board->At(0, 0)->SavedWindowTop, 200);
    EXPECT_EQ(board->At(0, 2)->SavedWindowLeft, -1);
    EXPECT_EQ(board->At(0, 3)->SavedWindowLeft, -5);
    // Without a window the reopened board writes no position.
    EXPECT_TRUE(
        WriteSchematic(*board).contains("WZN 0 0 43 0  1.00000000000000E-0003  "
                                        "2.00000000000000E+0000 0 -1 -1\r\n"));
    // The window takes the saved position when it is first made.
    windows.position = QPoint(0, 0);
    board->Windows = &windows;
    board->At(0, 0)->ShowMeterWindow();
    EXPECT_EQ(board->At(0, 0)->GetWindowLeft(), 300);
    EXPECT_EQ(board->At(0, 0)->GetWindowTop(), 200);
}

TEST_F(SchematicFormat, ReadsAllThreeVersions) {
    const struct {
        QString header;
        const char* record;
        bool recorded;
        int left, top;
    } cases[] = {
        // Version 1.0 reads six fields and ignores the rest of the line.
        {HeaderV10, "WZN 4 5 44 0 1e5 0.5", false, -1, -1},
        {HeaderV10, "WZN 4 5 44 0 1e5 0.5 1 30 40", false, -1, -1},
        {HeaderV12, "WZN 4 5 44 0 1e5 0.5 1", true, -1, -1},
        {HeaderV12, "WZN 4 5 44 0 1e5 0.5 7 30 40", true, -1, -1},
        {HeaderV14, "WZN 4 5 44 0 1e5 0.5 1 30 40", true, 30, 40},
        {HeaderV14, "WZN 4 5 44 0  1.00000000000000E+0005 +.5 0 -30 -40", false, -30, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        board->ClearBoard();
        dialogs.asked.clear();
        ASSERT_EQ(Load(SchematicText(c.header, {c.record, "END"})), ReadStatus::Ok);
        EXPECT_TRUE(dialogs.asked.empty());
        const TBazowa* v = board->At(4, 5);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Kind, ekVoltmeter);
        EXPECT_EQ(v->Param1, 1e5);
        EXPECT_EQ(v->Param2, 0.5);
        EXPECT_EQ(v->RecordFlag, c.recorded);
        EXPECT_EQ(board->RecordingList.size(), c.recorded ? 1u : 0u);
        EXPECT_EQ(v->SavedWindowLeft, c.left);
        EXPECT_EQ(v->SavedWindowTop, c.top);
    }
}

TEST_F(SchematicFormat, HeaderMustMatchExactly) {
    const QByteArray v14 = toCp1250(HeaderV14);
    const QByteArray headers[] = {
        QByteArray(v14).replace("Lumvar", "lumvar"),
        v14 + " ",
        HeaderV14.toUtf8(),  // the right text in the wrong encoding
        QByteArray("Lumvar v1.3 - program do obliczania uk\xb3"
                   "ad\xf3w pr\xb9"
                   "du sta\xb3"
                   "ego."),
        QByteArray(),
    };
    for (const QByteArray& header : headers) {
        SCOPED_TRACE(header.toStdString());
        board->ClearBoard();
        dialogs.asked.clear();
        EXPECT_EQ(Load(header + "\r\n\r\nWZN 0 0 40 0 100 0 0 -1 -1\r\nEND\r\n"),
                  ReadStatus::NotSchematic);
        EXPECT_EQ(ElementCount(), 0);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text, NotSchematicText);
        EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Warning);
        EXPECT_FALSE(board->Modified);
    }
}

TEST_F(SchematicFormat, TagIsAnyThreeCharactersButEnd) {
    // A third line beginning with "END" is an empty board, whatever the header.
    EXPECT_EQ(Load("nonsense\r\n\r\nEND\r\n"), ReadStatus::Ok);
    EXPECT_TRUE(dialogs.asked.empty());

    ASSERT_EQ(Load(SchematicText(HeaderV14, {"ABC 0 0 40 0 100 0 0 -1 -1",
                                             "x\ty0 1 22 0 0 0 0 -1 -1", "ENDING", "WZN 0 2 22"})),
              ReadStatus::Ok);
    EXPECT_EQ(ElementCount(), 2);
    EXPECT_EQ(board->At(0, 1)->Code, 22);
    EXPECT_EQ(board->At(0, 2), nullptr);

    // Lines that end in LF alone read the same way.
    board->ClearBoard();
    QByteArray unix = SchematicText(HeaderV14, {"WZN 3 3 40 0 100 0 0 -1 -1", "END"});
    unix.replace("\r\n", "\n");
    EXPECT_EQ(Load(unix), ReadStatus::Ok);
    EXPECT_NE(board->At(3, 3), nullptr);
}

// A record that cannot be read or cannot stand on the board stops the reading; what was read
// before it stays.
TEST_F(SchematicFormat, DamagedRecordsStopTheReading) {
    const struct {
        const char* why;
        QStringList lines;
        int kept = 1;  // elements on the board afterwards
    } cases[] = {
        {"comma", {"WZN 0 1 40 0 1,5 0 0 -1 -1", "END"}},
        {"empty line between records", {"", "WZN 0 1 40 0 100 0 0 -1 -1", "END"}},
        {"row below the board", {"WZN 30 0 40 0 100 0 0 -1 -1", "END"}},
        {"negative column", {"WZN 0 -1 40 0 100 0 0 -1 -1", "END"}},
        {"code below the wires", {"WZN 0 1 19 0 0 0 0 -1 -1", "END"}},
        {"code between wires and elements", {"WZN 0 1 32 0 0 0 0 -1 -1", "END"}},
        {"code above the elements", {"WZN 0 1 46 0 0 0 0 -1 -1", "END"}},
        {"occupied cell", {"WZN 0 0 22 0 0 0 0 -1 -1", "END"}},
        {"nan", {"WZN 0 1 40 0 nan 0 0 -1 -1", "END"}},
        {"infinity", {"WZN 0 1 40 0 100 -inf 0 -1 -1", "END"}},
        {"overflowing real", {"WZN 0 1 40 0 1e999 0 0 -1 -1", "END"}},
        {"hexadecimal real", {"WZN 0 1 40 0 0x10 0 0 -1 -1", "END"}},
        {"two signs", {"WZN 0 1 40 0 +-5 0 0 -1 -1", "END"}},
        {"real in an integer field", {"WZN 0 1.0 40 0 100 0 0 -1 -1", "END"}},
        {"overflowing integer", {"WZN 0 1 40 0 100 0 0 -1 99999999999", "END"}},
        {"number longer than any", {"WZN 0 1 40 0 " + QString(1000, '1') + " 0 0 -1 -1", "END"}},
        {"fields missing", {"WZN 0 1 40 0 100 0 0", "END"}},
        {"file ends inside a record", {"WZN 0 1 40 0 100"}},
        {"file ends without END", {"WZN 0 1 40 0 100 0 0 -1 -1"}, 2},
        {"short last line", {"EN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        board->ClearBoard();
        dialogs.asked.clear();
        QStringList lines{"WZN 0 0 40 0 220 0 1 -1 -1"};
        lines += c.lines;
        EXPECT_EQ(Load(SchematicText(HeaderV14, lines)), ReadStatus::ReadError);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text, ReadErrorText);
        EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
        EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::None);
        EXPECT_EQ(ElementCount(), c.kept);
        ASSERT_NE(board->At(0, 0), nullptr);
        EXPECT_EQ(board->At(0, 0)->Param1, 220);
        EXPECT_FALSE(board->Modified);
    }
}

TEST_F(SchematicFormat, OrientationTurnsModuloFourAndNegativeNotAtAll) {
    const struct {
        const char* field;
        int orientation;
    } cases[] = {{"0", 0}, {"3", 3}, {"5", 1}, {"8", 0}, {"2147483647", 3}, {"-1", 0}, {"-6", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        board->ClearBoard();
        const QString rec = QStringLiteral("WZN 2 2 43 %1 0.001 2 0 -1 -1").arg(c.field);
        ASSERT_EQ(Load(SchematicText(HeaderV14, {rec, "END"})), ReadStatus::Ok);
        EXPECT_EQ(board->At(2, 2)->Orientation, c.orientation);
        EXPECT_EQ(board->At(2, 2)->Flags, c.orientation % 2 ? 10 : 5);
    }
}

TEST_F(SchematicFormat, PushButtonClosesOnlyAtOrBelowTheClosedResistance) {
    const struct {
        const char* param1;
        double expected;
    } cases[] = {{"1e-6", ClosedSwitchResistance}, {"0", ClosedSwitchResistance},
                 {"-3", ClosedSwitchResistance},   {"1.1e-6", OpenSwitchResistance},
                 {"5", OpenSwitchResistance},      {"1e12", OpenSwitchResistance}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param1);
        board->ClearBoard();
        const QString rec = QStringLiteral("WZN 0 0 45 0 %1 7 0 -1 -1").arg(c.param1);
        ASSERT_EQ(Load(SchematicText(HeaderV14, {rec, "END"})), ReadStatus::Ok);
        EXPECT_EQ(board->At(0, 0)->Param1, c.expected);
        EXPECT_EQ(board->At(0, 0)->Param2, 7);
    }
}

TEST_F(SchematicFormat, NamesAreGivenAnewInRecordOrder) {
    for (int i = 0; i < 3; ++i)
        board->PlaceElement(40, 0, i);
    board->RemoveElement(0, 0);
    board->RemoveElement(0, 1);
    ASSERT_EQ(board->At(0, 2)->Name, QStringLiteral("Opornik-3"));
    board->PlaceElement(41, 5, 0);
    Reload();
    EXPECT_EQ(board->At(0, 2)->Name, QStringLiteral("Opornik-1"));
    EXPECT_EQ(board->At(5, 0)->Name, QStringLiteral("Źródło-1"));
}

TEST_F(SchematicFormat, FilesThatAreNotTextGetTheHeaderMessage) {
    QByteArray garbage(64 * 1024, '\0');
    QRandomGenerator random(7);
    for (auto& b : garbage)
        b = static_cast<char>(random.bounded(256));
    QByteArray hugeLine(10 * 1024 * 1024, 'x');
    for (const QByteArray& bytes : {garbage, hugeLine}) {
        dialogs.asked.clear();
        EXPECT_EQ(Load(bytes), ReadStatus::NotSchematic);
        EXPECT_EQ(dialogs.messages(), QStringList{NotSchematicText});
        EXPECT_EQ(ElementCount(), 0);
    }
    // A file that cannot be opened counts as one with a wrong header.
    for (const QString& path : {dir.filePath(QStringLiteral("brak.smt")), dir.path()}) {
        dialogs.asked.clear();
        EXPECT_EQ(LoadSchematic(*board, path), ReadStatus::NotSchematic);
        EXPECT_EQ(dialogs.messages(), QStringList{NotSchematicText});
    }
}

TEST_F(SchematicFormat, FullBoardRoundTripsAndTrailingMegabytesAreIgnored) {
    // Every code on every cell, 50 of each, so that no kind runs out of numbers.
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 30; ++column) {
            const int k = (row * 30 + column) % 18;
            TBazowa* e = board->PlaceElement(k < 12 ? 20 + k : 40 + k - 12, row, column);
            for (int t = 0; t < (row + column) % 4; ++t)
                e->Rotate();
        }
    }
    QByteArray bytes = WriteSchematic(*board);
    bytes += QByteArray(10 * 1024 * 1024, 'z');  // anything after "END" is ignored
    board = std::make_unique<Board>();
    board->Dialogs = &dialogs;
    ASSERT_EQ(Load(bytes), ReadStatus::Ok);
    EXPECT_EQ(ElementCount(), 900);
    EXPECT_TRUE(bytes.startsWith(WriteSchematic(*board)));
}

TEST_F(SchematicFormat, KindWithoutFreeNumbersStopsTheReading) {
    QStringList lines;
    for (int i = 0; i < 256; ++i)
        lines << QStringLiteral("WZN %1 %2 40 0 100 0 0 -1 -1").arg(i / 30).arg(i % 30);
    lines << "END";
    EXPECT_EQ(Load(SchematicText(HeaderV14, lines)), ReadStatus::ReadError);
    EXPECT_EQ(ElementCount(), 255);
    // The board tells why, then the reader that it stops.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages().last(), ReadErrorText);
}

TEST_F(SchematicFormat, ReadingFromADeviceNeedsNoFile) {
    QByteArray bytes = SchematicText(HeaderV12, {"WZN 1 1 41 1 0.5 4.5 1", "END"});
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadSchematic(*board, buffer), ReadStatus::Ok);
    EXPECT_EQ(board->At(1, 1)->Param2, 4.5);
    EXPECT_EQ(board->At(1, 1)->Orientation, 1);
    EXPECT_TRUE(dialogs.asked.empty());
}

}  // namespace
}  // namespace lumvar
