// The two faces of a meter window, drawn into an off-screen image of the paint box's size:
// the analog needle instrument and the 3½-digit seven-segment display.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include "model/meter.h"

namespace lumvar {

// What a face shows: a reading on a scale, with the unit letter ("A" or "V").
struct FaceReading {
    double reading = 0;
    double fullScale = 0;
    QString unitLetter;
};

// Geometry of the analog face for a paint box of W x H.
struct AnalogGeometry {
    AnalogGeometry(int width, int height);
    // The point at angle phi (0 straight up, positive to the right) and fraction f of R.
    QPoint at(double phi, double fraction) const;

    int W;
    int H;
    int cx;    // the pivot's horizontal position
    int R;     // the radius; the pivot is (cx, R), below the face
    double h;  // half-angle of the scale, radians
};

// Digit cell geometry of the digital face for a paint box of W x H.
struct DigitalGeometry {
    DigitalGeometry(int width, int height);
    int cellLeft(int k) const { return (dw + 16) * k + 9; }
    // Left edge of the decimal point for d decimals.
    int pointLeft(int d) const { return (5 - d) * (dw + 16) + 9 - 12; }
    int pointTop() const { return 9 + dh - 8; }

    int dw;  // digit width
    int dh;  // digit height
};

namespace face_colors {
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Black{0, 0, 0};
inline constexpr QColor Silver{192, 192, 192};
inline constexpr QColor Grey{128, 128, 128};
inline constexpr QColor Red{255, 0, 0};
}  // namespace face_colors

// Draws the whole analog face into `buffer` (which gives W and H), moving the needle one step
// towards the reading. A null buffer draws nothing and leaves the needle where it is.
void paintAnalogFace(QImage& buffer, const FaceReading& meter, Needle& needle);

// Draws the whole digital face into `buffer`; a null buffer draws nothing.
void paintDigitalFace(QImage& buffer, const FaceReading& meter);

// One seven-segment cell at (x, y), w x h, for a digit code (0..9, 10 blank, 11 minus,
// negative blank): lit segments black, the others silver.
void drawDigit(QImage& buffer, int x, int y, int w, int h, int code);

}  // namespace lumvar
