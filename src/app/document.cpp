#include "app/document.h"

#include "model/opened_table.h"

#include <QLocale>
#include <algorithm>

#include "analysis/listing.h"
#include "app/problem_message.h"
#include "files/task_files.h"
#include "model/meter.h"
#include "model/parameters.h"
#include "model/task_quantity.h"
#include "model/task_rules.h"

namespace lumvar {

namespace {

QString emptyFieldText() {
    return Document::tr("Pola parametrów elementu nie mogą być puste.");
}

}  // namespace

Document::Document(DialogService& dialogs, NoiseModel noise, QObject* parent)
    : QObject(parent), dialogs_(dialogs), noise_(noise) {
    // Enough steps for a lesson; each holds one copy of the board and the table.
    history_.setUndoLimit(200);
    connect(&history_, &QUndoStack::cleanChanged, this, &Document::followHistory);
    connect(&history_, &QUndoStack::indexChanged, this, &Document::followHistory);
}

Document::~Document() {
    // Clearing the stack on its way out must not report a modified flag to the windows.
    history_.disconnect(this);
}

QStringList Document::listing() const {
    return hasSolution_ && exactResultsShown(circuit_) ? formatListing(measurement_.solution)
                                                       : QStringList();
}

void Document::report(const Problem& problem) {
    if (problem.cell) emit cellProblem(*problem.cell);
    dialogs_.message(problem.text, captionOf(problem.severity), iconOf(problem.severity),
                     MsgButtons::Ok);
}

MsgAnswer Document::ask(const QString& text, MsgButtons buttons) {
    return dialogs_.message(text, attentionCaption(), MsgIcon::Question, buttons);
}

Element* Document::editable(ElementId id) {
    return circuit_.element(id);
}

Element* Document::changeable(ElementId id) {
    Element* e = circuit_.element(id);
    return e && !e->locked() && !e->hidden() ? e : nullptr;
}

bool Document::parametersEditable(ElementId id) const {
    const Element* e = circuit_.element(id);
    return e && !e->locked() && !e->hidden();
}

bool Document::lockedAt(Cell cell) const {
    const Element* e = circuit_.contains(cell) ? circuit_.at(cell) : nullptr;
    return e && e->locked();
}

void Document::setModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit fileStateChanged();
}

void Document::setFileName(const QString& name) {
    if (fileName_ == name) return;
    fileName_ = name;
    emit fileStateChanged();
}

// --- Undo --------------------------------------------------------------------------------------

void Document::followHistory() {
    const int clean = history_.cleanIndex();
    const int index = history_.index();
    // A saved state that cannot be reached again (steps taken after undoing past it) is left.
    bool modified = clean < 0;
    for (int i = std::min(clean, index); !modified && i < std::max(clean, index); ++i)
        modified = static_cast<const StateCommand*>(history_.command(i))->marksModified();
    setModified(modified);
}

template <typename Change>
void Document::recorded(const QString& text, bool marksModified, Change&& change, MergeKind merge,
                        ElementId element) {
    // A command run inside another is part of the outer one's step.
    if (recording_) {
        change();
        return;
    }
    recording_ = true;
    DocumentState before{circuit_.copy(), table_, std::nullopt};
    const QString fileBefore = fileName_;
    change();
    recording_ = false;
    if (fileName_ != fileBefore) before.fileName = fileBefore;
    if (!before.fileName && circuit_.sameContents(before.circuit) && table_ == before.table) return;
    history_.push(new StateCommand(*this, text, std::move(before), marksModified, merge, element));
}

