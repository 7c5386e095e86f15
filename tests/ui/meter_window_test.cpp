// The meter window as the program makes it (through the element windows): what a new meter
// shows, and the pupil's range, internal-resistance and record choices on a measured circuit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <cmath>

#include "app/document.h"
#include "render/faces.h"
#include "support/test_support.h"
#include "support/ui_support.h"
#include "ui/element_windows.h"
#include "ui/meter_window.h"

namespace lumvar {
namespace {

class MeterWindowTest : public testing::Test, public test::DocumentFixture {
  protected:
    template <typename T = QWidget>
    static T* child(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QToolButton* rangeButton(MeterWindow* w, int k) {
        return child<QToolButton>(w, QStringLiteral("range%1").arg(k));
    }
    static QStringList captions(MeterWindow* w) {
        QStringList c;
        for (int k = 0; k < RangeCount; ++k)
            c << rangeButton(w, k)->text();
        return c;
    }
    // The one range button that is down; 99 when there are several.
    static int checkedRange(MeterWindow* w) {
        int down = -1;
        for (int k = 0; k < RangeCount; ++k)
            if (rangeButton(w, k)->isChecked()) down = down == -1 ? k : 99;
        return down;
    }
    static QImage shownFace(MeterWindow* w, const char* name) {
        return child<FacePaintBox>(w, QString::fromLatin1(name))->shown();
    }
    // A click on a window the window system first activates, as it does for the pupil's.
    static void clickIn(QWidget* w) {
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        test::Click(w, w->rect().center());
    }
    MeterWindow* meterWindow(Cell cell) const {
        const Element* e = document.circuit().at(cell);
        return e ? windows.meterWindow(e->id()) : nullptr;
    }

    ElementWindows windows{document};
};

TEST_F(MeterWindowTest, ANewMeterShowsItsDefaults) {
    loadPlan("A . V");
    windows.show({0, 0});
    document.enterEditMode();  // every meter gets its 0
    // A reading makes no window: only the pupil's request does.
    EXPECT_EQ(meterWindow({0, 2}), nullptr);
    EXPECT_EQ(reading(at(0, 2)), 0.0);
    windows.show({0, 2});
    MeterWindow* a = meterWindow({0, 0});
    MeterWindow* v = meterWindow({0, 2});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Amperomierz-1"));
    EXPECT_TRUE(a->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(a->size(), QSize(208, 201));
    auto* pages = child<QTabWidget>(a, QStringLiteral("pages"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Analogowy"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Cyfrowy"));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(child<QLabel>(a, QStringLiteral("lbJedn"))->text(), QStringLiteral("Ω"));
    EXPECT_EQ(child<QCheckBox>(a, QStringLiteral("cbZapisz"))->text(),
              QStringLiteral("Zapisuj pomiary do tablicy"));

    struct Defaults {
        MeterWindow* window;
        QStringList captions;
        int range;
        int resistances;
        QString resistance;
    };
    const Defaults defaults[] = {
        {a,
         {QStringLiteral("2 µA"), "20 µA", "200 µA", "2 mA", "20 mA", "200 mA", "2 A", "20 A"},
         6,
         9,
         QStringLiteral("1 m")},
        {v,
         {QStringLiteral("200 µV"), "2 mV", "20 mV", "200 mV", "2 V", "20 V", "200 V", "2 kV"},
         5,
         6,
         QStringLiteral("10 M")},
    };
    for (const Defaults& d : defaults) {
        SCOPED_TRACE(d.window->windowTitle().toStdString());
        EXPECT_EQ(captions(d.window), d.captions);
        EXPECT_EQ(checkedRange(d.window), d.range);
        auto* list = child<QComboBox>(d.window, QStringLiteral("cbOporWe"));
        EXPECT_EQ(list->count(), d.resistances);
        EXPECT_EQ(list->currentText(), d.resistance);
    }

    // Both faces are on show: the scale on one page, the digits with their point on the other.
    const QImage analog = shownFace(a, "analogFace");
    const QImage digital = shownFace(a, "digitalFace");
    ASSERT_EQ(analog.size(), QSize(200, 75));
    ASSERT_EQ(digital.size(), QSize(200, 75));
    EXPECT_EQ(analog.pixelColor(100, 8), face_colors::Black);
    EXPECT_EQ(digital.pixelColor(78, 60), face_colors::Black);  // the point of "0,000"
    EXPECT_EQ(digital.pixelColor(20, 40), face_colors::Silver);
    EXPECT_EQ(display(at(0, 0)), QStringLiteral("0,000"));
}

// In measurement mode, without noise: the source and 10 Ω with a voltmeter across it, the
// ammeter in the return path, turned so that the current comes in at its "+".
class MeterInACircuitTest : public MeterWindowTest {
  protected:
    static constexpr Cell AmmeterCell{2, 1}, VoltmeterCell{1, 3}, SourceCell{0, 1};

    void load(const char* ammeter) {
        document.setNoise(NoiseModel::exact());
        Circuit circuit;
        test::placePlan(circuit, std::string("┌ E:0.01:12 ┬ R:10 ┐\n"
                                             "│ .         └ V    ┤\n"
                                             "└ ") +
                                     ammeter + " ─ ─ ┘");
        // Side by side with the ammeter's window, as the pupil would place them.
        circuit.at(VoltmeterCell)->setSavedWindowPosition(400, 0);
        document.load(std::move(circuit));
        ASSERT_TRUE(document.enterMeasurementMode())
            << dialogs.messages().join(QLatin1Char('|')).toStdString();
        windows.show(AmmeterCell);
        form = meterWindow(AmmeterCell);
        ASSERT_NE(form, nullptr);
    }
    void SetUp() override { load("A2"); }

    const Element& ammeter() const { return at(AmmeterCell.row, AmmeterCell.column); }
    double reading() const { return DocumentFixture::reading(ammeter()).value_or(NAN); }
    // The current as the elements now stand.
    double current() const {
        const Element& s = at(SourceCell.row, SourceCell.column);
        const double rv = at(VoltmeterCell.row, VoltmeterCell.column).internalResistance();
        const double parallel = 10 * rv / (10 + rv);
        return s.emf() / (s.internalResistance() + parallel + ammeter().internalResistance());
    }
    void clickRange(MeterWindow* w, int k) { clickIn(rangeButton(w, k)); }

    MeterWindow* form = nullptr;
};

TEST_F(MeterInACircuitTest, ChoosingARangeRedrawsButRunsNoAnalysis) {
    ASSERT_TRUE(dialogs.asked.empty());
    ASSERT_NEAR(reading(), current(), 1e-12);
    EXPECT_EQ(display(ammeter()), QStringLiteral("1,199"));
    const Element& source = at(SourceCell.row, SourceCell.column);
    document.setSourceParameters(source.id(), 0.01, 24);  // an analysis now would double it
    const double before = reading();
    clickRange(form, 7);  // "20 A"
    EXPECT_EQ(ammeter().fullScale(), 20);
    EXPECT_EQ(checkedRange(form), 7);
    EXPECT_EQ(reading(), before);
    EXPECT_EQ(display(ammeter()), QStringLiteral("1,20"));
    // The digital page was repainted: the point now stands before the last two digits.
    EXPECT_EQ(shownFace(form, "digitalFace").pixelColor(117, 60), face_colors::Black);
    EXPECT_EQ(shownFace(form, "digitalFace").pixelColor(78, 60), face_colors::Silver);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MeterInACircuitTest, ChoosingAnInternalResistanceRecomputesTheCircuit) {
    auto* list = child<QComboBox>(form, QStringLiteral("cbOporWe"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), QStringLiteral("100 m"));
    EXPECT_EQ(ammeter().internalResistance(), 0.1);
    EXPECT_NEAR(reading(), current(), 1e-12);
    EXPECT_NEAR(reading(), 12 / 10.11, 1e-5);
    EXPECT_EQ(display(ammeter()), QStringLiteral("1,187"));
    EXPECT_EQ(list->currentIndex(), 8);  // the new reading keeps the pupil's choice
}

TEST_F(MeterInACircuitTest, AnInternalResistanceOffTheListSelectsNothingAndStays) {
    // Selecting from code is not the pupil's choice: the element keeps its value.
    load("A2:0.05");
    EXPECT_EQ(child<QComboBox>(form, QStringLiteral("cbOporWe"))->currentIndex(), -1);
    document.analyse();
    EXPECT_EQ(child<QComboBox>(form, QStringLiteral("cbOporWe"))->currentIndex(), -1);
    EXPECT_EQ(ammeter().internalResistance(), 0.05);
    EXPECT_NEAR(reading(), current(), 1e-12);
}

TEST_F(MeterInACircuitTest, ARecordedMeterRefusesRangeChangesWhileTheTableIsLocked) {
    windows.show(VoltmeterCell);
    MeterWindow* v = meterWindow(VoltmeterCell);
    clickIn(child<QCheckBox>(form, QStringLiteral("cbZapisz")));
    ASSERT_TRUE(ammeter().recordFlag());
    document.recordRow();
    ASSERT_TRUE(document.table().locked());

    clickRange(form, 3);
    EXPECT_EQ(checkedRange(form), 6);  // the pupil's click is undone
    EXPECT_EQ(ammeter().fullScale(), 2);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              QStringLiteral("Zakresu miernika nie można zmieniać po wprowadzeniu danych do "
                             "tabeli.\n\rZmiana zakresu jest możliwa po wyczyszczeniu tabeli."));
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("Uwaga!"));
    EXPECT_EQ(dialogs.asked[0].icon, MsgIcon::Information);

