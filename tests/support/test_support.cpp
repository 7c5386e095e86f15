/*
 * Builds the fixtures' boards and lesson tasks. loadPlan places a text plan on a fresh circuit
 * with the document's own noise and hands it to the document. lessonTask reads a lesson template,
 * hides the named elements or single quantities, stamps a new task id and returns the written file
 * with its answer key.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "files/schematic.h"
#include "model/task_quantity.h"
#include "model/task_rules.h"

namespace lumvar::test {

void DocumentFixture::loadPlan(std::string_view plan) {
    Circuit circuit;
    placePlan(circuit, plan, {}, document.noise());
    document.load(std::move(circuit));
}

const Element& DocumentFixture::at(int row, int column) const {
    const Element* e = document.circuit().at({row, column});
    if (!e) throw std::logic_error("no element in this cell");
    return *e;
}

QString dataPath(const QString& name) {
    return QStringLiteral(LUMVAR_TEST_DATA) + QLatin1Char('/') + name;
}

QString lessonPath(const QString& lesson) {
    return QStringLiteral(LUMVAR_SOURCE_DIR "/data/lessons/zadanie_") + lesson +
           QStringLiteral(".smt");
}

LessonTask lessonTask(const QString& lesson, const QStringList& hide) {
    Circuit circuit;
    const ReadResult read = readSchematicFile(lessonPath(lesson), circuit, NoiseModel::exact());
    // A failed read only records a failure; the steps below still run on whatever the circuit
    // holds.
    EXPECT_EQ(read.status, ReadStatus::Ok) << lesson.toStdString();
    for (const QString& spec : hide) {
        // A spec "Opornik-1" hides the whole element, while "Opornik-1:key" hides only the
        // quantity after the last colon.
        const QStringList parts = spec.split(QLatin1Char(':'));
        const auto name = elementOfName(parts.front());
        bool found = false;
        circuit.forEach([&](Element& e, Cell) {
            // An unknown name leaves found false, so the check below reports the spec.
            if (!name || e.isWire() || e.piece() != name->piece || e.number() != name->number)
                return;
            found = parts.size() > 1 ? e.hide(*taskQuantityOfKey(parts.back())) : e.setHidden(true);
        });
        EXPECT_TRUE(found) << spec.toStdString();
    }
    // A template without task info starts from a default TaskInfo, so the written task still gets
    // its new id.
    TaskInfo info = circuit.task().value_or(TaskInfo{});
    info.id = newTaskId();
    circuit.setTask(info);
    return {writeSchematic(circuit), answerKeyOf(circuit)};
}

}  // namespace lumvar::test
