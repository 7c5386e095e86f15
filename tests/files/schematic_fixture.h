// The schematic file tests' fixture: a board read from bytes through a real file, and the
// program's texts for a file that cannot be read.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "files/schematic.h"
#include "files/schematic_text.h"
#include "support/test_support.h"

namespace lumvar::test {

inline const NoiseModel Noise(TestSeed, true);

inline const QString ReadErrorText =
    QStringLiteral("Wystąpił błąd podczas odczytu pliku.\n\rWczytanie danych zostanie przerwane");
inline const QString NotSchematicText =
    QStringLiteral("Odczytywany plik nie jest prawidłowym plikiem z danymi.");

inline int elementCount(const Circuit& c) {
    int n = 0;
    c.forEach([&](const Element&, Cell) { ++n; });
    return n;
}

class SchematicFormat : public ::testing::Test {
  protected:
    // Reads the bytes, as a file, into a fresh circuit.
    ReadResult read(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("plik.smt"));
        EXPECT_TRUE(writeAll(path, bytes));
        circuit = Circuit();
        return readSchematicFile(path, circuit, Noise);
    }
    ReadStatus load(const QByteArray& bytes) {
        const ReadResult result = read(bytes);
        EXPECT_FALSE(result.refusal);
        return result.status;
    }
    // Reads what the circuit writes into a fresh circuit, which replaces the old one.
    void reload() { ASSERT_EQ(load(writeSchematic(circuit)), ReadStatus::Ok); }
    Element* place(Piece piece, int row, int column) {
        return circuit.place(piece, {row, column}, Noise);
    }

    QTemporaryDir dir;
    Circuit circuit;
};

}  // namespace lumvar::test
