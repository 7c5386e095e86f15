/*
 * Builds the parameter window of one element and moves values between its controls and the
 * element. The constructor creates the shared controls once, FormCreate gives the created size,
 * and one layout per kind hides everything, shows the common controls and adds the kind's own
 * fields. Fill then copies the element's parameters in. Values go back through ApplyParams on the
 * confirm button, on each change while the automatic toggle is down, and on closing. Every path
 * but closing then reruns the board's analysis through Recompute.
 */
#include "elements/param_window_ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <tuple>

#include "analysis/analysis.h"
#include "board/board.h"
#include "elements/float_edit_ui.h"
#include "elements/param_rules.h"

namespace lumvar {

namespace {

// The sizes are the original window's outer sizes, used here as client sizes: the frame
// belongs to the window system and differs from one desktop to the next.
constexpr int CommonWidth = 207;
constexpr int CommonHeight = 168;
// The size from FormCreate until a layout runs; every layout replaces it with CommonHeight or the
// push-button size.
constexpr int CreatedHeight = 138;
constexpr int PushButtonWidth = 152;
constexpr int PushButtonHeight = 70;
// Height taken away while the automatic toggle hides the confirm button and given back when it
// comes up, e.g. 168 to 138 and back.
constexpr int AutomatShrink = 30;

// Top of every parameter control; captions end at it, units start at it, and the ohm signs sit
// just above it.
constexpr int ParamTop = 20;
constexpr int SpinWidth = 49;
constexpr int SpinHeight = 22;
constexpr int EditWidth = 53;
constexpr int EditHeight = 21;

const QString CloseCaption = QStringLiteral("&Zamknij");
// Used by Fill; btPrzyciskClick uses OpenCaptionClicked instead.
const QString OpenCaptionFilled = QStringLiteral("&Otwórz");
const QString OpenCaptionClicked = QStringLiteral("&Otworz");

}  // namespace

TParamForm::TParamForm(TBazowa& element)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), Element(element) {
    setWindowTitle(QStringLiteral("Parametry"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    // These starting values only matter until Fill; for kinds other than the resistor the spins
    // stay hidden.
    SpinEdit1 = NewSpinEdit(0);
    SpinEdit2 = NewSpinEdit(100);
    SpinEdit3 = NewSpinEdit(0);

    btZatwierdz = new QPushButton(QStringLiteral("&Zatwierdź zmiany"), this);
    btZatwierdz->setGeometry(48, 110, 103, 25);
    connect(btZatwierdz, &QPushButton::clicked, this, [this] { btZatwierdzClick(); });

    btPrzycisk = new QPushButton(CloseCaption, this);
    btPrzycisk->setGeometry(35, 12, 75, 25);
    connect(btPrzycisk, &QPushButton::clicked, this, [this] { btPrzyciskClick(); });

    sbAutomat = new QToolButton(this);
    sbAutomat->setText(QStringLiteral("Odśwież automatycznie"));
    sbAutomat->setCheckable(true);
    sbAutomat->setChecked(false);
    sbAutomat->setGeometry(39, 80, 121, 25);
    // For a checkable tool button, clicked carries the new checked state, so down means the toggle
    // is now pressed.
    connect(sbAutomat, &QToolButton::clicked, this, [this](bool down) { sbAutomatClick(down); });

    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    QFont ohm = font();
    ohm.setPixelSize(16);
    for (QLabel** l : {&lbOhm1, &lbOhm2, &lbOhm3}) {
        *l = new QLabel(this);
        (*l)->setFont(ohm);
    }

    cbZapisz = new QCheckBox(QStringLiteral("Zapisuj pomiary do tabeli"), this);
    cbZapisz->setGeometry(8, 52, 181, 17);
    connect(cbZapisz, &QCheckBox::clicked, this, [this](bool checked) { cbZapiszClick(checked); });

    Label4 = new QLabel(this);

    // Must run before the layouts: PlaceOhm sizes each ohm label from the text FormCreate puts in
    // it.
    FormCreate();

    setWindowTitle(Element.GetName());
    // Any kind without a case, such as the meters, gets only the common controls.
    switch (Element.GetKind()) {
        case ekResistor:
            ResistorLayout();
            break;
        case ekSource:
            SourceLayout();
            break;
        case ekBulb:
            BulbLayout();
            break;
        case ekPushButton:
            PushButtonLayout();
            break;
        default:
            CommonLayout();
            break;
    }
    // Runs after the layout because source and bulb controls exist only from then on. Its value
    // changes fire the change handlers too, but they return at once since the automatic toggle
    // starts up.
    Fill();
}

TParamForm::~TParamForm() = default;

QSpinBox* TParamForm::NewSpinEdit(int value) {
    // Each of the three fields, not only the first, is wired to SpinEdit1Change; the range matches
    // the 0..999 of ResistanceFields.
    auto* s = new QSpinBox(this);
    s->setRange(0, 999);  // at most three digits
    s->setValue(value);
    s->installEventFilter(this);
    // Every change of the text, typed or stepped; an emptied field sends none.
    connect(s, &QSpinBox::textChanged, this, [this] { SpinEdit1Change(); });
    return s;
}

void TParamForm::FormCreate() {
    SetWindowSize(CommonWidth, CreatedHeight);
    FirstParamControl = nullptr;
    SecondParamControl = nullptr;
    // The Symbol font's "W" was the ohm sign; here the sign itself.
    for (QLabel* l : {lbOhm1, lbOhm2, lbOhm3})
        l->setText(QStringLiteral("Ω"));
}

// A fixed size, so the pupil cannot resize the window.
void TParamForm::SetWindowSize(int width, int height) {
    setFixedSize(width, height);
}

// Hides every direct child, including whatever an earlier layout showed, then puts the three
// common controls back at fixed places; the spins, labels and switch button stay hidden until a
// kind's layout shows them.
void TParamForm::CommonLayout() {
    SetWindowSize(CommonWidth, CommonHeight);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    btZatwierdz->setGeometry(48, 110, 103, 25);
    sbAutomat->setGeometry(39, 80, 121, 25);
    cbZapisz->setGeometry(8, 52, 181, 17);
    for (QWidget* w : {static_cast<QWidget*>(btZatwierdz), static_cast<QWidget*>(sbAutomat),
                       static_cast<QWidget*>(cbZapisz)})
        w->show();
}

// A caption sits above its control, its bottom at the control's top.
void TParamForm::PlaceCaption(QLabel* label, const QString& text, const QWidget* control) {
    label->setText(text);
    const QFontMetrics fm(label->font());
    const int h = fm.height();
    // With a font 13 pixels high the caption spans y 7 to 20, ending where the control begins.
    label->setGeometry(control->x(), ParamTop - h, fm.horizontalAdvance(text), h);
    label->show();
}

void TParamForm::PlaceUnit(QLabel* label, const QString& text, const QWidget* control) {
    label->setText(text);
    const QFontMetrics fm(label->font());
    // Two pixels right of the control, level with it: for the power edit at 8, 53 wide, the unit
    // starts at x 63.
    label->setGeometry(control->x() + control->width() + 2, ParamTop, fm.horizontalAdvance(text),
                       fm.height());
    label->show();
}

void TParamForm::PlaceOhm(QLabel* ohm, const QLabel* caption) {
    const QFontMetrics fm(ohm->font());
    // Three pixels past the caption's end and 4 pixels higher for the larger font; the middle
    // field's caption is empty, so its sign sits at 72 + 3 = 75.
    ohm->setGeometry(caption->x() + caption->width() + 3, caption->y() - 4,
                     fm.horizontalAdvance(ohm->text()), fm.height());
    ohm->show();
}

void TParamForm::ResistorLayout() {
    CommonLayout();
    // Columns 64 pixels apart; the prefixes before the ohm sign make the captions read kΩ, Ω and
    // mΩ.
    const std::tuple<QSpinBox*, QLabel*, QLabel*, const char*, int> fields[] = {
        {SpinEdit1, Label1, lbOhm1, "k", 8},
        {SpinEdit2, Label2, lbOhm2, "", 72},
        {SpinEdit3, Label3, lbOhm3, "m", 136},
    };
    for (const auto& [spin, label, ohm, prefix, left] : fields) {
        spin->setGeometry(left, ParamTop, SpinWidth, SpinHeight);
        spin->show();
        PlaceCaption(label, QString::fromUtf8(prefix), spin);
        PlaceOhm(ohm, label);
    }
}

TFloatEdit* TParamForm::NewFloatEdit(int left, int digits, double max, double min, double value) {
    auto* e = new TFloatEdit(this);
    // Without a board the edit gets no dialog service.
    e->SetDialogs(Element.board() ? Element.board()->Dialogs : nullptr);
    e->setGeometry(left, ParamTop, EditWidth, EditHeight);
    e->SetDigits(digits);
    e->SetMax(max);
    e->SetMin(min);
    e->SetValue(value);
    e->show();
    return e;
}

void TParamForm::SourceLayout() {
    CommonLayout();
    // max comes before min: 3 digits, max 1, min 0, starting at 0.01, which Fill replaces.
    FirstParamControl = NewFloatEdit(8, 3, 1, 0, 0.01);
    PlaceCaption(Label1, QStringLiteral("Opór wew. [0-1]"), FirstParamControl);
    PlaceOhm(lbOhm1, Label1);
    auto* emf = NewFloatEdit(120, 1, 24, 0, 12);
    SecondParamControl = emf;
    PlaceCaption(Label2, QStringLiteral("SEM V"), emf);
    // Connecting to QLineEdit's signal relies on TFloatEdit deriving from QLineEdit.
    connect(FirstParamControl, &QLineEdit::textChanged, this, [this] { ParamEditChange(); });
    connect(emf, &QLineEdit::textChanged, this, [this] { ParamEditChange(); });
}

void TParamForm::BulbLayout() {
    CommonLayout();
    FirstParamControl = NewFloatEdit(8, 1, 60, 0.1, 21);
    PlaceCaption(Label1, QStringLiteral("Moc znamionowa"), FirstParamControl);
    PlaceUnit(Label4, QStringLiteral("[W]"), FirstParamControl);
    auto* list = new QComboBox(this);
    list->setEditable(false);
    list->setGeometry(120, ParamTop, EditWidth, EditHeight);
    list->addItems(BulbVoltageItems());
    // The last of the four voltages until Fill picks the element's own through BulbVoltageIndex.
    list->setCurrentIndex(3);
    list->show();
    SecondParamControl = list;
    PlaceCaption(Label2, QStringLiteral("Napięcie znam."), list);
    PlaceUnit(Label3, QStringLiteral("[V]"), list);
    connect(FirstParamControl, &QLineEdit::textChanged, this, [this] { ParamEditChange(); });
    connect(list, &QComboBox::currentIndexChanged, this, [this] { ParamListChange(); });
}

void TParamForm::PushButtonLayout() {
    CommonLayout();
    // The window shrinks to the switch button alone once CommonLayout's controls are hidden again
    // below.
    SetWindowSize(PushButtonWidth, PushButtonHeight);
    btZatwierdz->hide();
    sbAutomat->hide();
    cbZapisz->hide();
    btPrzycisk->show();
}

void TParamForm::Fill() {
    switch (Element.GetKind()) {
        case ekResistor: {
            // The stored resistance split to the nearest milli-ohm, e.g. 1234.5678 becomes 1, 234
            // and 568.
            const ResistanceFields f = SplitResistance(Element.Param1);
            SpinEdit1->setValue(f.kilo);
            SpinEdit2->setValue(f.ohms);
            SpinEdit3->setValue(f.milli);
            break;
        }
        case ekSource:
            FirstParamControl->SetValue(Element.Param1);
            SecondParamEdit()->SetValue(Element.Param2);
            break;
        case ekBulb:
            FirstParamControl->SetValue(Element.Param1);
            SecondParamList()->setCurrentIndex(BulbVoltageIndex(Element.Param2));
            break;
        case ekPushButton:
            // The caption follows Param1 only at the two extremes; a value between them leaves the
            // constructor's caption.
            if (Element.Param1 >= 1e7)
                btPrzycisk->setText(CloseCaption);
            else if (Element.Param1 <= 1e-6)
                btPrzycisk->setText(OpenCaptionFilled);
            break;
        default:
            break;
    }
}

TFloatEdit* TParamForm::SecondParamEdit() const {
    // Null when the second control is the bulb's list, so it is used only in the source's
    // branches.
    return qobject_cast<TFloatEdit*>(SecondParamControl);
}

QComboBox* TParamForm::SecondParamList() const {
    return qobject_cast<QComboBox*>(SecondParamControl);
}

bool TParamForm::ApplyParams() {
    switch (Element.GetKind()) {
        case ekResistor:
            // Texts, not values, are passed so that an emptied field can be recognised and
            // refused.
            return ApplyResistorParams(Element, SpinEdit1->text(), SpinEdit2->text(),
                                       SpinEdit3->text());
        case ekSource:
            ApplySourceParams(Element, FirstParamControl->Value(), SecondParamEdit()->Value());
            return true;
        case ekBulb:
            ApplyBulbParams(Element, FirstParamControl->Value(), SecondParamList()->currentText());
            return true;
        // The push-button and the other kinds have nothing to take over, so the apply always
        // succeeds.
        default:
            return true;
    }
}

void TParamForm::Recompute() {
    // Without a board there is nothing to recompute.
    if (Board* b = Element.board()) lumvar::RunAnalysis(*b);
}

void TParamForm::btZatwierdzClick() {
    ApplyParams();  // a refused apply still recomputes what the board holds
    Recompute();
}

// The caption is chosen after the toggle so it shows the state the switch is now in;
// btZatwierdzClick then reruns the analysis for the new state.
void TParamForm::btPrzyciskClick() {
    Element.ToggleSwitch();
    if (Board* b = Element.board()) b->RepaintBoard();
    if (Element.Param1 >= 1e7)
        btPrzycisk->setText(CloseCaption);
    else if (Element.Param1 <= 1e-6)
        btPrzycisk->setText(OpenCaptionClicked);
    btZatwierdzClick();
}

void TParamForm::SpinEdit1Change() {
    // One handler serves all three fields; nothing happens until the automatic toggle is down.
    if (!sbAutomat->isChecked()) return;
    // A field emptied while typing is skipped without a message.
    for (const QSpinBox* s : {SpinEdit1, SpinEdit2, SpinEdit3})
        if (s->text().isEmpty()) return;
    ApplyParams();
    Recompute();
}

void TParamForm::ParamEditChange() {
    if (!sbAutomat->isChecked()) return;
    ApplyParams();
    Recompute();
}

void TParamForm::ParamListChange() {
    if (!sbAutomat->isChecked()) return;
    ApplyParams();
    Recompute();
}

void TParamForm::sbAutomatClick(bool down) {
    // Pressing the toggle applies once at once so the board matches the fields before later
    // changes drive it.
    if (down) {
        btZatwierdz->hide();
        SetWindowSize(width(), height() - AutomatShrink);
        btZatwierdzClick();
    } else {
        btZatwierdz->show();
        SetWindowSize(width(), height() + AutomatShrink);
    }
}

void TParamForm::cbZapiszClick(bool checked) {
    Element.SetRecordFlag(checked);
}

void TParamForm::closeEvent(QCloseEvent* event) {
    // Closing only hides; a field the pupil emptied keeps the window open.
    if (ApplyParams())
        event->accept();
    else
        event->ignore();
}

// SpinEdit1KeyDown: only the main keyboard's digit keys reach the three fields. Every other
// key, editing and arrow keys included, is swallowed.
bool TParamForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == SpinEdit1 || watched == SpinEdit2 || watched == SpinEdit3)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 &&
                           !(key->modifiers() & Qt::KeypadModifier);
        // Returning true consumes the key so the spin never sees it.
        if (!digit) return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPoint TParamForm::screenPosition() const {
    return pos();
}

void TParamForm::moveTo(int left, int top) {
    move(left, top);
}

// Closing only hides the window, so this is how it comes back, raised and focused.
void TParamForm::bringUp() {
    show();
    raise();
    activateWindow();
}

bool TParamForm::isShown() const {
    return isVisible();
}

void TParamForm::setRecordBoxChecked(bool checked) {
    cbZapisz->setChecked(checked);
}

void TParamForm::setRecordBoxEnabled(bool enabled) {
    cbZapisz->setEnabled(enabled);
}

// Only schedules a repaint; the controls are not refilled from the element.
void TParamForm::refresh() {
    update();
}

// The caller owns the window through the ElementWindow interface.
std::unique_ptr<ElementWindow> CreateParamWindow(TBazowa& element) {
    return std::make_unique<TParamForm>(element);
}

}  // namespace lumvar
