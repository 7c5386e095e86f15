// libFuzzer target for the schematic file reader: any bytes must read without a crash, a hang
// or a leak, and whatever was read must write back in a form that reads to the same board.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "board/board.h"
#include "files/schematic.h"
#include "platform/dialogs.h"

using namespace lumvar;

namespace {

ReadStatus Read(Board& board, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadSchematic(board, buffer);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Pictures and numbers are drawn into images: a GUI application, with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One pair of boards for the whole run: a board's canvas is large, and clearing it is what
    // Open does between files anyway.
    static ScriptedDialogService dialogs;
    static Board first;
    static Board second;
    first.Dialogs = &dialogs;
    second.Dialogs = &dialogs;
    first.ClearBoard();
    second.ClearBoard();
    dialogs.asked.clear();

    Read(first, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QByteArray written = WriteSchematic(first);
    if (Read(second, written) != ReadStatus::Ok || WriteSchematic(second) != written) {
        std::fprintf(stderr, "written board does not read back the same:\n%s\n",
                     written.constData());
        std::abort();
    }
    return 0;
}
