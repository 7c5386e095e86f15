// The elements' windows: made when the pupil first asks for one ("Pokaż parametry"), hidden when
// closed, gone with their element. Keeps them in step with the document, whose notifications
// only ever show what it holds: a window is made and reported to the document on request.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <map>
#include <memory>
#include <optional>

#include "model/cell.h"
#include "model/element.h"

namespace lumvar {

class Document;
class ElementWindow;
class MeterWindow;

// Where an element window of `frame` size goes: at its stored place, or, with none, beside
// the main window (`mainFrame`) where the screen has room, else over its top left (the
// `cascade`-th window so placed a little lower), and then moved as little as needed to lie
// whole in `available`, the usable area of the screen that holds the main window.
QPoint elementWindowPlace(QSize frame, std::optional<QPoint> stored, const QRect& mainFrame,
                          const QRect& available, int cascade);

class ElementWindows : public QObject {
    Q_OBJECT
  public:
    explicit ElementWindows(Document& document, QObject* parent = nullptr);
    ~ElementWindows() override;

    // "Pokaż parametry" on a cell: the element's window, made on first use, shown and raised.
    void show(Cell cell);
    // The element's window, if it has been made.
    ElementWindow* window(ElementId id) const;
    MeterWindow* meterWindow(ElementId id) const;
    // The window the element windows open near and on whose screen they lie whole.
    void setMainWindow(QWidget* main) { main_ = main; }
    // The 50 ms tick: every meter window moves its needle, in the order the meters were placed.
    void animateNeedles();

  private:
    ElementWindow* ensure(ElementId id);
    void readingsChanged();
    void elementRemoved(ElementId id);
    // Moves the window whole onto the main window's screen; `stored` is where the element
    // asks for it, if anywhere.
    void place(ElementWindow& w, std::optional<QPoint> stored);

    Document& document_;
    std::map<ElementId, std::unique_ptr<ElementWindow>> windows_;
    QPointer<QWidget> main_;
    int cascade_ = 0;  // windows placed near the main window so far
};

}  // namespace lumvar
