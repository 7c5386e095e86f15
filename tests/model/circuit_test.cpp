// The board as data: elements with their kinds, defaults, numbers and names, the number pools,
// the meters in placement order, and the text plans the other tests build boards from.
#include <gtest/gtest.h>

#include "model/circuit.h"
#include "support/plan.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

// Every test here places through this one model, built from the shared test seed, except where
// NoiseModel::exact() is passed to keep nominal values.
const NoiseModel Noise(test::TestSeed, true);

TEST(CircuitTest, StartsEmptyAndKnowsItsCells) {
    Circuit c;
    EXPECT_TRUE(c.isEmpty());
    EXPECT_TRUE(c.meters().empty());
    // The board is 30 by 30 cells: rows and columns run from 0 to 29, so {29, 29} is the last cell
    // inside.
    EXPECT_TRUE(c.contains({0, 0}));
    EXPECT_TRUE(c.contains({29, 29}));
    // One step past each of the four edges: each such cell is outside, and placing there gives
    // nullptr rather than an element.
    for (const Cell outside : {Cell{-1, 0}, Cell{0, -1}, Cell{30, 0}, Cell{0, 30}}) {
        EXPECT_FALSE(c.contains(outside)) << outside.row << "," << outside.column;
        EXPECT_EQ(c.place(Piece::Resistor, outside, Noise), nullptr);
    }
}

TEST(CircuitTest, NumbersArePerKindAndReuseTheLowestFree) {
    Circuit c;
    // Numbers come from a pool per kind, so the first source is numbered 1 although two resistors
    // came before it. The name is the kind's prefix, a dash and the number.
    Element* r1 = c.place(Piece::Resistor, {0, 0}, Noise);
    Element* r2 = c.place(Piece::Resistor, {0, 1}, Noise);
    Element* s1 = c.place(Piece::Source, {0, 2}, Noise);
    EXPECT_EQ(r1->number(), 1);
    EXPECT_EQ(r1->name(), QStringLiteral("Opornik-1"));
    EXPECT_EQ(r2->number(), 2);
    EXPECT_EQ(s1->number(), 1);
    EXPECT_EQ(s1->name(), QStringLiteral("Źródło-1"));
    // Taking resistor 1 frees its number. The next resistor gets 1, the lowest free, and the one
    // after skips 2, which is still held, and gets 3.
    c.take({0, 0});
    EXPECT_EQ(c.place(Piece::Resistor, {1, 0}, Noise)->number(), 1);
    EXPECT_EQ(c.place(Piece::Resistor, {1, 1}, Noise)->number(), 3);
    // After clear every pool starts again at 1. The names array follows elementPaletteItem's
    // order, with one element per column of row 2.
    c.clear();
    const QString names[] = {"Opornik-1",     "Źródło-1",     "Żarówka-1",
                             "Amperomierz-1", "Woltomierz-1", "Przycisk-1"};
    for (int i = 0; i < ElementPieceCount; ++i)
        EXPECT_EQ(c.place(elementPaletteItem(i), {2, i}, Noise)->name(), names[i]);
}

TEST(CircuitTest, DefaultsByKind) {
    Circuit c;
    const Element* r = c.place(Piece::Resistor, {0, 0}, Noise);
    const Element* s = c.place(Piece::Source, {0, 1}, Noise);
    const Element* bulb = c.place(Piece::Bulb, {0, 2}, Noise);
    const Element* a = c.place(Piece::Ammeter, {0, 3}, Noise);
    const Element* v = c.place(Piece::Voltmeter, {0, 4}, Noise);
    const Element* p = c.place(Piece::PushButton, {0, 5}, Noise);
    // The nominal 100 goes through the same noise model, so the resistance equals Noise.apply
    // exactly. With this seed that moves it off 100, but by less than 2.
    EXPECT_EQ(r->resistance(), Noise.apply(Piece::Resistor, 100));
    EXPECT_NE(r->resistance(), 100);  // noised
    EXPECT_NEAR(r->resistance(), 100, 2);
    EXPECT_EQ(s->internalResistance(), 0.01);
    EXPECT_EQ(s->emf(), Noise.apply(Piece::Source, 12));
    // The bulb's power and voltage share one relative error.
    EXPECT_NEAR(bulb->ratedPower() / 21, bulb->ratedVoltage() / 12, 1e-12);
    // Meters get fixed internal resistances and full scales: 0.001 and 2 for the ammeter, 1e7 and
    // 20 for the voltmeter.
    EXPECT_EQ(a->internalResistance(), 0.001);
    EXPECT_EQ(a->fullScale(), 2);
    EXPECT_EQ(v->internalResistance(), 1e7);
    EXPECT_EQ(v->fullScale(), 20);
    EXPECT_EQ(p->resistance(), 1e12);
    EXPECT_FALSE(p->closed());
    // Whatever the kind, a new element is unturned, with horizontal sides, forward side 2, no
    // record flag and no window position, saved or current.
    for (const Element* e : {r, s, bulb, a, v, p}) {
        EXPECT_EQ(e->sides(), side::Horizontal);
        EXPECT_EQ(e->orientation(), 0);
        EXPECT_EQ(e->forwardSide(), 2);
        EXPECT_FALSE(e->recordFlag());
        EXPECT_FALSE(e->windowPosition());
        EXPECT_FALSE(e->hasSavedWindowPosition());
    }
}

