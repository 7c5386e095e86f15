#include "render/pixel_painter.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/raster.h"

namespace lumvar {

namespace {

// A quarter turn counter-clockwise of a size x size square: (x, y) goes to (y, size - x).
QTransform turned(int turns, int size) {
    QTransform t;
    for (int i = 0; i < turns % 4; ++i)
        t = t * QTransform(0, -1, 1, 0, 0, size);
    return t;
}

}  // namespace

QImage scaledImage(int width, int height, double scale) {
    QImage img(static_cast<int>(std::lround(width * scale)),
               static_cast<int>(std::lround(height * scale)), QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    return img;
}

PixelPainter::PixelPainter(QImage& img, int turns, int size) : img_(img), size_(size) {
    if (img.devicePixelRatio() == 1.0) return;
    painter_ = std::make_unique<QPainter>(&img);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    setTurns(turns);
}

PixelPainter::~PixelPainter() = default;

void PixelPainter::setTurns(int turns) {
    if (painter_) painter_->setTransform(turned(turns, size_));
}

void PixelPainter::fill(int left, int top, int right, int bottom, QColor color) {
    if (!painter_) return raster::fill(img_, left, top, right, bottom, color);
    // Blocks snap to whole device pixels: smoothed edges of two blocks that meet or overlap
    // would show a seam at fractional scales.
    if (right <= left || bottom <= top) return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->fillRect(QRectF(left, top, right - left, bottom - top), color);
    painter_->setRenderHint(QPainter::Antialiasing, true);
}

void PixelPainter::rect(int left, int top, int right, int bottom, QColor pen, QColor brush,
                        int penWidth) {
    if (!painter_) return raster::rect(img_, left, top, right, bottom, pen, brush, penWidth);
    fill(left, top, right, bottom, brush);
    const int x0 = left, x1 = right - 1, y0 = top, y1 = bottom - 1;
    const int w = std::max(penWidth, 1);
    fill(x0 - (w - 1), y0 - (w - 1), x1 + 1, y0 + 1, pen);
    fill(x0 - (w - 1), y1 - (w - 1), x1 + 1, y1 + 1, pen);
    fill(x0 - (w - 1), y0 - (w - 1), x0 + 1, y1 + 1, pen);
    fill(x1 - (w - 1), y0 - (w - 1), x1 + 1, y1 + 1, pen);
}

void PixelPainter::line(int x0, int y0, int x1, int y1, QColor color) {
    if (!painter_) return raster::line(img_, x0, y0, x1, y1, color);
    // From the centre of the first pixel the raster line sets to the centre of its last one
    // (the end point is left out), the caps covering the pixels' halves beyond.
    const int dx = x1 - x0, dy = y1 - y0;
    const int n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0) return;
    if (n == 1) return put(x0, y0, color);
    const double f = (n - 1.0) / n;
    painter_->setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap));
    painter_->drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x0 + 0.5 + dx * f, y0 + 0.5 + dy * f));
}

void PixelPainter::put(int x, int y, QColor color) {
    if (!painter_) {
        if (x >= 0 && y >= 0 && x < img_.width() && y < img_.height())
            img_.setPixel(x, y, color.rgb());
        return;
    }
    fill(x, y, x + 1, y + 1, color);
}

void PixelPainter::ellipse(const QRectF& r, int penWidth, QColor pen) {
    QPainter* p = painter_.get();
    std::unique_ptr<QPainter> exact;
    if (!p) {
        exact = std::make_unique<QPainter>(&img_);
        exact->setRenderHint(QPainter::Antialiasing, false);
        p = exact.get();
    }
    QPen stroke{pen};
    stroke.setWidth(penWidth);
    p->setPen(stroke);
    p->setBrush(Qt::NoBrush);
    // The window system's ellipse covers its rectangle's right and bottom edges; as a vector
    // the stroke is centred on the outline between them.
    p->drawEllipse(r);
}

void PixelPainter::polygon(const QPolygonF& points, QColor color) {
    if (!painter_) return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(color);
    painter_->drawPolygon(points);
}

}  // namespace lumvar