void Document::exchangeState(DocumentState& state) {
    // Pieces that come or go, move or turn may leave the board incomplete: like any edit of
    // the board, that happens in edit mode.
    if (!isEditMode() && !circuit_.sameLayout(state.circuit)) enterEditMode();
    std::swap(circuit_, state.circuit);
    std::swap(table_, state.table);
    if (state.fileName) {
        QString name = fileName_;
        setFileName(*state.fileName);
        state.fileName = std::move(name);
    }
    // Ids are never given twice, also after a step back past an element's creation.
    circuit_.reserveIdsBelow(state.circuit.nextId());
    const Circuit& previous = state.circuit;
    // What is not the pupil's step stays as it is now: windows where they are (and readings,
    // which the document keeps apart from the board; a range the step changed back shows them
    // in its own way).
    circuit_.forEach([&](Element& e, Cell) {
        const Element* now = previous.element(e.id());
        if (now) e.setWindowPosition(now->windowPosition());
    });
    measurement_.readings.refreshDisplays(circuit_);
    previous.forEach([&](const Element& e, Cell) {
        if (!circuit_.element(e.id())) emit elementRemoved(e.id());
    });
    // Only the elements the step changed: a window keeps the value as the pupil typed it
    // (the element holds it with its tolerance) when the step was elsewhere.
    circuit_.forEach([&](const Element& e, Cell) {
        const Element* was = previous.element(e.id());
        if (!was || !e.sameContents(*was)) emit elementRestored(e.id());
    });
    emit circuitChanged();
    emit tableChanged();
    if (!(circuit_.task() == state.circuit.task())) emit taskChanged();
    if (isEditMode())
        emit readingsChanged();
    else
        analyse();
}

// --- Editing the board -------------------------------------------------------------------------

void Document::removeAt(Cell cell) {
    const Element* e = circuit_.at(cell);
    if (!e) return;
    const bool recordFlag = e->recordFlag();
    const ElementId id = e->id();
    circuit_.take(cell);
    emit elementRemoved(id);
    emit circuitChanged();
    // The element's columns go with it; a table emptied of its rows holds nothing to keep
    // consistent, so the ranges and record boxes are free again.
    if (recordFlag) rebuildTableColumns();
}

bool Document::dropPiece(Piece piece, Cell cell) {
    if (!isEditMode() || !circuit_.contains(cell) || lockedAt(cell)) return false;
    const Element* old = circuit_.at(cell);
    // Refused before anything is removed: a refused drop must not cost the element under it
    // (unless that one, of the same kind, frees the number itself).
    if (circuit_.numbersExhausted(piece) && !(old && old->piece() == piece)) {
        report(numbersExhaustedProblem());
        return false;
    }
    bool placed = false;
    recorded(old ? tr("zastąpienie elementu") : tr("wstawienie elementu"), true, [&] {
        bool replacedMeter = false;
        if (circuit_.at(cell)) {
            replacedMeter = circuit_.at(cell)->isMeter();
            removeAt(cell);
        }
        Element* e = circuit_.place(piece, cell, noise_);
        if (!e) return;
        placed = true;
        table_.noteElementCreated(e->id());
        if (replacedMeter) rebuildTableColumns();
        emit circuitChanged();
    });
    return placed;
}

void Document::dropElement(Cell from, Cell to) {
    if (!isEditMode() || from == to || !circuit_.at(from) || !circuit_.contains(to)) return;
    if (lockedAt(from) || lockedAt(to)) return;
    // Onto another element, the move removes that one.
    recorded(tr("przeniesienie elementu"), circuit_.at(to) != nullptr, [&] {
        if (circuit_.at(to)) removeAt(to);
        circuit_.move(from, to);
        emit circuitChanged();
    });
}

void Document::removeElement(Cell cell) {
    if (!isEditMode()) return;
    const Element* e = circuit_.at(cell);
    if (!e || e->locked()) return;
    const bool meter = e->isMeter();
    recorded(tr("usunięcie elementu"), true, [&] {
        removeAt(cell);
        if (meter) rebuildTableColumns();
    });
}

void Document::removeRange(const CellRange& range) {
    if (!isEditMode()) return;
    recorded(tr("usunięcie zaznaczonych elementów"), true, [&] {
        for (int row = range.top; row <= range.bottom; ++row)
            for (int column = range.left; column <= range.right; ++column)
                if (!lockedAt({row, column})) removeAt({row, column});
    });
}

