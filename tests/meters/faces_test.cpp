// Both meter faces at the standard 200 x 75, checked pixel by pixel against their geometry.
#include <gtest/gtest.h>

#include <QRect>

#include "meters/faces.h"
#include "meters/meter.h"

namespace lumvar {
namespace {

using namespace face_colors;

QColor At(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

// The bounding box of the pixels of one colour inside a region.
QRect Ink(const QImage& img, const QRect& region, QColor color) {
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (img.pixelColor(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

// The sunken frame and the inner outline both faces share.
void ExpectFrame(const QImage& img, QColor field) {
    EXPECT_EQ(At(img, 0, 0), Grey);
    EXPECT_EQ(At(img, 2, 40), Grey);
    EXPECT_EQ(At(img, 100, 2), Grey);
    EXPECT_EQ(At(img, 199, 1), Grey);  // the grey top runs to the right edge
    EXPECT_EQ(At(img, 199, 74), White);
    EXPECT_EQ(At(img, 197, 40), White);
    EXPECT_EQ(At(img, 100, 72), White);
    EXPECT_EQ(At(img, 3, 3), Black);
    EXPECT_EQ(At(img, 196, 71), Black);
    EXPECT_EQ(At(img, 197, 72), White);
    EXPECT_EQ(At(img, 4, 70), field);
}

class AnalogFaceTest : public testing::Test {
  protected:
    AnalogFaceTest() : img(200, 75, QImage::Format_RGB32), g(200, 75) {
        meter.FullScale = 2;
        meter.UnitLetter = QStringLiteral("A");
    }
    MeterState meter;
    QImage img;
    AnalogGeometry g;
};

TEST_F(AnalogFaceTest, ScaleArcAndTicks) {
    meter.Reading = 0.75;  // the needle on tick 15, clear of everything checked here
    meter.NeedleAngle = -g.h / 4;
    PaintAnalogFace(meter, img);
    ExpectFrame(img, White);
    for (QPoint p : {QPoint(10, 38), QPoint(100, 8), QPoint(190, 38)})  // arc ends and top
        EXPECT_EQ(At(img, p.x(), p.y()), Black) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(16, 45), QPoint(100, 17), QPoint(184, 45)})  // long tick ends
        EXPECT_EQ(At(img, p.x(), p.y()), Black) << p.x() << "," << p.y();
    EXPECT_EQ(At(img, 100, 18), White);
    // Ticks 10 and 30 reach 0.91 of the radius, tick 1 only 0.93.
    for (double phi : {-g.h / 2, g.h / 2}) {
        const QPoint mid = g.At(phi, 0.91);
        EXPECT_EQ(At(img, mid.x(), mid.y()), Black);
        const QPoint below = g.At(phi, 0.89);
        EXPECT_EQ(At(img, below.x(), below.y()), White);
    }
    const double phi1 = 2 * g.h / 40 - g.h;
    const QPoint shortEnd = g.At(phi1, 0.93);
    EXPECT_EQ(At(img, shortEnd.x(), shortEnd.y()), Black);
    const QPoint beyond = g.At(phi1, 0.91);
    EXPECT_EQ(At(img, beyond.x(), beyond.y()), White);
}

TEST_F(AnalogFaceTest, LabelsAndUnitSitAtTheirAnchors) {
    meter.FullScale = 0.2;  // "200 mA": 0 / 100 / 200 and "mA"
    PaintAnalogFace(meter, img);
    EXPECT_EQ(g.At(-g.h, 0.88), QPoint(17, 47));
    EXPECT_EQ(g.At(g.h, 0.88), QPoint(183, 47));
    // Each label hangs below its anchor, centred on it.
    auto expectCentred = [&](const QRect& region, int x, int top) {
        const QRect ink = Ink(img, region, Black);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), top);
        EXPECT_LE(ink.top(), top + 4);
        EXPECT_NEAR((ink.left() + ink.right()) / 2.0, x, 2.0);
    };
    expectCentred(QRect(5, 47, 30, 16), 17, 47);
    expectCentred(QRect(80, 19, 41, 14), 100, 19);
    expectCentred(QRect(160, 47, 35, 16), 183, 47);
    // The unit, twice as large, hangs from the middle line.
    const QRect unit = Ink(img, QRect(60, 30, 81, 41), Black);
    ASSERT_FALSE(unit.isEmpty());
    EXPECT_GE(unit.top(), 37);
    EXPECT_NEAR((unit.left() + unit.right()) / 2.0, 100, 2.0);
    const QRect zero = Ink(img, QRect(5, 47, 30, 16), Black);
    EXPECT_GT(unit.height(), zero.height());
    EXPECT_GT(unit.width(), 2 * zero.width());  // two letters at double size
}

TEST_F(AnalogFaceTest, NeedleAndShadowAtZeroAndFullScale) {
    meter.Reading = 0;
    PaintAnalogFace(meter, img);       // the first paint starts at zero and stays there
    EXPECT_EQ(At(img, 8, 35), Red);    // the last pixel before the end point
    EXPECT_EQ(At(img, 7, 34), White);  // the end point itself is not drawn
    EXPECT_EQ(At(img, 10, 38), Red);   // it passes over the arc's end
    EXPECT_EQ(At(img, 34, 70), Red);
    EXPECT_EQ(At(img, 37, 72), White);  // the bevel covers its foot
    EXPECT_EQ(At(img, 37, 71), Black);  // and so does the outline

    meter.Reading = 2;
    meter.NeedleAngle = g.h;  // already at full scale
    PaintAnalogFace(meter, img);
    EXPECT_EQ(At(img, 192, 35), Red);
    EXPECT_EQ(At(img, 193, 34), White);
    EXPECT_EQ(At(img, 175, 65), Silver);  // the shadow, 3 pixels right and down
    EXPECT_EQ(Ink(img, QRect(0, 0, 100, 75), Red), QRect());
}

class DigitalFaceTest : public testing::Test {
  protected:
    DigitalFaceTest() : img(200, 75, QImage::Format_RGB32), g(200, 75) {
        meter.FullScale = 2;
        meter.UnitLetter = QStringLiteral("V");
    }
    void Show(double reading) {
        meter.Reading = reading;
        PaintDigitalFace(meter, img);
    }
    MeterState meter;
    QImage img;
    DigitalGeometry g;
};

TEST_F(DigitalFaceTest, CellsSegmentsAndPoint) {
    EXPECT_EQ(g.dw, 23);
    EXPECT_EQ(g.dh, 57);
    Show(1.888);  // blank, 1, 8, 8, 8 with the point after the 1
    EXPECT_EQ(meter.DisplayText, QStringLiteral("1,888"));
    ExpectFrame(img, Silver);
    const int lefts[5] = {9, 48, 87, 126, 165};
    for (int k = 0; k < 5; ++k) {
        const int x = lefts[k];
        EXPECT_EQ(g.CellLeft(k), x);
        SCOPED_TRACE(k);
        const QColor lit = k >= 2 ? Black : Silver;  // an 8 lights everything
        EXPECT_EQ(At(img, x, 20), lit);              // upper-left, outer line
        EXPECT_EQ(At(img, x - 1, 20), Silver);
        EXPECT_EQ(At(img, x + 4, 50), lit);   // lower-left, inner line
        EXPECT_EQ(At(img, x + 10, 9), lit);   // top
        EXPECT_EQ(At(img, x + 10, 37), lit);  // middle
        EXPECT_EQ(At(img, x + 10, 66), lit);  // bottom
    }
    // The 1 lights only its right-hand bars.
    EXPECT_EQ(At(img, 48 + 23, 20), Black);
    EXPECT_EQ(At(img, 48 + 23, 50), Black);
    EXPECT_EQ(At(img, 48 + 10, 9), Silver);
    // Bevelled bars: the top bar narrows by a pixel at each end per row.
    EXPECT_EQ(At(img, 87 + 2, 9), Black);
    EXPECT_EQ(At(img, 87 + 1, 9), Silver);
    EXPECT_EQ(At(img, 87 + 6, 13), Black);
    EXPECT_EQ(At(img, 87 + 5, 13), Silver);
    EXPECT_EQ(At(img, 87 + 23 - 6, 13), Black);
    EXPECT_EQ(At(img, 87 + 23 - 5, 13), Silver);
    EXPECT_EQ(At(img, 87 + 10, 14), Silver);  // five rows thick
    // The point: an 8 x 9 block at (75, 58).
    EXPECT_EQ(Ink(img, QRect(72, 50, 15, 20), Black), QRect(75, 58, 8, 9));
}

TEST_F(DigitalFaceTest, ThePointMovesWithTheRange) {
    meter.FullScale = 200;
    Show(-5);  // "  -50" with the point before the last digit
    EXPECT_EQ(meter.DisplayText, QStringLiteral("-5,0"));
    EXPECT_EQ(Ink(img, QRect(150, 50, 15, 20), Black), QRect(153, 58, 8, 9));
    EXPECT_EQ(At(img, 87 + 10, 37), Black);  // minus in cell 2
    EXPECT_EQ(At(img, 87 + 10, 9), Silver);  // and nothing else there
    meter.FullScale = 20;
    Show(15);
    EXPECT_EQ(Ink(img, QRect(111, 50, 15, 20), Black), QRect(114, 58, 8, 9));
}

TEST_F(DigitalFaceTest, OverRangeShowsFiveMinusSignsAndNoPoint) {
    meter.DisplayText = QStringLiteral("stale");
    Show(2.5);
    EXPECT_TRUE(meter.DisplayText.isEmpty());
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(At(img, g.CellLeft(k) + 10, 37), Black);
        EXPECT_EQ(At(img, g.CellLeft(k) + 10, 9), Silver);
    }
    EXPECT_EQ(Ink(img, QRect(72, 50, 15, 20), Black), QRect());
}

TEST_F(DigitalFaceTest, UnitInTheTopLeftCorner) {
    meter.FullScale = 0.2;
    meter.UnitLetter = QStringLiteral("A");
    Show(0.1);
    const QRect unit = Ink(img, QRect(4, 4, 40, 20), Black);
    ASSERT_FALSE(unit.isEmpty());
    EXPECT_GE(unit.left(), 9);
    EXPECT_GE(unit.top(), 9);
    EXPECT_LE(unit.left(), 11);
}

TEST_F(DigitalFaceTest, NoBufferLeavesDisplayTextAlone) {
    QImage none;
    meter.DisplayText = QStringLiteral("1,000");
    meter.Reading = 0.5;
    PaintDigitalFace(meter, none);
    EXPECT_EQ(meter.DisplayText, QStringLiteral("1,000"));
}

}  // namespace
}  // namespace lumvar
