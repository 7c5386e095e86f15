// libFuzzer target for what the window does to the document: a random sequence of its
// commands (pieces dropped, moved, turned and removed, parameters typed key by key with or
// without automatic refresh, applied or taken over on closing, switches, record boxes,
// ranges, modes, table rows, clearing) with undo and redo among them. After every step, undo
// must give back exactly the board, the table and the file name as they were before the step,
// and redo exactly those after it. While the table has rows, every row must hold its number and
// every recorded parameter (a meter's cell what its display showed) and every record box must
// match the table's columns, as long as the sequence gave only commands the windows can give.
// Nothing may crash, hang or leak.
#include <fuzzer/FuzzedDataProvider.h>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "app/document.h"
#include "files/schematic.h"
#include "model/parameters.h"
#include "model/readings.h"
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

// Any piece on the board, or only the elements (no wire pieces).
ElementId elementFrom(FuzzedDataProvider& in, const Document& d, bool elementsOnly = false) {
    std::vector<ElementId> ids;
    d.circuit().forEach([&](const Element& e, Cell) {
        if (!elementsOnly || !e.isWire()) ids.push_back(e.id());
    });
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

// A board that measures at once, so that rows get recorded often: a source and an ammeter
// on top, a resistor, an ammeter and a bulb in the middle branch, a voltmeter and a
// push-button below.
//    ┌ E A ─ ─ ┐
//    │ . . . . │
//    ├ R A R B ┤
//    │ . . . . │
//    └ V S ─ ─ ┘
Circuit readyBoard() {
    static constexpr struct {
        Cell cell;
        Piece piece;
    } pieces[] = {
        {{0, 0}, Piece::CornerRightBottom},
        {{0, 1}, Piece::Source},
        {{0, 2}, Piece::Ammeter},
        {{0, 3}, Piece::Horizontal},
        {{0, 4}, Piece::Horizontal},
        {{0, 5}, Piece::CornerLeftBottom},
        {{1, 0}, Piece::Vertical},
        {{1, 5}, Piece::Vertical},
        {{2, 0}, Piece::TeeTopRightBottom},
        {{2, 1}, Piece::Resistor},
        {{2, 2}, Piece::Ammeter},
        {{2, 3}, Piece::Resistor},
        {{2, 4}, Piece::Bulb},
        {{2, 5}, Piece::TeeLeftTopBottom},
        {{3, 0}, Piece::Vertical},
        {{3, 5}, Piece::Vertical},
        {{4, 0}, Piece::CornerTopRight},
        {{4, 1}, Piece::Voltmeter},
        {{4, 2}, Piece::PushButton},
        {{4, 3}, Piece::Horizontal},
        {{4, 4}, Piece::Horizontal},
        {{4, 5}, Piece::CornerLeftTop},
    };
    Circuit c;
    for (const auto& p : pieces)
        c.place(p.piece, p.cell, NoiseModel::exact());
    return c;
}

// What the element windows hold between the pupil's actions: a resistor window's fields as
// typed and as last filled or applied, and its automatic refresh. A window refills its fields
// when undo or redo changed its element, and goes with its element.
struct ResistorWindow {
    QString typed[3];
    QString shown[3];
    bool autoRefresh = false;
};

class Windows : public QObject {
  public:
    explicit Windows(Document& d) : document_(d) {
        connect(&d, &Document::elementRestored, this, [this](ElementId id) {
            if (auto it = resistors_.find(id); it != resistors_.end()) fill(id, it->second);
        });
        connect(&d, &Document::elementRemoved, this, [this](ElementId id) {
            resistors_.erase(id);
            made_.erase(id);
        });
    }

    // The element's window, made the first time (as "Pokaż parametry" makes it).
    void open(ElementId id) {
        const Element* e = document_.element(id);
        if (!e || e->isWire()) return;
        if (made_.insert(id).second) document_.windowMade(id, QPoint(10, 10));
        if (e->piece() == Piece::Resistor && !resistors_.count(id)) fill(id, resistors_[id]);
    }
    ResistorWindow* resistor(ElementId id) {
        const auto it = resistors_.find(id);
        return it == resistors_.end() ? nullptr : &it->second;
    }

    // The record box of an element that has columns (the push-button's window shows none) is
    // enabled only while the table is not locked, and never for a hidden element.
    bool recordBoxEnabled(ElementId id) const {
        const Element* e = document_.element(id);
        return e && traitsOf(e->piece()).tableColumnCount > 0 && !document_.table().locked() &&
               !e->hidden();
    }

    // A key in a resistor field: with automatic refresh the change is taken at once, unless a
    // field is empty.
    void typeKey(ElementId id, int field, FuzzedDataProvider& in) {
        ResistorWindow* w = resistor(id);
        if (!w) return;
        QString& text = w->typed[field];
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                text.chop(1);
                break;
            case 1:
                text.clear();
                break;
            default:
                if (text.size() < 3) text += QChar(u'0' + in.ConsumeIntegralInRange(0, 9));
                break;
        }
        if (!w->autoRefresh) return;
        for (const QString& t : w->typed)
            if (t.isEmpty()) return;
        apply(id, *w, Refresh::Now);
    }

    // "Zatwierdź zmiany", or automatic refresh switched on (which applies at once): an empty
    // field is told, an unchanged window measures all the same.
    void applyClicked(ElementId id) {
        if (ResistorWindow* w = resistor(id)) {
            if (!apply(id, *w, Refresh::Now)) return;
        }
        document_.confirmParameters();
    }

    // Closing takes the changed fields over without measuring.
    void close(ElementId id) {
        if (ResistorWindow* w = resistor(id)) apply(id, *w, Refresh::Later);
    }

  private:
    void fill(ElementId id, ResistorWindow& w) {
        const Element* e = document_.element(id);
        if (!e) return;
        const ResistanceFields f = splitResistance(e->resistance());
        const int values[] = {f.kilo, f.ohms, f.milli};
        for (int i = 0; i < 3; ++i)
            w.typed[i] = w.shown[i] = QString::number(values[i]);
    }

    // False when the fields reached the document (which then measured, with Refresh::Now).
    bool apply(ElementId id, ResistorWindow& w, Refresh refresh) {
        if (!document_.parametersEditable(id)) return true;
        if (std::equal(std::begin(w.typed), std::end(w.typed), std::begin(w.shown))) return true;
        if (document_.setResistorFields(id, w.typed[0], w.typed[1], w.typed[2], refresh))
            std::copy(std::begin(w.typed), std::end(w.typed), std::begin(w.shown));
        return false;
    }

    Document& document_;
    std::map<ElementId, ResistorWindow> resistors_;
    std::set<ElementId> made_;
};

