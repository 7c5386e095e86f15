#include "ui/parameter_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <tuple>

#include "app/document.h"
#include "model/parameters.h"
#include "ui/number_edit.h"

namespace lumvar {

namespace {

// The sizes are the original window's outer sizes, used here as client sizes: the frame
// belongs to the window system and differs from one desktop to the next.
constexpr int CommonWidth = 207;
constexpr int CommonHeight = 168;
constexpr int CreatedHeight = 138;
constexpr int PushButtonWidth = 152;
constexpr int PushButtonHeight = 70;
constexpr int AutomatShrink = 30;

constexpr int ParamTop = 20;
constexpr int SpinWidth = 49;
constexpr int SpinHeight = 22;
constexpr int EditWidth = 53;
constexpr int EditHeight = 21;

QString closeCaption() {
    return QCoreApplication::translate("ParameterWindow", "&Zamknij");
}
QString openCaptionFilled() {
    return QCoreApplication::translate("ParameterWindow", "&Otwórz");
}
QString openCaptionClicked() {
    return QCoreApplication::translate("ParameterWindow", "&Otworz");
}

// Told when a typed number lies outside its box's bounds.
QString rangeText(double min, double max) {
    const QLocale locale;
    return QCoreApplication::translate("ParameterWindow", "Wpisz wartość od %1 do %2.")
        .arg(locale.toString(min, 'g', 6), locale.toString(max, 'g', 6));
}

}  // namespace

ParameterWindow::ParameterWindow(Document& document, ElementId id) : ElementWindow(document, id) {
    setObjectName(QStringLiteral("parameterWindow"));
    setWindowTitle(tr("Parametry"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    kilo_ = newResistanceField(QStringLiteral("kiloField"), 0);
    ohms_ = newResistanceField(QStringLiteral("ohmsField"), 100);
    milli_ = newResistanceField(QStringLiteral("milliField"), 0);

    apply_ = new QPushButton(tr("&Zatwierdź zmiany"), this);
    apply_->setObjectName(QStringLiteral("btZatwierdz"));
    apply_->setGeometry(48, 110, 103, 25);
    connect(apply_, &QPushButton::clicked, this, &ParameterWindow::applyChangesClicked);

    switchButton_ = new QPushButton(closeCaption(), this);
    switchButton_->setObjectName(QStringLiteral("btPrzycisk"));
    switchButton_->setGeometry(35, 12, 75, 25);
    connect(switchButton_, &QPushButton::clicked, this, &ParameterWindow::switchClicked);

    autoRefresh_ = new QToolButton(this);
    autoRefresh_->setObjectName(QStringLiteral("sbAutomat"));
    autoRefresh_->setText(tr("Odśwież automatycznie"));
    autoRefresh_->setCheckable(true);
    autoRefresh_->setChecked(false);
    connect(autoRefresh_, &QToolButton::clicked, this, &ParameterWindow::autoRefreshToggled);

    firstCaption_ = new QLabel(this);
    secondCaption_ = new QLabel(this);
    thirdCaption_ = new QLabel(this);
    firstCaption_->setObjectName(QStringLiteral("firstCaption"));
    secondCaption_->setObjectName(QStringLiteral("secondCaption"));
    thirdCaption_->setObjectName(QStringLiteral("thirdCaption"));
    QFont ohm = font();
    ohm.setPixelSize(16);
    // The Symbol font's "W" was the ohm sign; here the sign itself.
    for (QLabel** l : {&kiloOhm_, &ohmsOhm_, &milliOhm_}) {
        *l = new QLabel(QStringLiteral("Ω"), this);
        (*l)->setFont(ohm);
    }

    record_ = makeRecordBox(tr("Zapisuj pomiary do tabeli"));
    record_->setGeometry(8, 52, 181, 17);

    unit_ = new QLabel(this);
    unit_->setObjectName(QStringLiteral("unitLabel"));

    setFixedSize(CommonWidth, CreatedHeight);
    setWindowTitle(element().name());
    (this->*form().layout)();
    fill();
}

ParameterWindow::~ParameterWindow() = default;

ResistanceField::ResistanceField(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 999);  // at most three digits
}

void ResistanceField::keyPressEvent(QKeyEvent* event) {
    // Enter in an emptied field goes to the window untouched: the spin box would put its
    // last value back first, and the pupil would not be told, as in the other windows.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && text().isEmpty()) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable && !typed.at(0).isDigit() && !(event->modifiers() & Qt::ControlModifier)) {
        event->accept();  // refused: the field keeps its text
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void ResistanceField::focusOutEvent(QFocusEvent* event) {
    // The spin box would put its last value back into an emptied field: marked as cleared,
    // it stays empty.
    if (text().isEmpty()) clear();
    QSpinBox::focusOutEvent(event);
}

QSpinBox* ParameterWindow::newResistanceField(const QString& name, int value) {
    auto* s = new ResistanceField(this);
    s->setObjectName(name);
    s->setValue(value);
    // Every change of the text, typed or stepped; an emptied field sends none.
    connect(s, &QSpinBox::textChanged, this, &ParameterWindow::resistanceFieldChanged);
    return s;
}

void ParameterWindow::commonLayout() {
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    apply_->setGeometry(48, 110, 103, 25);
    record_->setGeometry(8, 52, 181, 17);
    // As wide as its text needs, never narrower than drawn.
    const int autoWidth = std::max(121, autoRefresh_->sizeHint().width());
    autoRefresh_->resize(autoWidth, 25);
    // A longer translation widens the window by what the record box took, or to hold a
    // centred button with a margin; the centred buttons stay centred.
    const bool applyGrew = widenForText(apply_) > 0;
    constexpr int Margin = 8;
    setFixedSize(std::max({CommonWidth + widenForText(record_), apply_->width() + 2 * Margin,
                           autoWidth + 2 * Margin}),
                 CommonHeight);
    autoRefresh_->move((width() - autoWidth) / 2, 80);
    if (applyGrew) apply_->move((width() - apply_->width()) / 2, 110);
    for (QWidget* w : {static_cast<QWidget*>(apply_), static_cast<QWidget*>(autoRefresh_),
                       static_cast<QWidget*>(record_)})
        w->show();
}

// A caption sits above its control, its bottom at the control's top.
void ParameterWindow::placeCaption(QLabel* label, const QString& text, const QWidget* control) {
    label->setText(text);
    const QFontMetrics fm(label->font());
    const int h = fm.height();
    label->setGeometry(control->x(), ParamTop - h, fm.horizontalAdvance(text), h);
    label->show();
}

void ParameterWindow::placeUnit(QLabel* label, const QString& text, const QWidget* control) {
    label->setText(text);
    const QFontMetrics fm(label->font());
    label->setGeometry(control->x() + control->width() + 2, ParamTop, fm.horizontalAdvance(text),
                       fm.height());
    label->show();
}

void ParameterWindow::placeOhm(QLabel* ohm, const QLabel* caption) {
    const QFontMetrics fm(ohm->font());
    ohm->setGeometry(caption->x() + caption->width() + 3, caption->y() - 4,
                     fm.horizontalAdvance(ohm->text()), fm.height());
    ohm->show();
}

void ParameterWindow::resistorLayout() {
    commonLayout();
    const std::tuple<QSpinBox*, QLabel*, QLabel*, const char*, int> fields[] = {
        {kilo_, firstCaption_, kiloOhm_, "k", 8},
        {ohms_, secondCaption_, ohmsOhm_, "", 72},
        {milli_, thirdCaption_, milliOhm_, "m", 136},
    };
    for (const auto& [spin, label, ohm, prefix, left] : fields) {
        spin->setGeometry(left, ParamTop, SpinWidth, SpinHeight);
        spin->show();
        placeCaption(label, QString::fromUtf8(prefix), spin);
        placeOhm(ohm, label);
        spin->setAccessibleName(QString::fromUtf8(prefix) + QStringLiteral("Ω"));
    }
}

NumberEdit* ParameterWindow::newNumberEdit(const QString& name, int left, int decimals, double max,
                                           double min, double value) {
    auto* e = new NumberEdit(this);
    e->setObjectName(name);
    e->setDialogs(&document().dialogs());
    e->setGeometry(left, ParamTop, EditWidth, EditHeight);
    e->setDecimals(decimals);
    e->setMaximum(max);
    e->setMinimum(min);
    e->setValue(value);
    e->setErrorMessage(rangeText(min, max));
    e->show();
    connect(e, &NumberEdit::enterPressed, this, [this] {
        if (apply_->isVisible()) applyChangesClicked();
    });
    return e;
}

void ParameterWindow::sourceLayout() {
    commonLayout();
    firstEdit_ = newNumberEdit(QStringLiteral("internalResistanceEdit"), 8, 3, 1, 0, 0.01);
    placeCaption(firstCaption_, tr("Opór wew. [0-1]"), firstEdit_);
    placeOhm(kiloOhm_, firstCaption_);
    secondEdit_ = newNumberEdit(QStringLiteral("emfEdit"), 120, 1, 24, 0, 12);
    placeCaption(secondCaption_, tr("SEM V"), secondEdit_);
    makeRoomForFirstField({firstCaption_, kiloOhm_}, {secondEdit_, secondCaption_});
    firstEdit_->setAccessibleName(firstCaption_->text());
    secondEdit_->setAccessibleName(secondCaption_->text());
    connect(firstEdit_, &QLineEdit::textChanged, this, &ParameterWindow::parameterEdited);
    connect(secondEdit_, &QLineEdit::textChanged, this, &ParameterWindow::parameterEdited);
}

void ParameterWindow::bulbLayout() {
    commonLayout();
    firstEdit_ = newNumberEdit(QStringLiteral("powerEdit"), 8, 1, 60, 0.1, 21);
    placeCaption(firstCaption_, tr("Moc znamionowa"), firstEdit_);
    placeUnit(unit_, tr("[W]"), firstEdit_);
    voltageList_ = new QComboBox(this);
    voltageList_->setObjectName(QStringLiteral("voltageList"));
    voltageList_->setEditable(false);
    voltageList_->setGeometry(120, ParamTop, EditWidth, EditHeight);
    voltageList_->addItems(bulbVoltageItems());
    voltageList_->setCurrentIndex(3);
    voltageList_->show();
    placeCaption(secondCaption_, tr("Napięcie znam."), voltageList_);
    placeUnit(thirdCaption_, tr("[V]"), voltageList_);
    makeRoomForFirstField({firstCaption_, unit_}, {voltageList_, secondCaption_, thirdCaption_});
    firstEdit_->setAccessibleName(firstCaption_->text() + QLatin1Char(' ') + unit_->text());
    voltageList_->setAccessibleName(secondCaption_->text() + QLatin1Char(' ') +
                                    thirdCaption_->text());
    connect(firstEdit_, &QLineEdit::textChanged, this, &ParameterWindow::parameterEdited);
    connect(voltageList_, &QComboBox::currentIndexChanged, this, &ParameterWindow::parameterEdited);
}

void ParameterWindow::makeRoomForFirstField(std::initializer_list<QWidget*> first,
                                            std::initializer_list<QWidget*> second) {
    // The drawn column leaves the Polish texts room; a longer translation moves the second
    // field right, past the first's texts, and the window grows to hold it.
    constexpr int Gap = 6;
    constexpr int Margin = 8;
    int firstEnd = 0;
    for (const QWidget* w : first)
        firstEnd = std::max(firstEnd, w->geometry().right() + 1);
    int secondStart = width();
    for (const QWidget* w : second)
        secondStart = std::min(secondStart, w->x());
    const int shift = std::max(0, firstEnd + Gap - secondStart);
    if (shift == 0) return;
    int secondEnd = 0;
    for (QWidget* w : second) {
        w->move(w->x() + shift, w->y());
        secondEnd = std::max(secondEnd, w->geometry().right() + 1);
    }
    if (secondEnd + Margin > width()) {
        const int grow = secondEnd + Margin - width();
        setFixedSize(width() + grow, height());
        // The centred buttons stay centred.
        for (QWidget* w : {static_cast<QWidget*>(apply_), static_cast<QWidget*>(autoRefresh_)})
            w->move(w->x() + grow / 2, w->y());
    }
}

void ParameterWindow::pushButtonLayout() {
    commonLayout();
    setFixedSize(PushButtonWidth, PushButtonHeight);
    apply_->hide();
    autoRefresh_->hide();
    record_->hide();
    switchButton_->show();
}

const ParameterWindow::Form& ParameterWindow::form() const {
    // By the kind's form, in the order of ParameterForm's values.
    static constexpr std::array<Form, ParameterFormCount> Forms{{
        {.layout = &ParameterWindow::commonLayout,
         .fill = nullptr,
         .texts = nullptr,
         .apply = nullptr},
        {.layout = &ParameterWindow::resistorLayout,
         .fill = &ParameterWindow::fillResistance,
         .texts = &ParameterWindow::resistanceTexts,
         .apply = &ParameterWindow::applyResistance},
        {.layout = &ParameterWindow::sourceLayout,
         .fill = &ParameterWindow::fillSource,
         .texts = &ParameterWindow::sourceTexts,
         .apply = &ParameterWindow::applyNumberEdits},
        {.layout = &ParameterWindow::bulbLayout,
         .fill = &ParameterWindow::fillBulb,
         .texts = &ParameterWindow::bulbTexts,
         .apply = &ParameterWindow::applyNumberEdits},
        {.layout = &ParameterWindow::pushButtonLayout,
         .fill = &ParameterWindow::fillSwitch,
         .texts = nullptr,
         .apply = nullptr},
    }};
    return Forms[static_cast<size_t>(traitsOf(element().piece()).parameterForm)];
}

void ParameterWindow::fill() {
    // A hidden element's values never reach a field, not even one the pupil cannot see.
    if (element().hidden())
        conceal();
    else if (form().fill)
        (this->*form().fill)();
    // A locked or hidden element's fields are there to read, not to change (a push-button
    // stays the pupil's to press).
    const bool editable = document().parametersEditable(elementId());
    for (QSpinBox* s : {kilo_, ohms_, milli_})
        s->setReadOnly(!editable);
    for (NumberEdit* e : {firstEdit_, secondEdit_})
        if (e) e->setReadOnly(!editable);
    if (voltageList_) voltageList_->setEnabled(editable);
    apply_->setEnabled(editable);
    autoRefresh_->setEnabled(editable);
    shown_ = fieldTexts();
}

void ParameterWindow::conceal() {
    const QString unknown = QStringLiteral("?");
    for (QSpinBox* s : {kilo_, ohms_, milli_}) {
        s->setSpecialValueText(unknown);
        s->setValue(s->minimum());
    }
    for (NumberEdit* e : {firstEdit_, secondEdit_})
        if (e) e->setText(unknown);
    if (voltageList_) {
        voltageList_->setPlaceholderText(unknown);
        voltageList_->setCurrentIndex(-1);
    }
}

void ParameterWindow::fillResistance() {
    for (QSpinBox* s : {kilo_, ohms_, milli_})
        s->setSpecialValueText(QString());
    const ResistanceFields f = splitResistance(element().resistance());
    // A stored resistance above 999 kΩ is shown as it is, not cut to what the field offers
    // for typing.
    kilo_->setMaximum(std::max(999, f.kilo));
    kilo_->setValue(f.kilo);
    ohms_->setValue(f.ohms);
    milli_->setValue(f.milli);
}

// Shown as stored, even outside the bounds for typing.
void ParameterWindow::fillSource() {
    firstEdit_->showValue(element().internalResistance());
    secondEdit_->showValue(element().emf());
}

void ParameterWindow::fillBulb() {
    firstEdit_->showValue(element().ratedPower());
    voltageList_->setCurrentIndex(bulbVoltageIndex(element().ratedVoltage()));
}

void ParameterWindow::fillSwitch() {
    switchButton_->setText(element().closed() ? openCaptionFilled() : closeCaption());
}

QStringList ParameterWindow::fieldTexts() const {
    return form().texts ? (this->*form().texts)() : QStringList();
}

QStringList ParameterWindow::resistanceTexts() const {
    return {kilo_->text(), ohms_->text(), milli_->text()};
}

QStringList ParameterWindow::sourceTexts() const {
    return {firstEdit_->text(), secondEdit_->text()};
}

QStringList ParameterWindow::bulbTexts() const {
    return {firstEdit_->text(), QString::number(voltageList_->currentIndex())};
}

bool ParameterWindow::applyParameters(Apply how, Refresh refresh) {
    bool measured = false;
    const bool taken = takeFields(how, refresh, measured);
    // Nothing reached the document that measures: the pupil's confirmation still does.
    if (refresh == Refresh::Now && !measured) document().confirmParameters();
    return taken;
}

bool ParameterWindow::takeFields(Apply how, Refresh refresh, bool& measured) {
    if (!form().apply || !document().parametersEditable(elementId())) return true;
    if (!(this->*form().apply)(how, refresh, measured)) return false;
    shown_ = fieldTexts();
    return true;
}

bool ParameterWindow::applyResistance(Apply how, Refresh refresh, bool& measured) {
    const QStringList texts = fieldTexts();
    if (texts == shown_) return true;
    if (how == Apply::WhileTyping &&
        std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); }))
        return false;
    measured = true;
    return document().setResistorFields(elementId(), texts[0], texts[1], texts[2], refresh);
}

