#include "ui/element_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QMoveEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

#include "app/document.h"

namespace lumvar {

ElementWindow::ElementWindow(Document& document, ElementId id)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), id_(id) {
    connect(&document_, &Document::tableChanged, this, [this] { enableRecordBox(); });
}

const Element& ElementWindow::element() const {
    // The window goes with its element, so the element is there while the window is.
    return *document_.element(id_);
}

void ElementWindow::bringUp() {
    show();
    raise();
    activateWindow();
}

void ElementWindow::showElement() {
    if (recordBox_) {
        const QSignalBlocker quiet(recordBox_);  // not the pupil's click
        recordBox_->setChecked(element().recordFlag());
    }
    enableRecordBox();
    refresh();
}

QCheckBox* ElementWindow::makeRecordBox(const QString& text) {
    recordBox_ = new QCheckBox(text, this);
    recordBox_->setObjectName(QStringLiteral("cbZapisz"));
    recordBox_->setChecked(element().recordFlag());
    enableRecordBox();
    connect(recordBox_, &QCheckBox::clicked, this,
            [this](bool checked) { document_.setRecordFlag(id_, checked); });
    return recordBox_;
}

void ElementWindow::enableRecordBox() {
    // A hidden element's columns would show its values.
    // The window may outlive its element until it is deleted.
    const Element* e = document_.element(id_);
    if (recordBox_ && e) recordBox_->setEnabled(!document_.table().locked() && !e->hidden());
}

int ElementWindow::widenForText(QAbstractButton* button) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    const QString text = button->text().remove(mnemonic);
    // The text and what the style draws beside it: a box's indicator, a button's frame.
    const QStyle* style = button->style();
    const int beside =
        qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)
            ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
            : 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int need = QFontMetrics(button->font()).horizontalAdvance(text) + beside;
    if (need <= button->width()) return 0;
    // Once it must grow, as wide as the style asks, so that the text has its usual margins.
    const int grown = std::max(need, button->sizeHint().width()) - button->width();
    button->resize(button->width() + grown, button->height());
    return grown;
}

int ElementWindow::widenForText(QLabel* label) {
    const int need = QFontMetrics(label->font()).horizontalAdvance(label->text()) + label->width() -
                     label->contentsRect().width();
    if (need <= label->width()) return 0;
    const int grown = need - label->width();
    label->resize(need, label->height());
    return grown;
}

void ElementWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    document_.windowMoved(id_, pos());
}

}  // namespace lumvar
