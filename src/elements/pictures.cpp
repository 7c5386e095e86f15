/*
 * Draws each element and wire picture at first use and keeps it for the rest of the run. Every
 * picture starts as a 40 x 40 white RGB32 image on which helpers put black lines, rectangles,
 * fills and circles; turned variants come from rotating a finished picture by quarter turns.
 * BuildElementPictures and BuildWirePictures fix the order of the two lists, and ElementPictures
 * and WirePictures each build theirs once in a function-local static. SelectedStyle gives any
 * picture its highlighted form by averaging it with the selection colour.
 */
#include "elements/pictures.h"

#include <QPainter>
#include <QTransform>

#include "elements/element.h"
#include "elements/raster.h"

namespace lumvar {

namespace {

using raster::Fill;
using raster::Rect;

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

QImage Blank() {
    QImage img(PictureSize, PictureSize, QImage::Format_RGB32);
    img.fill(White);
    return img;
}

// A quarter turn counter-clockwise: pixel (x, y) goes to (y, 39 - x).
QImage TurnLeft(const QImage& img, int times) {
    QImage out = img;
    // With times 0 the copy is returned unturned; one turn sends the top-right pixel (39, 0) to
    // the top-left (0, 0).
    for (int t = 0; t < times; ++t) {
        // A fresh image each pass, since turning in place would overwrite pixels still to be read.
        QImage next(PictureSize, PictureSize, QImage::Format_RGB32);
        for (int y = 0; y < PictureSize; ++y)
            for (int x = 0; x < PictureSize; ++x)
                next.setPixel(y, PictureSize - 1 - x, out.pixel(x, y));
        out = next;
    }
    return out;
}

// A 2-pixel stroke between two points.
void Thick(QImage& img, int x0, int y0, int x1, int y1) {
    // The line again one pixel right and one pixel down, so the stroke is two pixels thick
    // whatever its slope.
    raster::Line(img, x0, y0, x1, y1, Black);
    raster::Line(img, x0 + 1, y0, x1 + 1, y1, Black);
    raster::Line(img, x0, y0 + 1, x1, y1 + 1, Black);
}

void Circle(QImage& img, double x, double y, double w, double h, int penWidth) {
    QPainter p(&img);
    // Without antialiasing the picture keeps only black and white pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Black);
    pen.setWidth(penWidth);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(x, y, w, h));
}

// The lead stubs of the round symbols: the same rectangles their turn draws and erases.
void RoundSymbolLeads(QImage& img) {
    Rect(img, 0, 20, 6, 21, Black, Black, 2);
    Rect(img, 35, 20, 41, 21, Black, Black, 2);
}

void PlusMarkTopLeft(QImage& img) {
    Rect(img, 5, 3, 7, 9, Black, Black, 1);
    Rect(img, 3, 5, 9, 7, Black, Black, 1);
}

QImage Resistor() {
    QImage img = Blank();
    Rect(img, 0, 20, 41, 21, Black, White, 2);
    Rect(img, 8, 14, 33, 27, Black, White, 2);
    return img;
}

// A plus centred on (cx, cy); Minus below is its horizontal bar alone.
void Plus(QImage& img, int cx, int cy) {
    Fill(img, cx - 3, cy - 1, cx + 3, cy + 1, Black);
    Fill(img, cx - 1, cy - 3, cx + 1, cy + 3, Black);
}

void Minus(QImage& img, int cx, int cy) {
    Fill(img, cx - 3, cy - 1, cx + 3, cy + 1, Black);
}

// Source with its plus terminal on the right; the signs are added per orientation so that
// they stay upright.
QImage SourcePlates() {
    QImage img = Blank();
    Fill(img, 0, 19, 15, 21, Black);   // minus lead
    Fill(img, 15, 13, 19, 27, Black);  // thick short plate
    Fill(img, 23, 7, 25, 33, Black);   // thin long plate
    Fill(img, 25, 19, 40, 21, Black);  // plus lead
    return img;
}

QImage Source(int turns) {
    // Only the plates are turned; the signs are drawn afterwards at fixed spots for each turn, so
    // they never lie rotated. Any turns value past 2 takes the last case.
    QImage img = TurnLeft(SourcePlates(), turns);
    switch (turns) {
        case 0:  // plus right
            Minus(img, 7, 9);
            Plus(img, 33, 9);
            break;
        case 1:  // plus at the top
            Plus(img, 31, 7);
            Minus(img, 31, 33);
            break;
        case 2:  // plus left
            Plus(img, 7, 9);
            Minus(img, 33, 9);
            break;
        default:  // plus at the bottom
            Minus(img, 31, 7);
            Plus(img, 31, 33);
            break;
    }
    return img;
}

QImage Bulb() {
    QImage img = Blank();
    RoundSymbolLeads(img);
    Circle(img, 7.5, 7.5, 24, 24, 2);
    raster::Line(img, 12, 12, 28, 28, Black);
    raster::Line(img, 27, 12, 11, 28, Black);
    return img;
}

QImage Meter(bool voltmeter) {
    QImage img = Blank();
    RoundSymbolLeads(img);
    Circle(img, 7.5, 7.5, 24, 24, 2);
    if (voltmeter) {
        Thick(img, 14, 12, 19, 27);
        Thick(img, 24, 12, 19, 27);
    } else {
        Thick(img, 14, 27, 19, 12);
        Thick(img, 24, 27, 19, 12);
        Fill(img, 16, 21, 23, 23, Black);
    }
    PlusMarkTopLeft(img);
    return img;
}

QImage PushButton(bool closed) {
    QImage img = Blank();
    if (closed) {
        Fill(img, 0, 19, 28, 21, Black);
    } else {
        Fill(img, 0, 19, 11, 21, Black);
        Thick(img, 10, 19, 27, 10);  // the blade, slanting up to the right
    }
    // Drawn in both states: the closed lead runs up to it, the open blade rises from the left
    // lead.
    Circle(img, 28, 18, 4, 4, 1);      // the contact
    Fill(img, 33, 19, 40, 21, Black);  // right lead
    return img;
}

QImage Wire(int code) {
    QImage img = Blank();
    const std::uint8_t flags = WireFlags(code);
    if (code == CrossingCode) {
        Fill(img, 0, 19, 40, 21, Black);  // the horizontal path runs straight through
        Fill(img, 19, 0, 21, 12, Black);  // the vertical one is broken around it
        Fill(img, 19, 28, 21, 40, Black);
        Fill(img, 14, 12, 26, 14, Black);  // short bars on both sides of the break
        Fill(img, 14, 26, 26, 28, Black);
        return img;
    }
    if (flags & sideLeft) Fill(img, 0, 19, 21, 21, Black);
    if (flags & sideRight) Fill(img, 19, 19, 40, 21, Black);
    if (flags & sideTop) Fill(img, 19, 0, 21, 21, Black);
    if (flags & sideBottom) Fill(img, 19, 19, 21, 40, Black);
    // A point belongs to the diamond when its doubled distances from the centre 19.5 sum to 10 or
    // less: (19, 19) gives 1 + 1 = 2 and is filled, (14, 19) gives 11 + 1 = 12 and is not.
    if (code == 26 || code == 27 || code == 29 || code == 30 || code == 31) {
        // The junction dot: a small diamond around the centre.
        for (int y = 14; y < 26; ++y)
            for (int x = 14; x < 26; ++x)
                if (std::abs(2 * x - 39) + std::abs(2 * y - 39) <= 10)
                    img.setPixel(x, y, Black.rgb());
    }
    return img;
}

ImageList BuildElementPictures() {
    ImageList list;
    auto& p = list.pictures;
    // The push order fixes the indices used elsewhere; the turned pictures follow the six unturned
    // ones.
    p.push_back(Resistor());         // 0
    p.push_back(Source(0));          // 1
    p.push_back(Bulb());             // 2
    p.push_back(Meter(false));       // 3 ammeter
    p.push_back(Meter(true));        // 4 voltmeter
    p.push_back(PushButton(false));  // 5
    for (int t = 1; t <= 3; ++t)
        p.push_back(Source(t));  // 6..8
    for (int t = 1; t <= 3; ++t)
        p.push_back(TurnLeft(PushButton(false), t));  // 9..11
    p.push_back(PushButton(true));                    // 12
    for (int t = 1; t <= 3; ++t)
        p.push_back(TurnLeft(PushButton(true), t));  // 13..15
    return list;
}

ImageList BuildWirePictures() {
    ImageList list;
    // Codes 20 to 31 in order, so a wire's picture is at index code - 20.
    for (int code = 20; code <= 31; ++code)
        list.pictures.push_back(Wire(code));
    return list;
}

}  // namespace

const ImageList& ElementPictures() {
    // Built on the first call only and shared by all later ones.
    static const ImageList list = BuildElementPictures();
    return list;
}

const ImageList& WirePictures() {
    static const ImageList list = BuildWirePictures();
    return list;
}

QImage SelectedStyle(const QImage& picture, const QColor& selection) {
    // Converting first lets pixel() read plain colours whatever the source format.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = QColor::fromRgb(out.pixel(x, y));
            // Each channel is the plain average: white with the selection (0, 120, 215) gives
            // (127, 187, 235), black gives (0, 60, 107).
            out.setPixel(x, y,
                         qRgb((c.red() + selection.red()) / 2, (c.green() + selection.green()) / 2,
                              (c.blue() + selection.blue()) / 2));
        }
    }
    return out;
}

}  // namespace lumvar
