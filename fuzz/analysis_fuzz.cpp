// libFuzzer target for what a file sets going: read it, check it, extract and solve the
// network, list and deliver the solution, and draw the board and every meter's faces. Nothing
// may crash, hang or leak, and every delivered value must be a number.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "analysis/delivery.h"
#include "analysis/extraction.h"
#include "analysis/listing.h"
#include "analysis/solver.h"
#include "files/schematic.h"
#include "fuzz_file.h"
#include "render/board_image.h"
#include "render/faces.h"

using namespace lumvar;

namespace {

// What the whole run shares: the application the text is drawn with and the pictures.
struct Drawing {
    QGuiApplication app;
    PieceImages images;
    Drawing(int& argc, char** argv) : app(argc, argv) {}
};

Drawing* drawing = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Numbers are drawn as text into the board image: a GUI application, with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static Drawing shared(*argc, *argv);
    drawing = &shared;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Odd inputs from a file, even ones from memory: both ways are taken.
    Circuit circuit;
    const NoiseModel noise(static_cast<int>(size % 1000), size % 3 != 0);
    if (size % 2) {
        readSchematicFile(fuzz::asFile(input), circuit, noise);
    } else {
        QByteArray bytes = input;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        readSchematic(buffer, circuit, noise);
    }
    if (circuit.isEmpty()) return 0;

    if (renderBoard(circuit, drawing->images).isNull()) std::abort();
    if (checkCircuit(circuit)) return 0;
    Network network;
    ExtractionWorkspace workspace;
    if (extractNetwork(circuit, network, workspace)) return 0;
    auto solver = std::make_unique<NodalSolver>();
    Solution solution;
    if (solver->solve(network, solution)) return 0;
    if (formatListing(solution).isEmpty()) std::abort();
    const Readings readings = deliver(solution, circuit, noise);
    QImage face(200, 75, QImage::Format_RGB32);
    circuit.forEach([&](const Element& e, Cell) {
        const std::optional<double> value = readings.reading(e.id());
        if (!e.isMeter() || !value) return;
        if (std::isinf(*value)) {
            std::fprintf(stderr, "an infinite reading\n");
            std::abort();
        }
        Needle needle;
        const FaceReading reading{*value, e.fullScale(), unitLetter(e.piece())};
        paintAnalogFace(face, reading, needle);
        paintDigitalFace(face, reading);
    });
    return 0;
}
