// The parameter window's fields in every kind's window: looking changes nothing, what is typed
// and what the circuit holds agree, an emptied field is refused alike, the resistance fields
// read the stored value, and the record box follows the table.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest/QTest>
#include <utility>
#include <vector>

#include "files/stored_parameters.h"
#include "parameter_window_fixture.h"
#include "ui/number_edit.h"

namespace lumvar {
namespace {

using test::AmmeterCell;
using test::labLoop;
using test::MiddleCell;
using test::ParameterWindowTest;
using test::ResistorCell;
using test::SourceCell;

// The parameters of every kind, to see that nothing moved.
std::vector<double> parametersOf(const Element& e) {
    return {storedNumbers(e).first, storedNumbers(e).second};
}

TEST_F(ParameterWindowTest, LookingChangesNothing) {
    // Values the fields cannot offer for typing (5 MΩ, 100 V from 5 Ω, 100 W at 9 V), and a
    // default resistor whose 100 Ω carry the tolerance.
    loadPlan("R:5000000 E:5:100 R B:100:9");
    const struct {
        int column;
        std::vector<std::pair<const char*, const char*>> shown;  // field, text
    } cases[] = {
        {0, {{"kiloField", "5000"}, {"ohmsField", "0"}, {"milliField", "0"}}},
        {1, {{"internalResistanceEdit", "5,000"}, {"emfEdit", "100,0"}}},
        {2, {}},
        {3, {{"powerEdit", "100,0"}, {"voltageList", "12"}}},
    };
    for (const auto& c : cases) {
        const Element& e = at(0, c.column);
        SCOPED_TRACE(e.name().toStdString());
        const std::vector<double> before = parametersOf(e);
        ParameterWindow* form = open({0, c.column});
        ASSERT_NE(form, nullptr);
        for (const auto& [name, text] : c.shown) {
            QWidget* w = child<QWidget>(form, name);
            const QString shown = qobject_cast<QComboBox*>(w)
                                      ? static_cast<QComboBox*>(w)->currentText()
                                  : qobject_cast<QSpinBox*>(w) ? static_cast<QSpinBox*>(w)->text()
                                                               : static_cast<QLineEdit*>(w)->text();
            EXPECT_EQ(shown, QString::fromUtf8(text)) << name;
        }
        // Tabbing through the fields, applying and closing: the element stays as it was.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::mouseClick(child<QPushButton>(form, "btZatwierdz"), Qt::LeftButton);
        EXPECT_TRUE(form->close());
        EXPECT_EQ(parametersOf(e), before);
        open({0, c.column});
        EXPECT_TRUE(form->close());
        EXPECT_EQ(parametersOf(e), before);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(document.history().count(), 0);  // and no step to undo

    // Changing one field takes that field only: the EMF beside a kept 5 Ω.
    ParameterWindow* form = open({0, 1});
    auto* emf = child<NumberEdit>(form, "emfEdit");
    emf->setFocus();
    emf->selectAll();
    QTest::keyClicks(emf, QStringLiteral("12"));
    QTest::keyClick(emf, Qt::Key_Return);
    EXPECT_EQ(at(0, 1).internalResistance(), 5);
    EXPECT_EQ(at(0, 1).emf(), noised(Piece::Source, 12));
}

TEST_F(ParameterWindowTest, TheFieldAndTheCircuitAgreeWhateverIsTyped) {
    loadPlan(labLoop());
    startMeasuring();
    ParameterWindow* form = open(SourceCell);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* emf = child<NumberEdit>(form, "emfEdit");
    auto* apply = child<QPushButton>(form, "btZatwierdz");
    const auto type = [&](const char* text) {
        emf->setFocus();
        emf->selectAll();
        QTest::keyClicks(emf, QString::fromLatin1(text));
    };
    const QString rangeMessage = QStringLiteral("Wpisz wartość od 0 do 24.");

    // The point is the decimal separator as much as the comma (it used to be dropped: "55").
    type("5.5");
    EXPECT_EQ(emf->text(), QStringLiteral("5,5"));
    QTest::keyClick(emf, Qt::Key_Return);
    EXPECT_EQ(source().emf(), noised(Piece::Source, 5.5));
    expectReading();

    // Out of range: told, and the field goes back to what the circuit uses, whether applied
    // by Enter or by the button.
    type("30");
    QTest::keyClick(emf, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList{rangeMessage});
    EXPECT_EQ(emf->text(), QStringLiteral("5,5"));
    EXPECT_EQ(source().emf(), noised(Piece::Source, 5.5));
    type("30");
    apply->setFocus();  // as the press on the button does
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList(2, rangeMessage));
    EXPECT_EQ(emf->text(), QStringLiteral("5,5"));
    EXPECT_EQ(source().emf(), noised(Piece::Source, 5.5));
    expectReading();

    // With automatic refresh the out-of-range number waits for the pupil to leave the box;
    // then it is told and the box and the circuit go back together.
    QTest::mouseClick(child<QToolButton>(form, "sbAutomat"), Qt::LeftButton);
    type("3");
    EXPECT_EQ(source().emf(), noised(Piece::Source, 3));
    QTest::keyClick(emf, '0');
    EXPECT_EQ(source().emf(), noised(Piece::Source, 3));
    EXPECT_EQ(dialogs.messages().size(), 2);
    QTest::keyClick(emf, Qt::Key_Tab);
    EXPECT_EQ(dialogs.messages(), QStringList(3, rangeMessage));
    EXPECT_TRUE(emf->hasFocus());
    EXPECT_EQ(emf->typedValue(), 5.5);
    EXPECT_EQ(source().emf(), noised(Piece::Source, 5.5));
    expectReading();
}

TEST_F(ParameterWindowTest, AnEmptiedFieldIsRefusedAlikeInEveryWindow) {
    loadPlan(labLoop("B"));
    const Cell bulbCell = MiddleCell;
    const struct {
        Cell cell;
        const char* field;
    } cases[] = {
        {ResistorCell, "ohmsField"},
        {SourceCell, "internalResistanceEdit"},
        {SourceCell, "emfEdit"},
        {bulbCell, "powerEdit"},
    };
    const QString emptyText = QStringLiteral("Pola parametrów elementu nie mogą być puste.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const Element& e = at(c.cell.row, c.cell.column);
        const std::vector<double> before = parametersOf(e);
        dialogs.asked.clear();
        ParameterWindow* form = open(c.cell);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QWidget* field = child<QWidget>(form, c.field);
        field->setFocus();
        if (auto* spin = qobject_cast<QSpinBox*>(field))
            spin->selectAll();
        else
            static_cast<QLineEdit*>(field)->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Leaving the field keeps it empty; the button, Enter and closing tell why and take
        // nothing.
        auto* apply = child<QPushButton>(form, "btZatwierdz");
        apply->setFocus();
        QTest::mouseClick(apply, Qt::LeftButton);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(form->close());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(dialogs.messages(), QStringList(3, emptyText));
        EXPECT_EQ(parametersOf(e), before);
        const QString text = qobject_cast<QSpinBox*>(field)
                                 ? static_cast<QSpinBox*>(field)->text()
                                 : static_cast<QLineEdit*>(field)->text();
        EXPECT_TRUE(text.isEmpty());
        // Filled again, it is taken.
        QTest::keyClicks(field, QStringLiteral("1"));
        EXPECT_TRUE(form->close());
        EXPECT_NE(parametersOf(e), before);
    }
}

TEST_F(ParameterWindowTest, ResistorFieldsReadTheStoredResistanceToTheMilliOhm) {
    loadPlan("R:99.8 R:100.2 R:1700 R:2500");
    const struct {
        int kilo, ohms, milli;
    } expected[] = {{0, 99, 800}, {0, 100, 200}, {1, 700, 0}, {2, 500, 0}};
    for (int column = 0; column < 4; ++column) {
        const double stored = at(0, column).resistance();
        SCOPED_TRACE(stored);
        ParameterWindow* form = open({0, column});
        EXPECT_EQ(child<QSpinBox>(form, "kiloField")->value(), expected[column].kilo);
        EXPECT_EQ(child<QSpinBox>(form, "ohmsField")->value(), expected[column].ohms);
        EXPECT_EQ(child<QSpinBox>(form, "milliField")->value(), expected[column].milli);
        // Applied unchanged, the resistance stays exactly: no tolerance applied once more.
        QTest::mouseClick(child<QPushButton>(form, "btZatwierdz"), Qt::LeftButton);
        EXPECT_EQ(at(0, column).resistance(), stored);
    }
}

TEST_F(ParameterWindowTest, RecordBoxFollowsTheTable) {
    loadPlan(labLoop("B"));
    const Element& bulb = at(MiddleCell.row, MiddleCell.column);
    auto* resistorBox = child<QCheckBox>(open(ResistorCell), "cbZapisz");
    EXPECT_TRUE(resistorBox->isEnabled());
    QTest::mouseClick(resistorBox, Qt::LeftButton);
    EXPECT_TRUE(resistor().recordFlag());
    EXPECT_TRUE(document.table().records(resistor()));

    // Once rows are recorded the boxes cannot be ticked, and an element that was not recorded
    // stays out of the table until it is cleared.
    document.setRecordFlag(source().id(), true);
    startMeasuring();
    document.recordRow();
    ASSERT_TRUE(document.table().locked());
    EXPECT_FALSE(document.table().columnsOf(resistor().id()).empty());
    EXPECT_FALSE(resistorBox->isEnabled());
    for (const Element* e : {&source(), &bulb}) {
        auto* box = child<QCheckBox>(open(document.circuit().cellOf(e->id()).value()), "cbZapisz");
        EXPECT_FALSE(box->isEnabled()) << e->name().toStdString();
        EXPECT_EQ(box->isChecked(), e == &source()) << e->name().toStdString();
    }
    EXPECT_FALSE(document.table().excluded(source().id()));
    EXPECT_TRUE(document.table().excluded(bulb.id()));

    document.clearTable();
    EXPECT_TRUE(resistorBox->isEnabled());
}

}  // namespace
}  // namespace lumvar
