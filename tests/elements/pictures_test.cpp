// The element pictures and their quarter turns, checked in pixels: the leads must meet the
// neighbouring cells' leads, a turn must be undone by three more, and the marks and numbers
// must sit where the pupil expects them.
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "board/board.h"
#include "elements/pictures.h"
#include "support/test_support.h"

namespace lumvar {
namespace {

class PicturesTest : public ::testing::Test, public test::BoardFixture {};

bool IsBlack(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == QColor(Qt::black);
}

bool AllWhite(const QImage& img, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
}

// A lead on a side is the 2-pixel centre line (pixel rows or columns 19 and 20) running from
// the cell edge inwards; without a connection on that side the edge stays white there.
void ExpectLeadsMatchFlags(const QImage& img, std::uint8_t flags, const std::string& what) {
    struct Side {
        std::uint8_t flag;
        const char* name;
        // Pixel k (0 = at the edge) across offset d from the centre line's first pixel 19.
        QPoint (*at)(int k, int d);
    };
    const Side sides[] = {
        {sideLeft, "left", [](int k, int d) { return QPoint(k, 19 + d); }},
        {sideTop, "top", [](int k, int d) { return QPoint(19 + d, k); }},
        {sideRight, "right", [](int k, int d) { return QPoint(39 - k, 19 + d); }},
        {sideBottom, "bottom", [](int k, int d) { return QPoint(19 + d, 39 - k); }},
    };
    for (const Side& s : sides) {
        const bool lead = flags & s.flag;
        for (int k = 0; k < 3; ++k) {
            for (int d : {0, 1}) {
                const QPoint p = s.at(k, d);
                EXPECT_EQ(IsBlack(img, p.x(), p.y()), lead) << what << ", " << s.name << " side";
            }
            if (lead) {
                // Exactly two pixels thick, centred.
                for (int d : {-2, -1, 2, 3}) {
                    const QPoint p = s.at(k, d);
                    EXPECT_FALSE(IsBlack(img, p.x(), p.y())) << what << ", " << s.name;
                }
            }
        }
    }
}

// An element of every turnable kind; the closed push-button has pictures of its own.
std::vector<TBazowa*> EveryTurnableElement(Board& b) {
    std::vector<TBazowa*> all;
    for (int code = 40; code <= 45; ++code)
        all.push_back(b.PlaceElement(code, 1, code - 40));
    TBazowa* closed = b.PlaceElement(45, 2, 0);
    closed->ToggleSwitch();
    all.push_back(closed);
    return all;
}

TEST_F(PicturesTest, LeadsReachTheCellEdgesOnTheCentreLinesInEveryOrientation) {
    for (TBazowa* e : EveryTurnableElement(*board)) {
        for (int turn = 0; turn < 4; ++turn) {
            const std::string what = e->Name.toStdString() + " turned " + std::to_string(turn);
            EXPECT_EQ(e->Flags, turn % 2 ? 10 : 5) << what;
            ExpectLeadsMatchFlags(e->Picture, e->Flags, what);
            e->Rotate();
        }
    }
    for (int code = 20; code <= 31; ++code) {
        TBazowa* w = board->PlaceElement(code, 3, code - 20);
        ExpectLeadsMatchFlags(w->Picture, w->Flags, "wire " + std::to_string(code));
    }
}

TEST_F(PicturesTest, FourTurnsRestoreEveryPictureByteForByte) {
    for (TBazowa* e : EveryTurnableElement(*board)) {
        const QImage start = e->Picture.copy();
        const auto flags = e->Flags, orientation = e->Orientation, forward = e->ForwardSide;
        for (int turn = 1; turn <= 3; ++turn) {
            e->Rotate();
            // Resistor and bulb look the same again after half a turn; nothing after a quarter.
            if (turn % 2) {
                EXPECT_FALSE(e->Picture == start) << e->Name.toStdString() << turn;
            }
        }
        e->Rotate();
        EXPECT_TRUE(e->Picture == start) << e->Name.toStdString();
        EXPECT_EQ(e->Flags, flags);
        EXPECT_EQ(e->Orientation, orientation);
        EXPECT_EQ(e->ForwardSide, forward);
    }
    // Wire pieces never turn.
    for (int code = 20; code <= 31; ++code) {
        TBazowa* w = board->PlaceElement(code, 3, code - 20);
        const QImage start = w->Picture.copy();
        const auto flags = w->Flags;
        w->Rotate();
        EXPECT_TRUE(w->Picture == start) << code;
        EXPECT_EQ(w->Flags, flags);
        EXPECT_EQ(w->Orientation, 0);
    }
}

TEST_F(PicturesTest, PlusMarkFollowsThePlusTerminal) {
    const QRect topLeft(0, 0, 9, 9), bottomRight(31, 31, 9, 9);
    auto plusTopLeft = [](const QImage& img) {
        return IsBlack(img, 5, 3) && IsBlack(img, 6, 8) && IsBlack(img, 3, 5) &&
               IsBlack(img, 8, 6) && !IsBlack(img, 3, 3) && !IsBlack(img, 8, 8);
    };
    auto plusBottomRight = [](const QImage& img) {
        return IsBlack(img, 34, 32) && IsBlack(img, 35, 37) && IsBlack(img, 32, 34) &&
               IsBlack(img, 37, 35) && !IsBlack(img, 32, 32) && !IsBlack(img, 37, 37);
    };
    for (int code : {43, 44}) {
        TBazowa* m = board->PlaceElement(code, 0, code - 40);
        for (int turn = 0; turn <= 4; ++turn) {
            // The plus terminal is the end opposite ForwardSide: 0 left, 1 top, 2 right, 3 bottom.
            const int plus = (m->ForwardSide + 2) % 4;
            const bool atTopOrLeft = plus == 0 || plus == 1;
            const std::string what = m->Name.toStdString() + " turned " + std::to_string(turn);
            EXPECT_EQ(plusTopLeft(m->Picture), atTopOrLeft) << what;
            EXPECT_EQ(AllWhite(m->Picture, bottomRight), atTopOrLeft) << what;
            EXPECT_EQ(plusBottomRight(m->Picture), !atTopOrLeft) << what;
            EXPECT_EQ(AllWhite(m->Picture, topLeft), !atTopOrLeft) << what;
            m->Rotate();
        }
    }
    // The new ammeter's first turns, as the pupil sees them.
    TBazowa* a = board->PlaceElement(43, 5, 5);
    a->Rotate();
    EXPECT_EQ(a->Flags, 10);
    EXPECT_EQ(a->Orientation, 1);
    EXPECT_EQ(a->ForwardSide, 1);
    EXPECT_TRUE(plusBottomRight(a->Picture));
    a->Rotate();
    EXPECT_EQ(a->Flags, 5);
    EXPECT_EQ(a->ForwardSide, 0);
    EXPECT_TRUE(plusBottomRight(a->Picture));
    a->Rotate();
    EXPECT_TRUE(plusTopLeft(a->Picture));

    TBazowa* bulb = board->PlaceElement(42, 6, 6);
    for (int turn = 0; turn < 4; ++turn, bulb->Rotate()) {
        EXPECT_TRUE(AllWhite(bulb->Picture, topLeft)) << turn;
        EXPECT_TRUE(AllWhite(bulb->Picture, bottomRight)) << turn;
    }
}

TEST_F(PicturesTest, NumberStandsTopRightAndForASourceBottomRight) {
    // Everything Draw adds to the picture on the board is the number, right-aligned at the
    // cell's right edge; wire pieces get none.
    struct Case {
        int code;
        QRect box;  // where the number may be, in cell pixels
    };
    const Case cases[] = {
        {40, QRect(20, 1, 20, 12)},
        {41, QRect(20, 26, 20, 14)},
        {42, QRect(20, 1, 20, 12)},
        {43, QRect(20, 1, 20, 12)},
        {44, QRect(20, 1, 20, 12)},
        {45, QRect(20, 1, 20, 12)},
        {22, QRect()},
        {31, QRect()},
    };
    for (const Case& c : cases) {
        board->ClearBoard();
        TBazowa* e = board->PlaceElement(c.code, 2, 3);
        const QImage cell = board->BoardCanvas.image().copy(3 * 41, 2 * 41, 40, 40);
        int added = 0, rightmost = -1;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (cell.pixel(x, y) == e->Picture.pixel(x, y)) continue;
                ++added;
                rightmost = std::max(rightmost, x);
                EXPECT_TRUE(c.box.contains(x, y)) << c.code << " at " << x << "," << y;
            }
        }
        if (c.box.isNull()) {
            EXPECT_EQ(added, 0) << c.code;
        } else {
            EXPECT_GT(added, 0) << c.code;
            EXPECT_GE(rightmost, 35) << c.code;
        }
    }
}

