// The document's commands on the board and its elements: what marks the document modified,
// the refusal of a kind's 256th element, edit-mode-only editing, parameters with their
// measurement noise, the readings an analysis delivers, meter ranges and resistances, element
// windows, and clearing the board.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "model/meter.h"
#include "model/parameters.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using Kind = ScriptedDialogService::Kind;

// Text expected once for each rejected resistor edit in which one of the three fields is empty.
const QString EmptyFieldText = QStringLiteral("Pola parametrów elementu nie mogą być puste.");

// A source, an ammeter, a resistor and a closed push-button in one loop: with the source's
// 10 mOhm and the meter's 1 mOhm, 80 ohms (and the switch's micro-ohm), so 0.15 A.
constexpr const char* Loop = R"(
    ┌ E:0.01:12 A        ┐
    └ R:79.989  P:1e-6   ┘
)";
// Cells of the Loop plan. Row 0 is corner, source, ammeter; row 1 is corner, resistor,
// push-button. Its current is 12 / (0.01 + 0.001 + 79.989 + 1e-6) ≈ 0.15 A.
constexpr Cell SourceCell{0, 1}, AmmeterCell{0, 2}, ResistorCell{1, 1}, SwitchCell{1, 2};

// Adds cell-based lookups over the fixture's at(row, column), so a test can name the Loop cells
// above.
class DocumentTest : public ::testing::Test, public test::DocumentFixture {
  protected:
    ElementId id(Cell c) const { return at(c.row, c.column).id(); }
    const Element& element(Cell c) const { return at(c.row, c.column); }
};

// Placing, removing and every parameter the file keeps mark the document modified, so that
// Open, closing and "Czyść" ask before it is lost; moving onto a free cell and turning do not.
TEST_F(DocumentTest, PlacingRemovingAndParametersMarkTheDocumentModifiedMovingAndTurningDoNot) {
    // Each case is one edit. `modifies` says whether the document must end modified and emit
    // fileStateChanged exactly once, or stay clean with no emission.
    const struct {
        const char* why;
        std::function<void(Document&)> edit;
        bool modifies;
    } cases[] = {
        {"piece dropped",
         [](Document& d) {
             // (5, 5) is free in the Loop plan, so this places a piece without replacing anything.
             d.dropPiece(Piece::Horizontal, {5, 5});
         },
         true},
        {"element removed", [](Document& d) { d.removeElement(ResistorCell); }, true},
        {"range removed",
         [](Document& d) {
             // A range over the plan's top-left corner reaches the source and resistor, so
             // elements really go.
             d.removeRange({0, 0, 1, 1});
         },
         true},
        {"element moved",
         [](Document& d) {
             // Moving onto the free cell (5, 5) is one of the cases that must leave the document
             // unmodified.
             d.dropElement(ResistorCell, {5, 5});
         },
         false},
        {"element turned", [](Document& d) { d.rotateElement(ResistorCell); }, false},
        {"empty cell removed",
         [](Document& d) {
             // Removing from an empty cell changes nothing, so it must not count as a
             // modification.
             d.removeElement({5, 5});
         },
         false},
        {"empty range removed",
         [](Document& d) {
             // No element of the plan lies in this range, so the removal is empty.
             d.removeRange({5, 5, 9, 9});
         },
         false},
        {"drop outside the board",
         [](Document& d) {
             // Row 30 is past the board, so the drop is refused and nothing changes.
             d.dropPiece(Piece::Resistor, {30, 0});
         },
         false},
        {"switch pressed", [](Document& d) { d.toggleSwitch(d.circuit().at(SwitchCell)->id()); },
         true},
        {"resistance",
         [](Document& d) {
             // The fields appear to be kilo-ohms, ohms and milli-ohms, judging by the "1", "700",
             // "5" → 1700.005 test below; here that gives 47 ohms.
             d.setResistorFields(d.circuit().at(ResistorCell)->id(), QStringLiteral("0"),
                                 QStringLiteral("47"), QStringLiteral("0"));
         },
         true},
        {"source",
         [](Document& d) { d.setSourceParameters(d.circuit().at(SourceCell)->id(), 1, 6); }, true},
        {"meter range", [](Document& d) { d.chooseRange(d.circuit().at(AmmeterCell)->id(), 7); },
         true},
        {"meter resistance",
         [](Document& d) { d.chooseInternalResistance(d.circuit().at(AmmeterCell)->id(), 0); },
         true},
        {"bulb",
         [](Document& d) {
             // The bulb at (2, 0) comes from the plan suffix added below. The empty voltage text
             // leaves the rated voltage as it is.
             d.setBulbParameters(d.circuit().at({2, 0})->id(), 3, {});
         },
         true},
    };
    // Every case reloads the plan, so each edit starts from the same clean, unmodified board.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The appended "    B" becomes a third row, which puts a bulb in column 0.
        loadPlan(std::string(Loop) + "    B");  // and a bulb at (2, 0)
        ASSERT_FALSE(document.isModified());
        int changes = 0;
        // The counter is connected only after the load, so the load's own file-state signal is not
        // counted.
        const auto connection =
            QObject::connect(&document, &Document::fileStateChanged, [&] { ++changes; });
        c.edit(document);
        // Disconnecting keeps the next iteration's load from incrementing a counter that no longer
        // exists.
        QObject::disconnect(connection);
        EXPECT_EQ(document.isModified(), c.modifies);
        EXPECT_EQ(changes, c.modifies ? 1 : 0);
    }
}

