/*
 * Shows one meter element in a small fixed window: an analog and a digital face on two tabs, a
 * grid of range buttons, a list of internal resistances and a record box. Both faces are painted
 * into the single shared `buffer_` image, which is then passed to each face's `display`. `refresh`
 * rereads the element and repaints both faces, while `animateNeedle` repaints only the analog one.
 * Range and resistance choices go to the Document, and the faces are repainted only when it
 * reports a changed range.
 */
#include "ui/meter_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "app/document.h"
#include "render/pixel_painter.h"
#include "ui/board_accessible.h"

namespace lumvar {

namespace {
// Face size in logical pixels: both face boxes are set to it, and `fitBuffer` rebuilds the buffer
// at this size for the screen's scale.
constexpr int FaceWidth = 200;
constexpr int FaceHeight = 75;

// The layout was drawn for a narrow 11-pixel face; with a wider typeface a caption is set
// smaller rather than clipped. `room` is the width the text may take.
void fitText(QWidget* w, const QString& text, int room) {
    // Starts at 11 px and shrinks one pixel at a time while the text is wider than `room`,
    // stopping at 8 px even if it still does not fit; e.g. a text 95 px wide at 11 and 84 at 10 in
    // room 85 ends at 10 px.
    QFont f = w->font();
    f.setPixelSize(11);
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    w->setFont(f);
}
}  // namespace

// The box covers every pixel itself (image or window colour), so Qt need not erase it before
// painting.
FacePaintBox::FacePaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FacePaintBox::display(const QImage& image) {
    shown_ = image;
    update();
}

// Until the first `display` the image is null and the box shows only the window colour.
void FacePaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (shown_.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawImage(0, 0, shown_);  // the whole face in one block
}

MeterWindow::MeterWindow(Document& document, ElementId id) : ElementWindow(document, id) {
    setObjectName(QStringLiteral("meterWindow"));
    setWindowTitle(element().name());
    setFixedSize(208, 201);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setAccessibleName(tr("Wskaźnik"));
    pages_->setGeometry(0, 0, 208, 105);
    auto* analogPage = new QWidget;
    auto* digitalPage = new QWidget;
    analogPage->setObjectName(QStringLiteral("wskAnalog"));
    digitalPage->setObjectName(QStringLiteral("wskDigit"));
    pages_->addTab(analogPage, tr("Analogowy"));
    pages_->addTab(digitalPage, tr("Cyfrowy"));
    pages_->setCurrentIndex(0);
    analogFace_ = new FacePaintBox(analogPage);
    analogFace_->setObjectName(QStringLiteral("analogFace"));
    analogFace_->setGeometry(0, 0, FaceWidth, FaceHeight);
    digitalFace_ = new FacePaintBox(digitalPage);
    digitalFace_->setObjectName(QStringLiteral("digitalFace"));
    digitalFace_->setGeometry(0, 0, FaceWidth, FaceHeight);
    // One image serves both faces, sized to the larger of the two; `fitBuffer` later replaces it
    // at the screen's pixel ratio.
    buffer_ = QImage(std::max(analogFace_->width(), digitalFace_->width()),
                     std::max(analogFace_->height(), digitalFace_->height()), QImage::Format_RGB32);

    rangeGroup_ = new QButtonGroup(this);
    rangeGroup_->setExclusive(true);
    constexpr int lefts[4] = {12, 57, 102, 148};
    const auto ranges = rangesOf(element().piece());
    for (int k = 0; k < RangeCount; ++k) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("range%1").arg(k));
        b->setCheckable(true);
        b->setAutoRaise(false);
        // `k % 4` picks one of four columns and `k < 4` picks the upper row; e.g. k = 5 goes to x
        // 57, y 131.
        b->setGeometry(lefts[k % 4], k < 4 ? 108 : 131, 45, 22);
        b->setText(QString::fromUtf8(ranges[static_cast<size_t>(k)].label));
        // The button's id is its range index, which `idClicked` passes to `rangeClicked`.
        rangeGroup_->addButton(b, k);
        rangeButtons_[static_cast<size_t>(k)] = b;
    }
    connect(rangeGroup_, &QButtonGroup::idClicked, this, &MeterWindow::rangeClicked);

    auto* caption = new QLabel(tr("Opór wewnętrzny:"), this);
    caption->setGeometry(8, 160, 85, 13);
    fitText(caption, caption->text(), caption->width());
    // A translation too long even in the smallest face keeps the window's face and widens the
    // caption; the list and the sign after it move right.
    if (QFontMetrics(caption->font()).horizontalAdvance(caption->text()) > caption->width())
        caption->setFont(font());
    // `captionGrew`, the width `widenForText` reports for the caption, shifts the list and the ohm
    // sign right by the same amount.
    const int captionGrew = widenForText(caption);
    resistances_ = new QComboBox(this);
    resistances_->setObjectName(QStringLiteral("cbOporWe"));
    resistances_->setEditable(false);
    resistances_->setGeometry(96 + captionGrew, 156, 73, 21);
    // Choices made from code do not reach this slot, because `fillResistanceChoices` blocks the
    // list's signals.
    connect(resistances_, &QComboBox::currentIndexChanged, this,
            &MeterWindow::internalResistanceChosen);
    caption->setBuddy(resistances_);
    ohmSign_ = new QLabel(this);
    ohmSign_->setObjectName(QStringLiteral("lbJedn"));
    ohmSign_->setGeometry(176 + captionGrew, 156, 17, 20);
    QFont ohm = ohmSign_->font();
    ohm.setPixelSize(16);
    ohmSign_->setFont(ohm);
    QCheckBox* record = makeRecordBox(tr("Zapisuj pomiary do tablicy"));
    record->setGeometry(8, 180, 181, 17);
    // Wider by what a longer translation took, the pages spanning the window.
    const int grew = std::max(captionGrew, widenForText(record));
    // The window grows by the larger of the two widenings, so neither the caption row nor the
    // record box is clipped.
    setFixedSize(208 + grew, 201);
    pages_->resize(width(), pages_->height());

    fillResistanceChoices();

    // The keyboard: Ctrl+Tab between the faces wherever the focus is, Escape closes, and the
    // arrows walk both rows of range buttons.
    auto* nextFace = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // `1 - index` flips between the two tabs, so with two faces the next and previous shortcuts do
    // the same.
    connect(nextFace, &QShortcut::activated, this,
            [this] { pages_->setCurrentIndex(1 - pages_->currentIndex()); });
    auto* previousFace = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previousFace, &QShortcut::activated, this,
            [this] { pages_->setCurrentIndex(1 - pages_->currentIndex()); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Arrow keys on the range buttons are taken in `eventFilter` before the buttons handle them.
    for (QToolButton* b : rangeButtons_)
        b->installEventFilter(this);
}

