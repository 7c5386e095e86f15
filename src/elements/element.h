// Circuit elements: the object that stands in a board cell (TBazowa), its kinds, codes,
// connection flags, per-kind numbers and names, and the seam to its windows.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <bitset>
#include <cstdint>
#include <memory>

namespace lumvar {

class Board;
class Canvas;
struct ImageList;
class MeterState;

enum ElementKind : std::uint8_t {
    ekNone = 0,
    ekResistor = 1,
    ekSource = 2,
    ekBulb = 3,
    ekAmmeter = 4,
    ekVoltmeter = 5,
    ekWire = 6,
    ekPushButton = 7,
};

constexpr int FirstWireCode = 20;
constexpr int FirstElementCode = 40;
constexpr int CrossingCode = 28;

enum SideFlag : std::uint8_t { sideLeft = 1, sideTop = 2, sideRight = 4, sideBottom = 8 };

// Switch resistances of a push-button.
constexpr double OpenSwitchResistance = 1e12;
constexpr double ClosedSwitchResistance = 1e-6;

ElementKind KindOfCode(int code);
// Connection flags of a wire piece (codes 20..31); 0 for any other code.
std::uint8_t WireFlags(int code);
// "Opornik-" etc.; empty for kinds without a name.
QString NamePrefix(ElementKind kind);

// One element's window (its parameter window or meter window) as core sees it. The windows
// implement this; lumvar-cli installs no factory, so no window is ever made there.
class ElementWindow {
  public:
    virtual ~ElementWindow() = default;
    virtual QPoint screenPosition() const = 0;
    virtual void moveTo(int left, int top) = 0;
    virtual void bringUp() = 0;  // show, or bring to the front when already shown
    virtual bool isShown() const = 0;
    virtual void setRecordBoxChecked(bool checked) = 0;
    virtual void setRecordBoxEnabled(bool enabled) = 0;
    // The element's core state changed (a reading arrived, a switch turned): redraw.
    virtual void refresh() = 0;
    // The main window's 50 ms timer tick (meter windows move their needle).
    virtual void timerTick() {}
};

class WindowFactory {
  public:
    virtual ~WindowFactory() = default;
    virtual std::unique_ptr<ElementWindow> createMeterWindow(class TBazowa& element) = 0;
    virtual std::unique_ptr<ElementWindow> createParamWindow(class TBazowa& element) = 0;
};

class TBazowa {
  public:
    // Create: kind, defaults (noised where the kind says), number and name. The board is the
    // owner that keeps the number pools, the canvas and the window factory.
    TBazowa(int code, Board* board);
    // Destroy: blanks the cell, frees picture and windows, returns the number to its pool.
    ~TBazowa();
    TBazowa(const TBazowa&) = delete;
    TBazowa& operator=(const TBazowa&) = delete;

    double Value1 = 0;
    double Value2 = 0;
    std::int32_t Number = 0;
    QString Name;
    const ImageList* ImageListRef = nullptr;  // the list its picture was copied from
    bool RecordFlag = false;
    ElementKind Kind = ekNone;
    QImage Picture;
    std::int32_t PixelLeft = 0;
    std::int32_t PixelTop = 0;
    std::unique_ptr<ElementWindow> ParamWindow;
    std::unique_ptr<ElementWindow> MeterWindow;
    std::unique_ptr<MeterState> Meter;  // the meter's reading, range and display text
    std::int32_t SavedWindowLeft = -1;
    std::int32_t SavedWindowTop = -1;
    std::int32_t Code = 0;
    std::uint8_t Orientation = 0;
    double Param1 = 0;
    double Param2 = 0;
    std::uint8_t Flags = 0;
    QString BranchLabel;  // at most 5 characters
    std::uint8_t ForwardSide = 2;
    std::int32_t TableColumn1 = -1;
    std::int32_t TableColumn2 = 0;
    std::int32_t TableColumn3 = 0;
    bool ExcludedFromTable = false;

    Board* board() const { return board_; }

    ElementKind GetKind() const { return Kind; }
    const QString& GetName() const { return Name; }
    double GetValue2() const { return Value2; }
    bool GetRecordFlag() const { return RecordFlag; }
    void SetValues(double v1, double v2) {
        Value1 = v1;
        Value2 = v2;
    }
    void SetRecordFlag(bool flag);
    std::int32_t GetWindowLeft() const;
    std::int32_t GetWindowTop() const;
    bool IsMeter() const { return Kind == ekAmmeter || Kind == ekVoltmeter; }

    // Meter windows: created on the first reading (hidden) or when the pupil asks for them.
    void ShowMeterWindow();
    void DeliverReading(double x);
    // Parameter window (resistor, source, bulb, push-button).
    void ShowParamWindow();
    // Opens or closes a push-button and redraws it.
    void ToggleSwitch();
    void MouseUp(int button, int screenX, int screenY);

    // Drawing and turning.
    static void ClearPicture(QImage& picture);
    void SetPicture(int index, const ImageList& list);
    void SetCell(int row, int column);
    void MoveToCell(int row, int column);
    void Draw();
    void Rotate();
    void StepForwardSide() { ForwardSide = static_cast<std::uint8_t>((ForwardSide + 3) % 4); }
    // The push-button's picture for its orientation and switch state.
    void ApplyPushButtonPicture();

  private:
    void ApplyDefaults();
    void AssignNumber();
    void EnsureMeterWindow();
    void RotateResistor();
    void RotateRoundSymbol();
    void RotatePicture();

    Board* board_ = nullptr;
};

}  // namespace lumvar
