// The task panel, shown beside the board while a task is open: the task's title and text, and
// for each unknown (each hidden element's values) fields for the value, its uncertainty and
// its unit, the pupil's name and class, and "Zapisz odpowiedź". The plot page's fit fills an
// unknown with one click.
#pragma once

#include <QWidget>
#include <vector>

#include "model/element.h"
#include "model/plot.h"
#include "model/task.h"

class QComboBox;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumvar {

class Document;
class DocumentFiles;

class TaskPanel : public QWidget {
    Q_OBJECT
  public:
    TaskPanel(Document& document, DocumentFiles& files, QWidget* parent = nullptr);

    // The answer as the fields hold it (a field that holds no number is no value).
    TaskAnswer answer() const;
    // "Zapisz odpowiedź". False when nothing was written.
    bool saveAnswer();
    // "Wstaw do odpowiedzi": the unknowns of the element (by its name as shown) that the plot's
    // line gives; the pupil is told why when it gives none.
    void fillFromPlot(const Plot& plot, ElementId element);

  signals:
    // The task came or went: the panel is wanted, or not.
    void taskShown(bool shown);

  private:
    struct Unknown {
        ElementId element = 0;
        QString answerName;  // the Polish name the answer file gives
        TaskQuantity quantity = TaskQuantity::Resistance;
        QLineEdit* value = nullptr;
        QLineEdit* uncertainty = nullptr;
        QComboBox* unit = nullptr;
    };
    // The task's texts, and the unknowns' rows when the hidden elements changed.
    void followTask();
    void rebuildUnknowns();
    void put(Unknown& u, double value, std::optional<double> uncertainty);

    Document& document_;
    DocumentFiles& files_;
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* class_ = nullptr;
    QWidget* unknownsBox_ = nullptr;
    QVBoxLayout* unknownsForm_ = nullptr;
    QPushButton* save_ = nullptr;
    std::vector<Unknown> unknowns_;
    // The (element, quantity) pairs the rows were made for.
    std::vector<std::pair<ElementId, TaskQuantity>> shownFor_;
};

// The quantity as the panel names it: "opór", "SEM", "opór wewnętrzny", ...
QString taskQuantityName(TaskQuantity quantity);

}  // namespace lumvar
