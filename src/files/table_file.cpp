#include "files/table_file.h"

#include <QStringList>
#include <algorithm>

#include "platform/text.h"

namespace lumvar {

QByteArray tableFileContents(const MeasurementTable& table) {
    const int columns = table.titledColumns();
    const QString eol = QStringLiteral("\r\n");
    QString text =
        QStringLiteral("Program LUMVAR w. 1.0") + eol + QStringLiteral("Tabela wyników") + eol;
    QStringList fields;
    for (int c = 0; c < columns; ++c)
        fields << table.cell(c, 0) + QLatin1Char(' ') + table.cell(c, 1);
    text += fields.join(QLatin1Char('\t')) + eol;
    // The grid's last row is always the empty one below the recorded rows.
    const int n = std::max(0, table.rowCount() - MeasurementTable::InitialRows);
    for (int row = MeasurementTable::FixedRows; row < MeasurementTable::FixedRows + n; ++row) {
        fields.clear();
        for (int c = 0; c < columns; ++c)
            fields << table.cell(c, row);
        text += fields.join(QLatin1Char('\t')) + eol;
    }
    for (int i = n; i < 9; ++i)
        text += eol;
    text += eol;
    // Windows-1250, as the program has always written it; a table whose names the code page
    // lacks (Ukrainian) in UTF-8 with a byte-order mark, which the reader and spreadsheets know.
    QByteArray bytes = toCp1250(text);
    if (fromCp1250(bytes) == text) return bytes;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace lumvar
