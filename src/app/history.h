// Undo and redo: each of the document's commands that changed the board or the table leaves
// one entry holding the board and the table as they were before it. Undoing exchanges that
// state with the document's, and redoing exchanges it back, so one copy serves both ways.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <optional>

#include "model/circuit.h"
#include "model/measurement_table.h"

namespace lumvar {

class Document;

// What undo keeps: the board and the table; the file name only where a command changed it
// (clearing the board), since saving under a new name is no step to take back.
struct DocumentState {
    Circuit circuit;
    MeasurementTable table;
    std::optional<QString> fileName;
};

// Consecutive entries of one kind for the same element become one (the keystrokes of one
// parameter edit with automatic refresh).
enum class MergeKind { None = -1, Parameters = 1 };

class StateCommand : public QUndoCommand {
  public:
    StateCommand(Document& document, const QString& text, DocumentState before, bool marksModified,
                 MergeKind merge = MergeKind::None, ElementId element = 0);

    // A step that makes the file differ (an element came or went, a parameter changed): between the
    // last save and now, such a step means there is something to save.
    bool marksModified() const { return marksModified_; }

    void undo() override;
    // The command has already happened when it is recorded: the first redo does nothing.
    void redo() override;
    int id() const override { return static_cast<int>(merge_); }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    Document& document_;
    DocumentState state_;
    bool marksModified_;
    MergeKind merge_;
    ElementId element_;
    bool done_ = true;
};

}  // namespace lumvar
