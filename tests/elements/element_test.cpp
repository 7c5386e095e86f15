/*
 * Checks how Board::PlaceElement turns a numeric code into an element: per-kind numbers and names,
 * default parameters with the noise from NoisyValue, fixed flags for wire codes 20 to 31, handling
 * of codes outside the known ranges, and the limit of 255 elements of one kind. Each test object
 * gets its own board and scripted dialog service from BoardFixture, so warnings land in `dialogs`
 * instead of on screen. Elements are read back with Board::At using the same row and column they
 * were placed at.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "meters/meter.h"
#include "shared/noise.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using test::BoardFixture;

class ElementTest : public ::testing::Test, public BoardFixture {};

// Numbers are counted per kind: two resistors get 1 and 2, and the first source gets 1 again. Once
// resistor 1 is removed, the next resistor takes the freed 1, and the one after that takes 3
// because 2 is still in use.
TEST_F(ElementTest, NumbersArePerKindAndReuseTheLowestFree) {
    Board& b = *board;
    TBazowa* r1 = b.PlaceElement(40, 0, 0);
    TBazowa* r2 = b.PlaceElement(40, 0, 1);
    TBazowa* s1 = b.PlaceElement(41, 0, 2);
    EXPECT_EQ(r1->Number, 1);
    EXPECT_EQ(r1->Name, QStringLiteral("Opornik-1"));
    EXPECT_EQ(r2->Number, 2);
    EXPECT_EQ(s1->Number, 1);
    EXPECT_EQ(s1->Name, QStringLiteral("Źródło-1"));
    b.RemoveElement(0, 0);
    EXPECT_EQ(b.PlaceElement(40, 1, 0)->Number, 1);
    EXPECT_EQ(b.PlaceElement(40, 1, 1)->Number, 3);
    // ClearBoard frees every number, so each of the six codes 40 to 45 starts again at 1.
    b.ClearBoard();
    for (int code = 40; code <= 45; ++code) {
        TBazowa* e = b.PlaceElement(code, 2, code - 40);
        EXPECT_EQ(e->Number, 1) << code;
    }
    // A name is the kind's word, a hyphen and the number.
    EXPECT_EQ(b.At(2, 2)->Name, QStringLiteral("Żarówka-1"));
    EXPECT_EQ(b.At(2, 3)->Name, QStringLiteral("Amperomierz-1"));
    EXPECT_EQ(b.At(2, 4)->Name, QStringLiteral("Woltomierz-1"));
    EXPECT_EQ(b.At(2, 5)->Name, QStringLiteral("Przycisk-1"));
}

TEST_F(ElementTest, DefaultsByKind) {
    Board& b = *board;
    TBazowa* r = b.PlaceElement(40, 0, 0);
    TBazowa* s = b.PlaceElement(41, 0, 1);
    TBazowa* bulb = b.PlaceElement(42, 0, 2);
    TBazowa* a = b.PlaceElement(43, 0, 3);
    TBazowa* v = b.PlaceElement(44, 0, 4);
    TBazowa* p = b.PlaceElement(45, 0, 5);
    EXPECT_EQ(r->Kind, ekResistor);
    EXPECT_NEAR(r->Param1, 100, 2);
    EXPECT_NE(r->Param1, 100);  // noised
    // NoisyValue is exact for a given code and value, so the test can compare the noised default
    // without a tolerance.
    EXPECT_EQ(r->Param1, NoisyValue(40, 100));
    // The source's internal resistance is stored exactly; only its EMF carries noise.
    EXPECT_EQ(s->Param1, 0.01);
    EXPECT_NEAR(s->Param2, 12, 0.2);
    EXPECT_EQ(s->Param2, NoisyValue(41, 12));
    // The bulb's power and voltage share one relative error.
    EXPECT_NEAR(bulb->Param1 / 21, bulb->Param2 / 12, 1e-12);
    // The meters' and the push-button's defaults are stored without noise.
    EXPECT_EQ(a->Param1, 0.001);
    EXPECT_EQ(a->Param2, 2);
    EXPECT_EQ(v->Param1, 1e7);
    EXPECT_EQ(v->Param2, 20);
    EXPECT_EQ(p->Param1, 1e12);
    EXPECT_EQ(p->Param2, 0);
    // These defaults are the same for all six kinds.
    for (TBazowa* e : {r, s, bulb, a, v, p}) {
        EXPECT_EQ(e->Flags, 5);
        EXPECT_EQ(e->Orientation, 0);
        EXPECT_EQ(e->ForwardSide, 2);
        EXPECT_EQ(e->TableColumn1, -1);
        EXPECT_EQ(e->TableColumn2, 0);
        EXPECT_EQ(e->SavedWindowLeft, -1);
        EXPECT_FALSE(e->RecordFlag);
        EXPECT_FALSE(e->ExcludedFromTable);
        EXPECT_EQ(e->GetWindowLeft(), -1);
        EXPECT_EQ(e->GetWindowTop(), -1);
    }
}

TEST_F(ElementTest, WirePiecesHaveFixedFlagsAndNoName) {
    // The expected Flags for each wire code, indexed by code minus 20.
    const int expected[12] = {12, 9, 5, 6, 3, 10, 14, 11, 15, 13, 7, 15};
    for (int code = 20; code <= 31; ++code) {
        TBazowa* w = board->PlaceElement(code, 1, code - 20);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Kind, ekWire);
        EXPECT_EQ(w->Flags, expected[code - 20]) << code;
        // Wires take no number and no name, so they never use up a number of any kind.
        EXPECT_EQ(w->Number, 0);
        EXPECT_TRUE(w->Name.isEmpty());
    }
}

TEST_F(ElementTest, CodesOutsideTheRangesGiveAnElementWithoutNameOrFlags) {
    // A damaged file can carry such codes; they must not fail.
    TBazowa* odd = board->PlaceElement(33, 0, 0);
    ASSERT_NE(odd, nullptr);
    // Code 33 still gives a wire, but one with no flags.
    EXPECT_EQ(odd->Kind, ekWire);
    EXPECT_EQ(odd->Flags, 0);
    TBazowa* none = board->PlaceElement(50, 0, 1);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Kind, ekNone);
    EXPECT_EQ(none->Flags, 0);
    EXPECT_EQ(none->Number, 0);
    EXPECT_TRUE(none->Name.isEmpty());
    // Rotating an element of no kind leaves its orientation at 0.
    none->Rotate();
    EXPECT_EQ(none->Orientation, 0);
}

TEST_F(ElementTest, RecordingListHoldsAnElementOnce) {
    TBazowa* r = board->PlaceElement(40, 0, 0);
    // Setting the flag twice adds the element once, and clearing then setting it again still
    // leaves a single entry.
    r->SetRecordFlag(true);
    r->SetRecordFlag(true);
    r->SetRecordFlag(false);
    r->SetRecordFlag(true);
    ASSERT_EQ(board->RecordingList.size(), 1u);
    EXPECT_EQ(board->RecordingList[0], r);
}

TEST_F(ElementTest, ElementCreatedWhileTheTableHasRowsIsExcluded) {
    board->TableHasRows = true;
    // TableHasRows is read at creation, so it must be set before the element is placed.
    EXPECT_TRUE(board->PlaceElement(40, 0, 0)->ExcludedFromTable);
}

TEST_F(ElementTest, DeliverReadingAddsTheMetersNoise) {
    TBazowa* a = board->PlaceElement(43, 0, 0);
    // Zero comes back exactly, because the noise does not move a zero reading.
    a->DeliverReading(0.0);
    EXPECT_EQ(a->Value1, 0.0);
    ASSERT_NE(a->Meter, nullptr);  // the meter state exists from the first reading on
    a->DeliverReading(-0.5);
    EXPECT_EQ(a->Value1, NoisyValue(43, -0.5));
    EXPECT_EQ(a->Meter->Reading, a->Value1);
    EXPECT_EQ(a->Meter->FullScale, 2);
    EXPECT_EQ(a->Meter->RangeIndex, 6);       // "2 A"
    EXPECT_EQ(a->Meter->ResistanceIndex, 6);  // "1 m"
    EXPECT_EQ(a->GetWindowLeft(), -1);        // no window without a window factory
}

TEST_F(ElementTest, TheTwoHundredFiftySixthElementOfAKindIsRefused) {
    Board& b = *board;
    for (int i = 0; i < 255; ++i)
        ASSERT_NE(b.PlaceElement(40, i / 30, i % 30), nullptr);
    // At 30 cells a row, element i sits at row i / 30 and column i % 30, so the 255th (i = 254) is
    // at row 8, column 14.
    EXPECT_EQ(b.At(8, 14)->Number, 255);
    b.Modified = false;
    // The refused 256th leaves its cell empty, does not mark the board modified, and shows one
    // warning.
    EXPECT_EQ(b.PlaceElement(40, 9, 0), nullptr);
    EXPECT_EQ(b.At(9, 0), nullptr);
    EXPECT_FALSE(b.Modified);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.asked.back().caption, QStringLiteral("Uwaga!"));
    // Another kind is still welcome, and freeing a number lets a resistor in again.
    EXPECT_NE(b.PlaceElement(41, 9, 1), nullptr);
    // Cell (0, 7) held element i = 7, which had number 8, so removing it frees 8 for the next
    // resistor.
    b.RemoveElement(0, 7);
    EXPECT_EQ(b.PlaceElement(40, 9, 2)->Number, 8);
}

}  // namespace
}  // namespace lumvar
