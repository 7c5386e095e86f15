// Reading a measurement table file (".uis") back, for lumvar-cli's plots: the title block,
// the column titles with their units and the recorded rows, as the program writes them
// (Windows-1250, CR LF), or as a text editor saved them again (UTF-8, LF). Anything else is
// refused with the reason, in Polish.
#pragma once

#include <QByteArray>
#include <QString>

#include "model/expected.h"
#include "model/table_series.h"

namespace lumvar {

// The largest table file read: a class's table is a few kilobytes, one at every cap
// (MaxTableRows, MaxTableCells in model/table_series.h) under two megabytes.
constexpr qsizetype MaxTableFileSize = 4 * 1024 * 1024;
constexpr qsizetype MaxTableLine = 64 * 1024;
// The cells a table may have beyond one for each byte of its file. The program writes every
// field of a row; a spreadsheet may drop the empty ones at a row's end, which the reader fills
// in. A long title line over many short rows would otherwise make a file of kilobytes a table
// of hundreds of millions of empty cells.
constexpr qsizetype TableCellsBeyondFileSize = 64 * 1024;

Expected<ColumnTable, QString> readTable(const QByteArray& bytes);
// The file begins as a table file does (its first line), whatever its name: "Otwórz" tells a
// table from a circuit by this.
bool isTableFile(const QString& path);
// Opens `path` (a regular file only) and reads it.
Expected<ColumnTable, QString> readTableFile(const QString& path);

}  // namespace lumvar
