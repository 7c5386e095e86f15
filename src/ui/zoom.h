// The board's zoom for an interactive whiteboard or a low-vision pupil: 50 % to 300 %, in
// steps from the keyboard and the wheel, any whole percent from a pinch; kept between runs.
#pragma once

namespace lumvar {

constexpr int MinZoom = 50;
constexpr int MaxZoom = 300;

// The next step up (direction > 0) or down from a zoom in percent.
int zoomStep(int percent, int direction);
int clampZoom(int percent);

// The zoom stored last; 100 without one.
int storedZoom();
void storeZoom(int percent);

}  // namespace lumvar
