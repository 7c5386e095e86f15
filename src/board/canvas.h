// The board canvas: an image that elements draw themselves into, with the copy mode that
// decides how a picture meets what is already there. Qt paints only inside paint events, so
// the board widget shows this image instead of being drawn on directly.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace lumvar {

enum class CopyMode {
    Copy,  // the picture replaces the pixels
    And,   // each pixel becomes picture AND background: white leaves the background
};

class Canvas {
  public:
    Canvas(int width, int height);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    CopyMode copyMode() const { return mode_; }
    void setCopyMode(CopyMode mode) { mode_ = mode; }

    QColor penColor = Qt::black;
    QColor brushColor = Qt::white;
    int fontPointSize = 8;

    // Draws a picture at (x, y) with the current copy mode.
    void drawImage(int x, int y, const QImage& picture);
    // A filled rectangle in pen and brush colours, right and bottom edges excluded.
    void rectangle(int left, int top, int right, int bottom);
    // Text with its top-right corner at (right, top), in the current font size.
    void textRightAligned(int right, int top, const QString& text);
    // The dotted focus rectangle around a cell, drawn inverting so that twice removes it.
    void focusRect(const QRect& r);
    // Paints everything white.
    void clear();

  private:
    QImage image_;
    CopyMode mode_ = CopyMode::Copy;
};

}  // namespace lumvar
