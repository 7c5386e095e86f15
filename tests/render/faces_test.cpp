// Both meter faces at the meter window's 200 x 75. The golden images were drawn by the faces
// as they were before the program was split into layers, so they pin every pixel of the
// scale, needle, shadow, digits, point and bevel. Text comes from the machine's fonts: the
// comparison leaves the text boxes out, and separate checks say where the text must sit.
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "model/meter.h"
#include "render/faces.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

using namespace face_colors;

constexpr int FaceWidth = 200;
constexpr int FaceHeight = 75;

QImage newBuffer() {
    return QImage(FaceWidth, FaceHeight, QImage::Format_RGB32);
}

// The bounding box of the pixels of one colour inside a region.
QRect ink(const QImage& img, const QRect& region, QColor color) {
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (img.pixelColor(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

// Where a face puts text: the three scale labels hang below their anchors and the unit below
// the middle line on the analog face; the unit sits in the top-left corner of the digital one.
std::vector<QRect> textBoxes(bool analog) {
    if (!analog) return {QRect(9, 9, 32, 16)};
    const AnalogGeometry g(FaceWidth, FaceHeight);
    std::vector<QRect> boxes;
    for (QPoint anchor : {g.at(-g.h, 0.88), QPoint(g.cx, 19), g.at(g.h, 0.88)})
        boxes.emplace_back(anchor.x() - 20, anchor.y(), 41, 16);
    boxes.emplace_back(g.cx - 45, FaceHeight / 2, 91, 30);
    return boxes;
}

struct GoldenCase {
    const char* golden;
    bool analog;
    double fullScale;
    const char* unit;
    double reading;
    int paints;        // analog: steps of the needle from where a new meter has it
    const char* text;  // digital: the reading as the display shows it
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.golden;
}

class FaceGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(FaceGoldenTest, DrawsTheSamePixelsOutsideTheText) {
    const GoldenCase& c = GetParam();
    const FaceReading reading{c.reading, c.fullScale, QString::fromLatin1(c.unit)};
    QImage img = newBuffer();
    if (c.analog) {
        Needle needle;
        for (int i = 0; i < c.paints; ++i)
            paintAnalogFace(img, reading, needle);
    } else {
        paintDigitalFace(img, reading);
        EXPECT_EQ(formatReading(c.reading, c.fullScale).text.toStdString(), c.text);
    }
    const QImage golden =
        QImage(test::dataPath(QStringLiteral("golden/") + QString::fromLatin1(c.golden)))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(golden.size(), img.size()) << c.golden;
    const std::vector<QRect> text = textBoxes(c.analog);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < FaceHeight; ++y) {
        for (int x = 0; x < FaceWidth; ++x) {
            const QPoint p(x, y);
            if (std::any_of(text.begin(), text.end(),
                            [&](const QRect& r) { return r.contains(p); }))
                continue;
            if (img.pixel(p) == golden.pixel(p)) continue;
            if (differing++ == 0) first = p;
        }
    }
    EXPECT_EQ(differing, 0) << c.golden << ": first at " << first.x() << "," << first.y();
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceGoldenTest,
    testing::Values(
        // The first paint puts the needle at zero: it passes over the arc's end and its foot
        // hides under the bevel.
        GoldenCase{"analog_2A_zero.png", true, 2, "A", 0, 1, ""},
        // Three steps towards a quarter of the scale: a fifth of the remaining way each.
        GoldenCase{"analog_200mA_gliding.png", true, 0.2, "A", 0.05, 3, ""},
        // At rest on full scale, its shadow 3 pixels right and down.
        GoldenCase{"analog_2A_full_scale.png", true, 2, "A", 2, 200, ""},
        // Over range the needle stops a tenth of the half-angle past the scale's end.
        GoldenCase{"analog_20V_beyond_full_scale.png", true, 20, "V", 30, 60, ""},
        // Blank sign cell, 1, 8, 8, 8, the point after the 1.
        GoldenCase{"digital_2V_1888.png", false, 2, "V", 1.888, 0, "1,888"},
        GoldenCase{"digital_20V_15.png", false, 20, "V", 15, 0, "15,00"},
        // The minus sign stands right before the first digit.
        GoldenCase{"digital_200V_minus5.png", false, 200, "V", -5, 0, "-5,0"},
        // Five minus signs and no point.
        GoldenCase{"digital_200mA_over_range.png", false, 0.2, "A", 0.25, 0, ""}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        const std::string file = info.param.golden;
        return file.substr(0, file.find('.'));
    });

TEST(FaceTextTest, AnalogLabelsAndUnitSitAtTheirAnchors) {
    QImage img = newBuffer();
    Needle needle;
    paintAnalogFace(img, {0, 0.2, QStringLiteral("A")}, needle);  // 0, 100, 200 and "mA"
    const AnalogGeometry g(FaceWidth, FaceHeight);
    EXPECT_EQ(g.at(-g.h, 0.88), QPoint(17, 47));
    EXPECT_EQ(g.at(g.h, 0.88), QPoint(183, 47));
    // Each label hangs below its anchor, centred on it. (The needle is red, not ink.)
    auto expectCentred = [&](const QRect& region, int x, int top) {
        const QRect box = ink(img, region, Black);
        ASSERT_FALSE(box.isEmpty()) << x;
        EXPECT_GE(box.top(), top) << x;
        EXPECT_LE(box.top(), top + 4) << x;
        EXPECT_NEAR((box.left() + box.right()) / 2.0, x, 2.0);
    };
    expectCentred(QRect(5, 47, 30, 16), 17, 47);
    expectCentred(QRect(80, 19, 41, 14), 100, 19);
    expectCentred(QRect(160, 47, 35, 16), 183, 47);
    // The unit, twice as large, hangs from the middle line.
    const QRect unit = ink(img, QRect(60, 30, 81, 41), Black);
    ASSERT_FALSE(unit.isEmpty());
    EXPECT_GE(unit.top(), 37);
    EXPECT_NEAR((unit.left() + unit.right()) / 2.0, 100, 2.0);
    const QRect zero = ink(img, QRect(5, 47, 30, 16), Black);
    EXPECT_GT(unit.height(), zero.height());
    EXPECT_GT(unit.width(), 2 * zero.width());  // two letters at double size
}

TEST(FaceTextTest, DigitalUnitInTheTopLeftCorner) {
    QImage img = newBuffer();
    paintDigitalFace(img, {0.1, 0.2, QStringLiteral("A")});
    const QRect unit = ink(img, QRect(4, 4, 40, 20), Black);
    ASSERT_FALSE(unit.isEmpty());
    EXPECT_GE(unit.left(), 9);
    EXPECT_GE(unit.top(), 9);
    EXPECT_LE(unit.left(), 11);
}

TEST(FaceTest, NoBufferDrawsNothingAndLeavesTheNeedle) {
    const FaceReading reading{1, 2, QStringLiteral("A")};
    QImage img = newBuffer();
    Needle needle;
    paintAnalogFace(img, reading, needle);
    const double angle = needle.angle();
    QImage none;
    paintAnalogFace(none, reading, needle);
    EXPECT_EQ(needle.angle(), angle);
    paintDigitalFace(none, reading);
    EXPECT_TRUE(none.isNull());
}

}  // namespace
}  // namespace lumvar
