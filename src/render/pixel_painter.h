// Drawing in the pixel coordinates the pictures and the meter faces were designed in: the one
// pixel layer of render/. On an image of device pixel ratio 1 it writes exactly the pixels the
// window system did (a rectangle covers its left and top edges but not its right and bottom
// ones, one-pixel Bresenham lines with the end point left out), straight into the bits of a
// 32-bit image: the faces are repainted 20 times a second per window, and QImage::setPixel
// per pixel would cost more than all the rest of a face. On a finer image (a high-density
// screen) it draws the same shapes as vectors, so that they stay sharp at every scale.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <memory>

namespace lumvar {

// A painter on an image in the image's design pixels, whatever its device pixel ratio.
// QPainter scales by the ratio only from 1 up: on a smaller one (a board zoomed out to 50 %)
// it would draw at full size, and each cell would show its picture's top left only.
class ImagePainter : public QPainter {
  public:
    explicit ImagePainter(QImage* image);
};

class PixelPainter {
  public:
    // `turns` quarter turns counter-clockwise of a `size` x `size` picture, on a fine image
    // only: at scale 1 the pictures are turned by their pixels.
    explicit PixelPainter(QImage& img, int turns = 0, int size = 40);
    // Vectors on `painter` (a page of a report), whose transform maps the design's pixels;
    // its state is given back when this one ends.
    explicit PixelPainter(QPainter& painter, int turns = 0, int size = 40);
    ~PixelPainter();
    PixelPainter(const PixelPainter&) = delete;
    PixelPainter& operator=(const PixelPainter&) = delete;

    // Pixel for pixel, at scale 1.
    bool exact() const { return !painter_; }
    void setTurns(int turns);
    // The image's size in design pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // The block [left, right) x [top, bottom).
    void fill(int left, int top, int right, int bottom, QColor color);
    // A rectangle outline in `pen` of the given width (each stroke covers its line and the
    // width - 1 pixels before it) with its inside filled with `brush`.
    void rect(int left, int top, int right, int bottom, QColor pen, QColor brush, int penWidth);
    // A line from (x0, y0) to (x1, y1), end point excluded, one pixel wide.
    void line(int x0, int y0, int x1, int y1, QColor color);
    void put(int x, int y, QColor color);
    // An ellipse outline as the window system's painter draws it.
    void ellipse(const QRectF& r, int penWidth, QColor pen);
    // A filled polygon (fine images only; at scale 1 shapes are set pixel by pixel).
    void polygon(const QPolygonF& points, QColor color);

  private:
    void set(int x, int y, QRgb c);

    QImage* img_ = nullptr;  // none when drawing on another's painter
    int size_;
    int width_;
    int height_;
    std::unique_ptr<ImagePainter> ownPainter_;
    QPainter* painter_ = nullptr;  // the image's own painter on a fine image, or the one given
    QTransform base_;              // the given painter's transform, under the turns
    QRgb* bits_ = nullptr;         // a 32-bit image's pixels at scale 1; others go through setPixel
    int stride_ = 0;
};

// An image for drawing at `scale` (device pixels per design pixel) a `width` x `height` design.
QImage scaledImage(int width, int height, double scale);

}  // namespace lumvar
