#include "app/document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "analysis/delivery.h"
#include "analysis/listing.h"
#include "app/program_folders.h"
#include "files/atomic_file.h"
#include "files/schematic.h"
#include "files/table_file.h"
#include "model/meter.h"
#include "model/parameters.h"

namespace lumvar {

namespace {

FileDialogRequest schematicRequest(const QString& folder, bool promptOverwrite) {
    FileDialogRequest request;
    request.filter = QStringLiteral(
        "Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
    request.defaultExt = QStringLiteral(".smt");
    request.initialDir = folder;
    request.promptOverwrite = promptOverwrite;
    return request;
}

QString emptyFieldText() {
    return QStringLiteral("Pola parametrów elementu nie mogą być puste.");
}

}  // namespace

Document::Document(DialogService& dialogs, NoiseModel noise, QObject* parent)
    : QObject(parent), dialogs_(dialogs), noise_(noise), solver_(std::make_unique<NodalSolver>()) {}

Document::~Document() = default;

void Document::setManualFolder(const QString& folder) {
    manualFolder_ = QDir::toNativeSeparators(folder);
    if (!manualFolder_.endsWith(QDir::separator())) manualFolder_ += QDir::separator();
}

QString Document::dialogFolder() const {
    return lumvar::dialogFolder(fileName_, lastFolder_);
}

void Document::noteChosen(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (folder == lastFolder_) return;
    lastFolder_ = folder;
    emit lastFolderChanged(folder);
}

QStringList Document::listing() const {
    return hasSolution_ ? formatListing(solution_) : QStringList();
}

void Document::report(const Problem& problem) {
    if (problem.cell) emit cellProblem(*problem.cell);
    dialogs_.message(problem.text, problem.caption, problem.icon, MsgButtons::Ok);
}

MsgAnswer Document::ask(const QString& text, MsgButtons buttons) {
    return dialogs_.message(text, Problem::attention(), MsgIcon::Question, buttons);
}

Element* Document::editable(ElementId id) {
    return circuit_.element(id);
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

// --- Editing the board -------------------------------------------------------------------------

void Document::removeAt(Cell cell) {
    const Element* e = circuit_.at(cell);
    if (!e) return;
    setModified(true);
    const bool recorded = e->recordFlag();
    const ElementId id = e->id();
    // The table's columns are rebuilt while the element still stands: it keeps its columns.
    if (recorded) {
        table_.rebuildColumns(circuit_);
        emit tableChanged();
    }
    circuit_.take(cell);
    emit elementRemoved(id);
    emit circuitChanged();
}

bool Document::dropPiece(Piece piece, Cell cell) {
    if (!isEditMode() || !circuit_.contains(cell)) return false;
    const Element* old = circuit_.at(cell);
    // Refused before anything is removed: a refused drop must not cost the element under it
    // (unless that one, of the same kind, frees the number itself).
    if (circuit_.numbersExhausted(piece) && !(old && old->piece() == piece)) {
        report(numbersExhaustedProblem());
        return false;
    }
    bool replacedMeter = false;
    if (old) {
        replacedMeter = old->isMeter();
        removeAt(cell);
    }
    Element* e = circuit_.place(piece, cell, noise_);
    if (!e) return false;
    setModified(true);
    table_.noteElementCreated(e->id());
    if (replacedMeter) rebuildTableColumns();
    emit circuitChanged();
    return true;
}

void Document::dropElement(Cell from, Cell to) {
    if (!isEditMode() || from == to || !circuit_.at(from) || !circuit_.contains(to)) return;
    if (circuit_.at(to)) removeAt(to);
    circuit_.move(from, to);
    emit circuitChanged();
}

void Document::removeElement(Cell cell) {
    if (!isEditMode()) return;
    const Element* e = circuit_.at(cell);
    if (!e) return;
    const bool meter = e->isMeter();
    removeAt(cell);
    if (meter) rebuildTableColumns();
}

void Document::removeRange(const CellRange& range) {
    if (!isEditMode()) return;
    for (int row = range.top; row <= range.bottom; ++row)
        for (int column = range.left; column <= range.right; ++column)
            removeAt({row, column});
}

void Document::rotateElement(Cell cell) {
    if (!isEditMode()) return;
    Element* e = circuit_.at(cell);
    if (!e) return;
    e->rotate();
    emit circuitChanged();
}

bool Document::clearBoard(bool ask) {
    if (!isEditMode()) return false;
    if (ask && this->ask(QStringLiteral("Czy na pewno chcesz wyczyścić planszę?"),
                         MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    std::vector<ElementId> ids;
    circuit_.forEach([&](const Element& e, Cell) { ids.push_back(e.id()); });
    circuit_.clear();
    for (ElementId id : ids)
        emit elementRemoved(id);
    emit circuitChanged();
    table_.reset();
    emit tableChanged();
    setModified(false);
    setFileName(QString());
    return true;
}

// --- Parameters --------------------------------------------------------------------------------

bool Document::setResistorFields(ElementId id, const QString& kilo, const QString& ohms,
                                 const QString& milli) {
    Element* e = editable(id);
    if (!e) return false;
    if (kilo.isEmpty() || ohms.isEmpty() || milli.isEmpty()) {
        report(Problem::warning(emptyFieldText()));
        return false;
    }
    const double r = joinResistance(kilo.toInt(), ohms.toInt(), milli.toInt());
    e->setResistance(r == 0 ? ZeroResistance : noise_.apply(e->piece(), r));
    emit elementChanged(id);
    return true;
}

void Document::setSourceParameters(ElementId id, double internalResistance, double emf) {
    Element* e = editable(id);
    if (!e) return;
    e->setInternalResistance(internalResistance == 0 ? ZeroResistance : internalResistance);
    e->setEmf(noise_.apply(e->piece(), emf));
    emit elementChanged(id);
}

void Document::setBulbParameters(ElementId id, double power, const QString& voltageText) {
    Element* e = editable(id);
    if (!e) return;
    e->setRatedPower(noise_.apply(e->piece(), power));
    if (!voltageText.isEmpty())
        e->setRatedVoltage(noise_.apply(e->piece(), QLocale().toDouble(voltageText)));
    emit elementChanged(id);
}

void Document::toggleSwitch(ElementId id) {
    Element* e = editable(id);
    if (!e || e->piece() != Piece::PushButton) return;
    e->toggleSwitch();
    emit elementChanged(id);
    emit circuitChanged();
}

void Document::setRecordFlag(ElementId id, bool flag) {
    Element* e = editable(id);
    if (!e) return;
    e->setRecordFlag(flag);
    emit elementChanged(id);
}

RangeChoice Document::chooseRange(ElementId id, int index) {
    Element* e = editable(id);
    if (!e || !e->isMeter()) return RangeChoice::Unchanged;
    if (table_.locked() && e->recordFlag()) {
        report({QStringLiteral("Zakresu miernika nie można zmieniać po wprowadzeniu danych do "
                               "tabeli.\n\rZmiana zakresu jest możliwa po wyczyszczeniu tabeli."),
                Problem::attention(), MsgIcon::Information, std::nullopt});
        return RangeChoice::Locked;
    }
    const auto ranges = rangesOf(e->piece());
    if (index < 0 || index >= static_cast<int>(ranges.size())) return RangeChoice::Unchanged;
    const double value = ranges[static_cast<size_t>(index)].value;
    if (e->fullScale() == value) return RangeChoice::Unchanged;
    e->setFullScale(value);
    emit elementChanged(id);
    return RangeChoice::Changed;
}

void Document::chooseInternalResistance(ElementId id, int index) {
    Element* e = editable(id);
    if (!e || !e->isMeter()) return;
    const auto list = internalResistancesOf(e->piece());
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    e->setInternalResistance(list[static_cast<size_t>(index)].value);
    emit elementChanged(id);
    analyse();
}

// --- Element windows ---------------------------------------------------------------------------

void Document::activateMeter(Element& meter) {
    if (meter.reading()) return;
    table_.noteMeterWindowMade(meter.id());
    meter.setReading(0);
}

void Document::showElementWindow(Cell cell) {
    Element* e = circuit_.at(cell);
    if (!e || e->isWire()) return;
    if (e->isMeter()) activateMeter(*e);
    emit elementWindowRequested(e->id());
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
        Element* meter = circuit_.element(id);
        if (!meter) continue;
        activateMeter(*meter);
        meter->setReading(noise_.apply(meter->piece(), 0.0));
    }
    emit readingsChanged();
}

void Document::analyse() {
    if (isEditMode()) return;
    if (auto problem = extractNetwork(circuit_, network_, workspace_)) {
        report(*problem);
        return;
    }
    if (auto problem = solver_->solve(network_, solution_)) {
        report(*problem);
        return;
    }
    hasSolution_ = true;
    for (const Problem& notice : solution_.notices)
        report(notice);
    if (showResults_) emit resultsReady();
    std::vector<ElementId> first;
    deliver(solution_, circuit_, noise_, &first);
    for (ElementId id : first)
        table_.noteMeterWindowMade(id);
    emit readingsChanged();
}

// --- The measurement table ---------------------------------------------------------------------

void Document::recordRow() {
    if (isEditMode()) return;
    table_.recordRow(circuit_);
    emit tableChanged();
}

void Document::clearTable() {
    table_.clear(circuit_);
    emit tableChanged();
}

void Document::rebuildTableColumns() {
    table_.rebuildColumns(circuit_);
    emit tableChanged();
}

void Document::saveTable() {
    if (!table_.locked()) return;
    FileDialogRequest request;
    request.filter = QStringLiteral(
        "Pliki tabeli pomiarów (*.uis)|*.uis|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki "
        "(*.*)|*.*");
    request.defaultExt = QStringLiteral(".uis");
    request.initialDir = dialogFolder();
    request.promptOverwrite = true;
    const std::optional<QString> path = dialogs_.saveFile(request);
    if (!path) return;
    noteChosen(*path);
    if (const auto failure = writeFileAtomically(*path, tableFileContents(table_)))
        report({QStringLiteral("Nie można zapisać pliku \"%1\".\n")
                        .arg(QDir::toNativeSeparators(*path)) +
                    failure->reason,
                Problem::attention(), MsgIcon::Error, std::nullopt});
}

// --- Files -------------------------------------------------------------------------------------

Document::WriteResult Document::write(const QString& path) {
    const auto failure = writeFileAtomically(path, writeSchematic(circuit_));
    if (!failure) return WriteResult::Written;
    report(writeProblem(path, *failure));
    return WriteResult::Failed;
}

Document::WriteResult Document::saveResult() {
    if (fileName_.isEmpty()) return WriteResult::NotSaved;
    const WriteResult result = write(fileName_);
    if (result == WriteResult::Written) setModified(false);
    return result;
}

Document::WriteResult Document::saveAsResult() {
    const auto path = dialogs_.saveFile(schematicRequest(dialogFolder(), true));
    if (!path || path->isEmpty()) return WriteResult::NotSaved;
    noteChosen(*path);
    setFileName(*path);
    return saveResult();
}

Document::WriteResult Document::saveOrAskResult() {
    return fileName_.isEmpty() ? saveAsResult() : saveResult();
}

bool Document::save() {
    return saveResult() == WriteResult::Written;
}

bool Document::saveAs() {
    return saveAsResult() == WriteResult::Written;
}

bool Document::saveOrAsk() {
    return saveOrAskResult() == WriteResult::Written;
}

std::optional<MsgAnswer> Document::askToSave() {
    const MsgAnswer answer =
        ask(QStringLiteral("Czy chcesz zapisać zmiany do pliku?"), MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Yes || answer == MsgAnswer::No) return answer;
    return std::nullopt;
}

bool Document::confirmClose() {
    if (!modified_) return true;
    const auto answer = askToSave();
    if (!answer) return false;
    // Only a save that was really written lets the window go: closing after a cancelled or
    // failed save would lose the circuit the pupil just asked to keep.
    return *answer == MsgAnswer::No || saveOrAskResult() == WriteResult::Written;
}

void Document::open() {
    if (modified_) {
        const auto answer = askToSave();
        if (!answer) return;
        if (*answer == MsgAnswer::Yes) {
            // Saving ends the command: the pupil opens the file with a second press.
            saveOrAskResult();
            return;
        }
    }
    const auto path = dialogs_.openFile(schematicRequest(dialogFolder(), false));
    if (!path || path->isEmpty()) return;
    noteChosen(*path);
    openFile(*path);
}

void Document::openFile(const QString& path) {
    if (!isEditMode()) {
        mode_ = Mode::Edit;
        emit modeChanged();
    }
    clearBoard(false);
    clearTable();
    setFileName(path);
    const ReadResult result = readSchematicFile(path, circuit_, noise_);
    if (result.refusal) report(*result.refusal);
    if (result.problem) report(*result.problem);
    setModified(false);
    emit circuitChanged();
}

void Document::load(Circuit&& circuit) {
    if (!isEditMode()) {
        mode_ = Mode::Edit;
        emit modeChanged();
    }
    const QString name = fileName_;
    clearBoard(false);
    clearTable();
    circuit_ = std::move(circuit);
    setFileName(name);
    setModified(false);
    emit circuitChanged();
}

void Document::showManual() {
    const QString name = QStringLiteral("Lumvar.html");
    const QString path = manualFolder_ + name;
    const QString caption = QStringLiteral("Uwaga !");
    if (!QFile::exists(path)) {
        dialogs_.message(QStringLiteral("Brak dostępu do pliku pomocy: ") + name +
                             QStringLiteral(" w folderze: ") + manualFolder_,
                         caption, MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    if (!dialogs_.openDocument(path))
        dialogs_.message(QStringLiteral("Błąd uruchomienia pliku pomocy: ") + name +
                             QStringLiteral(" w folderze: ") + manualFolder_,
                         caption, MsgIcon::Information, MsgButtons::Ok);
}

}  // namespace lumvar
