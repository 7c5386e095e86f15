// What the parameter window and the meter window share: the element they belong to, the
// record box, and telling the document where the window is.
#pragma once

#include <QWidget>

#include "model/element.h"

class QAbstractButton;
class QCheckBox;
class QLabel;

namespace lumvar {

class Document;

class ElementWindow : public QWidget {
    Q_OBJECT
  public:
    ElementWindow(Document& document, ElementId id);

    ElementId elementId() const { return id_; }
    // Shows the window, or brings it to the front when it is shown already.
    void bringUp();
    // The element's state changed (a reading arrived, a parameter or the table's lock changed).
    virtual void refresh() = 0;
    // The element's parameters and record flag were put back (undo, redo): every control
    // shows them anew.
    virtual void showElement();

  protected:
    const Element& element() const;
    Document& document() const { return document_; }
    // The record box, checked as the element's flag when made; enabled while the table is
    // not locked.
    QCheckBox* makeRecordBox(const QString& text);
    // Free while the table is not locked, never for a hidden element.
    void enableRecordBox();
    void moveEvent(QMoveEvent* event) override;
    // The windows are laid out to the pixel for the Polish texts; a longer translation widens
    // the control whose text would be clipped (never narrower than drawn) and returns by how
    // much it grew.
    static int widenForText(QAbstractButton* button);
    static int widenForText(QLabel* label);

  private:
    Document& document_;
    ElementId id_;
    QCheckBox* recordBox_ = nullptr;
};

}  // namespace lumvar
