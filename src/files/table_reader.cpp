#include "files/table_reader.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>

#include "files/input_file.h"
#include "model/kind_traits.h"
#include "platform/text.h"

namespace lumvar {

namespace {

// Plain arrays of the literals: a QString here would be built and torn down by static
// initialisers, and even a view would be a pointer the loader writes.
constexpr char16_t FirstLine[] = u"Program LUMVAR w. 1.0";
constexpr char16_t SecondLine[] = u"Tabela wyników";

// The program writes Windows-1250; a teacher's editor may have saved the file as UTF-8.
// Polish text in Windows-1250 is never valid UTF-8, so valid UTF-8 is taken as such.
std::optional<QString> decode(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return fromCp1250(bytes);
}

QString lineProblem(int line, const QString& what) {
    return QCoreApplication::translate("TableFile", "Linia %1 pliku: %2").arg(line).arg(what);
}

// The file names its columns only by the elements' names, in the language it was written in:
// a meter's column is the one titled with a meter's name.
ColumnKind kindOfTitle(const QString& title) {
    const auto element = elementOfName(title);
    return element && isMeter(element->piece) ? ColumnKind::MeterReading : ColumnKind::Parameter;
}

// "Amperomierz-1 [mA]" -> title and unit; a field without a unit is a title alone.
TableColumn columnOf(const QString& field) {
    const QString f = field.trimmed();
    const qsizetype open = f.lastIndexOf(QStringLiteral(" ["));
    TableColumn column{f, {}, ColumnKind::Parameter, {}};
    if (open > 0 && f.endsWith(QLatin1Char(']')))
        column = {f.left(open).trimmed(), unitOfCell(f.mid(open + 1)), {}, {}};
    column.kind = kindOfTitle(column.title);
    return column;
}

// A measured value: a fit squares and multiplies the values, so those beyond any measurement
// would overflow its sums and the axes.
bool physical(double v) {
    const double a = std::fabs(v);
    return a == 0 || (a >= 1e-30 && a <= 1e30);
}

// CR LF, LF, or CR alone (an old Mac editor's) end a line. In one pass: replacing the CR LFs
// first moved the rest of the text again for every thousand of them, seconds for a file of a
// million lines.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

bool isBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

}  // namespace

Expected<ColumnTable, QString> readTable(const QByteArray& bytes) {
    if (bytes.size() > MaxTableFileSize)
        return QCoreApplication::translate(
                   "TableFile", "Plik jest za duży jak na tabelę pomiarów (ponad %1 MB).")
            .arg(MaxTableFileSize / (1024 * 1024));
    if (bytes.contains('\0'))
        return QCoreApplication::translate("TableFile",
                                           "To nie jest plik tekstowy: zawiera bajty zerowe.");
    const std::optional<QString> text = decode(bytes);
    if (!text)
        return QCoreApplication::translate(
            "TableFile", "Pliku nie da się odczytać ani jako tekstu Windows-1250, ani UTF-8.");

    const QStringList lines = splitLines(*text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].size() > MaxTableLine)
            return lineProblem(static_cast<int>(i + 1),
                               QCoreApplication::translate("TableFile", "jest dłuższa niż %1 KB.")
                                   .arg(MaxTableLine / 1024));

    if (lines.value(0).trimmed() != QStringView(FirstLine))
        return QStringLiteral(
                   "To nie jest plik tabeli pomiarów programu Lumvar: pierwsza linia powinna "
                   "brzmieć „%1”.")
            .arg(QStringView(FirstLine));
    if (lines.value(1).trimmed() != QStringView(SecondLine))
        return QStringLiteral(
                   "To nie jest plik tabeli pomiarów programu Lumvar: druga linia powinna "
                   "brzmieć „%1”.")
            .arg(QStringView(SecondLine));
    const QStringList titles = lines.value(2).split(QLatin1Char('\t'));
    if (!isRowNumberTitle(titles.first()))
        return lineProblem(
            3, QCoreApplication::translate("TableFile",
                                           "brak tytułów kolumn; pierwszy z nich powinien brzmieć "
                                           "„%1”.")
                   .arg(rowNumberTitle()));

    if (titles.size() - 1 > MaxTableColumns)
        return lineProblem(
            3, QCoreApplication::translate("TableFile", "tabela może mieć najwyżej %1 kolumn.")
                   .arg(MaxTableColumns));
    ColumnTable table;
    for (qsizetype c = 1; c < titles.size(); ++c) {
        TableColumn column = columnOf(titles[c]);
        if (column.title.isEmpty())
            return lineProblem(
                3, QCoreApplication::translate("TableFile", "kolumna %1 nie ma tytułu.").arg(c));
        table.columns.push_back(std::move(column));
    }

