/*
 * Adds the table page's two exports: a copy action and an "Eksportuj CSV" button. The copy action
 * belongs to the table's parent widget, and its shortcut works while focus is anywhere in that
 * page. It turns the grid's selected cells into text from the document's current table and puts
 * that text on the clipboard unless it is empty. The button goes into the given layout at
 * `position` and hands the export to DocumentFiles.
 */
#include "ui/table_page_export.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>

#include "app/document.h"
#include "app/document_files.h"
#include "files/table_export.h"

namespace lumvar {

namespace {

QString selectedText(const MeasurementTable& table, const QTableView& grid) {
    std::vector<Cell> cells;
    for (const QModelIndex& i : grid.selectionModel()->selectedIndexes())
        cells.push_back({i.row(), i.column()});
    return selectionText(table, cells);
}

}  // namespace

void addTableExports(Document& document, DocumentFiles& files, QTableView* table,
                     QBoxLayout* buttons, int position) {
    // The table must already have a parent widget, because the action is owned by it and added to
    // it.
    QWidget* page = table->parentWidget();
    auto* copy = new QAction(QCoreApplication::translate("TablePage", "Kopiuj"), page);
    copy->setObjectName(QStringLiteral("actionCopyTable"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page->addAction(copy);
    QObject::connect(copy, &QAction::triggered, table, [&document, table] {
        const QString text = selectedText(document.table(), *table);
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    });

    auto* csv = new QPushButton(QCoreApplication::translate("TablePage", "Eksportuj CSV"));
    csv->setObjectName(QStringLiteral("btEksportujCsv"));
    buttons->insertWidget(position, csv);
    QObject::connect(csv, &QPushButton::clicked, &files, &DocumentFiles::exportTableCsv);
}

}  // namespace lumvar
