// libFuzzer target for what the window does to the document: a random sequence of its
// commands (pieces dropped, moved, turned and removed, parameters, switches, record flags,
// ranges, modes, table rows, clearing) with undo and redo among them. After every step, undo
// must give back exactly the board, the table and the file name as they were before the step,
// and redo exactly those after it; nothing may crash, hang or leak.
#include <fuzzer/FuzzedDataProvider.h>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/document.h"
#include "files/schematic.h"
#include "support/scripted_dialogs.h"

using namespace lumvar;

namespace {

// What undo and redo promise to bring back.
struct Snapshot {
    Circuit circuit;
    MeasurementTable table;
    QString fileName;
};

Snapshot snapshotOf(const Document& d) {
    return {d.circuit().copy(), d.table(), d.fileName()};
}

bool sameAs(const Document& d, const Snapshot& s) {
    return d.circuit().sameContents(s.circuit) && d.table() == s.table &&
           d.fileName() == s.fileName;
}

void require(bool ok, const char* what, const Document& d, const Snapshot& expected) {
    if (ok) return;
    std::fprintf(stderr, "%s\nnow:\n%s\nexpected:\n%s\n", what,
                 writeSchematic(d.circuit()).constData(),
                 writeSchematic(expected.circuit).constData());
    std::abort();
}

// A small corner of the board, so that random pieces meet and make circuits.
Cell cellFrom(FuzzedDataProvider& in) {
    return {in.ConsumeIntegralInRange(0, 5), in.ConsumeIntegralInRange(0, 5)};
}

ElementId elementFrom(FuzzedDataProvider& in, const Document& d) {
    std::vector<ElementId> ids;
    d.circuit().forEach([&](const Element& e, Cell) { ids.push_back(e.id()); });
    if (ids.empty()) return 0;
    return ids[in.ConsumeIntegralInRange<size_t>(0, ids.size() - 1)];
}

Piece pieceFrom(FuzzedDataProvider& in) {
    static constexpr Piece pieces[] = {Piece::CornerRightBottom,
                                       Piece::CornerLeftBottom,
                                       Piece::Horizontal,
                                       Piece::CornerTopRight,
                                       Piece::CornerLeftTop,
                                       Piece::Vertical,
                                       Piece::TeeTopRightBottom,
                                       Piece::TeeLeftTopBottom,
                                       Piece::Crossing,
                                       Piece::TeeLeftRightBottom,
                                       Piece::TeeLeftTopRight,
                                       Piece::Junction,
                                       Piece::Resistor,
                                       Piece::Source,
                                       Piece::Bulb,
                                       Piece::Ammeter,
                                       Piece::Voltmeter,
                                       Piece::PushButton};
    return in.PickValueInArray(pieces);
}

QString fieldFrom(FuzzedDataProvider& in) {
    static const char* const fields[] = {"", "0", "1", "12", "999", "0,5", "1,5", "3", "abc", "-2"};
    return QString::fromLatin1(in.PickValueInArray(fields));
}

// One command of the window; false for undo and redo, which the caller checks apart.
void command(FuzzedDataProvider& in, Document& d) {
    switch (in.ConsumeIntegralInRange(0, 19)) {
        case 0:
        case 1:
            d.dropPiece(pieceFrom(in), cellFrom(in));
            break;
        case 2:
            d.dropElement(cellFrom(in), cellFrom(in));
            break;
        case 3:
            d.removeElement(cellFrom(in));
            break;
        case 4: {
            const Cell a = cellFrom(in), b = cellFrom(in);
            d.removeRange({std::min(a.column, b.column), std::min(a.row, b.row),
                           std::max(a.column, b.column), std::max(a.row, b.row)});
            break;
        }
        case 5:
            d.rotateElement(cellFrom(in));
            break;
        case 6:
            if (in.ConsumeIntegralInRange(0, 7) == 0) d.clearBoard(false);
            break;
        case 7: {
            const ElementId id = elementFrom(in, d);
            d.setResistorFields(id, fieldFrom(in), fieldFrom(in), fieldFrom(in));
            break;
        }
        case 8: {
            const ElementId id = elementFrom(in, d);
            d.setSourceParameters(id, in.ConsumeFloatingPointInRange(0.0, 100.0),
                                  in.ConsumeFloatingPointInRange(0.0, 100.0));
            break;
        }
        case 9: {
            const ElementId id = elementFrom(in, d);
            d.setBulbParameters(id, in.ConsumeFloatingPointInRange(0.1, 60.0), fieldFrom(in));
            break;
        }
        case 10:
            d.toggleSwitch(elementFrom(in, d));
            break;
        case 11: {
            const ElementId id = elementFrom(in, d);
            d.setRecordFlag(id, in.ConsumeBool());
            break;
        }
        case 12: {
            const ElementId id = elementFrom(in, d);
            d.chooseRange(id, in.ConsumeIntegralInRange(-1, 8));
            break;
        }
        case 13: {
            const ElementId id = elementFrom(in, d);
            d.chooseInternalResistance(id, in.ConsumeIntegralInRange(-1, 8));
            break;
        }
        case 14: {
            const ElementId id = elementFrom(in, d);
            const QPoint where(in.ConsumeIntegralInRange(-5, 2000),
                               in.ConsumeIntegralInRange(-5, 2000));
            if (in.ConsumeBool())
                d.windowMade(id, where);
            else
                d.windowMoved(id, where);
            break;
        }
        case 15:
            d.enterMeasurementMode();
            break;
        case 16:
            d.enterEditMode();
            break;
        case 17:
            d.recordRow();
            break;
        case 18:
            d.clearTable();
            break;
        default:
            d.rebuildTableColumns();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ScriptedDialogService dialogs;
    Document d(dialogs, NoiseModel(1, true));
    // states[i]: what the document holds at history index i.
    std::vector<Snapshot> states;
    states.push_back(snapshotOf(d));
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        QUndoStack& history = d.history();
        const int choice = in.ConsumeIntegralInRange(0, 9);
        if (choice == 0 && history.canUndo()) {
            history.undo();
            require(sameAs(d, states[static_cast<size_t>(history.index())]),
                    "undo did not give back the state before the step", d,
                    states[static_cast<size_t>(history.index())]);
            continue;
        }
        if (choice == 1 && history.canRedo()) {
            history.redo();
            require(sameAs(d, states[static_cast<size_t>(history.index())]),
                    "redo did not give back the state after the step", d,
                    states[static_cast<size_t>(history.index())]);
            continue;
        }
        const int before = history.index();
        const int countBefore = history.count();
        command(in, d);
        const int index = history.index();
        if (index != before || history.count() != countBefore) {
            // A new step (the steps undone before it are gone), or a merged one undone whole.
            states.resize(static_cast<size_t>(index));
            states.push_back(snapshotOf(d));
        } else {
            // No step, or one merged into the current one (a parameter typed key by key); the
            // steps to redo stay.
            states[static_cast<size_t>(index)] = snapshotOf(d);
        }
        if (index == 0) continue;
        history.undo();
        require(sameAs(d, states[static_cast<size_t>(index) - 1]),
                "undo did not give back the state before the step", d,
                states[static_cast<size_t>(index) - 1]);
        history.redo();
        require(sameAs(d, states[static_cast<size_t>(index)]),
                "redo did not give back the state after the step", d,
                states[static_cast<size_t>(index)]);
    }
    return 0;
}