// In measurement mode every board edit is refused. The ones that return a result report false, and
// none of them asks a question.
TEST_F(DocumentTest, TheBoardIsEditedOnlyInEditMode) {
    loadPlan(Loop);
    ASSERT_TRUE(document.enterMeasurementMode());
    // The text plan is a snapshot for comparing the whole board afterwards.
    const std::string before = test::planOf(document.circuit());
    EXPECT_FALSE(document.dropPiece(Piece::Resistor, {5, 5}));
    document.dropElement(ResistorCell, {5, 5});
    document.removeElement(ResistorCell);
    document.removeRange({0, 0, 3, 3});
    document.rotateElement(ResistorCell);
    EXPECT_FALSE(document.clearBoard());
    EXPECT_EQ(test::planOf(document.circuit()), before);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(dialogs.asked.empty());
}

// A drop onto an occupied cell removes the old element and announces its id through
// elementRemoved.
TEST_F(DocumentTest, DropReplacesTheElementUnderIt) {
    loadPlan(Loop);
    const ElementId removed = id(ResistorCell);
    ElementId signalled = 0;
    QObject::connect(&document, &Document::elementRemoved, [&](ElementId i) { signalled = i; });
    ASSERT_TRUE(document.dropPiece(Piece::Voltmeter, ResistorCell));
    EXPECT_EQ(signalled, removed);
    EXPECT_EQ(element(ResistorCell).piece(), Piece::Voltmeter);
    EXPECT_EQ(document.element(removed), nullptr);
    // An element dragged onto another replaces it too, and leaves its own cell empty.
    document.dropElement(SourceCell, ResistorCell);
    EXPECT_EQ(element(ResistorCell).piece(), Piece::Source);
    EXPECT_EQ(document.circuit().at(SourceCell), nullptr);
}

// 255 resistors at 30 per row fill rows 0–7 (240) plus 15 of row 8. The last one, the 255th, sits
// at (8, 14).
TEST_F(DocumentTest, TheTwoHundredFiftySixthElementOfAKindIsRefused) {
    std::string plan;
    for (int i = 0; i < 255; ++i)
        plan += i % 30 == 29 ? "R\n" : "R ";
    loadPlan(plan);
    ASSERT_EQ(at(8, 14).number(), 255);
    // The 256th resistor of the kind is refused, and row 9 stays empty.
    EXPECT_FALSE(document.dropPiece(Piece::Resistor, {9, 0}));
    EXPECT_EQ(document.circuit().at({9, 0}), nullptr);
    EXPECT_FALSE(document.isModified());
    // The refusal is reported with exactly one warning: the numbers-exhausted text.
    ASSERT_EQ(dialogs.messages(), QStringList{numbersExhaustedProblem().text});
    EXPECT_EQ(dialogs.asked.back().caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked.back().icon, MsgIcon::Warning);

    // A refused drop costs nothing: the element under it stays.
    ASSERT_TRUE(document.dropPiece(Piece::Source, {9, 1}));
    // The refused resistor does not replace the source already at (9, 1).
    EXPECT_FALSE(document.dropPiece(Piece::Resistor, {9, 1}));
    EXPECT_EQ(at(9, 1).piece(), Piece::Source);
    // Dropped on a resistor, a resistor takes the number that one frees.
    dialogs.asked.clear();
    // (0, 6) holds resistor number 7. Replacing it frees 7 first, so the new resistor takes that
    // same number.
    EXPECT_TRUE(document.dropPiece(Piece::Resistor, {0, 6}));
    EXPECT_EQ(at(0, 6).number(), 7);
    // Another kind is still welcome, and freeing a number lets a resistor in again.
    document.removeElement({0, 7});
    EXPECT_TRUE(document.dropPiece(Piece::Resistor, {9, 2}));
    // Removing (0, 7) freed number 8, which the next resistor receives.
    EXPECT_EQ(at(9, 2).number(), 8);
    // asked was cleared before the replacement, so neither later drop raised any warning.
    EXPECT_TRUE(dialogs.asked.empty());
}

