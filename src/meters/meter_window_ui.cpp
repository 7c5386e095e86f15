/*
 * Builds the floating window of one meter element and forwards its controls to the MeterState kept
 * in the element, creating that state if the element has none, so range, reading and needle
 * outlive the window. Both faces are drawn in turn into the one off-screen Buffer, and each is
 * handed to its FacePaintBox, which keeps its own image and draws it in one block. Range buttons,
 * the internal-resistance list and the record box lead to ChooseRange, ChooseResistance and the
 * element's record flag. refresh() rebuilds every control from the state, and timerTick() repaints
 * only the analog face so the needle keeps stepping.
 */
#include "meters/meter_window_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "meters/faces.h"
#include "meters/meter.h"

namespace lumvar {

namespace {
constexpr int FaceWidth = 200;
constexpr int FaceHeight = 75;

// The layout was drawn for a narrow 11-pixel face; with a wider typeface a caption is set
// smaller rather than clipped. `room` is the width the text may take.
void FitText(QWidget* w, const QString& text, int room) {
    QFont f = w->font();
    f.setPixelSize(11);
    // Shrinks one pixel at a time down to 8 pixels; at 8 the text is set even if it still
    // overflows.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    w->setFont(f);
}
}  // namespace

FacePaintBox::FacePaintBox(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole box with the image or the window colour, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FacePaintBox::display(const QImage& image) {
    // QImage shares its data on assignment and detaches when the window's Buffer is next written,
    // so each box keeps the face drawn for it.
    shown_ = image;
    update();
}

void FacePaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (shown_.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawImage(0, 0, shown_);  // the whole face in one block
}

TMiernikForm::TMiernikForm(TBazowa& element)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), element_(element) {
    // The state lives with the element, so a reopened window finds the previous range and reading.
    if (!element_.Meter) element_.Meter = std::make_unique<MeterState>();
    setWindowTitle(QStringLiteral("Miernik"));
    setFixedSize(208, 201);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    pageControl_ = new QTabWidget(this);
    pageControl_->setGeometry(0, 0, 208, 105);
    auto* wskAnalog = new QWidget;
    auto* wskDigit = new QWidget;
    pageControl_->addTab(wskAnalog, QStringLiteral("Analogowy"));
    pageControl_->addTab(wskDigit, QStringLiteral("Cyfrowy"));
    pageControl_->setCurrentIndex(0);
    paintBox1_ = new FacePaintBox(wskAnalog);
    paintBox1_->setGeometry(0, 0, FaceWidth, FaceHeight);
    paintBox2_ = new FacePaintBox(wskDigit);
    paintBox2_->setGeometry(0, 0, FaceWidth, FaceHeight);
    // One buffer serves both faces; both boxes are 200 x 75, so that is its size.
    Buffer = QImage(std::max(paintBox1_->width(), paintBox2_->width()),
                    std::max(paintBox1_->height(), paintBox2_->height()), QImage::Format_RGB32);

    rangeGroup_ = new QButtonGroup(this);
    rangeGroup_->setExclusive(true);
    static constexpr int lefts[4] = {12, 57, 102, 148};
    for (int k = 0; k < 8; ++k) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setAutoRaise(false);
        // Two rows of four: buttons 0 to 3 on top and 4 to 7 below, each with its range index as
        // the group id that idClicked reports.
        b->setGeometry(lefts[k % 4], k < 4 ? 108 : 131, 45, 22);
        rangeGroup_->addButton(b, k);
        rangeButtons_[static_cast<size_t>(k)] = b;
    }
    connect(rangeGroup_, &QButtonGroup::idClicked, this, [this](int k) { sb1Click(k); });

    auto* label3 = new QLabel(QStringLiteral("Opór wewnętrzny:"), this);
    label3->setGeometry(8, 160, 85, 13);
    FitText(label3, label3->text(), label3->width());
    cbOporWe_ = new QComboBox(this);
    cbOporWe_->setEditable(false);
    cbOporWe_->setGeometry(96, 156, 73, 21);
    // currentIndexChanged also fires for changes made from code, which is why
    // FillResistanceChoices blocks it.
    connect(cbOporWe_, &QComboBox::currentIndexChanged, this,
            [this](int index) { cbOporWeChange(index); });
    lbJedn_ = new QLabel(this);
    lbJedn_->setGeometry(176, 156, 17, 20);
    QFont ohm = lbJedn_->font();
    ohm.setPixelSize(16);
    lbJedn_->setFont(ohm);
    cbZapisz_ = new QCheckBox(QStringLiteral("Zapisuj pomiary do tablicy"), this);
    cbZapisz_->setGeometry(8, 180, 181, 17);
    // clicked fires only for the pupil's clicks, not for setRecordBoxChecked.
    connect(cbZapisz_, &QCheckBox::clicked, this, [this](bool checked) { cbZapiszClick(checked); });

