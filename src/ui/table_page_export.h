// The measurement page's ways into a spreadsheet: Ctrl+C copies the selected cells (the whole
// table when nothing is selected) as tab-separated text with the units in the first line, and
// "Eksportuj CSV" writes the table as a CSV file.
#pragma once

class QBoxLayout;
class QTableView;

namespace lumvar {

class Document;
class DocumentFiles;

// Ctrl+C anywhere on the table's page, and the export button appended to `buttons` at
// `position`.
void addTableExports(Document& document, DocumentFiles& files, QTableView* table,
                     QBoxLayout* buttons, int position);

}  // namespace lumvar
