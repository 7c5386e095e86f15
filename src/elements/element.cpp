/*
 * Builds and maintains the circuit elements that stand in board cells, turning a code into a kind,
 * default parameters, connection flags and, for the six element codes, a per-kind number and name
 * taken from the board's pools. Each element draws its own copied picture onto the board canvas on
 * a 41-pixel grid. Rotation redraws or reselects that picture and advances Flags, Orientation and
 * ForwardSide together. Parameter and meter windows are created lazily through the board's window
 * factory, and the destructor hands the number back to the pool.
 */
#include "elements/element.h"

#include <algorithm>
#include <array>

#include "board/board.h"
#include "elements/pictures.h"
#include "elements/raster.h"
#include "meters/meter.h"
#include "shared/noise.h"

namespace lumvar {

ElementKind KindOfCode(int code) {
    // Codes 40..45 are the six element kinds; any other code from FirstWireCode up to
    // FirstElementCode is a wire, and everything else is ekNone.
    switch (code) {
        case 40:
            return ekResistor;
        case 41:
            return ekSource;
        case 42:
            return ekBulb;
        case 43:
            return ekAmmeter;
        case 44:
            return ekVoltmeter;
        case 45:
            return ekPushButton;
        default:
            break;
    }
    return code >= FirstWireCode && code < FirstElementCode ? ekWire : ekNone;
}

std::uint8_t WireFlags(int code) {
    static constexpr std::uint8_t table[12] = {12, 9, 5, 6, 3, 10, 14, 11, 15, 13, 7, 15};
    // Only codes 20..31 index the table, at code - 20; any other code yields no connection bits.
    return code >= 20 && code <= 31 ? table[code - 20] : 0;
}

QString NamePrefix(ElementKind kind) {
    switch (kind) {
        case ekResistor:
            return QStringLiteral("Opornik-");
        case ekSource:
            return QStringLiteral("Źródło-");
        case ekBulb:
            return QStringLiteral("Żarówka-");
        case ekAmmeter:
            return QStringLiteral("Amperomierz-");
        case ekVoltmeter:
            return QStringLiteral("Woltomierz-");
        case ekPushButton:
            return QStringLiteral("Przycisk-");
        default:
            return {};
    }
}

// ApplyDefaults must run before AssignNumber, because the name prefix is chosen from the Kind that
// ApplyDefaults sets.
TBazowa::TBazowa(int code, Board* board) : Code(code), board_(board) {
    ApplyDefaults();
    Orientation = 0;
    ForwardSide = 2;
    AssignNumber();
    // When the board's table already has rows, a new element starts excluded from it.
    ExcludedFromTable = board_ && board_->TableHasRows;
    TableColumn1 = -1;
    SavedWindowLeft = -1;
    SavedWindowTop = -1;
    RecordFlag = false;
}

TBazowa::~TBazowa() {
    // Blank the element's cell; the caller repaints the board afterwards.
    if (board_) {
        board_->BoardCanvas.setCopyMode(CopyMode::Copy);
        raster::Fill(board_->BoardCanvas.image(), PixelLeft, PixelTop, PixelLeft + 40,
                     PixelTop + 40, Qt::white);
    }
    ParamWindow.reset();
    MeterWindow.reset();
    Meter.reset();
    // Only numbers 1..255 were ever handed out, so only those clear their bit; pool index is Code
    // - 40, matching AssignNumber.
    if (board_ && Code >= 40 && Code <= 45 && Number > 0 && Number < 256)
        board_->Pools[static_cast<size_t>(Code - 40)].used.reset(static_cast<size_t>(Number));
    if (board_) board_->RepaintPalette();
}

void TBazowa::ApplyDefaults() {
    Kind = ekNone;
    if (Code >= FirstElementCode) {
        Kind = KindOfCode(Code);
        switch (Kind) {
            case ekResistor:
                // Resistors, sources and bulbs get their defaults through NoisyValue keyed by the
                // code, while the other kinds keep exact fixed values.
                Param1 = NoisyValue(Code, 100);
                Param2 = 0;
                break;
            case ekSource:
                Param1 = 0.01;
                Param2 = NoisyValue(Code, 12);
                break;
            case ekBulb:
                Param1 = NoisyValue(Code, 21);  // rated power first, then rated voltage
                Param2 = NoisyValue(Code, 12);
                break;
            case ekAmmeter:
                Param1 = 0.001;
                Param2 = 2;
                break;
            case ekVoltmeter:
                Param1 = 1e7;
                Param2 = 20;
                break;
            case ekPushButton:
                Param1 = OpenSwitchResistance;
                Param2 = 0;
                break;
            default:
                return;
        }
        // Every element kind starts connected on its left and right sides; the default case
        // returns before this, so an unknown element code keeps its flags.
        Flags = sideLeft | sideRight;
    } else if (Code >= FirstWireCode) {
        Kind = ekWire;
        Flags = WireFlags(Code);
    }
}

void TBazowa::AssignNumber() {
    // Only the six element codes draw numbers; wires and elements without a board keep Number 0.
    if (Code < 40 || Code > 45 || !board_) return;
    NumberPool& pool = board_->Pools[static_cast<size_t>(Code - 40)];
    ++pool.counter;
    // The pool's counter rises on every creation, and the lowest free number up to it is taken.
    // Example: resistors 1, 2 and 3 exist and 2 is destroyed; the fourth creation makes counter 4,
    // finds bit 2 clear and reuses it as "Opornik-2".
    for (int n = 1; n <= std::min(pool.counter, 255); ++n) {
        if (!pool.used.test(static_cast<size_t>(n))) {
            Number = n;
            pool.used.set(static_cast<size_t>(n));
            break;
        }
    }
    Name = NamePrefix(Kind) + QString::number(Number);
}

void TBazowa::SetRecordFlag(bool flag) {
    RecordFlag = flag;
    if (!flag || !board_) return;
    auto& list = board_->RecordingList;
    // Turning the flag on adds the element to the recording list at most once; turning it off
    // leaves the list as it is.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

std::int32_t TBazowa::GetWindowLeft() const {
    // Meters report the meter window's position, other kinds the parameter window's; -1 means no
    // window exists.
    const ElementWindow* w = IsMeter() ? MeterWindow.get() : ParamWindow.get();
    return w ? w->screenPosition().x() : -1;
}

std::int32_t TBazowa::GetWindowTop() const {
    const ElementWindow* w = IsMeter() ? MeterWindow.get() : ParamWindow.get();
    return w ? w->screenPosition().y() : -1;
}

void TBazowa::EnsureMeterWindow() {
    // The meter state is made once; later calls return at once, so the window is not re-created or
    // moved again.
    if (Meter) return;
    Meter = std::make_unique<MeterState>();
    const bool tableHasRows = board_ && board_->TableHasRows;
    ExcludedFromTable = tableHasRows;
    if (board_ && board_->Windows) {
        MeterWindow = board_->Windows->createMeterWindow(*this);
        if (MeterWindow) {
            MeterWindow->setRecordBoxChecked(RecordFlag);
            // The saved position is restored only when both coordinates were saved.
            if (SavedWindowLeft != -1 && SavedWindowTop != -1)
                MeterWindow->moveTo(SavedWindowLeft, SavedWindowTop);
            MeterWindow->setRecordBoxEnabled(!ExcludedFromTable);
        }
    }
}

void TBazowa::ShowMeterWindow() {
    EnsureMeterWindow();
    if (IsMeter()) {
        // The unit is "A" for ammeters and "V" for voltmeters; Param2 and Param1 are passed after
        // the reading.
        Meter->ShowReading(this, Kind == ekAmmeter ? QStringLiteral("A") : QStringLiteral("V"),
                           Value1, Param2, Param1);
        if (MeterWindow) MeterWindow->refresh();
    }
    if (MeterWindow) MeterWindow->bringUp();
}

void TBazowa::DeliverReading(double x) {
    Value1 = x;
    EnsureMeterWindow();
    // The stored reading is the noised value, so Value1 differs from the exact value x that was
    // delivered.
    Value1 = NoisyValue(Code, x);
    if (!IsMeter()) return;
    Meter->ShowReading(this, Kind == ekAmmeter ? QStringLiteral("A") : QStringLiteral("V"), Value1,
                       Param2, Param1);
    if (MeterWindow) MeterWindow->refresh();
}

void TBazowa::ShowParamWindow() {
    // Wires never get a parameter window, and without a board or factory nothing is made.
    if (Kind == ekWire || !board_ || !board_->Windows) return;
    if (!ParamWindow) {
        ParamWindow = board_->Windows->createParamWindow(*this);
        if (!ParamWindow) return;
        ParamWindow->setRecordBoxChecked(RecordFlag);
        if (SavedWindowLeft != -1 && SavedWindowTop != -1)
            ParamWindow->moveTo(SavedWindowLeft, SavedWindowTop);
        // An element opened while the table has rows and is not being recorded becomes excluded
        // from the table.
        if (board_->TableHasRows && !RecordFlag) ExcludedFromTable = true;
        ParamWindow->setRecordBoxEnabled(!board_->TableHasRows);
    }
    ParamWindow->bringUp();
}

void TBazowa::ToggleSwitch() {
    if (Kind != ekPushButton) return;
    // The 1e10 threshold lies between the open (1e12) and closed (1e-6) resistances, so each call
    // flips the state: 1e12 becomes 1e-6, and 1e-6 becomes 1e12.
    Param1 = Param1 >= 1e10 ? ClosedSwitchResistance : OpenSwitchResistance;
    if (board_ && !Picture.isNull() && ImageListRef) ApplyPushButtonPicture();
}

void TBazowa::MouseUp(int button, int screenX, int screenY) {
    // Button 2 opens the board's popup menu at the screen point; other buttons do nothing.
    if (button == 2 && board_ && board_->Hooks) board_->Hooks->popupMenu(QPoint(screenX, screenY));
}

// --- Drawing --------------------------------------------------------------------------------

void TBazowa::ClearPicture(QImage& picture) {
    if (!picture.isNull()) picture.fill(Qt::white);
}

void TBazowa::SetPicture(int index, const ImageList& list) {
    // An index outside the list keeps the current picture and list reference unchanged.
    if (index < 0 || index >= list.count()) return;
    ImageListRef = &list;
    // The picture is copied, so drawing on it during rotation leaves the image list untouched.
    Picture = list.pictures[static_cast<size_t>(index)].copy();
}

void TBazowa::SetCell(int row, int column) {
    // Cells are 40 pixels with a 1-pixel gap, so row 2, column 3 gives top 82 and left 123.
    PixelTop = row * 41;
    PixelLeft = column * 41;
}

void TBazowa::MoveToCell(int row, int column) {
    // Staying in the same cell skips both the blanking and the redraw.
    if (PixelTop == row * 41 && PixelLeft == column * 41) return;
    if (board_) {
        Canvas& c = board_->BoardCanvas;
        const QColor pen = c.penColor, brush = c.brushColor;
        c.penColor = Qt::white;
        c.brushColor = Qt::white;
        // The old cell is blanked in white with the canvas colours saved and restored, so other
        // drawing keeps its pen and brush.
        c.rectangle(PixelLeft, PixelTop, PixelLeft + 40, PixelTop + 40);
        SetCell(row, column);
        c.brushColor = brush;
        c.penColor = pen;
    } else {
        SetCell(row, column);
    }
    Draw();
}

void TBazowa::Draw() {
    if (!board_ || Picture.isNull()) return;
    Canvas& c = board_->BoardCanvas;
    c.drawImage(PixelLeft, PixelTop, Picture);
    if (Kind == ekNone || Kind == ekWire) return;
    c.setCopyMode(CopyMode::Copy);
    c.fontPointSize = 6;
    // The number is right-aligned at the cell's top-right; sources put it 26 pixels down instead.
    c.textRightAligned(PixelLeft + 40, PixelTop + (Kind == ekSource ? 26 : 1),
                       QString::number(Number));
}

namespace {

// The rectangle table of the turns: left, top, right, bottom in picture pixels.
constexpr int TurnRects[8][4] = {
    {8, 14, 33, 27},   // resistor body, horizontal
    {14, 8, 27, 33},   // resistor body, vertical
    {0, 20, 41, 21},   // line across, horizontal
    {20, 0, 21, 41},   // line across, vertical
    {0, 20, 6, 21},    // left lead stub
    {35, 20, 41, 21},  // right lead stub
    {20, 0, 21, 6},    // top lead stub
    {20, 35, 21, 41},  // bottom lead stub
};

void TurnRect(QImage& img, int index, QColor pen, QColor brush) {
    const auto& r = TurnRects[index];
    // Every turn rectangle is drawn with line width 2.
    raster::Rect(img, r[0], r[1], r[2], r[3], pen, brush, 2);
}

}  // namespace

void TBazowa::Rotate() {
    if (!board_ || Picture.isNull()) return;
    // Wires and ekNone elements are not turned.
    switch (Kind) {
        case ekResistor:
            RotateResistor();
            break;
        case ekSource:
        case ekPushButton:
            RotatePicture();
            break;
        case ekBulb:
        case ekAmmeter:
        case ekVoltmeter:
            RotateRoundSymbol();
            break;
        default:
            break;
    }
}

void TBazowa::RotateResistor() {
    ClearPicture(Picture);
    // A horizontal resistor (left side connected) is redrawn vertical with Flags 10 (sideTop |
    // sideBottom); a vertical one is redrawn horizontal with Flags 5 (sideLeft | sideRight).
    if (Flags & sideLeft) {
        TurnRect(Picture, 3, Qt::black, Qt::white);
        TurnRect(Picture, 1, Qt::black, Qt::white);
        Flags = 10;
    } else if (Flags & sideTop) {
        TurnRect(Picture, 2, Qt::black, Qt::white);
        TurnRect(Picture, 0, Qt::black, Qt::white);
        Flags = 5;
    }
    // Orientation cycles 0..3 while StepForwardSide moves ForwardSide by +3 mod 4, that is 2, 1,
    // 0, 3, 2.
    Orientation = static_cast<std::uint8_t>((Orientation + 1) % 4);
    StepForwardSide();
    Draw();
}

void TBazowa::RotateRoundSymbol() {
    // The picture is edited in place, not cleared: the current pair of lead stubs is painted white
    // and the other pair black, so the round symbol itself stays.
    if (Flags & sideLeft) {
        TurnRect(Picture, 4, Qt::white, Qt::white);
        TurnRect(Picture, 5, Qt::white, Qt::white);
        TurnRect(Picture, 6, Qt::black, Qt::black);
        TurnRect(Picture, 7, Qt::black, Qt::black);
        Flags = 10;
    } else if (Flags & sideTop) {
        TurnRect(Picture, 4, Qt::black, Qt::black);
        TurnRect(Picture, 5, Qt::black, Qt::black);
        TurnRect(Picture, 6, Qt::white, Qt::white);
        TurnRect(Picture, 7, Qt::white, Qt::white);
        Flags = 5;
    }
    // The "+" mark sits top-left while the plus terminal is at the top or the left, and
    // bottom-right while it is at the bottom or the right.
    const int W = Picture.width(), H = Picture.height();
    // ForwardSide 2 or 3 steps to 1 or 2; at 1 the top-left mark area is blanked and a "+" is
    // drawn bottom-right. Bulbs carry no mark and skip this.
    if (ForwardSide == 2 || ForwardSide == 3) {
        StepForwardSide();
        if (Kind != ekBulb && ForwardSide == 1) {
            raster::Rect(Picture, 0, 0, 9, 9, Qt::white, Qt::white, 1);
            raster::Rect(Picture, W - 8, H - 6, W - 2, H - 4, Qt::black, Qt::black, 1);
            raster::Rect(Picture, W - 6, H - 8, W - 4, H - 2, Qt::black, Qt::black, 1);
        }
    } else {
        StepForwardSide();
        // From 0 or 1 the step gives 3 or 0; at 3 the bottom-right mark area is blanked and the
        // "+" is redrawn top-left.
        if (Kind != ekBulb && ForwardSide == 3) {
            raster::Rect(Picture, W - 9, H - 9, W, H, Qt::white, Qt::white, 1);
            raster::Rect(Picture, 5, 3, 7, 9, Qt::black, Qt::black, 1);
            raster::Rect(Picture, 3, 5, 9, 7, Qt::black, Qt::black, 1);
        }
    }
    Orientation = static_cast<std::uint8_t>((Orientation + 1) % 4);
    Draw();
}

void TBazowa::RotatePicture() {
    // Without the list the picture came from, nothing turns, not even Orientation or ForwardSide.
    if (!ImageListRef) return;
    int picture = 0;
    // A push-button is drawn open while its resistance is at least 1e7.
    const bool open = Param1 >= 1e7;
    // The picture is chosen from ForwardSide before it steps. Example: a source at ForwardSide 2
    // gets picture 6 and Flags 10, then ForwardSide becomes 1.
    switch (ForwardSide) {
        case 2:
            Flags = 10;
            picture = Kind == ekSource ? 6 : (open ? 9 : 13);
            break;
        case 1:
            Flags = 5;
            picture = Kind == ekSource ? 7 : (open ? 10 : 14);
            break;
        case 0:
            Flags = 10;
            picture = Kind == ekSource ? 8 : (open ? 11 : 15);
            break;
        default:
            Flags = 5;
            picture = Kind == ekSource ? 1 : (open ? 5 : 12);
            break;
    }
    ClearPicture(Picture);
    SetPicture(picture, *ImageListRef);
    Orientation = static_cast<std::uint8_t>((Orientation + 1) % 4);
    StepForwardSide();
    Draw();
}

void TBazowa::ApplyPushButtonPicture() {
    // Open while the resistance is high; the picture follows the button's orientation.
    static constexpr std::array<int, 4> OpenPictures = {5, 9, 10, 11};
    static constexpr std::array<int, 4> ClosedPictures = {12, 13, 14, 15};
    const bool isOpen = Param1 >= 1e7;
    // Orientation selects the picture. This matches RotatePicture: an open button turned from
    // ForwardSide 2 gets picture 9 and Orientation 1, and OpenPictures[1] is 9.
    const size_t turn = Orientation % 4u;
    const int index = isOpen ? OpenPictures[turn] : ClosedPictures[turn];
    ClearPicture(Picture);
    if (ImageListRef) SetPicture(index, *ImageListRef);
    if (board_) board_->BoardCanvas.setCopyMode(CopyMode::Copy);
    Draw();
}

}  // namespace lumvar
