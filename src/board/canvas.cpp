/*
 * Each call draws into the board image through its own short-lived painter; the copy mode affects
 * only drawImage.
 */
#include "board/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace lumvar {

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void Canvas::drawImage(int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    QPainter p(&image_);
    // The picture is converted to RGB32 so the AND raster operation meets the same format on both
    // sides.
    p.setCompositionMode(mode_ == CopyMode::And ? QPainter::RasterOp_SourceAndDestination
                                                : QPainter::CompositionMode_Source);
    p.drawImage(x, y, picture.convertToFormat(QImage::Format_RGB32));
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    QPainter p(&image_);
    // QRect from two points includes both corners, so the exclusive right and bottom edges become
    // right - 1 and bottom - 1.
    p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), brushColor);
    p.setPen(penColor);
    p.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).adjusted(0, 0, -1, -1));
}

void Canvas::textRightAligned(int right, int top, const QString& text) {
    QPainter p(&image_);
    QFont f = p.font();
    f.setPointSize(fontPointSize);
    p.setFont(f);
    p.setPen(Qt::black);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(text);
    p.drawText(QRect(right - w, top, w, fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

void Canvas::focusRect(const QRect& r) {
    QPainter p(&image_);
    // XOR with white inverts the pixels under the dots, so drawing the same rectangle again
    // restores them.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(QColor(255, 255, 255));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void Canvas::clear() {
    image_.fill(Qt::white);
}

}  // namespace lumvar
