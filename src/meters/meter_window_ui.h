// The meter window of an ammeter or voltmeter: both faces on two pages, the eight range
// buttons, the internal-resistance list and the record box. It shows the element's core
// MeterState and hands the pupil's choices to it.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "elements/element.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace lumvar {

class MeterState;

// A paint box: shows the image last copied into it.
class FacePaintBox : public QWidget {
  public:
    explicit FacePaintBox(QWidget* parent);
    void display(const QImage& image);
    const QImage& shown() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage shown_;
};

class TMiernikForm : public QWidget, public ElementWindow {
  public:
    explicit TMiernikForm(TBazowa& element);
    ~TMiernikForm() override;

    void SetTitle(const QString& text);

    // ElementWindow
    QPoint screenPosition() const override;
    void moveTo(int left, int top) override;
    void bringUp() override;
    bool isShown() const override;
    void setRecordBoxChecked(bool checked) override;
    void setRecordBoxEnabled(bool enabled) override;
    void refresh() override;
    void timerTick() override;

    // The components, for the windows around it and for tests.
    QTabWidget* PageControl1() const { return pageControl_; }
    FacePaintBox* PaintBox1() const { return paintBox1_; }
    FacePaintBox* PaintBox2() const { return paintBox2_; }
    QToolButton* RangeButton(int k) const { return rangeButtons_[static_cast<size_t>(k)]; }
    QComboBox* cbOporWe() const { return cbOporWe_; }
    QLabel* lbJedn() const { return lbJedn_; }
    QCheckBox* cbZapisz() const { return cbZapisz_; }

  private:
    MeterState& State() const;
    void FillRangeCaptions();
    void FillResistanceChoices();
    void PaintBox1Paint();
    void PaintBox2Paint();
    void sb1Click(int k);
    void cbOporWeChange(int index);
    void cbZapiszClick(bool checked);

    TBazowa& element_;
    QImage Buffer;  // shared by both faces, as large as the larger paint box
    QTabWidget* pageControl_ = nullptr;
    FacePaintBox* paintBox1_ = nullptr;
    FacePaintBox* paintBox2_ = nullptr;
    std::array<QToolButton*, 8> rangeButtons_{};
    QButtonGroup* rangeGroup_ = nullptr;
    QComboBox* cbOporWe_ = nullptr;
    QLabel* lbJedn_ = nullptr;
    QCheckBox* cbZapisz_ = nullptr;
};

// The meter window of a meter element, captioned with its name; the program's window factory
// hands this to the element.
std::unique_ptr<ElementWindow> CreateMeterWindow(TBazowa& element);

}  // namespace lumvar
