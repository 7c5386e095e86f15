// libFuzzer target for the schematic file reader: any bytes must read without a crash, a hang
// or a leak, the same from a file as from memory, and whatever was read must write back in a
// form that reads to the same board.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/schematic.h"
#include "fuzz_file.h"

using namespace lumvar;

namespace {

ReadStatus read(Circuit& circuit, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readSchematic(buffer, circuit, NoiseModel::exact()).status;
}

void fail(const char* what, const QByteArray& written) {
    std::fprintf(stderr, "%s:\n%s\n", what, written.constData());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Circuit first;
    const ReadStatus status = read(first, input);
    const QByteArray written = writeSchematic(first);

    Circuit fromFile;
    const ReadResult result = readSchematicFile(fuzz::asFile(input), fromFile, NoiseModel::exact());
    if (result.status != status || writeSchematic(fromFile) != written)
        fail("the file reads otherwise than the same bytes in memory", written);

    Circuit second;
    if (read(second, written) != ReadStatus::Ok || writeSchematic(second) != written)
        fail("written board does not read back the same", written);
    return 0;
}
