// libFuzzer target for the schematic file reader: any bytes must read without a crash, a hang
// or a leak, and whatever was read must write back in a form that reads to the same board.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/schematic.h"

using namespace lumvar;

namespace {

ReadStatus read(Circuit& circuit, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readSchematic(buffer, circuit, NoiseModel::exact()).status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Circuit first;
    Circuit second;
    read(first, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QByteArray written = writeSchematic(first);
    if (read(second, written) != ReadStatus::Ok || writeSchematic(second) != written) {
        std::fprintf(stderr, "written board does not read back the same:\n%s\n",
                     written.constData());
        std::abort();
    }
    return 0;
}
