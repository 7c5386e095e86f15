// The "Wykres" page: two columns of the measurement table plotted against each other, the
// points with the meters' error bars, a fitted straight line (or a power law on logarithmic
// axes) with its equation, and "Zapisz wykres". It follows the table as rows are recorded
// and cleared.
#pragma once

#include <QWidget>

#include "model/plot.h"

class QChartView;
class QComboBox;
class QPushButton;

namespace lumvar {

class Document;

class PlotPage : public QWidget {
    Q_OBJECT
  public:
    explicit PlotPage(Document& document, QWidget* parent = nullptr);

    // What the chart shows now.
    const Plot& plot() const { return plot_; }

  private:
    // The table changed: new column choices (the pupil's choice kept where it still stands),
    // then a new plot.
    void followTable();
    void replot();
    void save();

    Document& document_;
    ColumnTable table_;
    Plot plot_;
    QComboBox* xBox_ = nullptr;
    QComboBox* yBox_ = nullptr;
    QComboBox* fitBox_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QChartView* view_ = nullptr;
};

}  // namespace lumvar
