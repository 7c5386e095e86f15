// The "Wykres" page: two columns of the measurement table plotted against each other, the
// points with the meters' error bars, a fitted straight line (or a power law on logarithmic
// axes) with its equation, the fit's results as a text beside the chart that the pupil can
// select and copy, "Zapisz wykres" and "Sprawozdanie" (the lab report, printed or as PDF). It
// follows the table as rows are recorded and cleared; while the page is hidden it catches up only
// when it is shown again, so that recording a long table does not redraw the plot at every row. The
// chart comes from the chart module, loaded when the page is first shown.
#pragma once

#include <QLibrary>
#include <QWidget>
#include <optional>
#include <vector>

#include "model/element.h"
#include "model/plot.h"
#include "model/task.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace lumvar {

class Document;
class DocumentFiles;
struct ChartModule;

class PlotPage : public QWidget {
    Q_OBJECT
  public:
    PlotPage(Document& document, DocumentFiles& files, QWidget* parent = nullptr);

    // The plot of the table as it is now (the chart shows it while the page is shown).
    const Plot& plot();
    // "Sprawozdanie": the report's dialog, over the window but not blocking it; it prints and
    // saves this page's plot, and the pupil's answer when a task is open.
    void openReport(std::optional<TaskAnswer> answer = std::nullopt);

  signals:
    // "Wstaw do odpowiedzi": the pupil wants the fit as the answer for this hidden element.
    void answerWanted(ElementId element);
    // "Sprawozdanie…": whoever knows the pupil's answer to an open task opens the report with it.
    void reportWanted();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The table changed: on a shown page at once, else when it is shown.
    void followTable();
    void refresh();
    // New column choices (the pupil's choice kept where it still stands).
    void followColumns();
    // The plot of the chosen columns with its text; replot draws it on the chart too.
    void computePlot();
    void replot();
    void save();
    void followTask();
    void chooseAnswerTarget();
    // The chart module, loaded on first use; null (the page says why) when it cannot be.
    const ChartModule* chartModule();
    // The chart's view in its place on the page, once the module is loaded.
    QWidget* chartView();

    Document& document_;
    DocumentFiles& files_;
    ColumnTable table_;
    Plot plot_;
    QComboBox* xBox_ = nullptr;
    QComboBox* yBox_ = nullptr;
    QComboBox* fitBox_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* answerButton_ = nullptr;
    std::vector<ElementId> answerTargets_;  // the hidden elements, in board order
    QPushButton* reportButton_ = nullptr;
    QWidget* chartArea_ = nullptr;
    QWidget* view_ = nullptr;
    QLibrary chartLibrary_;
    const ChartModule* chart_ = nullptr;
    QLabel* results_ = nullptr;
    bool tableStale_ = false;  // the table changed while the page was hidden
    bool chartStale_ = false;  // the chart does not show plot_ yet
};

}  // namespace lumvar