// A second fixture with exact noise supplies the true current for comparison with the noisy
// document.
TEST_F(DocumentTest, ReadingsCarryTheMetersNoiseAndEditModeSetsThemToZero) {
    loadPlan(Loop);
    test::DocumentFixture exact;
    exact.document.setNoise(NoiseModel::exact());
    exact.loadPlan(Loop);
    // Before measurement mode starts, the ammeter has no reading at all.
    ASSERT_FALSE(reading(element(AmmeterCell)));
    ASSERT_TRUE(document.enterMeasurementMode());
    ASSERT_TRUE(exact.document.enterMeasurementMode());
    const double truth = *exact.reading(exact.at(AmmeterCell.row, AmmeterCell.column));
    EXPECT_NEAR(truth, 0.15, 1e-8);
    // The noisy reading is exactly the noise model applied to the exact solution's current.
    EXPECT_EQ(*reading(element(AmmeterCell)), document.noise().apply(Piece::Ammeter, truth));
    EXPECT_NE(*reading(element(AmmeterCell)), truth);
    // A source's values are the solution's own.
    EXPECT_EQ(source(element(SourceCell)).current,
              exact.source(exact.at(SourceCell.row, SourceCell.column)).current);

    int readings = 0;
    QObject::connect(&document, &Document::readingsChanged, [&] { ++readings; });
    document.enterEditMode();
    // Returning to edit mode emits readingsChanged once and sets meter readings to zero.
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(*reading(element(AmmeterCell)), 0.0);
    EXPECT_TRUE(document.isEditMode());
    // In edit mode nothing is analysed.
    document.analyse();
    // analyse() in edit mode leaves the zeroed reading untouched.
    EXPECT_EQ(*reading(element(AmmeterCell)), 0.0);
}

TEST_F(DocumentTest, ResistorFieldsAreJoinedWithNoiseAndZeroIsTheSmallResistance) {
    loadPlan(Loop);
    const ElementId r = id(ResistorCell);
    // The fields 1, 700 and 5 join into 1000 + 700 + 0.005 = 1700.005 ohms before noise is
    // applied.
    EXPECT_TRUE(document.setResistorFields(r, QStringLiteral("1"), QStringLiteral("700"),
                                           QStringLiteral("5")));
    EXPECT_EQ(element(ResistorCell).resistance(),
              document.noise().apply(Piece::Resistor, 1700.005));
    EXPECT_NE(element(ResistorCell).resistance(), 1700.005);

    EXPECT_TRUE(document.setResistorFields(r, QStringLiteral("0"), QStringLiteral("0"),
                                           QStringLiteral("0")));
    // All-zero fields give ZeroResistance rather than 0, and no warning is shown.
    EXPECT_EQ(element(ResistorCell).resistance(), ZeroResistance);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(DocumentTest, AnEmptyResistorFieldIsToldAndChangesNothing) {
    loadPlan(Loop);
    const double before = element(ResistorCell).resistance();
    // Each pass empties one of the three fields in turn. Every pass must be refused with the same
    // warning.
    for (int empty = 0; empty < 3; ++empty) {
        QString f[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        f[empty].clear();
        EXPECT_FALSE(document.setResistorFields(id(ResistorCell), f[0], f[1], f[2])) << empty;
    }
    EXPECT_EQ(element(ResistorCell).resistance(), before);
    EXPECT_EQ(dialogs.messages(), QStringList(3, EmptyFieldText));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].buttons, MsgButtons::Ok);
}

