// Shared helpers of the test programs.
#pragma once

#include <QString>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/document.h"
#include "app/document_files.h"
#include "model/task.h"
#include "support/plan.h"
#include "support/scripted_dialogs.h"

// Failing comparisons of texts show the texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace lumvar::test {

// The seed of every test's measurement noise.
constexpr int TestSeed = 12345;

// A document with a scripted dialog service and a fixed noise seed, and its files.
struct DocumentFixture {
    ScriptedDialogService dialogs;
    Document document{dialogs, NoiseModel(TestSeed, true)};
    DocumentFiles files{document, dialogs};

    // Replaces the board by a plan (its defaults noised as the document's noise says).
    void loadPlan(std::string_view plan);
    // The element at a cell of the document's board (fails the test when there is none).
    const Element& at(int row, int column) const;
    // What the document's last measurement shows for an element.
    std::optional<double> reading(const Element& e) const {
        return document.readings().reading(e.id());
    }
    QString display(const Element& e) const { return document.readings().display(e.id()); }
    SourceValues source(const Element& e) const { return document.readings().source(e.id()); }
};

QString dataPath(const QString& name);

// A task made from a lesson template as `lumvar-cli task` makes it: the values named hidden
// ("Opornik-1", or "Żarówka-1:rated_power" for one value), a new id; the task file's bytes, as a
// pupil gets them, and the teacher's key.
struct LessonTask {
    QByteArray file;
    AnswerKey key;
};
LessonTask lessonTask(const QString& lesson, const QStringList& hide);
// The path of a lesson template of the pack ("1_prawo_ohma").
QString lessonPath(const QString& lesson);

}  // namespace lumvar::test
