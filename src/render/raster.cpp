#include "render/raster.h"

#include <algorithm>
#include <cstdlib>

namespace lumvar::raster {

void fill(QImage& img, int left, int top, int right, int bottom, QColor color) {
    const QRgb c = color.rgb();
    for (int y = std::max(top, 0); y < std::min(bottom, img.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, img.width()); ++x)
            img.setPixel(x, y, c);
}

void rect(QImage& img, int left, int top, int right, int bottom, QColor pen, QColor brush,
          int penWidth) {
    fill(img, left, top, right, bottom, brush);
    const int x0 = left, x1 = right - 1, y0 = top, y1 = bottom - 1;
    const int w = std::max(penWidth, 1);
    // Each stroke covers its line and the w - 1 pixels before it.
    fill(img, x0 - (w - 1), y0 - (w - 1), x1 + 1, y0 + 1, pen);
    fill(img, x0 - (w - 1), y1 - (w - 1), x1 + 1, y1 + 1, pen);
    fill(img, x0 - (w - 1), y0 - (w - 1), x0 + 1, y1 + 1, pen);
    fill(img, x1 - (w - 1), y0 - (w - 1), x1 + 1, y1 + 1, pen);
}

void line(QImage& img, int x0, int y0, int x1, int y1, QColor color) {
    // Bresenham, the end point left out as the window system does. Meter faces draw many
    // lines twenty times a second, so 32-bit images are written directly.
    const QRgb c = color.rgb();
    const bool direct =
        img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32;
    QRgb* bits = direct ? reinterpret_cast<QRgb*>(img.bits()) : nullptr;
    const auto stride = static_cast<int>(img.bytesPerLine() / 4);
    const int w = img.width(), h = img.height();
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        if (x >= 0 && y >= 0 && x < w && y < h) {
            if (bits)
                bits[y * stride + x] = c;
            else
                img.setPixel(x, y, c);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace lumvar::raster
