// The pictures of the pieces and their quarter turns, checked in pixels: the leads must meet
// the neighbouring cells' leads in every orientation, a meter's "+" mark must stand by its plus
// terminal, and the numbers on the board image must sit where the pupil expects them.
#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

#include "model/circuit.h"
#include "render/board_image.h"
#include "render/piece_images.h"

namespace lumvar {
namespace {

const PieceImages& images() {
    static const PieceImages instance;
    return instance;
}

bool isBlack(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == QColor(Qt::black);
}

bool allWhite(const QImage& img, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
}

// A lead on a side is the 2-pixel centre line (pixel rows or columns 19 and 20) running from
// the cell edge inwards; without a connection on that side the edge stays white there.
void expectLeadsMatchSides(const QImage& img, SideFlags sides, const std::string& what) {
    struct Side {
        SideFlags flag;
        const char* name;
        // Pixel k (0 = at the edge) across offset d from the centre line's first pixel 19.
        QPoint (*at)(int k, int d);
    };
    const Side all[] = {
        {side::Left, "left", [](int k, int d) { return QPoint(k, 19 + d); }},
        {side::Top, "top", [](int k, int d) { return QPoint(19 + d, k); }},
        {side::Right, "right", [](int k, int d) { return QPoint(39 - k, 19 + d); }},
        {side::Bottom, "bottom", [](int k, int d) { return QPoint(19 + d, 39 - k); }},
    };
    for (const Side& s : all) {
        const bool lead = sides & s.flag;
        for (int k = 0; k < 3; ++k) {
            for (int d : {0, 1}) {
                const QPoint p = s.at(k, d);
                EXPECT_EQ(isBlack(img, p.x(), p.y()), lead) << what << ", " << s.name << " side";
            }
            if (!lead) continue;
            // Exactly two pixels thick, centred.
            for (int d : {-2, -1, 2, 3}) {
                const QPoint p = s.at(k, d);
                EXPECT_FALSE(isBlack(img, p.x(), p.y())) << what << ", " << s.name;
            }
        }
    }
}

// A new element of every kind in row 1, and a closed push-button, which has pictures of its
// own, in row 2.
std::vector<Element*> everyElement(Circuit& c) {
    std::vector<Element*> all;
    for (int i = 0; i < ElementPieceCount; ++i)
        all.push_back(c.place(elementPaletteItem(i), {1, i}, NoiseModel::exact()));
    Element* closed = c.place(Piece::PushButton, {2, 0}, NoiseModel::exact());
    closed->toggleSwitch();
    all.push_back(closed);
    return all;
}

std::string nameOf(const Element& e, int turn) {
    return e.name().toStdString() +
           (e.closed() && e.piece() == Piece::PushButton ? " closed" : "") + " turned " +
           std::to_string(turn);
}

TEST(PieceImagesTest, LeadsReachTheCellEdgesOnTheCentreLinesInEveryOrientation) {
    Circuit c;
    for (Element* e : everyElement(c)) {
        for (int turn = 0; turn < 4; ++turn, e->rotate())
            expectLeadsMatchSides(images().picture(*e), e->sides(), nameOf(*e, turn));
    }
    for (int i = 0; i < WirePieceCount; ++i) {
        const Element* w = c.place(wirePaletteItem(i), {3, i}, NoiseModel::exact());
        expectLeadsMatchSides(images().picture(*w), w->sides(),
                              "wire " + std::to_string(w->code()));
    }
}

TEST(PieceImagesTest, QuarterTurnsChangeThePictureAndFourRestoreIt) {
    Circuit c;
    for (Element* e : everyElement(c)) {
        const QImage start = images().picture(*e);
        // Resistor and bulb look the same again after half a turn; the others keep a sign, a
        // mark or a blade that shows which way round they lie.
        const bool symmetric = e->piece() == Piece::Resistor || e->piece() == Piece::Bulb;
        for (int turn = 1; turn <= 4; ++turn) {
            e->rotate();
            const bool same = images().picture(*e) == start;
            EXPECT_EQ(same, turn == 4 || (turn == 2 && symmetric)) << nameOf(*e, turn);
        }
    }
    // Wire pieces never turn.
    for (int i = 0; i < WirePieceCount; ++i) {
        Element* w = c.place(wirePaletteItem(i), {3, i}, NoiseModel::exact());
        const QImage start = images().picture(*w);
        w->rotate();
        EXPECT_TRUE(images().picture(*w) == start) << w->code();
    }
}

TEST(PieceImagesTest, PlusMarkFollowsThePlusTerminal) {
    const QRect topLeft(0, 0, 9, 9), bottomRight(31, 31, 9, 9);
    auto plusTopLeft = [](const QImage& img) {
        return isBlack(img, 5, 3) && isBlack(img, 6, 8) && isBlack(img, 3, 5) &&
               isBlack(img, 8, 6) && !isBlack(img, 3, 3) && !isBlack(img, 8, 8);
    };
    auto plusBottomRight = [](const QImage& img) {
        return isBlack(img, 34, 32) && isBlack(img, 35, 37) && isBlack(img, 32, 34) &&
               isBlack(img, 37, 35) && !isBlack(img, 32, 32) && !isBlack(img, 37, 37);
    };
    Circuit c;
    for (Piece piece : {Piece::Ammeter, Piece::Voltmeter}) {
        Element* m = c.place(piece, {0, paletteIndex(piece)}, NoiseModel::exact());
        for (int turn = 0; turn <= 4; ++turn, m->rotate()) {
            // The plus terminal is the end opposite the forward side: 0 left, 1 top, 2 right,
            // 3 bottom.
            const int plus = oppositeDirection(m->forwardSide());
            const bool atTopOrLeft = plus == 0 || plus == 1;
            const QImage& img = images().picture(*m);
            const std::string what = nameOf(*m, turn);
            EXPECT_EQ(plusTopLeft(img), atTopOrLeft) << what;
            EXPECT_EQ(allWhite(img, bottomRight), atTopOrLeft) << what;
            EXPECT_EQ(plusBottomRight(img), !atTopOrLeft) << what;
            EXPECT_EQ(allWhite(img, topLeft), !atTopOrLeft) << what;
        }
    }
    // The new ammeter's first turns, as the pupil sees them.
    Element* a = c.place(Piece::Ammeter, {5, 5}, NoiseModel::exact());
    const bool expectBottomRight[] = {false, true, true, false};
    for (int turn = 0; turn < 4; ++turn, a->rotate()) {
        EXPECT_EQ(plusBottomRight(images().picture(*a)), expectBottomRight[turn]) << turn;
        EXPECT_EQ(plusTopLeft(images().picture(*a)), !expectBottomRight[turn]) << turn;
    }

    // A bulb has no terminals to tell apart.
    Element* bulb = c.place(Piece::Bulb, {6, 6}, NoiseModel::exact());
    for (int turn = 0; turn < 4; ++turn, bulb->rotate()) {
        EXPECT_TRUE(allWhite(images().picture(*bulb), topLeft)) << turn;
        EXPECT_TRUE(allWhite(images().picture(*bulb), bottomRight)) << turn;
    }
}

TEST(PieceImagesTest, NumberStandsTopRightAndForASourceAwayFromItsSigns) {
    // Everything the board image adds to the picture is the number, right-aligned a few
    // pixels in from the cell's right edge, so that it never touches a "+" or "−" standing at
    // the next cell's top left (a resistor's "1" beside an ammeter's "+" read as "1+"). A
    // source's number is at the bottom: right while it lies, left while it stands (its signs
    // are on the right then, and "−1" or "+1" was read). Wire pieces get none.
    struct Case {
        Piece piece;
        int turns;
        QRect box;  // where the number may be, in cell pixels
    };
    const Case cases[] = {
        {Piece::Resistor, 0, QRect(20, 1, 17, 12)},
        {Piece::Resistor, 1, QRect(20, 1, 17, 12)},
        {Piece::Source, 0, QRect(20, 26, 17, 14)},
        {Piece::Source, 2, QRect(20, 26, 17, 14)},
        {Piece::Source, 1, QRect(0, 26, 17, 14)},
        {Piece::Source, 3, QRect(0, 26, 17, 14)},
        {Piece::Bulb, 0, QRect(20, 1, 17, 12)},
        {Piece::Ammeter, 0, QRect(20, 1, 17, 12)},
        {Piece::Voltmeter, 1, QRect(20, 1, 17, 12)},
        {Piece::PushButton, 0, QRect(20, 1, 17, 12)},
        {Piece::Horizontal, 0, QRect()},
        {Piece::Junction, 0, QRect()},
    };
    const Cell at{2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << codeOf(c.piece) << " turned " << c.turns);
        Circuit circuit;
        Element* e = circuit.place(c.piece, at, NoiseModel::exact());
        for (int i = 0; i < c.turns; ++i)
            e->rotate();
        const QImage cell = renderBoard(circuit, images()).copy(cellRect(at));
        const QImage& picture = images().picture(*e);
        int added = 0;
        QRect drawn;
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < CellSize; ++x) {
                if (cell.pixel(x, y) == picture.pixel(x, y)) continue;
                ++added;
                drawn |= QRect(x, y, 1, 1);
                EXPECT_TRUE(c.box.contains(x, y)) << x << "," << y;
            }
        }
        if (c.box.isNull()) {
            EXPECT_EQ(added, 0);
        } else {
            EXPECT_GT(added, 0);
            // Near its side of the cell, not in the middle.
            if (c.box.left() == 0)
                EXPECT_LE(drawn.left(), 5);
            else
                EXPECT_GE(drawn.right(), 33);
        }
    }
}

