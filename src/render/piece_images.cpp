#include "render/piece_images.h"

#include "render/pixel_painter.h"

namespace lumvar {

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

// Every picture is drawn on a blank image of the set's scale through a PixelPainter: pixel
// for pixel at scale 1, as vectors on a finer image.
QImage blank(double scale) {
    QImage img = scaledImage(PictureSize, PictureSize, scale);
    img.fill(White);
    return img;
}

// A quarter turn counter-clockwise at scale 1: pixel (x, y) goes to (y, 39 - x). Scan lines
// rather than pixel calls: every main window draws these when it starts.
QImage turnLeft(const QImage& img, int times) {
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    for (int t = 0; t < times; ++t) {
        QImage next(PictureSize, PictureSize, QImage::Format_RGB32);
        for (int y = 0; y < PictureSize; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(out.constScanLine(y));
            for (int x = 0; x < PictureSize; ++x)
                reinterpret_cast<QRgb*>(next.scanLine(PictureSize - 1 - x))[y] = from[x];
        }
        out = next;
    }
    return out;
}

// A picture drawn by `draw` and turned `turns` times: its pixels turned at scale 1, the
// drawing itself on a finer image.
template <typename Draw>
QImage drawnTurned(double scale, int turns, Draw&& draw) {
    QImage img = blank(scale);
    {
        PixelPainter p(img, turns);
        draw(p);
    }
    return scale == 1.0 ? turnLeft(img, turns) : img;
}

// A 2-pixel stroke between two points.
void thick(PixelPainter& p, int x0, int y0, int x1, int y1) {
    p.line(x0, y0, x1, y1, Black);
    p.line(x0 + 1, y0, x1 + 1, y1, Black);
    p.line(x0, y0 + 1, x1, y1 + 1, Black);
}

// The rectangles of the turns: left, top, right, bottom in picture pixels.
constexpr int TurnRects[8][4] = {
    {8, 14, 33, 27},   // resistor body, horizontal
    {14, 8, 27, 33},   // resistor body, vertical
    {0, 20, 41, 21},   // line across, horizontal
    {20, 0, 21, 41},   // line across, vertical
    {0, 20, 6, 21},    // left lead stub
    {35, 20, 41, 21},  // right lead stub
    {20, 0, 21, 6},    // top lead stub
    {20, 35, 21, 41},  // bottom lead stub
};

void turnRect(PixelPainter& p, int index, QRgb pen, QRgb brush) {
    const auto& r = TurnRects[index];
    p.rect(r[0], r[1], r[2], r[3], pen, brush, 2);
}

// The lead stubs of the round symbols: the same rectangles their turn draws and erases.
void roundSymbolLeads(PixelPainter& p) {
    turnRect(p, 4, Black, Black);
    turnRect(p, 5, Black, Black);
}

void plusMarkTopLeft(PixelPainter& p) {
    p.rect(5, 3, 7, 9, Black, Black, 1);
    p.rect(3, 5, 9, 7, Black, Black, 1);
}

void drawResistor(PixelPainter& p) {
    turnRect(p, 2, Black, White);
    turnRect(p, 0, Black, White);
}

QImage resistor(double scale) {
    QImage img = blank(scale);
    PixelPainter p(img);
    drawResistor(p);
    return img;
}

void plus(PixelPainter& p, int cx, int cy) {
    p.fill(cx - 3, cy - 1, cx + 3, cy + 1, Black);
    p.fill(cx - 1, cy - 3, cx + 1, cy + 3, Black);
}

void minus(PixelPainter& p, int cx, int cy) {
    p.fill(cx - 3, cy - 1, cx + 3, cy + 1, Black);
}

// Source with its plus terminal on the right, turned; the signs are added per orientation so
// that they stay upright.
void drawSourceBody(PixelPainter& p) {
    p.fill(0, 19, 15, 21, Black);   // minus lead
    p.fill(15, 13, 19, 27, Black);  // thick short plate
    p.fill(23, 7, 25, 33, Black);   // thin long plate
    p.fill(25, 19, 40, 21, Black);  // plus lead
}

void drawSourceSigns(PixelPainter& p, int turns) {
    switch (turns) {
        case 0:  // plus right
            minus(p, 7, 9);
            plus(p, 33, 9);
            break;
        case 1:  // plus at the top
            plus(p, 31, 7);
            minus(p, 31, 33);
            break;
        case 2:  // plus left
            plus(p, 7, 9);
            minus(p, 33, 9);
            break;
        default:  // plus at the bottom
            minus(p, 31, 7);
            plus(p, 31, 33);
            break;
    }
}

QImage source(double scale, int turns) {
    QImage img = drawnTurned(scale, turns, drawSourceBody);
    PixelPainter p(img);
    drawSourceSigns(p, turns);
    return img;
}

void drawBulb(PixelPainter& p) {
    roundSymbolLeads(p);
    p.ellipse(QRectF(7.5, 7.5, 24, 24), 2, Black);
    p.line(12, 12, 28, 28, Black);
    p.line(27, 12, 11, 28, Black);
}

QImage bulb(double scale) {
    QImage img = blank(scale);
    PixelPainter p(img);
    drawBulb(p);
    return img;
}

void drawMeter(PixelPainter& p, bool voltmeter) {
    roundSymbolLeads(p);
    p.ellipse(QRectF(7.5, 7.5, 24, 24), 2, Black);
    if (voltmeter) {
        thick(p, 14, 12, 19, 27);
        thick(p, 24, 12, 19, 27);
    } else {
        thick(p, 14, 27, 19, 12);
        thick(p, 24, 27, 19, 12);
        p.fill(16, 21, 23, 23, Black);
    }
    plusMarkTopLeft(p);
}

QImage meter(double scale, bool voltmeter) {
    QImage img = blank(scale);
    PixelPainter p(img);
    drawMeter(p, voltmeter);
    return img;
}

void drawPushButton(PixelPainter& p, bool closed) {
    if (closed) {
        p.fill(0, 19, 28, 21, Black);
    } else {
        p.fill(0, 19, 11, 21, Black);
        thick(p, 10, 19, 27, 10);  // the blade, slanting up to the right
    }
    p.ellipse(QRectF(28, 18, 4, 4), 1, Black);  // the contact
    p.fill(33, 19, 40, 21, Black);              // right lead
}

QImage pushButton(double scale, bool closed, int turns) {
    return drawnTurned(scale, turns, [closed](PixelPainter& p) { drawPushButton(p, closed); });
}

void drawWire(PixelPainter& p, Piece piece) {
    const SideFlags flags = wireSides(piece);
    if (piece == Piece::Crossing) {
        p.fill(0, 19, 40, 21, Black);  // the horizontal path runs straight through
        p.fill(19, 0, 21, 12, Black);  // the vertical one is broken around it
        p.fill(19, 28, 21, 40, Black);
        p.fill(14, 12, 26, 14, Black);  // short bars on both sides of the break
        p.fill(14, 26, 26, 28, Black);
        return;
    }
    if (flags & side::Left) p.fill(0, 19, 21, 21, Black);
    if (flags & side::Right) p.fill(19, 19, 40, 21, Black);
    if (flags & side::Top) p.fill(19, 0, 21, 21, Black);
    if (flags & side::Bottom) p.fill(19, 19, 21, 40, Black);
    if (isJunction(piece)) {
        // The junction dot: a small diamond around the centre.
        if (p.exact()) {
            for (int y = 14; y < 26; ++y)
                for (int x = 14; x < 26; ++x)
                    if (std::abs(2 * x - 39) + std::abs(2 * y - 39) <= 10) p.put(x, y, Black);
        } else {
            p.polygon(QPolygonF({{20, 14.5}, {25.5, 20}, {20, 25.5}, {14.5, 20}}), Black);
        }
    }
}

QImage wire(double scale, Piece piece) {
    QImage img = blank(scale);
    PixelPainter p(img);
    drawWire(p, piece);
    return img;
}

// The resistor's quarter turn: the picture is drawn anew standing or lying.
void turnResistor(PixelPainter& p, SideFlags& flags) {
    p.fill(0, 0, PictureSize, PictureSize, White);
    if (flags & side::Left) {
        turnRect(p, 3, Black, White);
        turnRect(p, 1, Black, White);
        flags = side::Vertical;
    } else if (flags & side::Top) {
        turnRect(p, 2, Black, White);
        turnRect(p, 0, Black, White);
        flags = side::Horizontal;
    }
}

// The round symbols' quarter turn: the lead stubs move, and a meter's "+" mark sits top-left
// while its plus terminal is at the top or the left, bottom-right otherwise.
void turnRoundSymbol(PixelPainter& p, bool bulb, SideFlags& flags, int& forwardSide) {
    if (flags & side::Left) {
        turnRect(p, 4, White, White);
        turnRect(p, 5, White, White);
        turnRect(p, 6, Black, Black);
        turnRect(p, 7, Black, Black);
        flags = side::Vertical;
    } else if (flags & side::Top) {
        turnRect(p, 4, Black, Black);
        turnRect(p, 5, Black, Black);
        turnRect(p, 6, White, White);
        turnRect(p, 7, White, White);
        flags = side::Horizontal;
    }
    const int w = PictureSize, h = PictureSize;
    const bool plusBehind = forwardSide == 2 || forwardSide == 3;
    forwardSide = (forwardSide + 3) % 4;
    if (bulb) return;
    if (plusBehind && forwardSide == 1) {
        p.rect(0, 0, 9, 9, White, White, 1);
        p.rect(w - 8, h - 6, w - 2, h - 4, Black, Black, 1);
        p.rect(w - 6, h - 8, w - 4, h - 2, Black, Black, 1);
    } else if (!plusBehind && forwardSide == 3) {
        p.rect(w - 9, h - 9, w, h, White, White, 1);
        p.rect(5, 3, 7, 9, Black, Black, 1);
        p.rect(3, 5, 9, 7, Black, Black, 1);
    }
}

// Positions of the turned pictures in the element list.
constexpr int SourceTurns[4] = {1, 6, 7, 8};
constexpr int OpenButtonTurns[4] = {5, 9, 10, 11};
constexpr int ClosedButtonTurns[4] = {12, 13, 14, 15};

}  // namespace

