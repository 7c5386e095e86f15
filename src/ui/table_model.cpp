#include "ui/table_model.h"

#include <QTableView>
#include <algorithm>

namespace lumvar {

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_.rowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_.columnCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QString text = shown_.cell(index.column(), index.row());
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
    if (!sameTitles) {
        beginResetModel();
        shown_ = table;
        endResetModel();
        return 0;
    }
    const int kept = table.sharedRows(shown_);
    const int before = shown_.rowCount(), after = table.rowCount();
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        shown_ = table;
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        shown_ = table;
        endInsertRows();
    } else {
        shown_ = table;
    }
    const int firstNew = MeasurementTable::FixedRows + kept;
    if (firstNew < after) emit dataChanged(index(firstNew, 0), index(after - 1, columnCount() - 1));
    return kept;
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
