// The schematic file format as written: the writer byte for byte, and round trips through the
// writer and the reader.
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "files/schematic.h"
#include "files/stored_parameters.h"
#include "render/board_image.h"
#include "schematic_fixture.h"

namespace lumvar {
namespace {

using test::elementCount;
using test::Noise;
using test::SchematicFormat;
using test::schematicText;

// Pins down what the writer produces and what survives a trip through the writer and the reader.
// formatSchematicReal is checked value by value against fixed 23-character texts, and
// writeSchematic against a whole expected file. The round-trip tests build a board, write it, read
// the bytes back through the fixture (which saves them to a temporary file and calls
// readSchematicFile), and compare element state, the rendered picture and a second write with the
// first. Window positions and a board filled on every cell with trailing data after END are
// covered last.
TEST(SchematicReal, WritesTwentyThreeCharacters) {
    // Each text is a sign column (a space for non-negative values, so -0.0 writes like 0), one
    // digit, a point, 14 decimals, "E", a sign and a four-digit exponent: 23 characters in all.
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
    // Streaming the value into the failure message makes a failing case name its input.
    for (const auto& c : cases)
        EXPECT_EQ(formatSchematicReal(c.value), QByteArray(c.text)) << c.value;
}

TEST_F(SchematicFormat, WritesTheExampleFileByteForByte) {
    // The ammeter's default parameters are written as 1e-3 and 2, and its record flag as the 1
    // that follows them; neither piece has a window, so both records end in -1 -1.
    place(Piece::Ammeter, 1, 2)->setRecordFlag(true);
    place(Piece::Horizontal, 1, 3);
    // Records follow the cells, row 1 column 2 before column 3. The two spaces after the
    // orientation are the field separator plus the sign column of a non-negative number.
    const QByteArray expected = QByteArray(
        "Lumvar v1.4 - program do obliczania uk\xb3"
        "ad\xf3w pr\xb9"
        "du sta\xb3"
        "ego.\r\n"
        "\r\n"
        "WZN 1 2 43 0  1.00000000000000E-0003  2.00000000000000E+0000 1 -1 -1\r\n"
        "WZN 1 3 22 0  0.00000000000000E+0000  0.00000000000000E+0000 0 -1 -1\r\n"
        "END\r\n");
    EXPECT_EQ(writeSchematic(circuit), expected);

    // Reading the expected bytes back gives the ammeter its name with numbering from 1, and the
    // record flag makes it the only entry of meters().
    ASSERT_EQ(load(expected), ReadStatus::Ok);
    const Element* ammeter = circuit.at({1, 2});
    ASSERT_NE(ammeter, nullptr);
    EXPECT_EQ(ammeter->name(), QStringLiteral("Amperomierz-1"));
    EXPECT_TRUE(ammeter->recordFlag());
    EXPECT_EQ(circuit.meters(), std::vector<ElementId>{ammeter->id()});
    ASSERT_NE(circuit.at({1, 3}), nullptr);
    EXPECT_EQ(circuit.at({1, 3})->piece(), Piece::Horizontal);
}

// With no elements the file is the header, the empty second line and END, each ended by CR LF.
TEST_F(SchematicFormat, EmptyBoardIsHeaderEmptyLineAndEnd) {
    EXPECT_EQ(writeSchematic(circuit), schematicText(headerV14(), {"END"}));
}

TEST_F(SchematicFormat, RoundTripKeepsCodesOrientationsParametersSwitchesAndRecordFlags) {
    // One of each wire piece along row 0, one per column.
    for (int i = 0; i < WirePieceCount; ++i)
        place(wirePaletteItem(i), 0, i);
    // Elements in every orientation; the push-buttons closed and open.
    const struct {
        Piece piece;
        int row, column, turns;
        double first, second;
        bool record;
    } placed[] = {
        {Piece::Resistor, 1, 0, 0, 4.7e3, 0, true},
        {Piece::Source, 1, 1, 1, 0.5, -4.5, false},
        {Piece::Bulb, 1, 2, 2, 2.5, 6.3, true},
        {Piece::Ammeter, 1, 3, 3, 0.01, 0.2, true},
        {Piece::Voltmeter, 1, 4, 1, 1e5, 2, false},
        {Piece::PushButton, 1, 5, 2, 0, 0, true},
        {Piece::PushButton, 2, 0, 3, 0, 0, false},
        {Piece::Resistor, 2, 1, 1, ZeroResistance, 0, false},
        {Piece::PushButton, 29, 29, 0, 0, 0, false},
    };
    for (const auto& p : placed) {
        Element* e = place(p.piece, p.row, p.column);
        for (int i = 0; i < p.turns; ++i)
            e->rotate();
        // Push-buttons take no parameters: toggling once closes those on row 1, while the one on
        // row 2 stays open; the resistances are checked after the reload.
        if (p.piece == Piece::PushButton) {
            if (p.row == 1) e->toggleSwitch();  // closed
        } else {
            e->setParameters(parametersFromStored(p.piece, {p.first, p.second}));
        }
        e->setRecordFlag(p.record);
    }
    using State = std::tuple<int, int, int, int, QByteArray, QByteArray, bool, QString>;
    // Numbers are compared as written text, so values that differ only beyond the 15 significant
    // digits the file keeps count as equal.
    auto states = [this] {
        std::vector<State> out;
        circuit.forEach([&](const Element& e, Cell) {
            out.emplace_back(e.code(), e.orientation(), e.sides(), e.forwardSide(),
                             formatSchematicReal(storedNumbers(e).first),
                             formatSchematicReal(storedNumbers(e).second), e.recordFlag(),
                             e.name());
        });
        return out;
    };
    const QByteArray first = writeSchematic(circuit);
    // The picture is rendered before the reload so that any piece drawn differently afterwards, or
    // in another cell, shows up.
    const PieceImages images;
    const QImage picture = renderBoard(circuit, images);
    const std::vector<State> before = states();

    reload();
    EXPECT_EQ(states(), before);
    EXPECT_EQ(circuit.at({1, 5})->resistance(), ClosedSwitchResistance);
    EXPECT_EQ(circuit.at({2, 0})->resistance(), OpenSwitchResistance);
    // The same pictures and numbers in the same cells.
    EXPECT_EQ(renderBoard(circuit, images), picture);
    // A second write gives the same bytes as the first: one trip through the file changes nothing
    // further.
    EXPECT_EQ(writeSchematic(circuit), first);
}

TEST_F(SchematicFormat, WindowPositionsAreThoseOfOpenWindowsOnly) {
    place(Piece::Ammeter, 0, 0)->setWindowPosition(QPoint(300, 200));
    place(Piece::Resistor, 0, 1)->setWindowPosition(QPoint(300, 200));
    // Carried from a file, its window never made.
    place(Piece::Voltmeter, 0, 2)->setSavedWindowPosition(10, 20);
    place(Piece::Resistor, 0, 3)->setWindowPosition(QPoint(-5, 7));

    // Splitting on '\n' gives the header, the empty line, four records, END and an empty piece
    // after the last line end; each piece keeps its '\r'.
    const QList<QByteArray> lines = writeSchematic(circuit).split('\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[2].endsWith(" 300 200\r")) << lines[2].constData();
    EXPECT_TRUE(lines[3].endsWith(" 300 200\r")) << lines[3].constData();
    EXPECT_TRUE(lines[4].endsWith(" -1 -1\r")) << lines[4].constData();
    EXPECT_TRUE(lines[5].endsWith(" -5 7\r")) << lines[5].constData();

    // After the reload the written positions become saved positions with no window. The
    // voltmeter's -1 -1 leaves it with no saved position, while -5 7 is kept as it was.
    reload();
    const Element* ammeter = circuit.at({0, 0});
    EXPECT_EQ(ammeter->savedWindowLeft(), 300);
    EXPECT_EQ(ammeter->savedWindowTop(), 200);
    EXPECT_FALSE(ammeter->windowPosition());
    EXPECT_FALSE(circuit.at({0, 2})->hasSavedWindowPosition());
    EXPECT_EQ(circuit.at({0, 3})->savedWindowLeft(), -5);
    EXPECT_EQ(circuit.at({0, 3})->savedWindowTop(), 7);
    // Without a window the reopened board writes no position.
    EXPECT_TRUE(
        writeSchematic(circuit).contains("WZN 0 0 43 0  1.00000000000000E-0003  "
                                         "2.00000000000000E+0000 0 -1 -1\r\n"));
}

TEST_F(SchematicFormat, FullBoardRoundTripsAndTrailingMegabytesAreIgnored) {
    // Every piece on every cell, 50 of each, so that no kind runs out of numbers.
    for (int row = 0; row < Circuit::Rows; ++row) {
        for (int column = 0; column < Circuit::Columns; ++column) {
            // k cycles through 18 palette entries: the first WirePieceCount are wire pieces, the
            // rest are elements indexed from zero.
            const int k = (row * Circuit::Columns + column) % 18;
            Element* e = place(
                k < WirePieceCount ? wirePaletteItem(k) : elementPaletteItem(k - WirePieceCount),
                row, column);
            // (row + column) % 4 turns vary the orientation from cell to cell.
            for (int t = 0; t < (row + column) % 4; ++t)
                e->rotate();
        }
    }
    QByteArray bytes = writeSchematic(circuit);
    bytes += QByteArray(10 * 1024 * 1024, 'z');  // anything after "END" is ignored
    ASSERT_EQ(load(bytes), ReadStatus::Ok);
    EXPECT_EQ(elementCount(circuit), Circuit::Rows * Circuit::Columns);
    // Writing the read board again reproduces the bytes before the padding, so reading stopped at
    // END and took nothing from the 10 MB after it.
    EXPECT_TRUE(bytes.startsWith(writeSchematic(circuit)));
}

}  // namespace
}  // namespace lumvar