    clickRange(v, 4);  // an unrecorded meter still changes range
    EXPECT_EQ(at(VoltmeterCell.row, VoltmeterCell.column).fullScale(), 2);
    EXPECT_EQ(checkedRange(v), 4);
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(MeterInACircuitTest, NeedleTicksGlideTowardsTheReadingAndClosingOnlyHides) {
    const QImage before = shownFace(form, "analogFace");
    const double h = AnalogGeometry(200, 75).h;
    const double target = 2 * h * reading() / ammeter().fullScale() - h;
    const double left = target - form->needle().angle();
    ASSERT_GT(left, 0);
    windows.animateNeedles();  // the main window's 50 ms tick
    EXPECT_NEAR(target - form->needle().angle(), 0.8 * left, 1e-12);
    EXPECT_NE(shownFace(form, "analogFace"), before);

    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(meterWindow(AmmeterCell), form);
    windows.show(AmmeterCell);
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace lumvar

namespace lumvar {
namespace {

// The meter window from the keyboard alone, and its reading for a screen reader.
TEST_F(MeterInACircuitTest, KeysAndTheReadingForAScreenReader) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* pages = child<QTabWidget>(form, QStringLiteral("pages"));
    ASSERT_EQ(pages->currentIndex(), 0);
    QTest::keyClick(form, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("Cyfrowy"));
    QTest::keyClick(form, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("Analogowy"));

    // The arrows walk the eight range buttons across both rows and round.
    const struct {
        int from;
        Qt::Key key;
        int to;
    } steps[] = {{3, Qt::Key_Right, 4}, {4, Qt::Key_Left, 3}, {0, Qt::Key_Left, 7},
                 {7, Qt::Key_Right, 0}, {1, Qt::Key_Down, 5}, {6, Qt::Key_Up, 2}};
    for (const auto& s : steps) {
        rangeButton(form, s.from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_TRUE(rangeButton(form, s.to)->hasFocus()) << s.from << " " << s.key;
    }

    // Both faces tell the reading as the display shows it.
    const QString display = document.readings().display(document.circuit().at(AmmeterCell)->id());
    ASSERT_FALSE(display.isEmpty());
    for (const char* face : {"analogFace", "digitalFace"}) {
        const QString name = child(form, QString::fromLatin1(face))->accessibleName();
        EXPECT_TRUE(name.contains(QStringLiteral("odczyt ") + display)) << name.toStdString();
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace lumvar
