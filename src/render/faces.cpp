/*
 * Draws a meter window's two faces into an off-screen image: an analog scale with a needle, and a
 * row of five seven-segment cells with a decimal point. Each paint function converts the buffer to
 * 32 bits and sizes its geometry from the buffer's design size. It then fills the background and
 * draws strokes through PixelPainter and text through QPainter, in separate scopes. Both faces end
 * with an inner outline and the sunken bevel. The analog face moves its needle one step on each
 * paint, so the needle moves only as often as the face is painted.
 */
#include "render/faces.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/meter.h"
#include "render/pixel_painter.h"

namespace lumvar {

using namespace face_colors;

namespace {

// Nearest integer, halves to even (the default rounding mode).
int roundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// A rectangle outline with a transparent brush: left and top edges in, right and bottom out.
void outline(PixelPainter& s, int left, int top, int right, int bottom, QColor pen) {
    // The fills are half-open, so the frame covers columns left to right - 1 and rows top to
    // bottom - 1.
    s.fill(left, top, right, top + 1, pen);
    s.fill(left, bottom - 1, right, bottom, pen);
    s.fill(left, top, left + 1, bottom, pen);
    s.fill(right - 1, top, right, bottom, pen);
}

// The sunken frame both faces end with: grey along the top and left, white along the bottom
// and right, three pixels deep.
void sunkenBevel(PixelPainter& s) {
    const int W = s.width();
    const int H = s.height();
    for (int i = 0; i <= 2; ++i) {
        s.line(i, H - i, i, i, Grey);
        // Coordinates past the image edge are clipped by the painter, so the overshoot to W - i +
        // 1 only ensures the row reaches the right edge.
        s.line(i, i, W - i + 1, i, Grey);
    }
    for (int i = 0; i <= 2; ++i) {
        // Drawn after the grey, so where the rings meet at the bottom-left and top-right corners
        // the white wins.
        s.line(i + 1, H - i - 1, W - i - 1, H - i - 1, White);
        s.line(W - i - 1, H - i - 1, W - i - 1, i + 1, White);
    }
}

// The face's size in its design's pixels (the buffer may be finer).
QSize designSize(const QImage& buffer) {
    return buffer.deviceIndependentSize().toSize();
}

// The faces draw on a 32-bit surface whatever the buffer's format.
void ensure32Bit(QImage& buffer) {
    if (buffer.format() != QImage::Format_RGB32 && buffer.format() != QImage::Format_ARGB32)
        buffer = buffer.convertToFormat(QImage::Format_RGB32);
}

// The drawing surface's default font at `points`, drawn without smoothing as on the original
// 1-bit text output.
QFont faceFont(const QPainter& p, int points) {
    QFont f = p.font();
    f.setPointSize(points);
    // At scale 1 without smoothing, as on the original 1-bit text output; finer screens get
    // smooth text.
    if (p.device()->devicePixelRatio() == 1) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Text with its top-left corner at (x, y).
void textAt(QPainter& p, int x, int y, const QString& text) {
    // drawText places text by its baseline, so the ascent is added to make y the top of the text.
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

}  // namespace

// The scale's half-width of 0.48(W - 3) is about 0.6 R, so the sine of h is about 0.6; for
// example, width 203 gives R = 160 and 96 / 160 = 0.6.
AnalogGeometry::AnalogGeometry(int width, int height)
    : W(width),
      H(height),
      cx(width / 2),
      R(roundEven((width - 3) * 0.8)),
      h(arcSin((width - 3) * 0.48 / R)) {}

// The pivot sits at (cx, R), so phi = 0 with fraction 1 gives (cx, 0), the top edge.
QPoint AnalogGeometry::at(double phi, double fraction) const {
    return {roundEven(fraction * R * std::sin(phi) + cx),
            roundEven(R - fraction * R * std::cos(phi))};
}

// Five cells with four 16-pixel gaps and 9-pixel margins fill the width (64 + 18); for example,
// width 282 gives dw = 40.
DigitalGeometry::DigitalGeometry(int width, int height)
    : dw((width - 64 - 18) / 5), dh(height - 18) {}

void paintAnalogFace(QImage& buffer, const FaceReading& meter, Needle& needle) {
    if (buffer.isNull()) return;
    ensure32Bit(buffer);
    const AnalogGeometry g(designSize(buffer).width(), designSize(buffer).height());
    // The step is taken once, before drawing, so the shadow and the red needle share the same
    // angle.
    const double a = needle.step(meter.reading, meter.fullScale, g.h);
    const QPoint tip = g.at(a, 0.98);

    buffer.fill(White);
    {
        PixelPainter s(buffer);
        outline(s, 0, 0, g.W, g.H, Black);
        // The silver shadow, offset by 3 pixels, is drawn before the scale and the needle so both
        // lie over it.
        s.line(g.cx + 3, g.R + 3, tip.x() + 3, tip.y() + 3, Silver);
        QPoint pen;
        // There are 41 ticks from -h to +h. Ticks 0, 20 and 40 (zero, half and full scale) reach
        // 0.89 R, ticks 10 and 30 reach 0.91 R, and the rest reach 0.93 R.
        for (int i = 0; i <= 40; ++i) {
            const double phi = 2 * g.h * i / 40 - g.h;
            const QPoint p = g.at(phi, 0.95);
            // The arc is drawn as chords between successive tick bases; pen holds the previous
            // base, so the first tick draws no chord.
            if (i > 0) s.line(pen.x(), pen.y(), p.x(), p.y(), Black);
            const double f = i % 20 == 0 ? 0.89 : i % 10 == 0 ? 0.91 : 0.93;
            const QPoint t = g.at(phi, f);
            s.line(p.x(), p.y(), t.x(), t.y(), Black);
            // The stroke is drawn in both directions because a line leaves out its end point;
            // together the two passes cover both ends.
            s.line(t.x(), t.y(), p.x(), p.y(), Black);
            pen = p;
        }
    }

    const UnitPrefix prefix = prefixFor(meter.fullScale);
    {
        QPainter p(&buffer);
        p.setPen(Black);
        p.setFont(faceFont(p, 8));
        const QFontMetrics fm = p.fontMetrics();
        auto label = [&](QPoint at, const QString& text) {
            textAt(p, at.x() - fm.horizontalAdvance(text) / 2, at.y(), text);
        };
        label(g.at(-g.h, 0.88), QStringLiteral("0"));
        label({g.cx, roundEven(g.R - 0.88 * g.R)},
              generalNumber(meter.fullScale * 0.5 / prefix.factor));
        label(g.at(g.h, 0.88), generalNumber(meter.fullScale / prefix.factor));

        p.setFont(faceFont(p, 16));
        const QString unit = prefix.text + meter.unitLetter;
        textAt(p, g.cx - p.fontMetrics().horizontalAdvance(unit) / 2, g.H / 2, unit);
    }

    PixelPainter s(buffer);
    // The needle goes on after the text so the labels never hide it.
    s.line(g.cx, g.R, tip.x(), tip.y(), Red);
    outline(s, 3, 3, g.W - 3, g.H - 3, Black);
    sunkenBevel(s);
}

void drawDigit(QImage& buffer, int x, int y, int w, int h, int code) {
    enum : unsigned { T = 1, UR = 2, LR = 4, B = 8, LL = 16, UL = 32, M = 64 };
    static constexpr unsigned lit[12] = {T | UR | LR | B | LL | UL,
                                         UR | LR,
                                         T | UR | M | LL | B,
                                         T | UR | M | LR | B,
                                         UL | UR | M | LR,
                                         T | UL | M | LR | B,
                                         T | UL | M | LL | LR | B,
                                         T | UR | LR,
                                         T | UR | LR | B | LL | UL | M,
                                         T | UL | UR | M | LR | B,
                                         0,
                                         M};
    if (buffer.isNull()) return;
    ensure32Bit(buffer);
    PixelPainter s(buffer);
    // Codes outside 0 to 11, negative ones included, light no segment, so the cell shows blank.
    const unsigned on = code >= 0 && code < 12 ? lit[code] : 0;
    const int m = h / 2;
    auto line = [&](unsigned segment, int x0, int y0, int x1, int y1) {
        // Unlit segments are still drawn, in silver, so a new digit fully overwrites the previous
        // one in the cell.
        s.line(x0, y0, x1, y1, on & segment ? Black : Silver);
    };
    for (int i = 0; i <= 2; ++i)
        line(UL, x + i, y + i + 1, x + i, y + m);
    // The two inner columns shorten by j at each end, which gives the segment its bevelled tips.
    for (int j = 1; j <= 2; ++j)
        line(UL, x + j + 2, y + j + 3, x + j + 2, y + m - j);
    for (int i = 0; i <= 2; ++i)
        line(LL, x + i, y + m + 1, x + i, y + h - i);
    for (int j = 1; j <= 2; ++j)
        line(LL, x + j + 2, y + m + j + 1, x + j + 2, y + h - j - 2);
    for (int i = 0; i <= 2; ++i)
        line(UR, x + w - i, y + i + 1, x + w - i, y + m);
    for (int j = 1; j <= 2; ++j)
        line(UR, x + w - j - 2, y + j + 3, x + w - j - 2, y + m - j);
    for (int i = 0; i <= 2; ++i)
        line(LR, x + w - i, y + m + 1, x + w - i, y + h - i);
    for (int j = 1; j <= 2; ++j)
        line(LR, x + w - j - 2, y + m + j + 1, x + w - j - 2, y + h - j - 2);
    // Each of the five rows shrinks by one pixel at each end, making a trapezoid that narrows
    // downwards.
    for (int i = 0; i <= 4; ++i)
        line(T, x + 2 + i, y + i, x + w - 1 - i, y + i);
    for (int i = 0; i <= 2; ++i)
        line(M, x + 4 + i, y + m + i, x + w - 3 - i, y + m + i);
    for (int j = 1; j <= 2; ++j)
        line(M, x + 4 + j, y + m - j, x + w - 3 - j, y + m - j);
    for (int i = 0; i <= 4; ++i)
        line(B, x + 2 + i, y + h - i, x + w - 1 - i, y + h - i);
}

void paintDigitalFace(QImage& buffer, const FaceReading& meter) {
    if (buffer.isNull()) return;
    ensure32Bit(buffer);
    const int W = designSize(buffer).width();
    const int H = designSize(buffer).height();
    const DigitalGeometry g(W, H);
    const DisplayReading shown = formatReading(meter.reading, meter.fullScale);

    buffer.fill(Silver);
    {
        PixelPainter frame(buffer);
        outline(frame, 0, 0, W, H, Black);
    }
    for (int k = 0; k < 5; ++k)
        drawDigit(buffer, g.cellLeft(k), 9, g.dw, g.dh, shown.codes[static_cast<size_t>(k)]);
    if (!shown.overRange) {
        // The point sits in the gap before cell 5 - d, leaving d digits after it. For example,
        // with d = 1 and dw = 40 it spans columns 221 to 228, between cell 3 (ending at 217) and
        // cell 4 (starting at 233).
        const int left = g.pointLeft(shown.decimals);
        PixelPainter(buffer).fill(left, g.pointTop(), left + 8, g.pointTop() + 9, Black);
    }
    {
        QPainter p(&buffer);
        p.setPen(Black);
        p.setFont(faceFont(p, 8));
        textAt(p, 9, 9, prefixFor(meter.fullScale).text + meter.unitLetter);
    }
    PixelPainter s(buffer);
    outline(s, 3, 3, W - 3, H - 3, Black);
    sunkenBevel(s);
}

}  // namespace lumvar
