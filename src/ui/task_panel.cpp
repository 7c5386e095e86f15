/*
 * Builds the side panel for an open task: labels for the task's title and text, the pupil's name
 * and class, and one row per hidden (element, quantity) pair with value, uncertainty and unit
 * fields. followTask runs on every task or circuit change; it rebuilds the rows only when the set
 * of hidden pairs differs. When the task id changes, it stores the pending draft, clears the value
 * fields and loads the draft kept under the new id. Each pupil edit goes through noteEdit, which
 * takes a snapshot and restarts a one-second single-shot timer whose timeout stores it. saveAnswer
 * and fillFromPlot read and write the same rows.
 */
#include "ui/task_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/answer_drafts.h"
#include "app/document.h"
#include "app/document_files.h"
#include "model/fit_answer.h"
#include "model/number_format.h"
#include "model/task_quantity.h"

namespace lumvar {

namespace {

// A number as the pupil typed it: the locale's comma, or a point.
std::optional<double> typedNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    // The current locale is tried first, then the C locale, so a pupil in a comma locale can type
    // either "1,5" or "1.5".
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    // Text that does not parse, or parses to infinity or NaN, counts as no number; answer() then
    // records the value as absent.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

QString taskQuantityName(TaskQuantity quantity) {
    switch (quantity) {
        case TaskQuantity::Resistance:
            return TaskPanel::tr("opór");
        case TaskQuantity::Emf:
            return TaskPanel::tr("SEM");
        case TaskQuantity::InternalResistance:
            return TaskPanel::tr("opór wewnętrzny");
        case TaskQuantity::RatedPower:
            return TaskPanel::tr("moc znamionowa");
        case TaskQuantity::RatedVoltage:
            return TaskPanel::tr("napięcie znamionowe");
    }
    // Reached only for a value outside the listed enumerators, which gives an empty name.
    return {};
}

TaskPanel::TaskPanel(Document& document, DocumentFiles& files, QWidget* parent)
    : QWidget(parent), document_(document), files_(files) {
    setObjectName(QStringLiteral("taskPanel"));
    // Room for a name, a number with its uncertainty and a unit on one line.
    setMinimumWidth(260);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("lbTytulZadania"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setWordWrap(true);
    text_ = new QLabel;
    text_->setObjectName(QStringLiteral("lbTrescZadania"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(title_);
    layout->addWidget(text_);

    auto* pupil = new QFormLayout;
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("edImie"));
    class_ = new QLineEdit;
    class_->setObjectName(QStringLiteral("edKlasa"));
    pupil->addRow(tr("&Imię i nazwisko:"), name_);
    pupil->addRow(tr("&Klasa:"), class_);
    layout->addLayout(pupil);

    unknownsBox_ = new QWidget;
    // Each unknown's name above its fields: a long name in a longer language keeps its line.
    unknownsForm_ = new QVBoxLayout(unknownsBox_);
    unknownsForm_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(unknownsBox_);

    save_ = new QPushButton(tr("Z&apisz odpowiedź"));
    save_->setObjectName(QStringLiteral("btZapiszOdpowiedz"));
    connect(save_, &QPushButton::clicked, this, &TaskPanel::saveAnswer);
    layout->addWidget(save_);
    layout->addStretch();

    connect(name_, &QLineEdit::textEdited, this, &TaskPanel::noteEdit);
    connect(class_, &QLineEdit::textEdited, this, &TaskPanel::noteEdit);
    // Each edit restarts this single-shot timer, so the draft is stored one second after the last
    // edit rather than on every keystroke.
    draftTimer_ = new QTimer(this);
    draftTimer_->setSingleShot(true);
    draftTimer_->setInterval(1000);
    connect(draftTimer_, &QTimer::timeout, this, &TaskPanel::keepDraft);

    // Both signals are followed because hiding or showing an element changes the unknowns without
    // changing the task.
    connect(&document_, &Document::taskChanged, this, &TaskPanel::followTask);
    connect(&document_, &Document::circuitChanged, this, &TaskPanel::followTask);
    // The first call fills the labels and rows for a task that is already open when the panel is
    // made.
    followTask();
}

void TaskPanel::followTask() {
    const auto& task = document_.circuit().task();
    title_->setText(task ? task->title : QString());
    title_->setVisible(task && !task->title.isEmpty());
    text_->setText(task ? task->text : QString());
    text_->setVisible(task && !task->text.isEmpty());
    // Pairs are collected in forEach's visiting order, and the comparison below is
    // order-sensitive, so the same pairs in another order also rebuild the rows.
    std::vector<std::pair<ElementId, TaskQuantity>> now;
    document_.circuit().forEach([&](const Element& e, Cell) {
        for (TaskQuantity q : taskQuantitiesOf(e.piece()))
            if (e.hides(q)) now.emplace_back(e.id(), q);
    });
    const QString id = task ? task->id : QString();
    // Another task's answer is not this one's: what was typed is kept under its own task.
    if (id != taskId_) keepDraft();
    if (now != shownFor_) {
        shownFor_ = std::move(now);
        rebuildUnknowns();
    }
    // Fields are cleared only when the task id changes. A rebuild for the same task goes through
    // rebuildUnknowns alone.
    if (id != taskId_) {
        taskId_ = id;
        for (Unknown& u : unknowns_) {
            // clear() and setText do not emit textEdited, so clearing the rows and loading a draft
            // do not call noteEdit or queue a new draft.
            u.value->clear();
            u.uncertainty->clear();
        }
        if (drafts_)
            if (const auto draft = drafts_->load(id)) setAnswer(*draft);
    }
    // Emitted on every call, not only when a task appears or disappears.
    emit taskShown(task.has_value());
}

void TaskPanel::noteEdit() {
    // The snapshot is taken now, so it carries the task id of this moment. If the task changes
    // before the timer fires, followTask's keepDraft stores it under the earlier task.
    pendingDraft_ = answer();
    draftTimer_->start();
    emit answerEdited();
}

void TaskPanel::keepDraft() {
    // Stopping first keeps a queued timeout from storing again. Without drafts_ set, the pending
    // snapshot is dropped.
    draftTimer_->stop();
    if (pendingDraft_ && drafts_) drafts_->store(*pendingDraft_);
    pendingDraft_.reset();
}

void TaskPanel::setAnswer(const TaskAnswer& answer) {
    // An empty name or class in the answer leaves the field as it is instead of erasing what was
    // typed.
    if (!answer.pupilName.isEmpty()) name_->setText(answer.pupilName);
    if (!answer.pupilClass.isEmpty()) class_->setText(answer.pupilClass);
    const QLocale locale;
    for (const AnswerValue& v : answer.values)
        for (Unknown& u : unknowns_) {
            // Matching uses the name the answer file gives and the quantity, not the element id,
            // because a stored answer names elements that way.
            if (u.answerName != v.element || u.quantity != v.quantity) continue;
            // Written with 15 significant digits in the current locale, so typedNumber reads back
            // the same number. An absent value clears the field.
            u.value->setText(v.value ? locale.toString(*v.value, 'g', 15) : QString());
            u.uncertainty->setText(v.uncertainty ? locale.toString(*v.uncertainty, 'g', 15)
                                                 : QString());
            // A unit that the combo does not list leaves the selected unit unchanged.
            if (const int unit = u.unit->findText(v.unit); unit >= 0) u.unit->setCurrentIndex(unit);
        }
}

void TaskPanel::rebuildUnknowns() {
    // The fields the pupil filled stay for the unknowns that are still there.
    std::vector<Unknown> old = std::move(unknowns_);
    unknowns_.clear();
    while (QLayoutItem* item = unknownsForm_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& [id, quantity] : shownFor_) {
        const Element* e = document_.element(id);
        Unknown u;
        u.element = id;
        u.answerName = polishElementName(*e);
        u.quantity = quantity;
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        u.value = new QLineEdit;
        u.value->setObjectName(QStringLiteral("edWartosc"));
        u.uncertainty = new QLineEdit;
        u.uncertainty->setObjectName(QStringLiteral("edNiepewnosc"));
        u.unit = new QComboBox;
        u.unit->setObjectName(QStringLiteral("cbJednostka"));
        // Each unit entry carries its factor as item data alongside its text.
        for (const AnswerUnit& unit : answerUnits(quantity))
            u.unit->addItem(unit.unit, unit.factor);
        // The same label is used for the caption and, with suffixes, for the accessible names of
        // all three fields.
        const QString label = tr("%1: %2").arg(e->name(), taskQuantityName(quantity));
        u.value->setAccessibleName(label);
        u.uncertainty->setAccessibleName(tr("%1, niepewność").arg(label));
        u.unit->setAccessibleName(tr("%1, jednostka").arg(label));
        for (const Unknown& o : old)
            if (o.element == id && o.quantity == quantity) {
                u.value->setText(o.value->text());
                u.uncertainty->setText(o.uncertainty->text());
                u.unit->setCurrentIndex(o.unit->currentIndex());
            }
        connect(u.value, &QLineEdit::textEdited, this, &TaskPanel::noteEdit);
        connect(u.uncertainty, &QLineEdit::textEdited, this, &TaskPanel::noteEdit);
        // activated fires only on the pupil's choice, so the programmatic setCurrentIndex in put
        // and setAnswer does not count as an edit.
        connect(u.unit, &QComboBox::activated, this, &TaskPanel::noteEdit);
        // The stretch factors 3:2:1 share the row between value, uncertainty and unit.
        h->addWidget(u.value, 3);
        h->addWidget(new QLabel(QStringLiteral("±")));
        h->addWidget(u.uncertainty, 2);
        h->addWidget(u.unit, 1);
        auto* caption = new QLabel(label);
        caption->setWordWrap(true);
        caption->setBuddy(u.value);
        unknownsForm_->addWidget(caption);
        unknownsForm_->addWidget(row);
        unknowns_.push_back(u);
    }
}

TaskAnswer TaskPanel::answer() const {
    TaskAnswer a;
    if (const auto& task = document_.circuit().task()) a.taskId = task->id;
    a.pupilName = name_->text().trimmed();
    a.pupilClass = class_->text().trimmed();
    // One value per row, in row order, even when both fields are empty. Those fields then become
    // absent numbers, and the unit is the combo's current text.
    for (const Unknown& u : unknowns_) {
        AnswerValue v;
        v.element = u.answerName;
        v.quantity = u.quantity;
        v.value = typedNumber(u.value->text());
        v.uncertainty = typedNumber(u.uncertainty->text());
        v.unit = u.unit->currentText();
        a.values.push_back(v);
    }
    return a;
}

bool TaskPanel::saveAnswer() {
    // Without a name nothing is written: the pupil is warned, the name field gets focus and the
    // method returns false.
    if (name_->text().trimmed().isEmpty()) {
        document_.report(Problem::warning(tr("Wpisz swoje imię i nazwisko.")));
        name_->setFocus();
        return false;
    }
    return files_.saveAnswer(answer());
}

void TaskPanel::put(Unknown& u, double value, std::optional<double> uncertainty) {
    // suitedUnit picks the unit that fits the magnitude of the value. The value and uncertainty
    // are then divided by that unit's factor.
    const AnswerUnit unit = suitedUnit(u.quantity, value);
    u.unit->setCurrentIndex(u.unit->findText(unit.unit));
    const QLocale locale;
    // The value to the uncertainty's place, as the plot page shows it; five significant
    // digits without one.
    auto shown = [&](double x) { return locale.toString(x / unit.factor, 'g', 6); };
    if (uncertainty) {
        const double u2 = *uncertainty / unit.factor;
        // This gives two significant digits of uncertainty. For example, u2 = 0.0234 has log10 of
        // −1.63, floor −2 and place −3, so 3 decimals show "0.023" and a value of 1.23456 shows as
        // "1.235". A zero uncertainty uses place −6.
        const int place = u2 > 0 ? static_cast<int>(std::floor(std::log10(u2))) - 1 : -6;
        // The clamp keeps the count between 0 and 12 decimals. For example, u2 = 250 gives place
        // 1, which clamps to 0 decimals and shows "250".
        const int decimals = std::clamp(-place, 0, 12);
        u.value->setText(locale.toString(value / unit.factor, 'f', decimals));
        u.uncertainty->setText(locale.toString(u2, 'f', decimals));
    } else {
        u.value->setText(shown(value));
        u.uncertainty->clear();
    }
}

void TaskPanel::fillFromPlot(const Plot& plot, ElementId element) {
    QString why;
    bool filled = false;
    for (Unknown& u : unknowns_) {
        // Only rows of the chosen element are filled, one per quantity that the fit can give.
        if (u.element != element) continue;
        const auto answer = answerFromFit(plot, u.quantity);
        if (answer) {
            put(u, answer->value, answer->uncertainty);
            filled = true;
        } else if (why.isEmpty()) {
            // Only the first failure's message is kept, so the pupil sees a single warning.
            why = answer.error();
        }
    }
    // setText does not emit textEdited, so noteEdit is called once here to queue a draft and emit
    // answerEdited for the filled values.
    if (filled) noteEdit();
    // The warning appears only when no row was filled. An element with no rows reports nothing.
    if (!filled && !why.isEmpty()) document_.report(Problem::warning(why));
}

}  // namespace lumvar
