#include "ui/table_page_export.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableWidget>
#include <set>

#include "app/document.h"
#include "files/table_export.h"

namespace lumvar {

namespace {

// The selected cells as the table's columns and recorded rows; a selected title or unit
// stands for its whole column.
QString selectedText(const MeasurementTable& table, const QTableWidget& grid) {
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return tableText(table);
    std::set<int> columns, rows;
    bool wholeColumns = false;
    for (const QModelIndex& i : selected) {
        columns.insert(i.column());
        if (i.row() < MeasurementTable::FixedRows)
            wholeColumns = true;
        else
            rows.insert(i.row() - MeasurementTable::FixedRows);
    }
    if (wholeColumns)
        for (int r = 0; r < table.recordedRows(); ++r)
            rows.insert(r);
    return tableText(table, {columns.begin(), columns.end()}, {rows.begin(), rows.end()});
}

}  // namespace

void addTableExports(Document& document, QTableWidget* table, QBoxLayout* buttons, int position) {
    QWidget* page = table->parentWidget();
    auto* copy = new QAction(QStringLiteral("Kopiuj"), page);
    copy->setObjectName(QStringLiteral("actionCopyTable"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page->addAction(copy);
    QObject::connect(copy, &QAction::triggered, table, [&document, table] {
        const QString text = selectedText(document.table(), *table);
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    });

    auto* csv = new QPushButton(QStringLiteral("Eksportuj CSV"));
    csv->setObjectName(QStringLiteral("btEksportujCsv"));
    buttons->insertWidget(position, csv);
    QObject::connect(csv, &QPushButton::clicked, &document, &Document::exportTableCsv);
}

}  // namespace lumvar