    // The rows end at the first empty line; the program fills up with empty lines after it.
    const qsizetype maxCells = bytes.size() + TableCellsBeyondFileSize;
    qsizetype cells = 0;
    qsizetype i = 3;
    for (; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const int number = static_cast<int>(i + 1);
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        if (fields.size() > titles.size())
            return lineProblem(number, QCoreApplication::translate(
                                           "TableFile", "ma %1 pól, a tytułów kolumn jest %2.")
                                           .arg(fields.size())
                                           .arg(titles.size()));
        if (table.rows == MaxTableRows)
            return lineProblem(number, QCoreApplication::translate(
                                           "TableFile", "tabela może mieć najwyżej %1 pomiarów.")
                                           .arg(MaxTableRows));
        cells += static_cast<qsizetype>(table.columns.size());
        if (cells > MaxTableCells)
            return lineProblem(number, QCoreApplication::translate(
                                           "TableFile", "tabela może mieć najwyżej %1 komórek.")
                                           .arg(MaxTableCells));
        if (cells > maxCells)
            return lineProblem(
                number, QCoreApplication::translate("TableFile",
                                                    "tabela miałaby za dużo pustych komórek: "
                                                    "wiersze są dużo krótsze niż %1 kolumn.")
                            .arg(table.columns.size()));
        bool isNumber = false;
        const int row = fields.first().trimmed().toInt(&isNumber);
        if (!isNumber || row < 1)
            return lineProblem(
                number, QCoreApplication::translate("TableFile", "„%1” nie jest numerem pomiaru.")
                            .arg(fields.first().trimmed()));
        for (size_t c = 0; c < table.columns.size(); ++c) {
            TableColumn& column = table.columns[c];
            // A spreadsheet may drop a row's empty fields at its end.
            const QString cell = fields.value(static_cast<qsizetype>(c) + 1).trimmed();
            ShownNumber shown;
            if (!cell.isEmpty()) {
                const auto value = parseShown(cell);
                if (!value)
                    return lineProblem(
                        number, QCoreApplication::translate("TableFile",
                                                            "w kolumnie „%1” „%2” nie jest liczbą.")
                                    .arg(column.header(), cell));
                if (!physical(value->value))
                    return lineProblem(number, QCoreApplication::translate(
                                                   "TableFile",
                                                   "w kolumnie „%1” „%2” nie może być wynikiem "
                                                   "pomiaru (dozwolone są 0 oraz wartości od "
                                                   "1E-30 do 1E+30).")
                                                   .arg(column.header(), cell.left(40)));
                shown = *value;
            }
            column.values.push_back(shown);
        }
        ++table.rows;
    }
    for (; i < lines.size(); ++i)
        if (!isBlank(lines[i]))
            return lineProblem(
                static_cast<int>(i + 1),
                QCoreApplication::translate("TableFile",
                                            "pomiary po pustej linii; tabela kończy się na "
                                            "pierwszej pustej linii."));
    return table;
}

bool isTableFile(const QString& path) {
    auto file = openRegularFile(path);
    if (!file) return false;
    QByteArray head = (*file)->read(64);
    if (head.startsWith("\xEF\xBB\xBF")) head.remove(0, 3);
    // The first line is ASCII in every encoding the reader takes.
    return head.startsWith(QStringView(FirstLine).toLatin1());
}

Expected<ColumnTable, QString> readTableFile(const QString& path) {
    auto file = openRegularFile(path);
    if (!file) return openProblem(path, file.error()).text;
    // One byte more than allowed tells a file that is too large. Read in pieces: read(n) sets n
    // bytes aside first, the whole cap for every table opened, however small.
    QByteArray bytes;
    while (bytes.size() <= MaxTableFileSize) {
        const QByteArray piece =
            (*file)->read(std::min<qsizetype>(64 * 1024, MaxTableFileSize + 1 - bytes.size()));
        if (piece.isEmpty()) break;
        bytes += piece;
    }
    if ((*file)->error() != QFileDevice::NoError)
        return QCoreApplication::translate("TableFile", "Wystąpił błąd podczas odczytu pliku: %1.")
            .arg((*file)->errorString());
    return readTable(bytes);
}

}  // namespace lumvar
