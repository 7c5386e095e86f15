#include "render/pixel_painter.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

ImagePainter::ImagePainter(QImage* image) : QPainter(image) {
    const double ratio = image->devicePixelRatio();
    if (ratio < 1) setTransform(QTransform::fromScale(ratio, ratio));
}

QImage scaledImage(int width, int height, double scale) {
    QImage img(static_cast<int>(std::lround(width * scale)),
               static_cast<int>(std::lround(height * scale)), QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    return img;
}

PixelPainter::PixelPainter(QImage& img, int turns, int size)
    : img_(&img), size_(size), width_(img.width()), height_(img.height()) {
    if (img.devicePixelRatio() == 1.0) {
        if (img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32) {
            bits_ = reinterpret_cast<QRgb*>(img.bits());
            stride_ = static_cast<int>(img.bytesPerLine() / 4);
        }
        return;
    }
    width_ = static_cast<int>(std::lround(img.deviceIndependentSize().width()));
    height_ = static_cast<int>(std::lround(img.deviceIndependentSize().height()));
    ownPainter_ = std::make_unique<ImagePainter>(&img);
    painter_ = ownPainter_.get();
    base_ = painter_->transform();
    painter_->setRenderHint(QPainter::Antialiasing, true);
    setTurns(turns);
}

PixelPainter::PixelPainter(QPainter& painter, int turns, int size)
    : size_(size), width_(size), height_(size), painter_(&painter) {
    painter.save();
    base_ = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing, true);
    setTurns(turns);
}

PixelPainter::~PixelPainter() {
    if (!ownPainter_ && painter_) painter_->restore();
}

void PixelPainter::setTurns(int turns) {
    if (painter_) painter_->setTransform(turned(turns, size_) * base_);
}

void PixelPainter::set(int x, int y, QRgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (bits_)
        bits_[y * stride_ + x] = c;
    else
        img_->setPixel(x, y, c);
}

void PixelPainter::fill(int left, int top, int right, int bottom, QColor color) {
    if (!painter_) {
        const QRgb c = color.rgb();
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
                set(x, y, c);
        return;
    }
    // Blocks snap to whole device pixels: smoothed edges of two blocks that meet or overlap
    // would show a seam at fractional scales.
    if (right <= left || bottom <= top) return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->fillRect(QRectF(left, top, right - left, bottom - top), color);
    painter_->setRenderHint(QPainter::Antialiasing, true);
}

void PixelPainter::rect(int left, int top, int right, int bottom, QColor pen, QColor brush,
                        int penWidth) {
    fill(left, top, right, bottom, brush);
    const int x0 = left, x1 = right - 1, y0 = top, y1 = bottom - 1;
    const int w = std::max(penWidth, 1);
    // Each stroke covers its line and the w - 1 pixels before it.
    fill(x0 - (w - 1), y0 - (w - 1), x1 + 1, y0 + 1, pen);
    fill(x0 - (w - 1), y1 - (w - 1), x1 + 1, y1 + 1, pen);
    fill(x0 - (w - 1), y0 - (w - 1), x0 + 1, y1 + 1, pen);
    fill(x1 - (w - 1), y0 - (w - 1), x1 + 1, y1 + 1, pen);
}

void PixelPainter::line(int x0, int y0, int x1, int y1, QColor color) {
    if (!painter_) {
        // Bresenham, the end point left out as the window system does.
        const QRgb c = color.rgb();
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        int x = x0, y = y0;
        while (x != x1 || y != y1) {
            set(x, y, c);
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
        return;
    }
    // From the centre of the first pixel the exact line sets to the centre of its last one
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
    if (!painter_) return set(x, y, color.rgb());
    fill(x, y, x + 1, y + 1, color);
}

void PixelPainter::ellipse(const QRectF& r, int penWidth, QColor pen) {
    QPainter* p = painter_;
    std::unique_ptr<QPainter> exact;
    if (!p) {
        exact = std::make_unique<QPainter>(img_);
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
