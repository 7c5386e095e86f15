// The task answers as the pupil typed them (values, name, class), kept by the task's id in the
// user's state folder: a pupil who closes a task and opens it again, in this lesson or the
// next, finds the answer as it was left.
#pragma once

#include <QString>
#include <optional>

#include "model/task.h"

namespace lumvar {

class AnswerDrafts {
  public:
    // The drafts live in `folder`, one file each.
    explicit AnswerDrafts(QString folder) : folder_(std::move(folder)) {}

    std::optional<TaskAnswer> load(const QString& taskId) const;
    // Keeps the draft of its task (taskId); a draft with nothing typed goes. Only the most
    // recent drafts are kept. False when it could not be written.
    bool store(const TaskAnswer& draft) const;

    // The most drafts kept: a class's tasks for a school year and more.
    static constexpr int MaxDrafts = 200;

  private:
    QString pathOf(const QString& taskId) const;
    QString folder_;
};

// Something was typed: a name, a class or a number.
bool hasTypedAnswer(const TaskAnswer& answer);

}  // namespace lumvar