void Document::rotateElement(Cell cell) {
    if (!isEditMode()) return;
    Element* e = circuit_.at(cell);
    if (!e || e->locked()) return;
    recorded(tr("obrót elementu"), false, [&] {
        e->rotate();
        emit circuitChanged();
    });
}

bool Document::clearBoard(bool ask) {
    if (!isEditMode()) return false;
    if (ask && this->ask(tr("Czy na pewno chcesz wyczyścić planszę?"), MsgButtons::YesNo) !=
                   MsgAnswer::Yes)
        return false;
    bool anyLocked = false;
    circuit_.forEach([&](const Element& e, Cell) { anyLocked = anyLocked || e.locked(); });
    if (anyLocked) {
        // A task's locked elements are the teacher's: "Czyść" takes what the pupil built and
        // leaves them, with the task and its file, as one step to take back.
        recorded(tr("wyczyszczenie planszy"), true, [&] {
            std::vector<Cell> cells;
            circuit_.forEach([&](const Element& e, Cell c) {
                if (!e.locked()) cells.push_back(c);
            });
            for (Cell c : cells)
                removeAt(c);
            clearTableNow();
        });
        return true;
    }
    recorded(tr("wyczyszczenie planszy"), true, [&] { clearBoardNow(); });
    // A cleared board is a new, unsaved one with nothing to save.
    history_.setClean();
    return true;
}

void Document::clearBoardNow() {
    std::vector<ElementId> ids;
    circuit_.forEach([&](const Element& e, Cell) { ids.push_back(e.id()); });
    circuit_.clear();
    // A cleared board is a new one: no task either.
    circuit_.setTask(std::nullopt);
    for (ElementId id : ids)
        emit elementRemoved(id);
    emit circuitChanged();
    emit taskChanged();
    table_.reset();
    emit tableChanged();
    setFileName(QString());
}

// --- Parameters --------------------------------------------------------------------------------

bool Document::setResistorFields(ElementId id, const QString& kilo, const QString& ohms,
                                 const QString& milli, Refresh refresh) {
    Element* e = changeable(id);
    if (!e) {
        // A locked or hidden value is refused without a word, as outside edit mode.
        if (refresh == Refresh::Now) analyse();
        return false;
    }
    if (kilo.isEmpty() || ohms.isEmpty() || milli.isEmpty()) {
        refuseEmptyField(refresh);
        return false;
    }
    const double r = joinResistance(kilo.toInt(), ohms.toInt(), milli.toInt());
    recorded(
        tr("zmiana parametrów"), true,
        [&] { e->setResistance(r == 0 ? ZeroResistance : noise_.apply(e->piece(), r)); },
        MergeKind::Parameters, id);
    emit elementChanged(id);
    if (refresh == Refresh::Now) analyse();
    return true;
}

void Document::refuseEmptyField(Refresh refresh) {
    report(Problem::warning(emptyFieldText()));
    if (refresh == Refresh::Now) analyse();
}

void Document::confirmParameters() {
    analyse();
}

void Document::setSourceParameters(ElementId id, std::optional<double> internalResistance,
                                   std::optional<double> emf, Refresh refresh) {
    Element* e = changeable(id);
    if (!e) {
        if (refresh == Refresh::Now) analyse();
        return;
    }
    recorded(
        tr("zmiana parametrów"), true,
        [&] {
            if (internalResistance)
                e->setInternalResistance(*internalResistance == 0 ? ZeroResistance
                                                                  : *internalResistance);
            if (emf) e->setEmf(noise_.apply(e->piece(), *emf));
        },
        MergeKind::Parameters, id);
    emit elementChanged(id);
    if (refresh == Refresh::Now) analyse();
}