PieceImages::PieceImages(double scale) : scale_(scale) {
    auto& e = elementList_;
    e.push_back(resistor(scale));              // 0
    e.push_back(source(scale, 0));             // 1
    e.push_back(bulb(scale));                  // 2
    e.push_back(meter(scale, false));          // 3 ammeter
    e.push_back(meter(scale, true));           // 4 voltmeter
    e.push_back(pushButton(scale, false, 0));  // 5
    for (int t = 1; t <= 3; ++t)
        e.push_back(source(scale, t));  // 6..8
    for (int t = 1; t <= 3; ++t)
        e.push_back(pushButton(scale, false, t));  // 9..11
    e.push_back(pushButton(scale, true, 0));       // 12
    for (int t = 1; t <= 3; ++t)
        e.push_back(pushButton(scale, true, t));  // 13..15
    for (int i = 0; i < WirePieceCount; ++i)
        wireList_.push_back(wire(scale, wirePaletteItem(i)));

    // The elements as their turns leave them, turn by turn from the picture of a new one.
    for (int i = 0; i < ElementPieceCount; ++i) {
        const Piece piece = elementPaletteItem(i);
        auto& turns = turned_[static_cast<size_t>(i)];
        QImage img = e[static_cast<size_t>(i)].copy();
        SideFlags flags = side::Horizontal;
        int forwardSide = 2;
        for (int o = 0; o < 4; ++o) {
            if (piece == Piece::Source)
                img = e[static_cast<size_t>(SourceTurns[o])];
            else if (piece == Piece::PushButton)
                img = e[static_cast<size_t>(OpenButtonTurns[o])];
            turns[static_cast<size_t>(o)] = img.copy();
            if (piece != Piece::Resistor && piece != Piece::Bulb && !isMeter(piece)) continue;
            PixelPainter p(img);
            if (piece == Piece::Resistor)
                turnResistor(p, flags);
            else
                turnRoundSymbol(p, piece == Piece::Bulb, flags, forwardSide);
        }
    }
    for (int o = 0; o < 4; ++o)
        turned_[ElementPieceCount][static_cast<size_t>(o)] =
            e[static_cast<size_t>(ClosedButtonTurns[o])];
}

