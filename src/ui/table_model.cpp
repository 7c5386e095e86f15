/*
 * Exposes a copy of the measurement table as a flat item model and tells the view only what
 * changed when a new table arrives. setTable compares titles and units, asks how many recorded
 * rows the new table shares with the shown one, and picks an insert, a removal, a silent swap or a
 * full reset. Its return value, the kept count, is what fitColumns takes to widen columns only for
 * the new rows.
 */
#include "ui/table_model.h"

#include <QTableView>
#include <algorithm>

namespace lumvar {

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

int TableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : shown_.rowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_.columnCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QString text = shown_.cell(index.column(), index.row());
    // An empty cell returns nothing for every role, so it gets neither text nor the fixed
    // background.
    if (text.isEmpty()) return {};
    if (role == Qt::DisplayRole) return text;
    if (role == Qt::BackgroundRole && (index.row() < MeasurementTable::FixedRows ||
                                       index.column() < MeasurementTable::FixedColumns))
        return fixedBackground_;
    return {};
}

int TableModel::setTable(const MeasurementTable& table) {
    bool sameTitles = table.columnCount() == shown_.columnCount();
    for (int c = 0; sameTitles && c < table.columnCount(); ++c)
        sameTitles = table.title(c) == shown_.title(c) && table.unit(c) == shown_.unit(c);
    const int kept = sameTitles ? table.sharedRows(shown_) : 0;
    const int before = shown_.recordedRows(), after = table.recordedRows();
    // The rows after the kept ones come or go just above the empty row, which stays empty
    // while there are recorded rows; anything else is shown anew.
    const int first = MeasurementTable::FixedRows + kept;
    // With 3 rows recorded before and 5 now, all 3 kept: rows FixedRows+3 to FixedRows+4 are
    // inserted.
    if (sameTitles && kept > 0 && kept == before && after > kept) {
        beginInsertRows({}, first, MeasurementTable::FixedRows + after - 1);
        shown_ = table;
        endInsertRows();
        return kept;
    }
    if (sameTitles && kept > 0 && kept == after && before > kept) {
        beginRemoveRows({}, first, MeasurementTable::FixedRows + before - 1);
        shown_ = table;
        endRemoveRows();
        return kept;
    }
    // Nothing was added or taken back, so no signal is emitted.
    if (sameTitles && kept == before && kept == after) {
        shown_ = table;
        return kept;
    }
    beginResetModel();
    shown_ = table;
    endResetModel();
    // Returning 0 makes fitColumns size every column anew.
    return 0;
}

void fitColumns(QTableView& view, int kept) {
    const QAbstractItemModel& model = *view.model();
    const int firstNew = MeasurementTable::FixedRows + kept;
    for (int c = 0; c < model.columnCount(); ++c) {
        if (kept == 0) {
            view.resizeColumnToContents(c);
        } else {
            int width = view.columnWidth(c);
            for (int r = firstNew; r < model.rowCount(); ++r) {
                const QModelIndex i = model.index(r, c);
                if (i.data().isValid())
                    width = std::max(width,
                                     view.sizeHintForIndex(i).width() + (view.showGrid() ? 1 : 0));
            }
            view.setColumnWidth(c, width);
        }
        view.setColumnWidth(c, std::max(view.columnWidth(c), c == 0 ? 27 : 80));
    }
}

}  // namespace lumvar