// Each kind has its own parameters: asked for another kind's, an element gives 0 and takes
// nothing.
TEST(CircuitTest, ParametersBelongToTheirKind) {
    Circuit c;
    // exact() keeps the nominal 100, so parameters() can be compared with a literal struct.
    Element* r = c.place(Piece::Resistor, {0, 0}, NoiseModel::exact());
    Element* p = c.place(Piece::PushButton, {0, 1}, NoiseModel::exact());
    // Source, meter and switch setters called on a resistor change nothing, as the checks below
    // show.
    r->setEmf(5);
    r->setFullScale(2);
    r->toggleSwitch();
    EXPECT_EQ(r->parameters(), ElementParameters(params::Resistor{.resistance = 100}));
    EXPECT_EQ(r->emf(), 0);
    EXPECT_EQ(r->internalResistance(), 0);
    EXPECT_FALSE(r->closed());
    // setParameters refuses another kind's struct with false and accepts the resistor's own.
    EXPECT_FALSE(r->setParameters(params::Bulb{.ratedPower = 1, .ratedVoltage = 2}));
    EXPECT_TRUE(r->setParameters(params::Resistor{.resistance = 47}));
    EXPECT_EQ(r->resistance(), 47);
    // A push-button's resistance is its switch state.
    p->setResistance(5);
    EXPECT_EQ(p->resistance(), OpenSwitchResistance);
    p->toggleSwitch();
    EXPECT_TRUE(p->closed());
    EXPECT_EQ(p->resistance(), ClosedSwitchResistance);
}

TEST(CircuitTest, WirePiecesHaveFixedSidesAndNoName) {
    // The expected side flags for each wire piece, in palette order. They are compared as numbers
    // before and after a turn.
    const SideFlags expected[12] = {12, 9, 5, 6, 3, 10, 14, 11, 15, 13, 7, 15};
    Circuit c;
    for (int i = 0; i < WirePieceCount; ++i) {
        Element* w = c.place(wirePaletteItem(i), {1, i}, Noise);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kind(), ElementKind::Wire);
        EXPECT_EQ(w->sides(), expected[i]) << w->code();
        EXPECT_EQ(w->number(), 0);
        EXPECT_TRUE(w->name().isEmpty());
        w->rotate();  // wire pieces never turn
        EXPECT_EQ(w->orientation(), 0);
        EXPECT_EQ(w->sides(), expected[i]);
    }
    // Codes with no piece give nullopt, as 19, 33 and 46 do; 28 gives the crossing.
    EXPECT_EQ(pieceFromCode(19), std::nullopt);
    EXPECT_EQ(pieceFromCode(33), std::nullopt);
    EXPECT_EQ(pieceFromCode(46), std::nullopt);
    EXPECT_EQ(pieceFromCode(28), Piece::Crossing);
}

TEST(CircuitTest, TurnsSwapTheSidesAndMoveTheForwardSide) {
    Circuit c;
    Element* e = c.place(Piece::Source, {0, 0}, Noise);
    // The forward side for orientations 0 to 3. Eight turns go round twice: the orientation wraps
    // to 0 after 3, and odd turns give vertical sides.
    const int forward[4] = {2, 1, 0, 3};
    for (int turn = 0; turn < 8; ++turn) {
        EXPECT_EQ(e->orientation(), turn % 4);
        EXPECT_EQ(e->sides(), turn % 2 ? side::Vertical : side::Horizontal);
        EXPECT_EQ(e->forwardSide(), forward[turn % 4]);
        e->rotate();
    }
}

TEST(CircuitTest, MetersListKeepsPlacementOrderAndMoves) {
    Circuit c;
    // meters() lists ids in placement order and leaves out the resistor.
    const ElementId a = c.place(Piece::Ammeter, {0, 0}, Noise)->id();
    const ElementId v = c.place(Piece::Voltmeter, {0, 1}, Noise)->id();
    c.place(Piece::Resistor, {0, 2}, Noise);
    EXPECT_EQ(c.meters(), (std::vector<ElementId>{a, v}));
    // move keeps the element and its id and updates cellOf. It fails from an empty cell or onto an
    // occupied one.
    EXPECT_TRUE(c.move({0, 0}, {5, 5}));
    EXPECT_EQ(c.at({5, 5})->id(), a);  // the same element, at its new cell
    EXPECT_EQ(c.cellOf(a), (Cell{5, 5}));
    EXPECT_FALSE(c.move({0, 0}, {6, 6}));  // nothing left there
    EXPECT_FALSE(c.move({5, 5}, {0, 1}));  // onto an element
    c.take({5, 5});
    EXPECT_EQ(c.meters(), (std::vector<ElementId>{v}));
    EXPECT_EQ(c.element(a), nullptr);
}

