// Pictures and faces for high-density screens: drawn anew as finely as the screen shows them
// (not the pixels of scale 1 blown up), the same shapes in the same places.
#include <gtest/gtest.h>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/board_image.h"
#include "render/faces.h"
#include "render/grey_runs.h"
#include "render/piece_images.h"
#include "render/pixel_painter.h"
#include "support/plan.h"

namespace lumvar {
namespace {

using test::greyRuns;

// Blocks of scale x scale device pixels that are not of one colour: a picture blown up from
// scale 1 has none.
int mixedBlocks(const QImage& fine, int scale) {
    const QImage img = fine.convertToFormat(QImage::Format_RGB32);
    int mixed = 0;
    for (int y = 0; y + scale <= img.height(); y += scale)
        for (int x = 0; x + scale <= img.width(); x += scale) {
            const QRgb first = img.pixel(x, y);
            bool same = true;
            for (int dy = 0; dy < scale && same; ++dy)
                for (int dx = 0; dx < scale && same; ++dx)
                    same = img.pixel(x + dx, y + dy) == first;
            mixed += !same;
        }
    return mixed;
}

// Pixels that the fine image, averaged back to scale 1, shows the other way round: dark where
// the picture of scale 1 is light or light where it is dark. Smoothing only gives greys; a
// shape out of place gives dozens of these (a turned element, a ring a pixel off).
int flips(const QImage& coarse, const QImage& fine, int scale) {
    const QImage a = coarse.convertToFormat(QImage::Format_RGB32);
    const QImage b = fine.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            double grey = 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    grey += qGray(b.pixel(x * scale + dx, y * scale + dy));
            grey /= scale * scale;
            const int g = qGray(a.pixel(x, y));
            n += (g < 64 && grey > 192) || (g > 192 && grey < 64);
        }
    return n;
}

TEST(FineScale, EveryPictureIsDrawnFinelyInItsPlace) {
    const PieceImages standard;
    const PieceImages fine(2.0);
    const PieceImages quarter(1.25);
    for (int i = 0; i < ElementPieceCount + WirePieceCount; ++i) {
        const Piece piece =
            i < ElementPieceCount ? elementPaletteItem(i) : wirePaletteItem(i - ElementPieceCount);
        const int turnsToTry = isWire(piece) ? 1 : 4;
        for (int turn = 0; turn < turnsToTry; ++turn) {
            for (const bool closed : {false, true}) {
                if (closed && piece != Piece::PushButton) continue;
                SCOPED_TRACE(testing::Message()
                             << codeOf(piece) << " turned " << turn << (closed ? " closed" : ""));
                const QImage& a = standard.picture(piece, turn, closed);
                const QImage& b = fine.picture(piece, turn, closed);
                EXPECT_EQ(b.size(), QSize(80, 80));
                EXPECT_EQ(b.devicePixelRatio(), 2.0);
                EXPECT_EQ(quarter.picture(piece, turn, closed).size(), QSize(50, 50));
                // Straight pieces have only edges on the grid; everything with a slant, a
                // circle or a dot is finer than blown-up pixels.
                const bool slanted = !isWire(piece) && piece != Piece::Resistor &&
                                     piece != Piece::Source &&
                                     !(piece == Piece::PushButton && closed);
                if (slanted || isJunction(piece)) {
                    EXPECT_GT(mixedBlocks(b, 2), 10);
                }
                EXPECT_LE(flips(a, b, 2), 8);
            }
        }
    }
}

// Zoomed out, a picture is the whole piece made smaller: the picture of scale 1 smoothed down
// to its size shows the same strokes (drawn at full size and cut off, a wire came out as a
// dash, and at 50 % only the top left quarter of each piece showed).
TEST(FineScale, BelowFullSizeEveryPictureIsTheWholePieceSmaller) {
    const PieceImages standard;
    for (const double scale : {0.5, 0.67, 0.75}) {
        const PieceImages small(scale);
        for (int i = 0; i < ElementPieceCount + WirePieceCount; ++i) {
            const Piece piece = i < ElementPieceCount ? elementPaletteItem(i)
                                                      : wirePaletteItem(i - ElementPieceCount);
            for (int turn = 0; turn < (isWire(piece) ? 1 : 4); ++turn) {
                SCOPED_TRACE(testing::Message()
                             << codeOf(piece) << " turned " << turn << " at " << scale);
                const QImage b = small.picture(piece, turn).convertToFormat(QImage::Format_RGB32);
                const int side = static_cast<int>(std::lround(PictureSize * scale));
                ASSERT_EQ(b.size(), QSize(side, side));
                const QImage a =
                    standard.picture(piece, turn)
                        .convertToFormat(QImage::Format_RGB32)
                        .scaled(b.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                int opposite = 0;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x) {
                        const int ga = qGray(a.pixel(x, y)), gb = qGray(b.pixel(x, y));
                        opposite += (ga < 96 && gb > 224) || (ga > 224 && gb < 96);
                    }
                EXPECT_LE(opposite, 4);
            }
        }
    }
}

TEST(FineScale, FacesAreDrawnFinelyInTheirPlaces) {
    const FaceReading reading{1.2, 2, QStringLiteral("A")};
    QImage coarse(200, 75, QImage::Format_RGB32);
    QImage fine = scaledImage(200, 75, 2.0);
    Needle a, b;
    for (int tick = 0; tick < 50; ++tick) {
        paintAnalogFace(coarse, reading, a);
        paintAnalogFace(fine, reading, b);
    }
    EXPECT_EQ(fine.size(), QSize(400, 150));
    EXPECT_EQ(a.angle(), b.angle());  // the same needle on the same scale
    EXPECT_GT(mixedBlocks(fine, 2), 100);
    EXPECT_LE(flips(coarse, fine, 2), 8);
    paintDigitalFace(coarse, reading);
    paintDigitalFace(fine, reading);
    EXPECT_GT(mixedBlocks(fine, 2), 20);
    EXPECT_LE(flips(coarse, fine, 2), 8);
}

TEST(FineScale, TheBoardIsDrawnAtTheScaleOfItsPictures) {
    const auto circuit = test::circuitFromPlan(R"(
        ┌ E ┐
        └ A ┘
    )");
    const QImage coarse = renderBoard(*circuit, PieceImages());
    const QImage fine = renderBoard(*circuit, PieceImages(2.0));
    EXPECT_EQ(fine.size(), coarse.size() * 2);
    // Turned the wrong way, the same comparison would fail.
    const PieceImages standard, finer(2.0);
    EXPECT_GT(flips(standard.picture(Piece::Ammeter, 0), finer.picture(Piece::Ammeter, 1), 2), 40);
    const QRect cells(0, 0, 2 * CellPitch, 2 * CellPitch);
    EXPECT_LE(flips(coarse.copy(cells), fine.copy(QRect(cells.topLeft() * 2, cells.size() * 2)), 2),
              16);
}

// At any scale between 50 % and 300 % a grid line is thin and grey, every line as wide as
// the next, and stays grey where wires cross it: at 125 % lines came out black, at 150 % one
// and two pixels wide in turn.
TEST(FineScale, GridLinesStayThinAndGreyAtFractionalScales) {
    // Wires across grid lines in both directions, elements beside them; the last rows and
    // columns stay empty.
    const auto circuit = test::circuitFromPlan(R"(
        ┌ E R ┐
        │ A ─ ┤
        └ V ─ ┘
    )");
    for (double scale : {0.5, 0.67, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const PieceImages images(scale);
        QImage board = renderBoard(*circuit, images).convertToFormat(QImage::Format_RGB32);
        board.setDevicePixelRatio(1);
        const int width = std::max(1, static_cast<int>(std::floor(scale)));
        // Along an empty row of cells and down an empty column: white, and the lines.
        const int middle = static_cast<int>((28 * CellPitch + CellSize / 2) * scale);
        for (bool across : {true, false}) {
            const auto runs = greyRuns(board, across, middle);
            ASSERT_EQ(runs.size(), static_cast<size_t>(Circuit::Columns - 1)) << scale;
            for (const auto& [start, length] : runs) {
                EXPECT_EQ(length, width) << "scale " << scale << " at " << start;
                // Within the design pixel of the line.
                const double designed = start / scale;
                EXPECT_NEAR(std::remainder(designed + 1, CellPitch), 0.0, 1.0) << scale;
            }
            // The lines stay grey over the whole board, also where wires cross them.
            for (const auto& [start, length] : runs)
                for (int k = 0; k < std::max(length, 0); ++k) {
                    int dark = 0;
                    const int n = across ? board.height() : board.width();
                    for (int i = 0; i < n; ++i)
                        dark += (across ? board.pixel(start + k, i) : board.pixel(i, start + k)) !=
                                GridLineColor;
                    EXPECT_EQ(dark, 0) << "scale " << scale << " line at " << start;
                }
        }
    }
}

}  // namespace
}  // namespace lumvar
