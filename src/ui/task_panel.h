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
class QTimer;

namespace lumvar {

class AnswerDrafts;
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
    // Puts an answer into the fields (a draft kept, or one given back after a crash): the
    // values of the unknowns it names, and the name and class where it has them.
    void setAnswer(const TaskAnswer& answer);
    // Where the answers as typed are kept by their task's id; each task opened again finds its
    // own. None keeps nothing.
    void setDrafts(const AnswerDrafts* drafts) { drafts_ = drafts; }
    // The answer typed is kept at once (closing).
    void keepDraft();

  signals:
    // The task came or went: the panel is wanted, or not.
    void taskShown(bool shown);
    // The pupil changed the answer.
    void answerEdited();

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
    // The answer changed: it is kept as a draft a moment later.
    void noteEdit();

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
    QString taskId_;  // the task the fields are for
    const AnswerDrafts* drafts_ = nullptr;
    QTimer* draftTimer_ = nullptr;
    std::optional<TaskAnswer> pendingDraft_;  // edited and not kept yet
};

// The quantity as the panel names it: "opór", "SEM", "opór wewnętrzny", ...
QString taskQuantityName(TaskQuantity quantity);

}  // namespace lumvar
