// The measurement page's grid: the document's table as an item model, its texts made from the
// table's numbers as they are shown, and the columns sized to them.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>

#include "model/measurement_table.h"

class QTableView;

namespace lumvar {

class TableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit TableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The title rows and the numbering column are drawn on this, as in a string grid.
    void setFixedBackground(const QBrush& brush) { fixedBackground_ = brush; }

    // Shows `table` and returns how many of its recorded rows were shown already: the table
    // shares them with the one shown before (a copy shares its rows), so they are left as
    // they are and only the rows recorded or taken back after them are told to the view.
    int setTable(const MeasurementTable& table);
    const MeasurementTable& table() const { return shown_; }

  private:
    MeasurementTable shown_;  // a copy shares its rows: cheap however long the table
    QBrush fixedBackground_;
};

// Every column as wide as its title and values; when only rows after the first `kept`
// recorded ones are new, as wide as they need and never narrower than it is. Never narrower
// than the numbering column's 27 or another column's 80 pixels.
void fitColumns(QTableView& view, int kept);

}  // namespace lumvar