TEST_F(DocumentTest, SourceInternalResistanceIsExactAndTheEmfNoised) {
    loadPlan(Loop);
    const ElementId s = id(SourceCell);
    // The internal resistance is stored exactly, while the EMF goes through the source's noise.
    document.setSourceParameters(s, 0.5, 4.5);
    EXPECT_EQ(element(SourceCell).internalResistance(), 0.5);
    EXPECT_EQ(element(SourceCell).emf(), document.noise().apply(Piece::Source, 4.5));
    EXPECT_NE(element(SourceCell).emf(), 4.5);
    // A zero resistance becomes ZeroResistance, but a zero EMF stays exactly 0.
    document.setSourceParameters(s, 0, 0);
    EXPECT_EQ(element(SourceCell).internalResistance(), ZeroResistance);
    EXPECT_EQ(element(SourceCell).emf(), 0);  // a zero EMF stays zero
    // A value not given is kept exactly, with no tolerance applied to it again.
    document.setSourceParameters(s, std::nullopt, 7);
    EXPECT_EQ(element(SourceCell).internalResistance(), ZeroResistance);
    document.setSourceParameters(s, 0.25, std::nullopt);
    EXPECT_EQ(element(SourceCell).internalResistance(), 0.25);
    EXPECT_EQ(element(SourceCell).emf(), document.noise().apply(Piece::Source, 7));
}

TEST_F(DocumentTest, BulbReadsTheListTextWithTheLocaleSeparator) {
    loadPlan("B");
    const ElementId b = id({0, 0});
    const NoiseModel& noise = document.noise();
    // The list text uses a comma as its decimal separator, and it is read as 1.5 V.
    document.setBulbParameters(b, 5, bulbVoltageItems()[0]);  // "1,5"
    EXPECT_EQ(at(0, 0).ratedPower(), noise.apply(Piece::Bulb, 5));
    EXPECT_EQ(at(0, 0).ratedVoltage(), noise.apply(Piece::Bulb, 1.5));
    // No selection: the rated voltage stays.
    document.setBulbParameters(b, 10, QString());
    EXPECT_EQ(at(0, 0).ratedPower(), noise.apply(Piece::Bulb, 10));
    EXPECT_EQ(at(0, 0).ratedVoltage(), noise.apply(Piece::Bulb, 1.5));
    // No power: the rated power stays.
    document.setBulbParameters(b, std::nullopt, QStringLiteral("6"));
    EXPECT_EQ(at(0, 0).ratedPower(), noise.apply(Piece::Bulb, 10));
    EXPECT_EQ(at(0, 0).ratedVoltage(), noise.apply(Piece::Bulb, 6));
}

// Toggling flips the push-button between its open and closed resistances and emits circuitChanged
// once per toggle.
TEST_F(DocumentTest, ThePushButtonTogglesAndItsPictureChanges) {
    loadPlan(Loop);
    int pictures = 0;
    QObject::connect(&document, &Document::circuitChanged, [&] { ++pictures; });
    document.toggleSwitch(id(SwitchCell));
    EXPECT_FALSE(element(SwitchCell).closed());
    EXPECT_EQ(element(SwitchCell).resistance(), OpenSwitchResistance);
    document.toggleSwitch(id(SwitchCell));
    EXPECT_TRUE(element(SwitchCell).closed());
    EXPECT_EQ(element(SwitchCell).resistance(), ClosedSwitchResistance);
    EXPECT_EQ(pictures, 2);
    // Anything else is no switch.
    const double before = element(ResistorCell).resistance();
    // Toggling a non-switch changes neither its resistance nor the picture count.
    document.toggleSwitch(id(ResistorCell));
    EXPECT_EQ(element(ResistorCell).resistance(), before);
    EXPECT_EQ(pictures, 2);
}

