// The parameter window (TParamForm) of a resistor, source, bulb or push-button: the element's
// parameters in controls laid out for its kind, applied on the button, on every change while
// "Odśwież automatycznie" is down, or on closing; for a push-button only the switch button.
// Ammeters and voltmeters get the common layout only (their settings live in the meter window).
#pragma once

#include <QWidget>
#include <memory>

#include "elements/element.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace lumvar {

class TFloatEdit;

class TParamForm : public QWidget, public ElementWindow {
  public:
    // Creates, lays out for the element's kind and fills from the element, once.
    explicit TParamForm(TBazowa& element);
    ~TParamForm() override;

    // ApplyParams of the element: takes the controls' values over; false when the pupil was
    // told that a field is empty (nothing changed then). Never runs the analysis itself.
    bool ApplyParams();

    // Handlers, named after the control and event they serve.
    void btZatwierdzClick();
    void btPrzyciskClick();
    void SpinEdit1Change();
    void sbAutomatClick(bool down);
    void cbZapiszClick(bool checked);
    void ParamEditChange();
    void ParamListChange();

    // ElementWindow
    QPoint screenPosition() const override;
    void moveTo(int left, int top) override;
    void bringUp() override;
    bool isShown() const override;
    void setRecordBoxChecked(bool checked) override;
    void setRecordBoxEnabled(bool enabled) override;
    void refresh() override;

    // Components, public so that the windows around it and tests can act on them.
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QPushButton* btZatwierdz = nullptr;
    QPushButton* btPrzycisk = nullptr;
    QToolButton* sbAutomat = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lbOhm1 = nullptr;
    QLabel* lbOhm2 = nullptr;
    QLabel* lbOhm3 = nullptr;
    QCheckBox* cbZapisz = nullptr;
    QLabel* Label4 = nullptr;
    // Created at run time for a source (two float edits) or a bulb (a float edit and the
    // voltage list); null for the other kinds.
    TFloatEdit* FirstParamControl = nullptr;
    QWidget* SecondParamControl = nullptr;
    TFloatEdit* SecondParamEdit() const;
    QComboBox* SecondParamList() const;

    TBazowa& Element;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    QSpinBox* NewSpinEdit(int value);
    void SetWindowSize(int width, int height);
    void CommonLayout();
    void ResistorLayout();
    void SourceLayout();
    void BulbLayout();
    void PushButtonLayout();
    TFloatEdit* NewFloatEdit(int left, int digits, double max, double min, double value);
    void PlaceCaption(QLabel* label, const QString& text, const QWidget* control);
    void PlaceUnit(QLabel* label, const QString& text, const QWidget* control);
    void PlaceOhm(QLabel* ohm, const QLabel* caption);
    void Fill();
    void Recompute();
};

// The parameter window of an element, captioned with its name; the program's window factory
// hands this to the element.
std::unique_ptr<ElementWindow> CreateParamWindow(TBazowa& element);

}  // namespace lumvar
