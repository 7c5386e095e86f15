// The measurement table: the grid of recorded readings and parameters, which elements have
// which columns, recording a row and clearing. The cells hold numbers with the digits they
// show; the table page, the files and the plot take them from here.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "model/element.h"
#include "model/number_format.h"

namespace lumvar {

class Circuit;
class Readings;
struct ColumnTable;

// What a column's cells hold: a meter's readings carry its error band, the numbers of the
// rows and the elements' parameters (and a source's current) do not.
enum class ColumnKind : std::uint8_t { RowNumber, MeterReading, Parameter };

// The row numbers' title in the program's language ("Lp.", "No.", "№").
QString rowNumberTitle();
// The row numbers' title in any language the program ships: a table written in one opens in
// any.
bool isRowNumberTitle(const QString& title);

class MeasurementTable {
  public:
    static constexpr int FixedRows = 2;     // the element names, then the units
    static constexpr int FixedColumns = 1;  // the row numbers
    static constexpr int InitialRows = 3;
    static constexpr int InitialColumns = 20;

    MeasurementTable() { reset(); }

    // The two title rows, the recorded rows and the empty row for the next one.
    int rowCount() const { return FixedRows + recordedRows_ + 1; }
    int columnCount() const { return static_cast<int>(heads_.size()); }
    // The text the grid shows at a place of it, the title rows included; empty outside it.
    QString cell(int column, int row) const;
    // A column's title (the element's name) and its unit as the unit row shows it ("[mA]").
    QString title(int column) const;
    QString unit(int column) const;
    ColumnKind kind(int column) const;
    // The number of a recorded row (0 is the first) in a column; none in an empty cell.
    ShownNumber value(int column, int recordedRow) const;
    int recordedRows() const { return recordedRows_; }
    // Columns up to (not including) the first one without a title.
    int titledColumns() const;

    // Rows were recorded and the table has not been cleared since: the set of recorded
    // elements and the ranges of recorded meters stay as they are, and the record boxes are
    // disabled. Emptying the grid (reset, rebuild) keeps the lock.
    bool locked() const { return locked_; }
    // An element that came into being, or had its window made, while the table was locked
    // gets no column until the table is cleared.
    bool excluded(ElementId id) const { return excluded_.count(id) > 0; }
    void noteElementCreated(ElementId id);
    void noteMeterWindowMade(ElementId id);
    void noteParameterWindowMade(const Element& e);
    // Recorded and not excluded: the element gets columns. A hidden element never does: its
    // columns would show its values (a task file may still carry its record flag).
    bool records(const Element& e) const {
        return e.recordFlag() && !e.hidden() && !excluded(e.id());
    }
    // The element's columns in the order they were given out; none when it has none.
    std::vector<int> columnsOf(ElementId id) const;

    // Empties every cell: 3 rows, 20 columns, "Lp." and the first row number "1".
    void reset();
    // Reset, then give every recorded element its columns in reading order and title them
    // with its name.
    void rebuildColumns(const Circuit& circuit);
    // Appends one numbered row of the recorded elements' readings and parameters (the units
    // are fixed on the first row) and locks the table; a row that nobody writes into is not
    // counted.
    void recordRow(const Circuit& circuit, const Readings& readings);
    // Rebuilds the columns, then releases the lock and every exclusion.
    void clear(const Circuit& circuit);
    // A table read from its file takes this one's place, locked as after recording. With no
    // reason given, `circuit`'s recorded elements give exactly its columns (the record boxes
    // and ranges were set so) and recording goes on below its rows; with one, the table is
    // there to be read, plotted and reported, and no row can be added until it is cleared.
    void open(const ColumnTable& read, const Circuit& circuit, const QString& readOnlyReason = {});
    // Why no row can be added to a table opened from a file; empty when rows can be added.
    const QString& readOnlyReason() const { return readOnlyReason_; }

    // The number of leading recorded rows this table is known to share with `other`, without
    // comparing them: a copy (an undo step) shares its rows with the table it was taken from.
    int sharedRows(const MeasurementTable& other) const;

    bool operator==(const MeasurementTable& other) const;

  private:
    using Row = std::vector<ShownNumber>;  // one cell per column
    double factor(int column) const;

    // The two title rows, per column.
    struct Head {
        QString title;  // the element's name
        QString unit;   // "[mA]"
        ColumnKind kind = ColumnKind::Parameter;
        bool operator==(const Head&) const = default;
    };
    std::vector<Head> heads_;
    // The recorded rows. Copies share them, each seeing the first recordedRows_: a copy is
    // cheap, and a row recorded at the end of the rows is added for all, unseen by the others,
    // so undo keeps one copy of a long table instead of one per step.
    std::shared_ptr<std::vector<Row>> rows_;
    int recordedRows_ = 0;
    bool locked_ = false;
    std::vector<double> columnFactors_;  // one unit factor per column, from the first row
    std::unordered_map<ElementId, std::vector<int>> columns_;
    std::set<ElementId> excluded_;
    QString readOnlyReason_;
};

}  // namespace lumvar
