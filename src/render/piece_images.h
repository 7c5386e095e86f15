// The pictures of the pieces, drawn by the program (black strokes on white, 40 x 40): the
// element list (16 pictures: the six elements, the source's and push-button's turns and the
// closed push-button) and the wire list (12 pieces), and every element as it stands after its
// quarter turns. Made once by whoever draws boards and palettes.
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <vector>

class QPainter;

#include "model/element.h"

namespace lumvar {

constexpr int PictureSize = 40;

class PieceImages {
  public:
    // The pictures for a screen of `scale` device pixels per pixel: at 1 pixel for pixel as
    // designed, finer ones drawn anew as vectors (images of that device pixel ratio).
    explicit PieceImages(double scale = 1.0);
    double scale() const { return scale_; }

    // The picture of a piece turned `orientation` times (a push-button open or closed).
    const QImage& picture(Piece piece, int orientation = 0, bool closed = false) const;
    const QImage& picture(const Element& e) const {
        return picture(e.piece(), e.orientation(), e.piece() == Piece::PushButton && e.closed());
    }

    // The two image lists, in their original order (palette order first).
    const std::vector<QImage>& elementList() const { return elementList_; }
    const std::vector<QImage>& wireList() const { return wireList_; }

  private:
    double scale_;
    std::vector<QImage> elementList_;
    std::vector<QImage> wireList_;
    // By element piece and orientation; the push-button open, then closed.
    std::array<std::array<QImage, 4>, ElementPieceCount + 1> turned_;
};

// One piece's picture as it is first placed (unturned, a push-button open), drawn alone: for a
// picture or two, where drawing the whole set would cost more than the picture needs.
QImage pieceImage(Piece piece, double scale = 1.0);

// A piece drawn as vectors in the 40 x 40 square of `painter`'s design pixels (a report's
// page): the same strokes as its picture, turned and, for a push-button, open or closed.
void paintPiece(QPainter& painter, Piece piece, int orientation = 0, bool closed = false);

// A picture blended with the selection colour, as an image list draws in its "selected" style.
QImage selectedStyle(const QImage& picture, const QColor& selection);

}  // namespace lumvar
