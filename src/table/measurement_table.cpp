/*
 * Keeps the measurement grid as columns of strings indexed [column][row]. Row 0 holds element
 * names, row 1 units, and rows from 2 on the recorded readings, with column 0 numbering the rows.
 * RebuildTableColumns gives each recorded element consecutive column numbers, stored in the
 * element's own TableColumn fields, and RecordRow later writes through those numbers, so a rebuild
 * must come before the first row. The first recorded row fixes each column's unit text and its
 * factor in ColumnFactors, and freezes which elements take part; Clear lifts that freeze.
 * FileContents turns the titled columns into Windows-1250 text, which SaveToFile and
 * SaveWithDialog write out.
 */
#include "table/measurement_table.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

#include "board/board.h"
#include "meters/meter.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "shared/format.h"

namespace lumvar {

namespace {

// The element's table columns in the order they are assigned; none for other kinds.
std::vector<std::int32_t*> ColumnsOf(TBazowa& e) {
    // A source takes three consecutive columns and a bulb two. For example, if the board yields a
    // voltmeter and then a source, the voltmeter gets column 1 and the source columns 2, 3 and 4.
    switch (e.GetKind()) {
        case ekVoltmeter:
        case ekAmmeter:
            return {&e.TableColumn1};
        case ekSource:
            return {&e.TableColumn1, &e.TableColumn2, &e.TableColumn3};
        case ekResistor:
            return {&e.TableColumn2};
        case ekBulb:
            return {&e.TableColumn2, &e.TableColumn3};
        default:
            return {};
    }
}

bool Near(double factor, double unit) {
    return std::fabs(factor / unit - 1) < 0.000001;
}

// The unit cell of a meter column for the range's factor; empty when none matches.
QString MeterUnit(double factor, bool voltmeter) {
    // Factor 0.001 on a voltmeter gives "[mV]" and factor 1 on an ammeter gives "[A]". Factor 1000
    // yields "[kV]" only for a voltmeter; an ammeter with that factor gets an empty unit cell.
    const QString letter = voltmeter ? QStringLiteral("V") : QStringLiteral("A");
    if (Near(factor, 0.000001)) return QStringLiteral("[µ") + letter + QLatin1Char(']');
    if (Near(factor, 0.001)) return QStringLiteral("[m") + letter + QLatin1Char(']');
    if (Near(factor, 1)) return QLatin1Char('[') + letter + QLatin1Char(']');
    if (voltmeter && Near(factor, 1000)) return QStringLiteral("[kV]");
    return {};
}

// An element takes part while its record box is ticked, unless the first recorded row excluded it;
// RecordRow sets that exclusion and Clear lifts it.
bool Recorded(const TBazowa& e) {
    return e.GetRecordFlag() && !e.ExcludedFromTable;
}

void EnableRecordBoxes(TBazowa& e, bool enabled) {
    if (e.ParamWindow) e.ParamWindow->setRecordBoxEnabled(enabled);
    if (e.MeterWindow) e.MeterWindow->setRecordBoxEnabled(enabled);
}

}  // namespace

QString MeasurementTable::Cell(int column, int row) const {
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= rows_) return {};
    return cells_[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

void MeasurementTable::SetCell(int column, int row, const QString& text) {
    // Column 0 holds the row numbers; an element never writes there.
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= rows_) return;
    cells_[static_cast<size_t>(column)][static_cast<size_t>(row)] = text;
}

void MeasurementTable::AddColumn() {
    // The new column gets as many cells as the grid has rows, so every column keeps the same
    // length.
    cells_.emplace_back(static_cast<size_t>(rows_));
}

void MeasurementTable::AddRow() {
    // All columns grow together, so Cell and SetCell can check a row only against rows_.
    ++rows_;
    for (auto& column : cells_)
        column.resize(static_cast<size_t>(rows_));
}

int MeasurementTable::TitledColumns() const {
    // Counting stops at the first column with an empty title, so later titled columns are left
    // out; FileContents writes only these.
    int c = 0;
    while (c < ColumnCount() && !Cell(c, 0).isEmpty())
        ++c;
    return c;
}

void MeasurementTable::ResetTable() {
    // ColumnFactors is left as it is; RecordRow refills it when it records the next first row.
    rows_ = InitialRows;
    cells_.assign(InitialColumns, std::vector<QString>(InitialRows));
    SetCell(0, 0, QStringLiteral("Lp."));
    SetCell(0, 2, QStringLiteral("1"));
    RecordedRows = 0;
}

void MeasurementTable::RebuildTableColumns(Board& board) {
    ResetTable();
    // Column 0 holds the row numbers, so assignment starts at 1. Since next grows by one and the
    // grid starts with 20 columns, AddColumn runs only once next reaches the column count, and
    // then it appends exactly the column that next names.
    int next = 1;
    board.ForEachElement([&](TBazowa& e) {
        if (!Recorded(e)) return;
        for (std::int32_t* column : ColumnsOf(e)) {
            *column = next;
            if (*column >= ColumnCount()) AddColumn();
            // A source's three columns, or a bulb's two, all carry the element's name as their
            // title; the unit row tells them apart.
            SetCell(*column, 0, e.GetName());
            ++next;
        }
    });
}

void MeasurementTable::RecordRow(Board& board) {
    if (board.IsEditMode()) return;
    // Each written row adds one grid row, so RowCount stays at InitialRows until a row is written.
    // The columns are therefore rebuilt before the first row, which picks up record boxes changed
    // since.
    if (RowCount() <= InitialRows) RebuildTableColumns(board);
    bool written = false;
    ++RecordedRows;
    const bool first = RecordedRows == 1;
    if (first) ColumnFactors.assign(static_cast<size_t>(ColumnCount()), 0.0);
    // Recorded row k lands in grid row k + 1: the first one goes to row 2, where ResetTable
    // already put "1".
    const int row = RecordedRows + 1;
    if (RowCount() < row) AddRow();

    auto setFactor = [&](int column, double factor) {
        if (column >= FixedColumns && column < static_cast<int>(ColumnFactors.size()))
            ColumnFactors[static_cast<size_t>(column)] = factor;
    };
    auto factor = [&](int column) {
        return column >= 0 && column < static_cast<int>(ColumnFactors.size())
                   ? ColumnFactors[static_cast<size_t>(column)]
                   : 0.0;
    };
    auto setUnit = [&](int column, double f, const QString& unit) {
        // An element whose column number is 0 writes neither a unit nor a factor, so the
        // row-number column is left alone.
        if (column < FixedColumns) return;
        setFactor(column, f);
        SetCell(column, 1, unit);
    };
    auto setValue = [&](int column, const QString& text) {
        if (column >= FixedColumns) SetCell(column, row, text);
    };

    board.ForEachElement([&](TBazowa& e) {
        if (!Recorded(e)) return;
        SetCell(0, row, QString::number(RecordedRows));
        switch (e.GetKind()) {
            case ekVoltmeter:
            case ekAmmeter: {
                // A meter has its state once it got its first reading.
                if (first) {
                    // The meter's factor is read only at the first row and fixes the column's unit
                    // cell. A meter without Meter data gets factor 0 and, through MeterUnit, an
                    // empty unit.
                    const double f = e.Meter ? e.Meter->TableUnitFactor() : 0.0;
                    setUnit(e.TableColumn1, f, MeterUnit(f, e.GetKind() == ekVoltmeter));
                }
                setValue(e.TableColumn1, e.Meter ? e.Meter->DisplayText : QString());
                break;
            }
            case ekSource:
                if (first) {
                    // The first source column shows Param1 in milliohms: factor 1000 turns 0.25
                    // into 250 under "[mOhm]".
                    setUnit(e.TableColumn1, 1000, QStringLiteral("[mOhm]"));
                    setUnit(e.TableColumn2, 1, QStringLiteral("[V]"));
                    setUnit(e.TableColumn3, 1, QStringLiteral("[A]"));
                }
                // Later rows reuse the factors stored at the first row. A column outside
                // ColumnFactors gives factor 0, and so a value of 0.
                setValue(e.TableColumn1, FormatSignificant(3, e.Param1 * factor(e.TableColumn1)));
                setValue(e.TableColumn2, FormatSignificant(3, e.Param2 * factor(e.TableColumn2)));
                setValue(e.TableColumn3,
                         FormatSignificant(3, e.GetValue2() * factor(e.TableColumn3)));
                break;
            case ekResistor:
                if (first) setUnit(e.TableColumn2, 1, QStringLiteral("[Ohm]"));
                setValue(e.TableColumn2, FormatSignificant(3, e.Param1 * factor(e.TableColumn2)));
                break;
            case ekBulb:
                // Bulb values are shown as entered, without the column factor.
                if (first) {
                    setUnit(e.TableColumn2, 1, QStringLiteral("[V]"));
                    setUnit(e.TableColumn3, 1, QStringLiteral("[W]"));
                }
                setValue(e.TableColumn2, FormatGeneral(e.Param2));
                setValue(e.TableColumn3, FormatGeneral(e.Param1));
                break;
            default:
                break;
        }
        // Any recorded element, of whatever kind, marks the row as written.
        written = true;
    });

    // A written row leaves a new empty row below it. FileContents relies on this to count the
    // recorded rows as RowCount minus InitialRows.
    if (written)
        AddRow();
    else
        --RecordedRows;  // the row number is not used up
    // Once a row exists, the set of columns is frozen: elements unticked now stay excluded until
    // Clear, and no record box can be changed.
    if (RecordedRows > 0) {
        board.TableHasRows = true;
        board.ForEachElement([](TBazowa& e) {
            e.ExcludedFromTable = !e.GetRecordFlag();
            EnableRecordBoxes(e, false);
        });
    }
}

void MeasurementTable::Clear(Board& board) {
    // The rebuild comes first, so elements excluded until now get their columns only at the
    // next rebuild.
    RebuildTableColumns(board);
    board.TableHasRows = false;
    board.ForEachElement([](TBazowa& e) {
        e.ExcludedFromTable = false;
        EnableRecordBoxes(e, true);
    });
}

QByteArray MeasurementTable::FileContents() const {
    const int columns = TitledColumns();
    const QString eol = QStringLiteral("\r\n");
    QString text =
        QStringLiteral("Program LUMVAR w. 1.0") + eol + QStringLiteral("Tabela wyników") + eol;
    QStringList fields;
    for (int c = 0; c < columns; ++c)
        fields << Cell(c, 0) + QLatin1Char(' ') + Cell(c, 1);
    text += fields.join(QLatin1Char('\t')) + eol;
    // The grid's last row is always the empty one below the recorded rows.
    const int n = std::max(0, RowCount() - InitialRows);
    for (int row = FixedRows; row < FixedRows + n; ++row) {
        fields.clear();
        for (int c = 0; c < columns; ++c)
            fields << Cell(c, row);
        text += fields.join(QLatin1Char('\t')) + eol;
    }
    // Pads with empty lines up to nine data lines, then adds one more line end; a table of more
    // than nine rows gets no padding.
    for (int i = n; i < 9; ++i)
        text += eol;
    text += eol;
    return toCp1250(text);
}

QString MeasurementTable::SaveToFile(const QString& path) const {
    const QString failed =
        QStringLiteral("Nie można zapisać pliku \"%1\".\n").arg(QDir::toNativeSeparators(path));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // cancelled write leaves any existing file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failed + file.errorString();
    const QByteArray bytes = FileContents();
    if (file.write(bytes) != bytes.size()) {
        // The error text is read before cancelWriting discards the temporary file.
        const QString error = file.errorString();
        file.cancelWriting();
        return failed + error;
    }
    if (!file.commit()) return failed + file.errorString();
    return {};
}

void MeasurementTable::SaveWithDialog(Board& board) const {
    if (!board.TableHasRows || !board.Dialogs) return;
    FileDialogRequest request;
    // The filter lists descriptions and patterns alternately, separated by '|'.
    request.filter = QStringLiteral(
        "Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki "
        "(*.*)|*.*");
    request.defaultExt = QStringLiteral(".uis");
    request.initialDir = board.StartDir;
    request.promptOverwrite = true;
    const std::optional<QString> path = board.Dialogs->saveFile(request);
    // When no path comes back, nothing is written and no message is shown.
    if (!path) return;
    const QString error = SaveToFile(*path);
    if (!error.isEmpty())
        board.Dialogs->message(error, QStringLiteral("Uwaga!"), MsgIcon::Error, MsgButtons::Ok);
}

}  // namespace lumvar