QImage pieceImage(Piece piece, double scale) {
    switch (piece) {
        case Piece::Resistor:
            return resistor(scale);
        case Piece::Source:
            return source(scale, 0);
        case Piece::Bulb:
            return bulb(scale);
        case Piece::Ammeter:
        case Piece::Voltmeter:
            return meter(scale, piece == Piece::Voltmeter);
        case Piece::PushButton:
            return pushButton(scale, false, 0);
        default:
            return wire(scale, piece);
    }
}

void paintPiece(QPainter& painter, Piece piece, int orientation, bool closed) {
    const int turns = orientation & 3;
    PixelPainter p(painter);
    p.fill(0, 0, PictureSize, PictureSize, White);
    switch (piece) {
        case Piece::Source:
            p.setTurns(turns);
            drawSourceBody(p);
            p.setTurns(0);
            drawSourceSigns(p, turns);
            return;
        case Piece::PushButton:
            p.setTurns(turns);
            drawPushButton(p, closed);
            return;
        case Piece::Resistor: {
            // The turns as the picture set makes them, one after the other.
            drawResistor(p);
            SideFlags flags = side::Horizontal;
            for (int t = 0; t < turns; ++t)
                turnResistor(p, flags);
            return;
        }
        case Piece::Bulb:
        case Piece::Ammeter:
        case Piece::Voltmeter: {
            const bool isBulb = piece == Piece::Bulb;
            if (isBulb)
                drawBulb(p);
            else
                drawMeter(p, piece == Piece::Voltmeter);
            SideFlags flags = side::Horizontal;
            int forwardSide = 2;
            for (int t = 0; t < turns; ++t)
                turnRoundSymbol(p, isBulb, flags, forwardSide);
            return;
        }
        default:
            drawWire(p, piece);
    }
}

const QImage& PieceImages::picture(Piece piece, int orientation, bool closed) const {
    if (isWire(piece)) return wireList_[static_cast<size_t>(paletteIndex(piece))];
    const size_t row = piece == Piece::PushButton && closed
                           ? ElementPieceCount
                           : static_cast<size_t>(paletteIndex(piece));
    return turned_[row][static_cast<size_t>(orientation & 3)];
}

QImage selectedStyle(const QImage& picture, const QColor& selection) {
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = QColor::fromRgb(out.pixel(x, y));
            out.setPixel(x, y,
                         qRgb((c.red() + selection.red()) / 2, (c.green() + selection.green()) / 2,
                              (c.blue() + selection.blue()) / 2));
        }
    }
    return out;
}

}  // namespace lumvar
