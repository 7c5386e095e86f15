// The parameter window's tests' fixture: the lab loop, a document with its element windows,
// and the window's widgets found by their object names.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/document.h"
#include "render/piece_images.h"
#include "support/test_support.h"
#include "ui/element_windows.h"
#include "ui/parameter_window.h"

namespace lumvar::test {

// The lab loop: a source, `middle` (a straight wire, a push-button or a bulb) and a resistor
// in series with an ammeter.
inline std::string labLoop(const char* middle = "─") {
    return std::string("┌ E ") + middle + " ┐\n└ R A ┘";
}
constexpr Cell SourceCell{0, 1}, MiddleCell{0, 2}, ResistorCell{1, 1}, AmmeterCell{1, 2};

class ParameterWindowTest : public testing::Test, public test::DocumentFixture {
  protected:
    const Element& source() const { return at(SourceCell.row, SourceCell.column); }
    const Element& resistor() const { return at(ResistorCell.row, ResistorCell.column); }
    const Element& ammeter() const { return at(AmmeterCell.row, AmmeterCell.column); }
    double reading() const { return DocumentFixture::reading(ammeter()).value_or(NAN); }

    void startMeasuring() {
        ASSERT_TRUE(document.enterMeasurementMode())
            << dialogs.messages().join(QLatin1Char('|')).toStdString();
    }
    ParameterWindow* open(Cell cell) {
        windows.show(cell);
        const Element* e = document.circuit().at(cell);
        return e ? qobject_cast<ParameterWindow*>(windows.window(e->id())) : nullptr;
    }
    // What the ammeter must read for the loop as the elements now stand.
    void expectReading(double extra = 0) const {
        const double expected = document.noise().apply(
            Piece::Ammeter,
            source().emf() / (resistor().resistance() + source().internalResistance() +
                              ammeter().internalResistance() + extra));
        EXPECT_NEAR(std::abs(reading()), expected, 1e-9 * expected + 1e-15);
    }
    double noised(Piece piece, double x) const { return document.noise().apply(piece, x); }

    template <typename T>
    static T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void retype(QSpinBox* spin, const char* digits) {
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(digits));
    }
    // The ohm signs beside the captions, from left to right.
    static std::vector<QLabel*> ohmSigns(QWidget* w) {
        std::vector<QLabel*> signs;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Ω") && l->isVisible()) signs.push_back(l);
        std::sort(signs.begin(), signs.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        return signs;
    }

    ElementWindows windows{document};
    const PieceImages images;
};

}  // namespace lumvar::test