// What the pupil sees of a table with rows must hold together: every recorded row has its
// number and every element's parameter (a meter's cell alone is empty, where its display
// showed no number), every titled column is an element's on the board, and each record box is
// ticked exactly when its element has columns. (Columns of a table without rows are rebuilt
// before the table page shows them.) With `newRow`, the last row was recorded just now: its
// meter cells are what the meters showed.
void checkTable(const Document& d, bool asWindows, bool newRow = false) {
    const MeasurementTable& t = d.table();
    if (!asWindows || t.recordedRows() == 0) return;
    const int titled = t.titledColumns();
    std::vector<bool> owned(static_cast<size_t>(std::max(titled, 1)), false);
    owned[0] = true;
    const char* fault = nullptr;
    d.circuit().forEach([&](const Element& e, Cell) {
        for (int c : t.columnsOf(e.id())) {
            if (c <= 0 || c >= titled || t.title(c) != e.name())
                fault = "a column of an element has not its title";
            else
                owned[static_cast<size_t>(c)] = true;
            if (newRow && t.kind(c) == ColumnKind::MeterReading) {
                const MeterReading* m = d.readings().meter(e.id());
                if (!m || !(t.value(c, t.recordedRows() - 1) == m->shown))
                    fault = "a meter's cell is not what its display showed";
            }
        }
        if (!e.hidden() && traitsOf(e.piece()).tableColumnCount > 0 &&
            e.recordFlag() != !t.columnsOf(e.id()).empty())
            fault = e.recordFlag() ? "a ticked record box has no columns in the table"
                                   : "an unticked record box has columns in the table";
    });
    if (std::find(owned.begin(), owned.end(), false) != owned.end())
        fault = "a titled column belongs to no element on the board";
    for (int r = 0; r < t.recordedRows() && !fault; ++r)
        for (int c = 0; c < titled; ++c)
            if (t.kind(c) != ColumnKind::MeterReading && !t.value(c, r).isNumber())
                fault = "a recorded row has an empty cell";
    if (!fault) return;
    std::fprintf(stderr, "%s\nboard:\n%s\ntable:\n", fault,
                 writeSchematic(d.circuit()).constData());
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.columnCount(); ++c)
            cells << t.cell(c, r);
        std::fprintf(stderr, "%s\n", cells.join(QLatin1Char('|')).toUtf8().constData());
    }
    d.circuit().forEach([&](const Element& e, Cell) {
        if (traitsOf(e.piece()).tableColumnCount > 0)
            std::fprintf(stderr, "%s: record %d, excluded %d, columns %zu\n",
                         e.name().toUtf8().constData(), e.recordFlag(), t.excluded(e.id()),
                         t.columnsOf(e.id()).size());
    });
    std::abort();
}