TEST(CircuitTest, BulbOnBoardFollowsTheBulbs) {
    Circuit c;
    c.place(Piece::Bulb, {0, 0}, Noise);
    // bulbOnBoard stays true while any bulb remains and turns false when the last one is taken.
    c.place(Piece::Bulb, {0, 1}, Noise);  // the palette refuses a second one, not the board
    EXPECT_TRUE(c.bulbOnBoard());
    c.take({0, 0});
    EXPECT_TRUE(c.bulbOnBoard());
    c.take({0, 1});
    EXPECT_FALSE(c.bulbOnBoard());
}

TEST(CircuitTest, AnElementTakenOutComesBackWithItsIdAndNumber) {
    Circuit c;
    c.place(Piece::Resistor, {0, 0}, Noise);
    Element* second = c.place(Piece::Resistor, {0, 1}, Noise);
    second->rotate();
    second->setRecordFlag(true);
    const ElementId id = second->id();
    auto taken = c.take({0, 1});
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(c.at({0, 1}), nullptr);
    // When the taken element is moved into insert at another cell, it keeps its id, number, turn
    // and record flag.
    Element* back = c.insert({3, 3}, std::move(taken));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id(), id);
    EXPECT_EQ(back->number(), 2);
    EXPECT_EQ(back->orientation(), 1);
    EXPECT_TRUE(back->recordFlag());
    // Its number is in use again, and new ids never repeat an old one.
    Element* third = c.place(Piece::Resistor, {0, 2}, Noise);
    EXPECT_EQ(third->number(), 3);
    EXPECT_GT(third->id(), id);
}

TEST(CircuitTest, TheTwoHundredFiftySixthElementOfAKindIsRefused) {
    Circuit c;
    // i / 30 is the row and i % 30 the column, so the 255th resistor (i = 254) lands at {8, 14}.
    for (int i = 0; i < 255; ++i)
        ASSERT_NE(c.place(Piece::Resistor, {i / 30, i % 30}, Noise), nullptr);
    EXPECT_EQ(c.at({8, 14})->number(), 255);
    EXPECT_TRUE(c.numbersExhausted(Piece::Resistor));
    EXPECT_EQ(c.place(Piece::Resistor, {9, 0}, Noise), nullptr);
    EXPECT_EQ(c.at({9, 0}), nullptr);
    // Another kind is still welcome, and freeing a number lets a resistor in again.
    EXPECT_NE(c.place(Piece::Source, {9, 1}, Noise), nullptr);
    // {0, 7} holds the resistor placed at i = 7, numbered 8. Freeing it lets a resistor back in
    // with that number.
    c.take({0, 7});
    EXPECT_EQ(c.place(Piece::Resistor, {9, 2}, Noise)->number(), 8);
}

TEST(PlanTest, PlacesPiecesWithTurnsAndParameters) {
    Circuit c;
    // The plan's top-left piece lands at {2, 3} and each token takes the next column, so the
    // crossing '+' is at {2, 6}. Only three entries come back for the plan's eight pieces.
    const auto elements = test::placePlan(c, R"(
        ┌ E1:0.5:9 ┐ +
        └ R:220    ┘ P:1e-6
    )",
                                          {2, 3});
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(c.at({2, 3})->piece(), Piece::CornerRightBottom);
    EXPECT_EQ(c.at({2, 6})->piece(), Piece::Crossing);
    const Element* source = c.at({2, 4});
    // The source token's fields read as turn 1, internal resistance 0.5 and EMF 9.
    EXPECT_EQ(source->orientation(), 1);
    EXPECT_EQ(source->internalResistance(), 0.5);
    EXPECT_EQ(source->emf(), 9);
    EXPECT_EQ(c.at({3, 4})->resistance(), 220);
    EXPECT_TRUE(c.at({3, 6})->closed());
    // Written back, a plan reads the same.
    Circuit again;
    // planOf writes the board as text. Placed again with no origin and written back, it gives the
    // same text; an unknown token throws invalid_argument.
    test::placePlan(again, test::planOf(c));
    EXPECT_EQ(test::planOf(again), test::planOf(c));
    EXPECT_THROW(test::placePlan(again, "Q"), std::invalid_argument);
}

}  // namespace
}  // namespace lumvar