    // Range captions come first because they set IsVoltmeter, which decides how many resistance
    // entries are listed next.
    FillRangeCaptions();
    FillResistanceChoices();
}

TMiernikForm::~TMiernikForm() = default;

MeterState& TMiernikForm::State() const {
    return *element_.Meter;
}

void TMiernikForm::SetTitle(const QString& text) {
    setWindowTitle(text);
}

QPoint TMiernikForm::screenPosition() const {
    return pos();
}

void TMiernikForm::moveTo(int left, int top) {
    move(left, top);
}

void TMiernikForm::bringUp() {
    show();
    raise();
    activateWindow();
}

bool TMiernikForm::isShown() const {
    return isVisible();
}

void TMiernikForm::setRecordBoxChecked(bool checked) {
    cbZapisz_->setChecked(checked);
}

void TMiernikForm::setRecordBoxEnabled(bool enabled) {
    cbZapisz_->setEnabled(enabled);
}

void TMiernikForm::FillRangeCaptions() {
    State().IsVoltmeter = element_.GetKind() == ekVoltmeter;
    for (int k = 0; k < 8; ++k)
        rangeButtons_[static_cast<size_t>(k)]->setText(State().RangeLabel(k));
}

void TMiernikForm::FillResistanceChoices() {
    const QSignalBlocker quiet(cbOporWe_);  // selecting from code is not the pupil's choice
    cbOporWe_->clear();
    for (int i = 0; i < State().ResistanceCount(); ++i)
        cbOporWe_->addItem(State().ResistanceLabel(i));
    // A ResistanceIndex of -1 leaves the list with no selection.
    cbOporWe_->setCurrentIndex(State().ResistanceIndex);
}

void TMiernikForm::refresh() {
    FillResistanceChoices();
    FillRangeCaptions();
    lbJedn_->setText(QStringLiteral("Ω"));
    // setChecked on an exclusive group unchecks the other buttons without emitting idClicked, so
    // this does not reach ChooseRange.
    if (State().RangeIndex >= 0)
        rangeButtons_[static_cast<size_t>(State().RangeIndex)]->setChecked(true);
    PaintBox1Paint();
    PaintBox2Paint();
}

void TMiernikForm::timerTick() {
    // Only the analog face moves between readings: each paint steps the needle once.
    PaintBox1Paint();
}

void TMiernikForm::PaintBox1Paint() {
    PaintAnalogFace(State(), Buffer);
    paintBox1_->display(Buffer);
}

void TMiernikForm::PaintBox2Paint() {
    PaintDigitalFace(State(), Buffer);
    paintBox2_->display(Buffer);
}

void TMiernikForm::sb1Click(int k) {
    MeterState& m = State();
    const bool recorded = cbZapisz_->isChecked();
    // Undo the pupil's click before the message tells why.
    if (m.RangeLocked(recorded) && m.RangeIndex >= 0)
        rangeButtons_[static_cast<size_t>(m.RangeIndex)]->setChecked(true);
    // Repaints only when the range really changed; Locked and Unchanged leave both faces as they
    // are.
    if (m.ChooseRange(k, recorded) == RangeChoice::Changed) {
        PaintBox1Paint();
        PaintBox2Paint();
    }
}

void TMiernikForm::cbOporWeChange(int index) {
    State().ChooseResistance(index);
}

void TMiernikForm::cbZapiszClick(bool checked) {
    // Without an element the box only changes its own check mark.
    if (State().Element) State().Element->SetRecordFlag(checked);
}

std::unique_ptr<ElementWindow> CreateMeterWindow(TBazowa& element) {
    auto window = std::make_unique<TMiernikForm>(element);
    // Replaces the constructor's "Miernik" with the element's name.
    window->SetTitle(element.GetName());
    return window;
}

}  // namespace lumvar