class MeterChoice : public DocumentTest {
  protected:
    // Exact noise makes the ammeter read the true 0.15 A. The constructor already enters
    // measurement mode for every test.
    MeterChoice() {
        document.setNoise(NoiseModel::exact());
        loadPlan(Loop);
        ammeter = id(AmmeterCell);
        EXPECT_TRUE(document.enterMeasurementMode());
    }
    const Element& meter() const { return *document.element(ammeter); }
    // Id of the Loop's ammeter, filled in by the constructor.
    ElementId ammeter = 0;
};

TEST_F(MeterChoice, ANewRangeIsStoredAndReformatsTheReading) {
    // At the initial 2 A range the 0.15 A reading is shown as "0,150".
    EXPECT_EQ(display(meter()), QStringLiteral("0,150"));
    const double before = *reading(meter());
    // Index 5 is the 0.2 A range. The same current is then shown as 150.0 mA, i.e. "150,0".
    EXPECT_EQ(document.chooseRange(ammeter, 5), RangeChoice::Changed);  // "200 mA"
    EXPECT_EQ(meter().fullScale(), 0.2);
    EXPECT_EQ(*reading(meter()), before);
    EXPECT_EQ(display(meter()), QStringLiteral("150,0"));
    // Choosing the current range, an index past the list, or a non-meter all return Unchanged.
    EXPECT_EQ(document.chooseRange(ammeter, 5), RangeChoice::Unchanged);
    EXPECT_EQ(document.chooseRange(ammeter, RangeCount), RangeChoice::Unchanged);
    EXPECT_EQ(document.chooseRange(id(ResistorCell), 5), RangeChoice::Unchanged);
    EXPECT_EQ(meter().fullScale(), 0.2);
    EXPECT_TRUE(dialogs.asked.empty());
}

// Recording a row with this meter flagged locks the table, and that locks the meter's range.
TEST_F(MeterChoice, ARecordedMeterKeepsItsRangeWhileTheTableIsLocked) {
    document.setRecordFlag(ammeter, true);
    document.recordRow();
    ASSERT_TRUE(document.table().locked());
    EXPECT_EQ(document.chooseRange(ammeter, 5), RangeChoice::Locked);
    // The refused change leaves the 2 A range and shows one information message.
    EXPECT_EQ(meter().fullScale(), 2);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("Zakresu miernika nie można zmieniać po wprowadzeniu danych do "
                             "tabeli.\n\rZmiana zakresu jest możliwa po wyczyszczeniu tabeli."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Information);
    // An unrecorded meter still changes range, and so does this one once the table is cleared.
    document.setRecordFlag(ammeter, false);
    // Once unflagged, the meter changes range again. After clearTable, so does a recorded one.
    EXPECT_EQ(document.chooseRange(ammeter, 5), RangeChoice::Changed);
    document.setRecordFlag(ammeter, true);
    document.recordRow();
    document.clearTable();
    EXPECT_EQ(document.chooseRange(ammeter, 6), RangeChoice::Changed);
}

TEST_F(MeterChoice, AResistanceChoiceIsStoredAndTheCircuitAnalysedAgain) {
    int analyses = 0;
    QObject::connect(&document, &Document::readingsChanged, [&] { ++analyses; });
    // Index 8 is 0.1 ohm. The document re-analyses once, giving 12 / (0.01 + 0.1 + 79.989 + closed
    // switch) ≈ 0.1498 A.
    document.chooseInternalResistance(ammeter, 8);  // "100 m"
    EXPECT_EQ(meter().internalResistance(), 0.1);
    EXPECT_EQ(analyses, 1);
    EXPECT_NEAR(*reading(meter()), 12 / (0.01 + 0.1 + 79.989 + ClosedSwitchResistance), 1e-12);
    // A negative index and an index past the list are both ignored, with no re-analysis.
    document.chooseInternalResistance(ammeter, -1);  // no selection: ignored
    document.chooseInternalResistance(ammeter, 9);   // past the list
    EXPECT_EQ(meter().internalResistance(), 0.1);
    EXPECT_EQ(analyses, 1);
}

