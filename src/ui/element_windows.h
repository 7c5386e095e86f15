// The elements' windows: made on first use (a meter's when it gets its first reading, hidden),
// hidden when closed, gone with their element. Keeps them in step with the document.
#pragma once

#include <QObject>
#include <map>
#include <memory>

#include "model/element.h"

namespace lumvar {

class Document;
class ElementWindow;
class MeterWindow;

class ElementWindows : public QObject {
    Q_OBJECT
  public:
    explicit ElementWindows(Document& document, QObject* parent = nullptr);
    ~ElementWindows() override;

    // The element's window, if it has been made.
    ElementWindow* window(ElementId id) const;
    MeterWindow* meterWindow(ElementId id) const;
    // The 50 ms tick: every meter window moves its needle, in the order the meters were placed.
    void animateNeedles();

  private:
    ElementWindow* ensure(ElementId id);
    void show(ElementId id);
    void readingsChanged();
    void elementRemoved(ElementId id);

    Document& document_;
    std::map<ElementId, std::unique_ptr<ElementWindow>> windows_;
};

}  // namespace lumvar
