// The document: the circuit on the board, its file name, the mode, the measurement table and the
// measurement noise. Every change goes through one of its commands, each of which the windows
// call and a test can call alike; it tells the windows what changed through its signals, and
// it turns a problem into a message box. Files and their dialogs are DocumentFiles' business.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <set>

#include "analysis/measurement.h"
#include "app/history.h"
#include "model/circuit.h"
#include "model/measurement_table.h"
#include "model/noise.h"
#include "model/problem.h"
#include "model/table_series.h"
#include "platform/dialogs.h"

namespace lumvar {

enum class Mode { Edit, Measurement };

// Outcome of a range button press.
enum class RangeChoice { Locked, Unchanged, Changed };

// When a parameter change is measured in measurement mode: at once (automatic refresh, or the
// pupil's "Zatwierdź zmiany"), or not yet (a window closed with its fields taken over).
enum class Refresh { Now, Later };

class Document : public QObject {
    Q_OBJECT
  public:
    explicit Document(DialogService& dialogs, NoiseModel noise = NoiseModel::fromClock(),
                      QObject* parent = nullptr);
    ~Document() override;

    const Circuit& circuit() const { return circuit_; }
    const Element* element(ElementId id) const { return circuit_.element(id); }
    const MeasurementTable& table() const { return table_; }
    const NoiseModel& noise() const { return noise_; }
    void setNoise(const NoiseModel& noise) { noise_ = noise; }
    DialogService& dialogs() const { return dialogs_; }

    // Every command that changed the board or the table, for undo and redo. The modified flag
    // follows its clean state: set while a step that placed or removed an element, or changed a
    // parameter the file keeps, lies between the last save (or open, or clearing) and now.
    QUndoStack& history() { return history_; }

    Mode mode() const { return mode_; }
    bool isEditMode() const { return mode_ == Mode::Edit; }
    bool isModified() const { return modified_; }
    const QString& fileName() const { return fileName_; }

    // The last successful analysis, and its listing (empty before the first).
    const Solution* lastSolution() const { return hasSolution_ ? &measurement_.solution : nullptr; }
    // What the meters and sources show: the last measurement's readings, every meter at 0 (with
    // its noise) in edit mode, and a meter whose window was made before any analysis at 0.
    const Readings& readings() const { return measurement_.readings; }
    QStringList listing() const;
    // The results window is wanted after every analysis (never, unless asked for).
    void setShowResults(bool show) { showResults_ = show; }

    // --- Editing the board: edit mode only; in measurement mode nothing happens. ---
    // A palette piece dropped on a cell, replacing what stood there. False when refused.
    bool dropPiece(Piece piece, Cell cell);
    // An element dragged onto another cell, replacing what stood there.
    void dropElement(Cell from, Cell to);
    // "Usuń element".
    void removeElement(Cell cell);
    // The Del key over a range of cells.
    void removeRange(const CellRange& range);
    // "Obróć element".
    void rotateElement(Cell cell);
    // "Czyść plansze": asks first unless `ask` is false. True when the board was cleared.
    bool clearBoard(bool ask = true);

    // --- Parameters (the parameter and meter windows). ---
    // The resistor's three fields; an empty one is told to the pupil and changes nothing.
    // With Refresh::Now, a refused change is measured all the same: the board is what it is.
    bool setResistorFields(ElementId id, const QString& kilo, const QString& ohms,
                           const QString& milli, Refresh refresh = Refresh::Later);
    // The source's internal resistance and EMF; a value not given is kept as it is.
    void setSourceParameters(ElementId id, std::optional<double> internalResistance,
                             std::optional<double> emf, Refresh refresh = Refresh::Later);
    // The bulb's rated power (kept when not given), and its rated voltage when the list shows
    // one.
    void setBulbParameters(ElementId id, std::optional<double> power, const QString& voltageText,
                           Refresh refresh = Refresh::Later);
    // A parameter window was applied with a field left empty: the pupil is told, as for the
    // resistor's fields.
    void refuseEmptyField(Refresh refresh = Refresh::Later);
    // "Zatwierdź zmiany" (or a keystroke with automatic refresh) that changed no parameter:
    // the board is measured again all the same.
    void confirmParameters();
    // The push-button's state; measured at once, as the button is pressed.
    void toggleSwitch(ElementId id);
    void setRecordFlag(ElementId id, bool flag);
    // A range button of a meter window. A recorded meter keeps its range while the table is
    // locked (the pupil is told why). Nothing is analysed.
    RangeChoice chooseRange(ElementId id, int index);
    // An internal resistance from a meter window's list; then the circuit is analysed again.
    void chooseInternalResistance(ElementId id, int index);

    // --- Element windows. ---
    // "Pokaż parametry" on a cell, before its window is shown: a meter gets its first reading
    // (its window shows one from the start). The element's id; 0 for a cell with no window.
    ElementId openElementWindow(Cell cell);
    // A window was made for the element, at `position` (the windows report this and every
    // later move, so that a saved file knows where the windows are).
    void windowMade(ElementId id, QPoint position);
    void windowMoved(ElementId id, QPoint position);

    // --- Modes and analysis. ---
    // "Pomiary": the check, then measurement mode and an analysis. False, after the message,
    // when the check failed (the mode stays).
    bool enterMeasurementMode();
    // "Edycja": edit mode, every meter back to 0.
    void enterEditMode();
    // One analysis in measurement mode (nothing in edit mode): extraction, solution, the
    // messages of both, the readings.
    void analyse();