bool ParameterWindow::applyNumberEdits(Apply how, Refresh refresh, bool& measured) {
    // The bulb's second field is its voltage list.
    NumberEdit* const edits[] = {firstEdit_, secondEdit_};
    const QStringList texts = fieldTexts();
    const bool changed[] = {texts[0] != shown_[0], texts[1] != shown_[1]};
    if (!changed[0] && !changed[1]) return true;
    for (int i = 0; i < 2; ++i) {
        if (!changed[i] || !edits[i]) continue;
        if (edits[i]->text().isEmpty()) {
            if (how == Apply::Telling) {
                measured = true;
                document().refuseEmptyField(refresh);
            }
            return false;
        }
        // While typing, a number not yet whole or out of bounds waits for the pupil to leave
        // the box, where it is told; otherwise it is told now and put back.
        if (how == Apply::WhileTyping ? !edits[i]->typedValue() : !edits[i]->commit()) return false;
    }
    std::optional<double> values[2];
    for (int i = 0; i < 2; ++i)
        if (changed[i] && edits[i]) values[i] = edits[i]->typedValue();
    measured = true;
    if (element().kind() == ElementKind::Source)
        document().setSourceParameters(elementId(), values[0], values[1], refresh);
    else
        document().setBulbParameters(elementId(), values[0],
                                     changed[1] ? voltageList_->currentText() : QString(), refresh);
    return true;
}

