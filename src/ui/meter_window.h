// The meter window of an ammeter or voltmeter: the analog and the digital face on two pages
// ("Analogowy", "Cyfrowy"), the eight range buttons, the internal-resistance list and the
// record box. It shows the element's reading and hands the pupil's choices to the document.
#pragma once

#include <QImage>
#include <array>

#include "model/meter.h"
#include "render/faces.h"
#include "ui/element_window.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace lumvar {

// A paint box: shows the image last copied into it.
class FacePaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit FacePaintBox(QWidget* parent);
    void display(const QImage& image);
    const QImage& shown() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage shown_;
};

class MeterWindow : public ElementWindow {
    Q_OBJECT
  public:
    MeterWindow(Document& document, ElementId id);
    ~MeterWindow() override;

    void refresh() override;
    // The main window's 50 ms tick: the needle moves a step and the analog face is redrawn.
    void animateNeedle();
    const Needle& needle() const { return needle_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void rangeClicked(int index);
    void internalResistanceChosen(int index);

  private:
    FaceReading faceReading() const;
    void fitBuffer();
    void paintAnalogFace();
    void paintDigitalFace();
    void fillResistanceChoices();
    // The faces tell the reading to a screen reader as their name and description.
    void tellReading();

    QImage buffer_;  // shared by both faces, as large as the larger paint box
    Needle needle_;
    QTabWidget* pages_ = nullptr;
    FacePaintBox* analogFace_ = nullptr;
    FacePaintBox* digitalFace_ = nullptr;
    std::array<QToolButton*, RangeCount> rangeButtons_{};
    QButtonGroup* rangeGroup_ = nullptr;
    QComboBox* resistances_ = nullptr;
    QLabel* ohmSign_ = nullptr;
};

}  // namespace lumvar
