/*
 * Tests the board, a 30 by 30 grid of cells that starts empty, through the `board` supplied by
 * test::BoardFixture. Elements are placed by number code into a cell and removed from it, and each
 * change sets Modified. Meter elements are also kept in FMeters, and recorded elements in
 * RecordingList. Placing draws the element onto BoardCanvas, and ClearBoard resets cells, lists,
 * file name and Modified together.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

class BoardTest : public ::testing::Test, public test::BoardFixture {};

TEST_F(BoardTest, StartsEmpty) {
    ASSERT_EQ(board->Rows(), 30);
    for (int r = 0; r < 30; ++r) {
        ASSERT_EQ(board->Columns(r), 30);
        for (int c = 0; c < 30; ++c)
            EXPECT_EQ(board->At(r, c), nullptr);
    }
    EXPECT_TRUE(board->FMeters.empty());
    EXPECT_FALSE(board->Modified);
    EXPECT_EQ(board->BoardCanvas.image().size(), QSize(1229, 1229));
}

TEST_F(BoardTest, IsBoardCell) {
    EXPECT_TRUE(board->IsBoardCell(0, 0));
    EXPECT_TRUE(board->IsBoardCell(29, 29));
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {30, 0}, {0, 30}})
        EXPECT_FALSE(board->IsBoardCell(r, c)) << r << "," << c;
}

// Removing a meter leaves a null in its FMeters slot rather than erasing it, so the indices of
// later meters stay fixed; the code-40 element is not added to the list at all.
TEST_F(BoardTest, MetersListKeepsPlacementOrderAndHoles) {
    TBazowa* a = board->PlaceElement(43, 0, 0);
    TBazowa* v = board->PlaceElement(44, 0, 1);
    board->PlaceElement(40, 0, 2);
    ASSERT_EQ(board->FMeters.size(), 2u);
    EXPECT_EQ(board->FMeters[0], a);
    EXPECT_EQ(board->FMeters[1], v);
    board->RemoveElement(0, 0);
    ASSERT_EQ(board->FMeters.size(), 2u);
    EXPECT_EQ(board->FMeters[0], nullptr);
    EXPECT_EQ(board->FMeters[1], v);
}

// Code 19 is refused outright: null comes back, the cell stays empty and Modified is untouched.
TEST_F(BoardTest, PlaceElementBelowTheWireCodesChangesNothing) {
    EXPECT_EQ(board->PlaceElement(19, 3, 3), nullptr);
    EXPECT_EQ(board->At(3, 3), nullptr);
    EXPECT_FALSE(board->Modified);
}

TEST_F(BoardTest, PlacingAndRemovingSetModified) {
    board->PlaceElement(22, 1, 1);
    EXPECT_TRUE(board->Modified);
    board->Modified = false;
    board->RemoveElement(1, 1);
    EXPECT_TRUE(board->Modified);
    board->Modified = false;
    board->RemoveElement(1, 1);  // an empty cell: nothing happens
    EXPECT_FALSE(board->Modified);
}

// The board accepts two code-42 elements; BulbOnBoard goes false once both are removed.
TEST_F(BoardTest, SecondBulbIsNotRefusedByTheBoard) {
    EXPECT_NE(board->PlaceElement(42, 0, 0), nullptr);
    EXPECT_NE(board->PlaceElement(42, 0, 1), nullptr);
    EXPECT_TRUE(board->BulbOnBoard());
    board->RemoveElement(0, 0);
    board->RemoveElement(0, 1);
    EXPECT_FALSE(board->BulbOnBoard());
}

TEST_F(BoardTest, ElementIsDrawnAtItsCell) {
    TBazowa* r = board->PlaceElement(40, 2, 5);
    // Cells are 41 pixels apart: column 5 gives 5 × 41 = 205 and row 2 gives 2 × 41 = 82.
    EXPECT_EQ(r->PixelLeft, 205);
    EXPECT_EQ(r->PixelTop, 82);
    // The resistor's leads run along the centre line to both edges of its cell.
    const QImage& img = board->BoardCanvas.image();
    EXPECT_EQ(img.pixelColor(205, 82 + 19), QColor(Qt::black));
    // Offset 39 is the cell's last pixel column, so the two checks hit the left and right ends of
    // the leads.
    EXPECT_EQ(img.pixelColor(205 + 39, 82 + 20), QColor(Qt::black));
}

TEST_F(BoardTest, RemovingARecordedElementClearsItsListEntry) {
    TBazowa* r = board->PlaceElement(40, 0, 0);
    r->SetRecordFlag(true);
    board->RemoveElement(0, 0);
    // A removed recorded element leaves a null entry; only ClearBoard empties RecordingList.
    ASSERT_EQ(board->RecordingList.size(), 1u);
    EXPECT_EQ(board->RecordingList[0], nullptr);
    board->ClearBoard();
    EXPECT_TRUE(board->RecordingList.empty());
}

TEST_F(BoardTest, ClearBoardForgetsTheFileAndModified) {
    board->PlaceElement(43, 0, 0);
    // ClearBoard must also forget the schematic's file name.
    board->SchematicFileName = QStringLiteral("/tmp/x.smt");
    board->ClearBoard();
    EXPECT_FALSE(board->Modified);
    EXPECT_TRUE(board->SchematicFileName.isEmpty());
    EXPECT_TRUE(board->FMeters.empty());
    EXPECT_EQ(board->At(0, 0), nullptr);
}

}  // namespace
}  // namespace lumvar
