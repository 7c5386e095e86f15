// The parameter window of a resistor, source, bulb or push-button: the element's parameters in
// controls laid out for its kind, applied on "Zatwierdź zmiany", on every change while
// "Odśwież automatycznie" is down, or on closing; for a push-button only the switch button.
#pragma once

#include <QSpinBox>
#include <initializer_list>

#include "app/document.h"
#include "ui/element_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace lumvar {

class NumberEdit;

// A resistor's digit field: only digits go in (main row or number pad), any other printable
// character is refused; editing and navigation keys and Tab work as in any spin box. A field
// the pupil emptied stays empty when it loses the focus, so that applying tells why.
class ResistanceField : public QSpinBox {
    Q_OBJECT
  public:
    explicit ResistanceField(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class ParameterWindow : public ElementWindow {
    Q_OBJECT
  public:
    // Lays out for the element's kind and fills from the element, once.
    ParameterWindow(Document& document, ElementId id);
    ~ParameterWindow() override;

    // How an apply treats a field that cannot be taken: told to the pupil (the button, Enter,
    // closing), or skipped silently while the pupil types with automatic refresh.
    enum class Apply { Telling, WhileTyping };
    // Takes over into the element the fields the pupil changed since they were filled or last
    // applied; a field left as it was keeps the element's value exactly (looking changes
    // nothing). False when a field could not be taken (nothing changed then). With
    // Refresh::Now the document measures afterwards, whatever was taken.
    bool applyParameters(Apply how = Apply::Telling, Refresh refresh = Refresh::Later);
    void refresh() override;
    void showElement() override;

  private slots:
    void applyChangesClicked();
    void switchClicked();
    void resistanceFieldChanged();
    void autoRefreshToggled(bool down);
    void parameterEdited();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter applies, as "Zatwierdź zmiany" does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSpinBox* newResistanceField(const QString& name, int value);
    void commonLayout();
    void resistorLayout();
    void sourceLayout();
    void bulbLayout();
    void pushButtonLayout();
    NumberEdit* newNumberEdit(const QString& name, int left, int decimals, double max, double min,
                              double value);
    void placeCaption(QLabel* label, const QString& text, const QWidget* control);
    void placeUnit(QLabel* label, const QString& text, const QWidget* control);
    void placeOhm(QLabel* ohm, const QLabel* caption);
    void makeRoomForFirstField(std::initializer_list<QWidget*> first,
                               std::initializer_list<QWidget*> second);
    // What the window does for each form of the kinds' traits; a missing step does nothing.
    struct Form {
        void (ParameterWindow::*layout)();
        void (ParameterWindow::*fill)();
        QStringList (ParameterWindow::*texts)() const;
        bool (ParameterWindow::*apply)(Apply how, Refresh refresh, bool& measured);
    };
    const Form& form() const;
    void fill();
    // A hidden element's fields: "?" in each.
    void conceal();
    void fillResistance();
    void fillSource();
    void fillBulb();
    void fillSwitch();
    // The fields' texts (the bulb's list by its index), in the order of the kind's layout.
    QStringList fieldTexts() const;
    QStringList resistanceTexts() const;
    QStringList sourceTexts() const;
    QStringList bulbTexts() const;
    // The fields taken over; `measured` tells whether a document command ran that measured.
    bool takeFields(Apply how, Refresh refresh, bool& measured);
    bool applyResistance(Apply how, Refresh refresh, bool& measured);
    bool applyNumberEdits(Apply how, Refresh refresh, bool& measured);

    QSpinBox* kilo_ = nullptr;
    QSpinBox* ohms_ = nullptr;
    QSpinBox* milli_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* switchButton_ = nullptr;
    QToolButton* autoRefresh_ = nullptr;
    QLabel* firstCaption_ = nullptr;
    QLabel* secondCaption_ = nullptr;
    QLabel* thirdCaption_ = nullptr;
    QLabel* kiloOhm_ = nullptr;
    QLabel* ohmsOhm_ = nullptr;
    QLabel* milliOhm_ = nullptr;
    QCheckBox* record_ = nullptr;
    QLabel* unit_ = nullptr;
    // A source's two number edits, or a bulb's power edit and voltage list.
    NumberEdit* firstEdit_ = nullptr;
    NumberEdit* secondEdit_ = nullptr;
    QComboBox* voltageList_ = nullptr;
    // The fields as filled from the element or last applied: a field that still reads so is
    // not the pupil's change.
    QStringList shown_;
};

}  // namespace lumvar