TEST_F(DocumentTest, ElementWindowsAreAskedForAndReportWhereTheyAre) {
    loadPlan(Loop);
    // A wire piece has no window, so 0 is returned as the id.
    EXPECT_EQ(document.openElementWindow({0, 0}), 0u);  // a wire piece has no window
    // A meter's window shows a reading from the start.
    ASSERT_FALSE(reading(element(AmmeterCell)));
    // Opening a meter's window gives it a zero reading in edit mode.
    EXPECT_EQ(document.openElementWindow(AmmeterCell), id(AmmeterCell));
    EXPECT_EQ(reading(element(AmmeterCell)), 0.0);

    // A move for an element with no window made does not record any position.
    document.windowMoved(id(ResistorCell), QPoint(5, 5));  // no window yet: nothing to move
    EXPECT_FALSE(element(ResistorCell).windowPosition());
    // windowMade stores the position, and later windowMoved calls overwrite it, negative
    // coordinates included.
    document.windowMade(id(ResistorCell), QPoint(40, 50));
    EXPECT_EQ(element(ResistorCell).windowPosition(), QPoint(40, 50));
    document.windowMoved(id(ResistorCell), QPoint(-3, 7));
    EXPECT_EQ(element(ResistorCell).windowPosition(), QPoint(-3, 7));
}

// A meter's first reading is the document's own business, with no window made: a saved file
// keeps where the schematic put that meter's window, and nothing for one it put nowhere.
TEST_F(DocumentTest, AMetersFirstReadingKeepsItsWindowPlaceWithoutAWindow) {
    // The same load runs with and without a saved window place for the ammeter.
    for (const bool placed : {true, false}) {
        Circuit circuit;
        test::placePlan(circuit, Loop);
        if (placed) circuit.at(AmmeterCell)->setSavedWindowPosition(300, 200);
        document.load(std::move(circuit));
        // Entering measurement mode produces the ammeter's first reading without any windowMade
        // call.
        ASSERT_TRUE(document.enterMeasurementMode());
        ASSERT_TRUE(reading(element(AmmeterCell)));
        EXPECT_EQ(element(AmmeterCell).windowPosition(),
                  placed ? std::optional(QPoint(300, 200)) : std::nullopt);
        EXPECT_FALSE(element(ResistorCell).windowPosition());  // no reading, no window
    }
    // A window made since reports its moves over the file's place.
    document.windowMade(id(AmmeterCell), QPoint(10, 20));
    EXPECT_EQ(element(AmmeterCell).windowPosition(), QPoint(10, 20));
}

TEST_F(DocumentTest, ClearingTheBoardAsksFirstAndForgetsTheFile) {
    QTemporaryDir dir;
    loadPlan(Loop);
    // Saving gives the document a file name, which the clear must forget.
    dialogs.answerFile(dir.filePath(QStringLiteral("plan.smt")));
    ASSERT_TRUE(files.saveAs());
    document.dropPiece(Piece::Resistor, {5, 5});
    ASSERT_TRUE(document.isModified());
    document.setRecordFlag(id(ResistorCell), true);
    // Flagging the resistor and rebuilding the table gives two titled columns; a cleared board
    // goes back to one.
    document.rebuildTableColumns();
    ASSERT_EQ(document.table().titledColumns(), 2);
    const ElementId ammeter = id(AmmeterCell);

    // Answering No refuses the clear and keeps both the board and its modified state.
    dialogs.answer(MsgAnswer::No);
    EXPECT_FALSE(document.clearBoard());
    // The confirmation is the second recorded dialog, a Yes/No question.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text, QStringLiteral("Czy na pewno chcesz wyczyścić planszę?"));
    EXPECT_EQ(dialogs.asked[1].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[1].icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.asked[1].buttons, MsgButtons::YesNo);
    EXPECT_NE(document.circuit().at(ResistorCell), nullptr);
    EXPECT_TRUE(document.isModified());

    std::vector<ElementId> removed;
    QObject::connect(&document, &Document::elementRemoved,
                     [&](ElementId i) { removed.push_back(i); });
    // Answering Yes empties the board and its meters, removes each element's window, and resets
    // the file and modified state.
    dialogs.answer(MsgAnswer::Yes);
    EXPECT_TRUE(document.clearBoard());
    EXPECT_TRUE(document.circuit().isEmpty());
    EXPECT_TRUE(document.circuit().meters().empty());
    // The windows of the elements go with them.
    EXPECT_NE(std::find(removed.begin(), removed.end(), ammeter), removed.end());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.fileName().isEmpty());
    EXPECT_EQ(document.table().titledColumns(), 1);
}

}  // namespace
}  // namespace lumvar