void Document::setBulbParameters(ElementId id, std::optional<double> power,
                                 const QString& voltageText, Refresh refresh) {
    Element* e = changeable(id);
    if (!e) {
        if (refresh == Refresh::Now) analyse();
        return;
    }
    recorded(
        tr("zmiana parametrów"), true,
        [&] {
            if (power) e->setRatedPower(noise_.apply(e->piece(), *power));
            if (!voltageText.isEmpty())
                e->setRatedVoltage(noise_.apply(e->piece(), QLocale().toDouble(voltageText)));
        },
        MergeKind::Parameters, id);
    emit elementChanged(id);
    if (refresh == Refresh::Now) analyse();
}

void Document::toggleSwitch(ElementId id) {
    Element* e = editable(id);
    if (!e || e->piece() != Piece::PushButton) return;
    recorded(tr("przełączenie wyłącznika"), true, [&] { e->toggleSwitch(); });
    emit elementChanged(id);
    emit circuitChanged();
    analyse();
}

void Document::setRecordFlag(ElementId id, bool flag) {
    Element* e = editable(id);
    // A hidden element's values would stand in the table's columns.
    if (!e || (flag && e->hidden())) return;
    recorded(tr("zapisywanie do tabeli"), false, [&] { e->setRecordFlag(flag); });
    emit elementChanged(id);
}

RangeChoice Document::chooseRange(ElementId id, int index) {
    Element* e = editable(id);
    if (!e || !e->isMeter()) return RangeChoice::Unchanged;
    if (table_.locked() && e->recordFlag()) {
        report({tr("Zakresu miernika nie można zmieniać po wprowadzeniu danych do "
                   "tabeli.\n\rZmiana zakresu jest możliwa po wyczyszczeniu tabeli."),
                Severity::Information, std::nullopt});
        return RangeChoice::Locked;
    }
    const auto ranges = rangesOf(e->piece());
    if (index < 0 || index >= static_cast<int>(ranges.size())) return RangeChoice::Unchanged;
    const double value = ranges[static_cast<size_t>(index)].value;
    if (e->fullScale() == value) return RangeChoice::Unchanged;
    recorded(tr("zmiana zakresu"), true, [&] { e->setFullScale(value); });
    measurement_.readings.refreshDisplays(circuit_);
    emit elementChanged(id);
    return RangeChoice::Changed;
}

void Document::chooseInternalResistance(ElementId id, int index) {
    Element* e = editable(id);
    if (!e || !e->isMeter()) return;
    const auto list = internalResistancesOf(e->piece());
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    recorded(tr("zmiana oporu wewnętrznego"), true,
             [&] { e->setInternalResistance(list[static_cast<size_t>(index)].value); });
    emit elementChanged(id);
    analyse();
}

// --- Element windows ---------------------------------------------------------------------------

void Document::activateMeter(Element& meter) {
    if (measurement_.readings.meter(meter.id())) return;
    noteFirstReading(meter);
    measurement_.readings.setMeter(meter, 0);
}

void Document::noteFirstReading(Element& meter) {
    table_.noteMeterWindowMade(meter.id());
    if (!meter.windowPosition() && meter.hasSavedWindowPosition())
        meter.setWindowPosition(QPoint(meter.savedWindowLeft(), meter.savedWindowTop()));
}

ElementId Document::openElementWindow(Cell cell) {
    Element* e = circuit_.at(cell);
    if (!e || e->isWire()) return 0;
    if (e->isMeter()) activateMeter(*e);
    return e->id();
}

void Document::windowMade(ElementId id, QPoint position) {
    Element* e = editable(id);
    if (!e) return;
    if (e->isMeter())
        activateMeter(*e);
    else
        table_.noteParameterWindowMade(*e);
    e->setWindowPosition(position);
}

void Document::windowMoved(ElementId id, QPoint position) {
    if (Element* e = editable(id); e && e->windowPosition()) e->setWindowPosition(position);
}

// --- Modes and analysis ------------------------------------------------------------------------

