// The two faces of a meter window, drawn into an off-screen image of the paint box's size:
// the analog needle instrument and the 3½-digit seven-segment display.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

namespace lumvar {

class MeterState;

// Geometry of the analog face for a paint box of W x H.
struct AnalogGeometry {
    AnalogGeometry(int width, int height);
    // The point at angle phi (0 straight up, positive to the right) and fraction f of R.
    QPoint At(double phi, double fraction) const;

    int W;
    int H;
    int cx;    // the pivot's horizontal position
    int R;     // the radius; the pivot is (cx, R), below the face
    double h;  // half-angle of the scale, radians
};

// Digit cell geometry of the digital face for a paint box of W x H.
struct DigitalGeometry {
    DigitalGeometry(int width, int height);
    int CellLeft(int k) const { return (dw + 16) * k + 9; }
    // Left edge of the decimal point for d decimals.
    int PointLeft(int d) const { return (5 - d) * (dw + 16) + 9 - 12; }
    int PointTop() const { return 9 + dh - 8; }

    int dw;  // digit width
    int dh;  // digit height
};

namespace face_colors {
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Silver{192, 192, 192};
inline const QColor Grey{128, 128, 128};
inline const QColor Red{255, 0, 0};
}  // namespace face_colors

// Draws the whole analog face into `buffer` (which gives W and H), moving the needle one step
// towards the reading. A null buffer draws nothing and leaves the needle where it is.
void PaintAnalogFace(MeterState& meter, QImage& buffer);

// Draws the whole digital face into `buffer` and leaves the formatted reading in DisplayText.
// A null buffer draws nothing and leaves DisplayText as it is.
void PaintDigitalFace(MeterState& meter, QImage& buffer);

// One seven-segment cell at (x, y), w x h, for a digit code (0..9, 10 blank, 11 minus,
// negative blank): lit segments black, the others silver.
void DrawDigit(QImage& buffer, int x, int y, int w, int h, int code);

}  // namespace lumvar