TEST_F(PicturesTest, WirePiecesShowJunctionDotsAndTheCrossingsBreak) {
    const ImageList& wires = WirePictures();
    ASSERT_EQ(wires.count(), 12);
    for (int code = 20; code <= 31; ++code) {
        const QImage& img = wires.pictures[static_cast<size_t>(code - 20)];
        const bool junction = code == 26 || code == 27 || code == 29 || code == 30 || code == 31;
        // (17, 17) lies off every line, inside the diamond-shaped dot.
        EXPECT_EQ(IsBlack(img, 17, 17), junction) << code;
        EXPECT_EQ(IsBlack(img, 22, 22), junction) << code;
    }
    const QImage& crossing = wires.pictures[CrossingCode - 20];
    for (int x = 0; x < 40; ++x)
        EXPECT_TRUE(IsBlack(crossing, x, 19) && IsBlack(crossing, x, 20)) << x;
    // The vertical path stops short of the horizontal one on both sides, behind a bar.
    for (int y : {15, 16, 17, 22, 23, 24})
        EXPECT_FALSE(IsBlack(crossing, 19, y) || IsBlack(crossing, 20, y)) << y;
    for (int y : {0, 10, 29, 39})
        EXPECT_TRUE(IsBlack(crossing, 19, y) && IsBlack(crossing, 20, y)) << y;
    EXPECT_TRUE(IsBlack(crossing, 15, 12) && IsBlack(crossing, 24, 12));
    EXPECT_TRUE(IsBlack(crossing, 15, 27) && IsBlack(crossing, 24, 27));
}

}  // namespace
}  // namespace lumvar
