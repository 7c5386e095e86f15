// Pixel-exact drawing primitives for the 40 x 40 pictures, in the convention the pictures
// were designed in: a rectangle covers its left and top edges but not its right and bottom
// ones, and a 2-pixel pen stroke covers the pixel on the line and the one before it.
#pragma once

#include <QColor>
#include <QImage>

namespace lumvar::raster {

// A rectangle outline in `pen` of the given width with its inside filled with `brush`.
void rect(QImage& img, int left, int top, int right, int bottom, QColor pen, QColor brush,
          int penWidth);
// A filled block of pixels [left, right) x [top, bottom).
void fill(QImage& img, int left, int top, int right, int bottom, QColor color);
// A line from (x0, y0) to (x1, y1), end point excluded, one pixel wide.
void line(QImage& img, int x0, int y0, int x1, int y1, QColor color);

}  // namespace lumvar::raster
