// The windows on a high-density screen (this program runs with QT_SCALE_FACTOR=2): the board,
// the palettes and the meter faces show pictures drawn at the screen's scale, not the pixels
// of scale 1 blown up.
#include "main_window_fixture.h"
#include "render/piece_images.h"

namespace lumvar::test {
namespace {

using ScaledScreen = MainWindowTest;

// A widget's pixels as the screen shows them (device pixels).
QImage devicePixels(QWidget* w, const QRect& r) {
    QImage img = w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    img.setDevicePixelRatio(1);
    return img;
}

QImage pixels(const QImage& picture) {
    QImage img = picture.convertToFormat(QImage::Format_RGB32);
    img.setDevicePixelRatio(1);
    return img;
}

TEST_F(ScaledScreen, PalettesAreWholeAtTheSmallestSize) {
    expectPalettesWholeAtTheSmallestSize();
}

TEST_F(ScaledScreen, BoardAndPalettesShowPicturesDrawnAtTheScreensScale) {
    ASSERT_EQ(board()->devicePixelRatioF(), 2.0);
    const PieceImages fine(2.0);
    loadPlan(". B", {1, 0});
    // The picture, apart from the element's number in the top right corner.
    const QRect picture(0, 0, 60, 80);
    EXPECT_EQ(devicePixels(board(), cellRect({1, 1})).copy(picture),
              pixels(fine.picture(Piece::Bulb)).copy(picture));
    for (int i = 0; i < ElementPieceCount; ++i) {
        if (elementPaletteItem(i) == Piece::Bulb) continue;  // tinted while a bulb is out
        EXPECT_EQ(devicePixels(elementPalette(), cellRect({i / 3, i % 3})),
                  pixels(fine.picture(elementPaletteItem(i))))
            << i;
    }
}

TEST_F(ScaledScreen, MeterFacesAreDrawnAtTheScreensScale) {
    loadPlan(R"(
        ┌ E ┐
        └ A ┘
    )");
    measure();
    window->elementWindows().show({1, 1});
    MeterWindow* meter = window->elementWindows().meterWindow(idAt(1, 1));
    ASSERT_NE(meter, nullptr);
    for (const char* name : {"analogFace", "digitalFace"}) {
        auto* face = meter->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(face, nullptr);
        const QImage img = devicePixels(face, face->rect());
        ASSERT_EQ(img.size(), QSize(400, 150)) << name;
        // Blown-up pixels come in uniform 2 x 2 blocks; lines and text drawn finely do not.
        int mixed = 0;
        for (int y = 0; y + 2 <= img.height(); y += 2)
            for (int x = 0; x + 2 <= img.width(); x += 2)
                mixed += !(img.pixel(x, y) == img.pixel(x + 1, y) &&
                           img.pixel(x, y) == img.pixel(x, y + 1) &&
                           img.pixel(x, y) == img.pixel(x + 1, y + 1));
        EXPECT_GT(mixed, 20) << name;
    }
}

}  // namespace
}  // namespace lumvar::test