TEST(PieceImagesTest, WirePiecesShowJunctionDotsAndTheCrossingsBreak) {
    const std::vector<QImage>& wires = images().wireList();
    ASSERT_EQ(wires.size(), size_t{WirePieceCount});
    for (int i = 0; i < WirePieceCount; ++i) {
        const Piece piece = wirePaletteItem(i);
        const QImage& img = wires[static_cast<size_t>(i)];
        EXPECT_TRUE(img == images().picture(piece)) << codeOf(piece);
        // The tees and the four-way junction; the crossing joins nothing.
        const int code = codeOf(piece);
        const bool junction = code == 26 || code == 27 || code == 29 || code == 30 || code == 31;
        // (17, 17) lies off every line, inside the diamond-shaped dot.
        EXPECT_EQ(isBlack(img, 17, 17), junction) << code;
        EXPECT_EQ(isBlack(img, 22, 22), junction) << code;
    }
    const QImage& crossing = images().picture(Piece::Crossing);
    for (int x = 0; x < PictureSize; ++x)
        EXPECT_TRUE(isBlack(crossing, x, 19) && isBlack(crossing, x, 20)) << x;
    // The vertical path stops short of the horizontal one on both sides, behind a bar.
    for (int y : {15, 16, 17, 22, 23, 24})
        EXPECT_FALSE(isBlack(crossing, 19, y) || isBlack(crossing, 20, y)) << y;
    for (int y : {0, 10, 29, 39})
        EXPECT_TRUE(isBlack(crossing, 19, y) && isBlack(crossing, 20, y)) << y;
    EXPECT_TRUE(isBlack(crossing, 15, 12) && isBlack(crossing, 24, 12));
    EXPECT_TRUE(isBlack(crossing, 15, 27) && isBlack(crossing, 24, 27));
}

// A picture drawn alone (the splash window's title picture draws only the pieces it shows) is
// the set's picture of that piece, at one pixel for pixel and on a finer screen.
TEST(PieceImagesTest, APieceDrawnAloneMatchesTheSet) {
    for (const double scale : {1.0, 2.0}) {
        const PieceImages set(scale);
        for (int i = 0; i < ElementPieceCount + WirePieceCount; ++i) {
            const Piece piece = i < ElementPieceCount ? elementPaletteItem(i)
                                                      : wirePaletteItem(i - ElementPieceCount);
            const QImage alone = pieceImage(piece, scale);
            EXPECT_EQ(alone.devicePixelRatio(), scale) << codeOf(piece);
            EXPECT_TRUE(alone == set.picture(piece)) << codeOf(piece) << " at " << scale;
        }
    }
}

}  // namespace
}  // namespace lumvar
