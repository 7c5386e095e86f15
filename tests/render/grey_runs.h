// Runs of grid-grey pixels along one line of device pixels, for the tests of the board's grid
// at fractional scales (drawn as an image and on a real window).
#pragma once

#include <QImage>
#include <utility>
#include <vector>

#include "render/board_image.h"

namespace lumvar::test {

// Runs of grid-grey pixels along row (`across`) or column `at` of the image, as (start,
// length); every other pixel must be white, or it is reported as the run (start, -1).
inline std::vector<std::pair<int, int>> greyRuns(const QImage& img, bool across, int at) {
    std::vector<std::pair<int, int>> runs;
    const int n = across ? img.width() : img.height();
    for (int i = 0; i < n; ++i) {
        const QRgb p = across ? img.pixel(i, at) : img.pixel(at, i);
        if (p == GridLineColor) {
            if (!runs.empty() && runs.back().first + runs.back().second == i)
                ++runs.back().second;
            else
                runs.emplace_back(i, 1);
        } else if (p != qRgb(255, 255, 255)) {
            runs.emplace_back(i, -1);
        }
    }
    return runs;
}

}  // namespace lumvar::test
