// The two image lists of 40 x 40 pictures: LElementy (16 element pictures) and LPolaczenia
// (12 wire pieces, index = wire code - 20). Drawn by the program, black strokes on white.
#pragma once

#include <QImage>
#include <vector>

namespace lumvar {

constexpr int PictureSize = 40;

struct ImageList {
    std::vector<QImage> pictures;
    int count() const { return static_cast<int>(pictures.size()); }
};

const ImageList& ElementPictures();  // LElementy
const ImageList& WirePictures();     // LPolaczenia

// A picture blended with the selection colour, as an image list draws in its "selected" style.
QImage SelectedStyle(const QImage& picture, const QColor& selection);

}  // namespace lumvar