    // --- The measurement table. ---
    // One row of the recorded elements; a table opened for reading only is told why not.
    void recordRow();
    void clearTable();
    // A table read from its file takes the table's place, as one step to take back. When the
    // board has the elements its columns name, their record boxes and ranges are set for it
    // and recording goes on below its rows; else it is there to be read, plotted and
    // reported (MeasurementTable::readOnlyReason() says why).
    void openTable(const ColumnTable& table);
    void rebuildTableColumns();

    // --- A teacher's task. ---
    // Teacher mode: the element menu offers hiding and locking, and the task's title and text
    // can be typed. It lasts for the session and is no part of the file.
    bool teacherMode() const { return teacherMode_; }
    void setTeacherMode(bool on);
    // "Ukryj wartość" and "Zablokuj", in teacher mode only; each an undoable step. A mark can
    // be taken off only where this session set it: the marks a file brought stay, since a
    // pupil can switch teacher mode on as well as anyone.
    void setHidden(ElementId id, bool hidden);
    void setLocked(ElementId id, bool locked);
    bool canUnmark(ElementId id) const;
    // "Zadanie": the task's title and text (teacher mode only). The circuit becomes a task with
    // a new random id when it was none.
    void setTaskText(const QString& title, const QString& text);
    // The element's values may be changed: it is neither locked nor hidden.
    bool parametersEditable(ElementId id) const;

    // --- The file (DocumentFiles reads and writes it). ---
    // The name the board is saved under; a change is noted for undo when a step makes it.
    void setFileName(const QString& name);
    // What is on the board now is what the file holds: the modified flag goes.
    void markSaved() { history_.setClean(); }
    // Replaces the board by a circuit made elsewhere, as Open does with a file's: edit mode,
    // an empty table, nothing to save. The file name stays.
    void load(Circuit&& circuit);
    // Work given back from a recovery copy: the board as load() puts it, under the name it had
    // and, when it differed from that file, unsaved.
    void restore(Circuit&& circuit, const QString& fileName, bool modified);
    // What a file that broke off while being read brought, shown as the program always did but
    // as one step the pupil can take back ("otwarcie pliku"), under no file name: saving it must
    // not replace the file it came from.
    void loadPartly(Circuit&& circuit);
    // Shows a problem as its message box (selecting its cell first).
    void report(const Problem& problem);

  signals:
    // The board's contents changed: an element came, went, moved or turned, or a parameter
    // that its picture shows (a push-button's state) changed.
    void circuitChanged();
    // An element changed its parameters or record flag.
    void elementChanged(ElementId id);
    // An element left the board (its windows go with it).
    void elementRemoved(ElementId id);
    // Undo or redo brought the element back or changed its parameters or record flag: its
    // windows show them anew.
    void elementRestored(ElementId id);
    void modeChanged();
    void teacherModeChanged();
    // The circuit's task came, went, or changed its title or text.
    void taskChanged();
    // An analysis delivered new readings (or edit mode set every meter to 0).
    void readingsChanged();
    void tableChanged();
    // The file name or the modified flag changed.
    void fileStateChanged();
    // A problem points at this cell: select it.
    void cellProblem(Cell cell);
    // An analysis finished and the results window is wanted.
    void resultsReady();

  private:
    friend class StateCommand;
    // Undo and redo: the document takes the state and leaves its own in its place.
    void exchangeState(DocumentState& state);
    // Runs a change and, when the board, the table or the file name came out different,
    // records it for undo under `text`.
    template <typename Change>
    void recorded(const QString& text, bool marksModified, Change&& change,
                  MergeKind merge = MergeKind::None, ElementId element = 0);
    void followHistory();
    void clearBoardNow();
    // Edit mode without what "Edycja" does to the meters: the board is about to be replaced.
    void enterEditModeQuietly();
    void clearTableNow();
    MsgAnswer ask(const QString& text, MsgButtons buttons);
    Element* editable(ElementId id);
    // The element whose values may change: none when it is locked or hidden.
    Element* changeable(ElementId id);
    // A locked element stands there: every editing command leaves the cell alone.
    bool lockedAt(Cell cell) const;
    // The circuit carries a task from now on (a new random id when it had none).
    void ensureTask();
    void setModified(bool modified);
    // The common removal: the element leaves its cell; a recorded one rebuilds the table.
    void removeAt(Cell cell);
    // A meter's first reading or first window: from now on it has a reading.
    void activateMeter(Element& meter);
    // A meter's first reading: its range has a column unit in the table from now on, and a
    // saved file keeps where the schematic put its window, made or not.
    void noteFirstReading(Element& meter);

    DialogService& dialogs_;
    NoiseModel noise_;
    Circuit circuit_;
    MeasurementTable table_;
    Mode mode_ = Mode::Edit;
    bool modified_ = false;
    QString fileName_;
    bool showResults_ = false;
    QUndoStack history_;
    bool recording_ = false;
    bool teacherMode_ = false;
    // Elements this session marked hidden or locked: their marks may be taken off again.
    std::set<ElementId> ownMarks_;

    // The last measurement; its readings outlive undo and redo, which are not the pupil's
    // measurements.
    Measurement measurement_;
    bool hasSolution_ = false;
    // Scratch storage of the analyses, kept between them.
    MeasureWorkspace workspace_;
};

}  // namespace lumvar
