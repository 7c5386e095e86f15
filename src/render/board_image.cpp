#include "render/board_image.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "render/pixel_painter.h"

namespace lumvar {

namespace {

void drawPicture(QImage& canvas, QPoint at, const QImage& picture, CopyMode mode) {
    ImagePainter p(&canvas);
    p.setCompositionMode(mode == CopyMode::And ? QPainter::RasterOp_SourceAndDestination
                                               : QPainter::CompositionMode_Source);
    p.drawImage(at, picture.format() == QImage::Format_RGB32
                        ? picture
                        : picture.convertToFormat(QImage::Format_RGB32));
}

// An element's number: at the top right, kept a few pixels in from the cell's edge so that it
// never touches a sign at the neighbouring cell's top left (a meter's "+", a source's "−"),
// which sits as far in from its own edge; a source's at the bottom.
constexpr int NumberPointSize = 6;
constexpr int NumberInset = 3;
constexpr int NumberTop = 1;
constexpr int NumberTopSource = 26;

QFont numberFont(int pointSize) {
    QFont f;
    f.setPointSize(pointSize);
    return f;
}

// Text with its top-right corner at (right, top).
void textRightAligned(QImage& canvas, int right, int top, int pointSize, const QString& text) {
    ImagePainter p(&canvas);
    const QFont f = numberFont(pointSize);
    p.setFont(f);
    p.setPen(Qt::black);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(text);
    p.drawText(QRect(right - w, top, w, fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

// Text with its top-left corner at (left, top).
void textLeftAligned(QImage& canvas, int left, int top, int pointSize, const QString& text) {
    const QFontMetrics fm(numberFont(pointSize));
    textRightAligned(canvas, left + fm.horizontalAdvance(text), top, pointSize, text);
}

}  // namespace

void drawElement(QImage& canvas, QPoint topLeft, const Element& e, const PieceImages& images,
                 CopyMode mode) {
    drawPicture(canvas, topLeft, images.picture(e), mode);
    if (e.isWire()) return;
    const QString number = QString::number(e.number());
    const bool source = e.piece() == Piece::Source;
    const int top = topLeft.y() + (source ? NumberTopSource : NumberTop);
    if (source && e.orientation() % 2 == 1) {
        // A standing source has its signs on the right: its number goes left, where it cannot
        // read as "−1" or "+1".
        textLeftAligned(canvas, topLeft.x() + NumberInset, top, NumberPointSize, number);
        return;
    }
    textRightAligned(canvas, topLeft.x() + CellSize - NumberInset, top, NumberPointSize, number);
}

void drawCell(QImage& canvas, Cell c, const Element* e, bool selected, bool focused,
              const QColor& selection, const PieceImages& images, QPoint origin) {
    const QRect r = cellRect(c).translated(-origin);
    {
        ImagePainter bg(&canvas);
        bg.fillRect(r, selected && !focused ? selection : QColor(Qt::white));
    }
    const CopyMode mode = selected ? CopyMode::And : CopyMode::Copy;
    if (e) {
        drawElement(canvas, r.topLeft(), *e, images, mode);
    } else if (selected) {
        QImage blank = scaledImage(CellSize, CellSize, canvas.devicePixelRatio());
        blank.fill(Qt::white);
        drawPicture(canvas, r.topLeft(), blank, mode);
    }
}

QImage renderBoard(const Circuit& circuit, const PieceImages& images) {
    QImage out = scaledImage(boardImageSize().width(), boardImageSize().height(), images.scale());
    out.fill(Qt::white);
    circuit.forEach([&](const Element& e, Cell c) {
        drawElement(out, cellRect(c).topLeft(), e, images, CopyMode::Copy);
    });
    ImagePainter p(&out);
    drawGridLines(p, images.scale(), QRect(QPoint(0, 0), boardImageSize()));
    return out;
}

void drawGridLines(QPainter& painter, double scale, const QRect& area) {
    const int width = std::max(1, static_cast<int>(std::floor(scale + 1e-9)));
    // The line before cell i covers the design pixel i * CellPitch - 1; in device pixels it
    // starts where that pixel starts, rounded.
    auto start = [&](int i) { return static_cast<int>(std::lround((i * CellPitch - 1) * scale)); };
    const QRect device(static_cast<int>(std::floor(area.left() * scale)),
                       static_cast<int>(std::floor(area.top() * scale)),
                       static_cast<int>(std::ceil((area.right() + 1) * scale)) -
                           static_cast<int>(std::floor(area.left() * scale)),
                       static_cast<int>(std::ceil((area.bottom() + 1) * scale)) -
                           static_cast<int>(std::floor(area.top() * scale)));
    painter.save();
    // Device pixels: whatever the painter's own scale (a zoomed widget's too), undone. A
    // painter scales by its device's ratio only from 1 up (ImagePainter).
    const double deviceRatio =
        painter.device() ? std::max(1.0, painter.device()->devicePixelRatioF()) : scale;
    painter.setWorldTransform(QTransform::fromScale(1 / deviceRatio, 1 / deviceRatio));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 1; i < Circuit::Columns; ++i)
        painter.fillRect(QRect(start(i), device.top(), width, device.height()),
                         QColor(GridLineColor));
    for (int i = 1; i < Circuit::Rows; ++i)
        painter.fillRect(QRect(device.left(), start(i), device.width(), width),
                         QColor(GridLineColor));
    painter.restore();
}

QRect usedCells(const Circuit& circuit) {
    QRect used;
    circuit.forEach([&](const Element&, Cell c) { used |= QRect(c.column, c.row, 1, 1); });
    return used;
}

void paintBoard(QPainter& painter, const Circuit& circuit, const QRect& cells) {
    if (cells.isEmpty()) return;
    const QPoint origin = cellRect({cells.top(), cells.left()}).topLeft();
    const QSizeF size(cells.width() * CellPitch - 1, cells.height() * CellPitch - 1);
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), QColor(GridLineColor));
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c)
            painter.fillRect(QRectF(cellRect({r, c}).translated(-origin)), Qt::white);
    // The numbers at the size they have on the screen: 6 points at 96 dots an inch.
    QFont font = numberFont(NumberPointSize);
    font.setPixelSize(8);
    const QFontMetricsF fm(font);
    circuit.forEach([&](const Element& e, Cell c) {
        if (!cells.contains(c.column, c.row)) return;
        const QPointF topLeft = cellRect(c).translated(-origin).topLeft();
        painter.save();
        painter.translate(topLeft);
        paintPiece(painter, e.piece(), e.orientation(),
                   e.piece() == Piece::PushButton && e.closed());
        painter.restore();
        if (e.isWire()) return;
        const QString number = QString::number(e.number());
        const bool source = e.piece() == Piece::Source;
        const double top = topLeft.y() + (source ? NumberTopSource : NumberTop);
        const double w = fm.horizontalAdvance(number);
        // A standing source's number goes left, away from its signs (drawElement()).
        const double left = source && e.orientation() % 2 == 1
                                ? topLeft.x() + NumberInset
                                : topLeft.x() + CellSize - NumberInset - w;
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, top, w + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop,
                         number);
    });
    painter.restore();
}

QImage paletteCell(Piece piece, bool tinted, const QColor& selection, const PieceImages& images) {
    const QImage& picture = images.picture(piece);
    if (!isWire(piece)) return tinted ? selectedStyle(picture, selection) : picture;
    // The wire piece inside a white 5-pixel frame: its outermost 5 pixels are cut off.
    const double s = images.scale();
    QImage bitmap = scaledImage(CellSize, CellSize, s);
    bitmap.fill(Qt::white);
    ImagePainter p(&bitmap);
    p.drawImage(QPointF(5, 5), picture, QRectF(5 * s, 5 * s, 30 * s, 30 * s));
    return bitmap;
}

}  // namespace lumvar