MeterWindow::~MeterWindow() = default;

// Only key presses on one of the range buttons are handled here; everything else goes to the base
// filter.
bool MeterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ElementWindow::eventFilter(watched, event);
    const auto found = std::find(rangeButtons_.begin(), rangeButtons_.end(), watched);
    if (found == rangeButtons_.end()) return ElementWindow::eventFilter(watched, event);
    const int k = static_cast<int>(found - rangeButtons_.begin());
    constexpr int PerRow = RangeCount / 2;
    int next = k;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            // From index 0 this wraps to `RangeCount - 1`, the last button of the other row.
            next = (k + RangeCount - 1) % RangeCount;  // from a row's start to the other's end
            break;
        case Qt::Key_Right:
            next = (k + 1) % RangeCount;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Up and Down both add half the count, which moves to the same column in the other row
            // and back again.
            next = (k + PerRow) % RangeCount;
            break;
        default:
            return ElementWindow::eventFilter(watched, event);
    }
    rangeButtons_[static_cast<size_t>(next)]->setFocus(Qt::TabFocusReason);
    // Returning true consumes the arrow, so the button does not also act on it.
    return true;
}

// Called from `paintDigitalFace`, so the spoken reading follows `refresh` and range changes but
// not `animateNeedle`.
void MeterWindow::tellReading() {
    const QString reading = meterSpokenReading(document(), element());
    for (FacePaintBox* face : {analogFace_, digitalFace_}) {
        face->setAccessibleDescription(reading);
        face->setAccessibleName(element().name() + QStringLiteral(": ") + reading);
    }
}

FaceReading MeterWindow::faceReading() const {
    const Element& e = element();
    // With no reading for the element, the faces show 0.
    return {document().readings().reading(e.id()).value_or(0.0), e.fullScale(),
            unitLetter(e.piece())};
}

void MeterWindow::fillResistanceChoices() {
    const QSignalBlocker quiet(resistances_);  // selecting from code is not the pupil's choice
    const Element& e = element();
    resistances_->clear();
    for (const RangeEntry& entry : internalResistancesOf(e.piece()))
        resistances_->addItem(QString::fromUtf8(entry.label));
    resistances_->setCurrentIndex(internalResistanceIndexOf(e.piece(), e.internalResistance()));
}

// A range button is checked only when the full scale matches a range (`k >= 0`); otherwise the
// previous check stays.
void MeterWindow::refresh() {
    fillResistanceChoices();
    ohmSign_->setText(QStringLiteral("Ω"));
    const Element& e = element();
    if (const int k = rangeIndexOf(e.piece(), e.fullScale()); k >= 0)
        rangeButtons_[static_cast<size_t>(k)]->setChecked(true);
    paintAnalogFace();
    paintDigitalFace();
}

void MeterWindow::animateNeedle() {
    paintAnalogFace();
}

void MeterWindow::fitBuffer() {
    // As finely as the screen shows the faces.
    const double scale = devicePixelRatioF();
    // The buffer is rebuilt only when the pixel ratio changes, e.g. when the window moves to a
    // screen with ratio 2.
    if (buffer_.devicePixelRatio() != scale) buffer_ = scaledImage(FaceWidth, FaceHeight, scale);
}

void MeterWindow::paintAnalogFace() {
    fitBuffer();
    // The `lumvar::` qualifier calls the free painting function, not this member of the same name.
    lumvar::paintAnalogFace(buffer_, faceReading(), needle_);
    analogFace_->display(buffer_);
}

void MeterWindow::paintDigitalFace() {
    tellReading();
    fitBuffer();
    lumvar::paintDigitalFace(buffer_, faceReading());
    digitalFace_->display(buffer_);
}

// When the table is locked and the element records, the check returns to the current range before
// `chooseRange` runs; the faces are repainted only on `RangeChoice::Changed`.
void MeterWindow::rangeClicked(int index) {
    const Element& e = element();
    const int current = rangeIndexOf(e.piece(), e.fullScale());
    // Undo the pupil's click before the message tells why.
    if (document().table().locked() && e.recordFlag() && current >= 0)
        rangeButtons_[static_cast<size_t>(current)]->setChecked(true);
    if (document().chooseRange(elementId(), index) == RangeChoice::Changed) {
        paintAnalogFace();
        paintDigitalFace();
    }
}

void MeterWindow::internalResistanceChosen(int index) {
    document().chooseInternalResistance(elementId(), index);
}

}  // namespace lumvar
