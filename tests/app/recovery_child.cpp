// A program that keeps a recovery copy and then ends without closing: it opens the circuit
// named second on its command line, records three rows of its meters, writes its copy into the
// folder named first, says "written" on its standard output and waits to be killed.
#include <unistd.h>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>

#include "app/document.h"
#include "app/document_files.h"
#include "app/recovery.h"
#include "model/piece.h"

namespace {

// Nobody is there to answer: every question gets its default.
class NoAnswers : public lumvar::DialogService {
  public:
    lumvar::MsgAnswer message(const QString&, const QString&, lumvar::MsgIcon,
                              lumvar::MsgButtons) override {
        return lumvar::MsgAnswer::Ok;
    }
    std::optional<QString> openFile(const lumvar::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFile(const lumvar::FileDialogRequest&) override { return {}; }
    bool openDocument(const QString&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) return 1;
    NoAnswers dialogs;
    lumvar::Document document(dialogs, lumvar::NoiseModel(1, true));
    lumvar::DocumentFiles files(document, dialogs);
    files.openFile(args[2]);
    document.circuit().forEach([&](const lumvar::Element& e, lumvar::Cell) {
        if (lumvar::isMeter(e.piece())) document.setRecordFlag(e.id(), true);
    });
    if (!document.enterMeasurementMode()) return 2;
    for (int i = 0; i < 3; ++i)
        document.recordRow();
    lumvar::RecoveryCopy copy(document, files, args[1]);
    if (!copy.writeNow()) return 3;
    std::fputs("written\n", stdout);
    std::fflush(stdout);
    for (;;)
        pause();
}