bool Document::enterMeasurementMode() {
    if (auto problem = checkCircuit(circuit_)) {
        report(*problem);
        return false;
    }
    mode_ = Mode::Measurement;
    emit modeChanged();
    analyse();
    return true;
}

void Document::enterEditMode() {
    mode_ = Mode::Edit;
    emit modeChanged();
    for (ElementId id : circuit_.meters()) {
        Element* meter = editable(id);
        if (!meter) continue;
        activateMeter(*meter);
        measurement_.readings.setMeter(*meter, noise_.apply(meter->piece(), 0.0));
    }
    emit readingsChanged();
}

void Document::analyse() {
    if (isEditMode()) return;
    auto measured = measure(circuit_, noise_, workspace_);
    if (!measured) {
        report(measured.error());
        return;
    }
    Readings readings = std::move(measured->readings);
    measurement_.solution = std::move(measured->solution);
    hasSolution_ = true;
    for (const Problem& notice : measurement_.notices())
        report(notice);
    if (showResults_ && exactResultsShown(circuit_)) emit resultsReady();
    for (ElementId id : circuit_.meters())
        if (readings.meter(id) && !measurement_.readings.meter(id))
            if (Element* meter = editable(id)) noteFirstReading(*meter);
    // A meter or source this network did not reach keeps what it showed.
    readings.keepFrom(measurement_.readings);
    measurement_.readings = std::move(readings);
    emit readingsChanged();
}

// --- The measurement table ---------------------------------------------------------------------

void Document::recordRow() {
    if (isEditMode()) return;
    if (!table_.readOnlyReason().isEmpty()) {
        report({table_.readOnlyReason(), Severity::Warning, std::nullopt});
        return;
    }
    // Never more than a table file may hold: a table saved must open again.
    const int rows = table_.recordedRows();
    const int columns = std::max(1, table_.titledColumns() - MeasurementTable::FixedColumns);
    if (rows >= MaxTableRows || (rows + 1) * columns > MaxTableCells) {
        report(Problem::warning(
            tr("Tabela ma już %1 wierszy, najwięcej, ile zmieści plik tabeli. Zapisz ją i "
               "wyczyść, aby mierzyć dalej.")
                .arg(rows)));
        return;
    }
    recorded(tr("zapis do tabeli"), false,
             [&] { table_.recordRow(circuit_, measurement_.readings); });
    emit tableChanged();
}

void Document::openTable(const ColumnTable& read) {
    const auto continuation = continuationOf(read, circuit_);
    std::vector<ElementId> changed;
    bool rangeChanged = false;
    if (continuation) {
        circuit_.forEach([&](const Element& e, Cell) {
            if (e.recordFlag() != (continuation->recorded.count(e.id()) > 0))
                changed.push_back(e.id());
        });
        for (const auto& [id, range] : continuation->ranges)
            if (circuit_.element(id)->fullScale() != range) {
                changed.push_back(id);
                rangeChanged = true;
            }
    }
    recorded(tr("otwarcie tabeli"), rangeChanged, [&] {
        if (continuation) {
            circuit_.forEach([&](Element& e, Cell) {
                e.setRecordFlag(continuation->recorded.count(e.id()) > 0);
            });
            for (const auto& [id, range] : continuation->ranges)
                circuit_.element(id)->setFullScale(range);
        }
        table_.open(read, circuit_, continuation ? QString() : continuation.error());
    });
    // The ranges are the meters' windows' business: they show the new ones with their readings.
    if (rangeChanged) measurement_.readings.refreshDisplays(circuit_);
    for (const ElementId id : changed)
        emit elementChanged(id);
    emit tableChanged();
}

void Document::clearTable() {
    recorded(tr("wyczyszczenie tabeli"), false, [&] { clearTableNow(); });
}

void Document::clearTableNow() {
    table_.clear(circuit_);
    emit tableChanged();
}

