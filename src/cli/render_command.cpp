// The render command, apart from the others: it alone needs a GUI application and the
// drawing code, which lumvar-cli loads only when it is asked to draw.
#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>

#include "cli/offscreen.h"
#include "cli/session.h"
#include "files/atomic_file.h"
#include "model/meter.h"
#include "platform/file_names.h"
#include "render/board_image.h"
#include "render/faces.h"

namespace lumvar::cli {

namespace {

// --- Faces beside the board -----------------------------------------------------------------

constexpr int FaceWidth = 200;
// Each panel stacks a title row, the analog face, a 4-pixel gap and the digital face inside a
// margin.
constexpr int FaceHeight = 75;
constexpr int PanelMargin = 8;
constexpr int PanelTitle = 18;
// With the values above: 18 + 2·75 + 4 + 2·8 = 188 pixels high.
constexpr int PanelHeight = PanelTitle + 2 * FaceHeight + 4 + 2 * PanelMargin;
// 200 + 2·8 = 216 pixels wide.
constexpr int PanelWidth = FaceWidth + 2 * PanelMargin;

// Each meter's two faces, in columns to the right of the board; the needle is given the
// time to settle that the pupil's eye gives it.
QImage withMeterFaces(const QImage& boardImage, const Circuit& circuit,
                      const Measurement& measurement) {
    // Meter ids whose element cannot be found are skipped.
    std::vector<const Element*> meters;
    for (ElementId id : circuit.meters())
        if (const Element* m = circuit.element(id)) meters.push_back(m);
    if (meters.empty()) return boardImage;
    // perColumn is how many panels fit in the board's height, at least one. For example, a board
    // 400 high holds 400 / 188 = 2 panels per column, so 5 meters need (5 + 1) / 2 = 3 columns,
    // widening the image by 3·216 = 648 pixels.
    const int perColumn = std::max(1, boardImage.height() / PanelHeight);
    const int columns = static_cast<int>((meters.size() + perColumn - 1) / perColumn);
    QImage out(boardImage.width() + columns * PanelWidth, boardImage.height(),
               QImage::Format_RGB32);
    out.fill(QColor(212, 208, 200));
    QPainter p(&out);
    p.drawImage(0, 0, boardImage);
    // Panels fill a column top to bottom before the next column starts: meter i goes to column i /
    // perColumn and row i % perColumn.
    for (size_t i = 0; i < meters.size(); ++i) {
        const Element* m = meters[i];
        const int x =
            boardImage.width() + static_cast<int>(i / perColumn) * PanelWidth + PanelMargin;
        const int y = static_cast<int>(i % perColumn) * PanelHeight + PanelMargin;
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, FaceWidth, PanelTitle), Qt::AlignLeft | Qt::AlignVCenter,
                   m->name() + QStringLiteral("  ") + labelOf(measurement.solution, m->id()));
        QImage analog(FaceWidth, FaceHeight, QImage::Format_RGB32);
        QImage digital(FaceWidth, FaceHeight, QImage::Format_RGB32);
        analog.fill(Qt::white);
        digital.fill(Qt::white);
        // A meter with no reading keeps both faces blank white.
        if (const auto reading = measurement.readings.reading(m->id())) {
            const FaceReading face{*reading, m->fullScale(), unitLetter(m->piece())};
            Needle needle;
            // The same Needle carries over between the 100 paint calls, and only the last painting
            // remains in analog.
            for (int tick = 0; tick < 100; ++tick)
                paintAnalogFace(analog, face, needle);
            paintDigitalFace(digital, face);
        }
        p.drawImage(x, y + PanelTitle, analog);
        p.drawImage(x, y + PanelTitle + FaceHeight + 4, digital);
    }
    return out;
}

}  // namespace

// The steps are: options (a help request is printed and ends here), the GUI application, loading,
// an optional measurement, drawing the board with meter faces, encoding the PNG in memory, and
// writeOutput.
int render(const QStringList& args, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    const auto o = optionsToRun(RenderCommand, args, out, err, status);
    if (!o) return status;
    // Text is drawn into the image: fonts need a GUI application, which the offscreen
    // platform gives without a display.
    const OffscreenApplication<QGuiApplication> app;

    const bool measuring = o->has("--measure");
    Session s;
    // Noise is chosen before load, which hands s.noise to the file reader together with the
    // circuit.
    if (measuring) s.noise = noiseFor(*o);
    if (!load(s, o->file, err)) return ExitFile;
    // --exact can be refused only after loading, because refusesExact looks at the loaded circuit.
    if (measuring && refusesExact(RenderCommand, s, err)) return ExitUsage;
    Measurement measurement;
    // On failure, every message the session collected is printed, each kept to one line.
    if (measuring && measure(s, measurement) != Outcome::Ok) {
        for (const QString& m : s.messages)
            err << "lumvar-cli render: " << oneLine(m) << "\n";
        return ExitCircuit;
    }
    const PieceImages images;
    QImage image = renderBoard(s.circuit, images);
    if (measuring) image = withMeterFaces(image, s.circuit, measurement);
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded into memory first, so a failed encoding is reported as a write-stage
    // failure without touching o->output. The failure records whether a file is already there.
    const auto failure =
        buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG")
            ? writeOutput(o->output, png)
            : std::optional<WriteFailure>(WriteFailure{
                  WriteFailure::Stage::Write,
                  QCoreApplication::translate("lumvar-cli", "Nie udało się utworzyć obrazu."),
                  fileExists(o->output) ? WriteFailure::Previous::Kept
                                        : WriteFailure::Previous::None});
    if (failure) {
        err << QCoreApplication::translate("lumvar-cli",
                                           "lumvar-cli render: nie można zapisać obrazu: %1 (%2)")
                   .arg(displayName(o->output), oneLine(writeFailureText(*failure)))
            << "\n";
        return ExitFile;
    }
    return ExitOk;
}

}  // namespace lumvar::cli