// One command of the window. `asWindows` goes false for good when the command is one the
// windows cannot give (a record flag changed while its box is disabled).
void command(FuzzedDataProvider& in, Document& d, Windows& windows, ElementId& typing,
             bool& asWindows) {
    // Parameters are mostly typed into the window typed into last, so that keystrokes merge.
    const auto target = [&] {
        if (typing && d.element(typing) && in.ConsumeIntegralInRange(0, 3) != 0) return typing;
        return typing = elementFrom(in, d, true);
    };
    switch (in.ConsumeIntegralInRange(0, 31)) {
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
            const ElementId id = target();
            d.setResistorFields(id, fieldFrom(in), fieldFrom(in), fieldFrom(in),
                                in.ConsumeBool() ? Refresh::Now : Refresh::Later);
            break;
        }
        case 8: {
            const ElementId id = target();
            d.setSourceParameters(id, in.ConsumeFloatingPointInRange(0.0, 100.0),
                                  in.ConsumeFloatingPointInRange(0.0, 100.0),
                                  in.ConsumeBool() ? Refresh::Now : Refresh::Later);
            break;
        }
        case 9: {
            const ElementId id = target();
            d.setBulbParameters(id, in.ConsumeFloatingPointInRange(0.1, 60.0), fieldFrom(in),
                                in.ConsumeBool() ? Refresh::Now : Refresh::Later);
            break;
        }
        case 10:
            d.toggleSwitch(elementFrom(in, d));
            break;
        case 11:
        case 28:
        case 29: {
            // The record box of the element's window; rarely the command alone, as no window
            // can give it while the box is disabled.
            const ElementId id = elementFrom(in, d, true);
            const bool flag = in.ConsumeBool();
            if (in.ConsumeIntegralInRange(0, 15) == 0) {
                if (!windows.recordBoxEnabled(id)) asWindows = false;
            } else {
                windows.open(id);
                if (!windows.recordBoxEnabled(id)) break;
            }
            d.setRecordFlag(id, flag);
            break;
        }
        case 12:
        case 13: {
            const ElementId id = elementFrom(in, d, true);
            windows.open(id);
            d.chooseRange(id, in.ConsumeIntegralInRange(-1, 8));
            break;
        }
        case 14: {
            const ElementId id = elementFrom(in, d, true);
            windows.open(id);
            d.chooseInternalResistance(id, in.ConsumeIntegralInRange(-1, 8));
            break;
        }
        case 15: {
            const ElementId id = elementFrom(in, d);
            const QPoint where(in.ConsumeIntegralInRange(-5, 2000),
                               in.ConsumeIntegralInRange(-5, 2000));
            if (in.ConsumeBool())
                d.windowMade(id, where);
            else
                d.windowMoved(id, where);
            break;
        }
        case 16:
        case 30:
            d.enterMeasurementMode();
            break;
        case 17:
            d.enterEditMode();
            break;
        case 18:
        case 19:
        case 31: {
            const int rows = d.table().recordedRows();
            d.recordRow();
            checkTable(d, asWindows, d.table().recordedRows() > rows);
            break;
        }
        case 20:
            d.clearTable();
            break;
        case 21:
            // The editor's rebuild; the table page's rebuild comes only while there are no rows.
            if (in.ConsumeBool() || d.table().recordedRows() == 0) d.rebuildTableColumns();
            break;
        case 22:
        case 23: {
            // Keys typed into a resistor window.
            const ElementId id = target();
            windows.open(id);
            const int field = in.ConsumeIntegralInRange(0, 2);
            for (int keys = in.ConsumeIntegralInRange(1, 4); keys > 0; --keys)
                windows.typeKey(id, field, in);
            break;
        }
        case 24: {
            // Automatic refresh switched on applies at once; off, nothing happens.
            const ElementId id = target();
            windows.open(id);
            if (ResistorWindow* w = windows.resistor(id)) {
                w->autoRefresh = !w->autoRefresh;
                if (w->autoRefresh) windows.applyClicked(id);
            }
            break;
        }
        case 25: {
            const ElementId id = target();
            windows.open(id);
            windows.applyClicked(id);
            break;
        }
        case 26:
            windows.close(target());
            break;
        case 27:
            d.refuseEmptyField(in.ConsumeBool() ? Refresh::Now : Refresh::Later);
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ScriptedDialogService dialogs;
    Document d(dialogs, NoiseModel(1, true));
    if (in.ConsumeBool()) d.load(readyBoard());
    Windows windows(d);
    ElementId typing = 0;
    bool asWindows = true;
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
            checkTable(d, asWindows);
            continue;
        }
        if (choice == 1 && history.canRedo()) {
            history.redo();
            require(sameAs(d, states[static_cast<size_t>(history.index())]),
                    "redo did not give back the state after the step", d,
                    states[static_cast<size_t>(history.index())]);
            checkTable(d, asWindows);
            continue;
        }
        const int before = history.index();
        const int countBefore = history.count();
        command(in, d, windows, typing, asWindows);
        checkTable(d, asWindows);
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
        checkTable(d, asWindows);
        history.redo();
        require(sameAs(d, states[static_cast<size_t>(index)]),
                "redo did not give back the state after the step", d,
                states[static_cast<size_t>(index)]);
        checkTable(d, asWindows);
    }
    return 0;
}