void Document::rebuildTableColumns() {
    // A rebuild empties the table: with no rows left, it is unlocked as by "Czyść".
    table_.clear(circuit_);
    emit tableChanged();
}

// --- A teacher's task ---------------------------------------------------------------------------

void Document::setTeacherMode(bool on) {
    if (teacherMode_ == on) return;
    teacherMode_ = on;
    emit teacherModeChanged();
}

bool Document::canUnmark(ElementId id) const {
    return teacherMode_ && ownMarks_.count(id) > 0;
}

void Document::ensureTask() {
    if (circuit_.task()) return;
    TaskInfo task;
    task.id = newTaskId();
    circuit_.setTask(task);
}

void Document::setHidden(ElementId id, bool hidden) {
    Element* e = editable(id);
    // Meters and switches hide nothing a pupil could find.
    if (!teacherMode_ || !e || !canHide(*e) || e->hidden() == hidden) return;
    if (!hidden && !canUnmark(id)) return;
    recorded(hidden ? tr("ukrycie wartości") : tr("odkrycie wartości"), true, [&] {
        ensureTask();
        e->setHidden(hidden);
        // Its values must not stand in the table.
        if (hidden && e->recordFlag()) {
            e->setRecordFlag(false);
            rebuildTableColumns();
        }
    });
    ownMarks_.insert(id);
    emit elementChanged(id);
    // Its windows show it anew: "?" or its values, read-only or not.
    emit elementRestored(id);
    emit taskChanged();
    emit circuitChanged();
}

void Document::setLocked(ElementId id, bool locked) {
    Element* e = editable(id);
    if (!teacherMode_ || !e || !canLock(*e) || e->locked() == locked) return;
    if (!locked && !canUnmark(id)) return;
    recorded(locked ? tr("zablokowanie elementu") : tr("odblokowanie elementu"), true, [&] {
        ensureTask();
        e->setLocked(locked);
    });
    ownMarks_.insert(id);
    emit elementChanged(id);
    // Its windows show it anew: "?" or its values, read-only or not.
    emit elementRestored(id);
    emit taskChanged();
    emit circuitChanged();
}

void Document::setTaskText(const QString& title, const QString& text) {
    // The task's line in its file has room for this much; the dialog says so before.
    if (!teacherMode_ || title.size() > TaskInfo::MaxTitleLength ||
        text.size() > TaskInfo::MaxTextLength)
        return;
    if (circuit_.task() && circuit_.task()->title == title && circuit_.task()->text == text) return;
    recorded(tr("zmiana treści zadania"), true, [&] {
        ensureTask();
        TaskInfo task = *circuit_.task();
        task.title = title;
        task.text = text;
        circuit_.setTask(task);
    });
    emit taskChanged();
}

// --- Replacing the board ----------------------------------------------------------------------

void Document::load(Circuit&& circuit) {
    enterEditModeQuietly();
    const QString name = fileName_;
    clearBoardNow();
    clearTableNow();
    circuit_ = std::move(circuit);
    ownMarks_.clear();
    // Its elements may carry ids the old board had: none of them has been measured yet.
    measurement_.readings = Readings();
    setFileName(name);
    history_.clear();
    emit circuitChanged();
    emit taskChanged();
}

void Document::restore(Circuit&& circuit, const QString& fileName, bool modified) {
    load(std::move(circuit));
    setFileName(fileName);
    // No saved state lies in the history: the board counts as unsaved.
    if (modified) history_.resetClean();
}

void Document::loadPartly(Circuit&& circuit) {
    recorded(tr("otwarcie pliku"), true, [&] {
        enterEditModeQuietly();
        clearBoardNow();
        clearTableNow();
        circuit_ = std::move(circuit);
        emit circuitChanged();
    });
    ownMarks_.clear();
    emit taskChanged();
}

void Document::enterEditModeQuietly() {
    if (isEditMode()) return;
    mode_ = Mode::Edit;
    emit modeChanged();
}

}  // namespace lumvar
