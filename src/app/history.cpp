#include "app/history.h"

#include "app/document.h"

namespace lumvar {

StateCommand::StateCommand(Document& document, const QString& text, DocumentState before,
                           bool marksModified, MergeKind merge, ElementId element)
    : QUndoCommand(text),
      document_(document),
      state_(std::move(before)),
      marksModified_(marksModified),
      merge_(merge),
      element_(element) {}

void StateCommand::undo() {
    document_.exchangeState(state_);
    done_ = false;
}

void StateCommand::redo() {
    if (done_) return;
    document_.exchangeState(state_);
    done_ = true;
}

bool StateCommand::mergeWith(const QUndoCommand* other) {
    // This entry's state is the older one, from before the first of the merged changes.
    const auto* next = static_cast<const StateCommand*>(other);
    return next->merge_ == merge_ && next->element_ == element_;
}

}  // namespace lumvar
