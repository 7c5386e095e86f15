// Measurement table: the grid of recorded readings and parameters (column, row), its column
// assignment, recording a row, clearing, and the table file (.uis). The main window's string
// grid only shows this state.
#pragma once

#include <QString>
#include <vector>

namespace lumvar {

class Board;

class MeasurementTable {
  public:
    static constexpr int FixedRows = 2;
    static constexpr int FixedColumns = 1;
    static constexpr int InitialRows = 3;
    static constexpr int InitialColumns = 20;

    MeasurementTable() { ResetTable(); }

    int RowCount() const { return rows_; }
    int ColumnCount() const { return static_cast<int>(cells_.size()); }
    // Empty outside the grid.
    QString Cell(int column, int row) const;

    int RecordedRows = 0;
    // One unit factor per column, made when the first row is recorded.
    std::vector<double> ColumnFactors;

    // Empties every cell: 3 rows, 20 columns, "Lp." and the first row number "1".
    void ResetTable();
    // Reset, then give every recorded, not excluded element its columns in reading order and
    // title them with its name.
    void RebuildTableColumns(Board& board);
    // "&Zapisz do tabeli": appends one numbered row; nothing in edit mode.
    void RecordRow(Board& board);
    // "&Czyść": rebuilds the columns, then releases the exclusions and the record boxes.
    void Clear(Board& board);

    // The table file's bytes (Windows-1250, CR LF) for the grid as it is now.
    QByteArray FileContents() const;
    // Writes the table file; an empty text on success, otherwise the error to show (it names
    // the file). A file of that name is replaced only when the whole table was written.
    QString SaveToFile(const QString& path) const;
    // "&Zapisz": asks for the file name through the board's dialogs and writes the file;
    // nothing without recorded rows or when the pupil cancels.
    void SaveWithDialog(Board& board) const;

  private:
    void SetCell(int column, int row, const QString& text);
    void AddColumn();
    void AddRow();
    // Columns up to (not including) the first one without a title.
    int TitledColumns() const;

    std::vector<std::vector<QString>> cells_;  // [column][row]
    int rows_ = 0;
};

}  // namespace lumvar
