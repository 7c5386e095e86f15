#include "ui/element_window.h"

#include <QCheckBox>
#include <QMoveEvent>

#include "app/document.h"

namespace lumvar {

ElementWindow::ElementWindow(Document& document, ElementId id)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), document_(document), id_(id) {
    connect(&document_, &Document::tableChanged, this, [this] {
        if (recordBox_) recordBox_->setEnabled(!document_.table().locked());
    });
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
    refresh();
}

QCheckBox* ElementWindow::makeRecordBox(const QString& text) {
    recordBox_ = new QCheckBox(text, this);
    recordBox_->setObjectName(QStringLiteral("cbZapisz"));
    recordBox_->setChecked(element().recordFlag());
    recordBox_->setEnabled(!document_.table().locked());
    connect(recordBox_, &QCheckBox::clicked, this,
            [this](bool checked) { document_.setRecordFlag(id_, checked); });
    return recordBox_;
}

void ElementWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    document_.windowMoved(id_, pos());
}

}  // namespace lumvar