void ParameterWindow::refresh() {
    update();
}

void ParameterWindow::showElement() {
    // Filled from the element, not typed: nothing is applied back.
    const QSignalBlocker a(kilo_), b(ohms_), c(milli_), d(firstEdit_), e(secondEdit_),
        f(voltageList_);
    fill();
    ElementWindow::showElement();
}

void ParameterWindow::applyChangesClicked() {
    // A refused apply still measures what the board holds.
    applyParameters(Apply::Telling, Refresh::Now);
}

void ParameterWindow::switchClicked() {
    document().toggleSwitch(elementId());
    switchButton_->setText(element().closed() ? openCaptionClicked() : closeCaption());
}

void ParameterWindow::resistanceFieldChanged() {
    if (!autoRefresh_->isChecked()) return;
    // A field emptied while typing is skipped without a message.
    for (const QSpinBox* s : {kilo_, ohms_, milli_})
        if (s->text().isEmpty()) return;
    applyParameters(Apply::WhileTyping, Refresh::Now);
}

void ParameterWindow::parameterEdited() {
    if (!autoRefresh_->isChecked()) return;
    applyParameters(Apply::WhileTyping, Refresh::Now);
}

void ParameterWindow::autoRefreshToggled(bool down) {
    if (down) {
        apply_->hide();
        setFixedSize(width(), height() - AutomatShrink);
        applyChangesClicked();
    } else {
        apply_->show();
        setFixedSize(width(), height() + AutomatShrink);
    }
}

void ParameterWindow::closeEvent(QCloseEvent* event) {
    // Closing only hides; a field the pupil emptied keeps the window open.
    if (applyParameters())
        event->accept();
    else
        event->ignore();
}

void ParameterWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && apply_->isVisible()) {
        applyChangesClicked();
        return;
    }
    ElementWindow::keyPressEvent(event);
}

}  // namespace lumvar
