// A teacher's task in the windows: no hidden value in any text, tip or accessible name of any
// window; a hidden or locked element's window is there to read; the teacher marks elements
// through the element menu and saves the task with its key; the pupil fills the task panel,
// from the plot's line too, and saves the answer.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include "files/atomic_file.h"
#include "files/schematic.h"
#include "files/task_files.h"
#include "main_window_fixture.h"
#include "model/grading.h"
#include "model/task_quantity.h"
#include "support/value_notations.h"
#include "ui/number_edit.h"
#include "ui/parameter_window.h"
#include "ui/plot_page.h"

namespace lumvar::test {
namespace {

// A source and an ammeter in a loop with a resistor and a bulb, a voltmeter across the
// resistor. Values with digits that no reading of this board shows.
constexpr const char* Board = R"(
    ┌ E:0.837:7.913 A    B ┐
    └ ┬           R:47.31 ┬ ┘
    . └           V       ┘ .
)";
constexpr Cell SourceCell{0, 1}, AmmeterCell{0, 2}, BulbCell{0, 3}, ResistorCell{1, 2},
    VoltmeterCell{2, 2};

class TaskWindowTest : public MainWindowTest {
  protected:
    void loadTask(bool lockAll = true,
                  std::initializer_list<Cell> hidden = {SourceCell, ResistorCell, BulbCell}) {
        Circuit c;
        placePlan(c, Board, {}, document().noise());
        c.forEach([&](Element& e, Cell) {
            if (lockAll) e.setLocked(true);
        });
        for (Cell cell : hidden)
            c.at(cell)->setHidden(true);
        c.setTask(TaskInfo{QStringLiteral("0123456789abcdef"), QStringLiteral("Opór i źródło"),
                           QStringLiteral("Wyznacz opór opornika oraz SEM i opór wewnętrzny."), 5});
        document().load(std::move(c));
        QApplication::processEvents();
    }
    void openMenu(Cell c) {
        boardMenu()->close();
        rightClick(c.row, c.column);
        ASSERT_TRUE(boardMenu()->isVisible());
    }
    // Every hidden value of the board as it stands.
    std::vector<double> hiddenValues() {
        std::vector<double> values;
        circuit().forEach([&](const Element& e, Cell) {
            if (!e.hidden()) return;
            for (TaskQuantity q : taskQuantitiesOf(e.piece()))
                values.push_back(taskQuantityValue(e, q));
        });
        return values;
    }
    // Every text a pupil could read or a screen reader could say, in every window.
    QStringList everyText() {
        QStringList texts;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QList<QWidget*> widgets = top->findChildren<QWidget*>();
            widgets.prepend(top);
            for (QWidget* w : widgets) {
                texts << w->windowTitle() << w->toolTip() << w->accessibleName()
                      << w->accessibleDescription() << w->whatsThis() << w->statusTip();
                if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
                if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
                if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->text();
                if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) texts << s->text();
                if (auto* p = qobject_cast<QPlainTextEdit*>(w)) texts << p->toPlainText();
                if (auto* c = qobject_cast<QComboBox*>(w))
                    for (int i = 0; i < c->count(); ++i)
                        texts << c->itemText(i);
                if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
                    for (int row = 0; row < v->model()->rowCount(); ++row)
                        for (int column = 0; column < v->model()->columnCount(); ++column)
                            texts << v->model()->index(row, column).data().toString();
                for (QAction* a : w->actions())
                    texts << a->text() << a->toolTip() << a->statusTip();
            }
        }
        for (int i = 0; i < document().history().count(); ++i)
            texts << document().history().text(i);
        texts << document().history().undoText() << document().history().redoText();
        return texts;
    }
    void expectNoHiddenValue(const QStringList& texts) {
        const QByteArray all = texts.join(QChar(0x1f)).toUtf8();
        for (double v : hiddenValues())
            for (const QByteArray& notation : valueNotations(v)) {
                // Three or four characters ("47.3", "7.9") turn up among any readings.
                if (notation.size() < 5) continue;
                EXPECT_FALSE(all.contains(notation))
                    << "value " << v << " as " << notation.toStdString();
            }
    }
};

// Every window open (the element windows, the table, the plot, the task panel), measured and
// recorded, undone and redone: the hidden values appear in no text, tip, accessible name, list
// item, action or undo text, in any window. The results window, asked for, is not offered: its
// exact listing would give a hidden value by one division.
TEST_F(TaskWindowTest, NoHiddenValueInAnyWindow) {
    loadTask(false);
    for (Cell c : {SourceCell, AmmeterCell, BulbCell, ResistorCell, VoltmeterCell})
        window->elementWindows().show(c);
    document().setRecordFlag(idAt(AmmeterCell.row, AmmeterCell.column), true);
    document().setRecordFlag(idAt(VoltmeterCell.row, VoltmeterCell.column), true);
    // A hidden element cannot be recorded, whatever is clicked.
    document().setRecordFlag(idAt(ResistorCell.row, ResistorCell.column), true);
    document().setShowResults(true);
    ASSERT_TRUE(document().enterMeasurementMode());
    for (int i = 0; i < 4; ++i)
        document().recordRow();
    document().history().undo();
    document().history().redo();
    child<QTabWidget>("pages")->setCurrentIndex(2);
    QApplication::processEvents();
    auto* results = window->findChild<QWidget*>(QStringLiteral("WynikiForm"));
    EXPECT_FALSE(results && results->isVisible());
    EXPECT_TRUE(document().listing().isEmpty());
    ASSERT_TRUE(window->findChild<QDockWidget*>(QStringLiteral("taskDock"))->isVisible());
    const QStringList texts = everyText();
    expectNoHiddenValue(texts);
    EXPECT_TRUE(texts.contains(QStringLiteral("?")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Opór i źródło")));
    // The control: the visible values do show (the search would find them).
    const QByteArray all = texts.join(QChar(0x1f)).toUtf8();
    const int ammeterColumn =
        document().table().columnsOf(idAt(AmmeterCell.row, AmmeterCell.column)).at(0);
    const QString reading = document().table().cell(ammeterColumn, MeasurementTable::FixedRows);
    ASSERT_FALSE(reading.isEmpty());
    EXPECT_TRUE(texts.contains(reading)) << reading.toStdString();
}

// A hidden element's window shows "?" in every field, read-only, its record box disabled; a
// locked one's fields are there to read, and typing or Enter changes nothing.
TEST_F(TaskWindowTest, HiddenAndLockedWindowsAreReadOnly) {
    loadTask();
    window->elementWindows().show(ResistorCell);
    auto* resistor = qobject_cast<ParameterWindow*>(
        window->elementWindows().window(idAt(ResistorCell.row, ResistorCell.column)));
    ASSERT_TRUE(resistor);
    for (const char* name : {"kiloField", "ohmsField", "milliField"}) {
        auto* field = resistor->findChild<QSpinBox*>(QString::fromLatin1(name));
        EXPECT_EQ(field->text(), QStringLiteral("?")) << name;
        EXPECT_TRUE(field->isReadOnly()) << name;
    }
    EXPECT_FALSE(resistor->findChild<QAbstractButton*>(QStringLiteral("cbZapisz"))->isEnabled());
    EXPECT_FALSE(resistor->findChild<QAbstractButton*>(QStringLiteral("btZatwierdz"))->isEnabled());

    window->elementWindows().show(SourceCell);
    auto* source = window->elementWindows().window(idAt(SourceCell.row, SourceCell.column));
    for (const char* name : {"internalResistanceEdit", "emfEdit"}) {
        auto* edit = source->findChild<NumberEdit*>(QString::fromLatin1(name));
        EXPECT_EQ(edit->text(), QStringLiteral("?")) << name;
        EXPECT_TRUE(edit->isReadOnly());
    }
    window->elementWindows().show(BulbCell);
    auto* bulb = window->elementWindows().window(idAt(BulbCell.row, BulbCell.column));
    EXPECT_EQ(bulb->findChild<QComboBox*>(QStringLiteral("voltageList"))->currentText(), QString());
    EXPECT_EQ(bulb->findChild<NumberEdit*>(QStringLiteral("powerEdit"))->text(),
              QStringLiteral("?"));

    const Circuit before = circuit().copy();
    auto* emf = source->findChild<NumberEdit*>(QStringLiteral("emfEdit"));
    emf->setFocus();
    QTest::keyClicks(emf, QStringLiteral("5"));
    QTest::keyClick(emf, Qt::Key_Return);
    source->close();
    EXPECT_TRUE(circuit().sameContents(before));
    EXPECT_FALSE(source->isVisible()) << "a read-only window closes";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(document().history().count(), 0);
}

// The teacher marks elements through the element menu in teacher mode, types the task's text
// and saves the task: the file opens as the same task, and the key beside it holds the values.
TEST_F(TaskWindowTest, TheTeacherMakesAndSavesATask) {
    loadPlan(Board);
    // The same circuit before any mark, for lumvar-cli to make the same task of below.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.smt"));
    ASSERT_FALSE(writeFileAtomically(plain, writeSchematic(circuit())));
    QMenu* help = child<QMenu>("HelpMenu");
    auto action = [&](QMenu* menu, const char* name) {
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (!a)
            for (QAction* b : menu->actions())
                if (b->objectName() == QLatin1String(name)) a = b;
        return a;
    };
    QAction* teacher = action(help, "actionTeacherMode");
    ASSERT_TRUE(teacher);
    EXPECT_FALSE(action(boardMenu(), "actionHideValue")->isVisible());
    teacher->trigger();
    EXPECT_TRUE(document().teacherMode());

    openMenu(ResistorCell);
    QAction* hide = action(boardMenu(), "actionHideValue");
    QAction* lock = action(boardMenu(), "actionLock");
    ASSERT_TRUE(hide->isVisible() && hide->isEnabled());
    hide->trigger();
    lock->trigger();
    // A meter hides nothing; it can be locked.
    openMenu(AmmeterCell);
    EXPECT_FALSE(hide->isEnabled());
    lock->trigger();
    const double r = at(ResistorCell.row, ResistorCell.column)->resistance();
    EXPECT_TRUE(at(ResistorCell.row, ResistorCell.column)->hidden());
    EXPECT_TRUE(at(AmmeterCell.row, AmmeterCell.column)->locked());
    // Locked: removing and turning are not offered.
    openMenu(AmmeterCell);
    EXPECT_FALSE(action(boardMenu(), "actionRemoveElement")->isEnabled());

    action(help, "actionTaskText")->trigger();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("TaskDialog"));
    ASSERT_TRUE(dialog);
    // A text longer than a task file holds is said in the dialog, which stays open.
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("edTresc"))
        ->setPlainText(QString(TaskInfo::MaxTextLength + 1, QLatin1Char('x')));
    dialog->findChild<QDialogButtonBox*>()->buttons().front()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("lbZaDlugo"))->isVisible());
    EXPECT_FALSE(circuit().task() && !circuit().task()->text.isEmpty());
    dialog->findChild<QLineEdit*>(QStringLiteral("edTytul"))->setText(QStringLiteral("Prawo Ohma"));
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("edTresc"))
        ->setPlainText(QStringLiteral("Wyznacz opór opornika."));
    dialog->accept();
    ASSERT_TRUE(circuit().task());
    EXPECT_EQ(circuit().task()->title, QStringLiteral("Prawo Ohma"));

    const QString path = dir.filePath(QStringLiteral("ohm.smt"));
    dialogs.answerFile(path);
    action(help, "actionSaveTask")->trigger();
    auto* saving = window->findChild<QDialog*>(QStringLiteral("SaveTaskDialog"));
    ASSERT_TRUE(saving);
    saving->accept();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(document().isModified());
    QFile keyFile(dir.filePath(QStringLiteral("ohm.klucz.json")));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const auto key = readAnswerKey(keyFile.readAll());
    ASSERT_TRUE(key) << key.error().text.toStdString();
    ASSERT_EQ(key->variants.size(), 1u);
    EXPECT_EQ(key->variants[0].taskId, circuit().task()->id);
    ASSERT_EQ(key->variants[0].unknowns.size(), 1u);
    EXPECT_DOUBLE_EQ(key->variants[0].unknowns[0].value, r);

    // Opened again, it is the same task; teacher mode cannot take the file's marks off.
    const Circuit made = circuit().copy();
    window->openFile(path);
    made.forEach([&](const Element& e, Cell c) {
        const Element* read = at(c.row, c.column);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->hidden(), e.hidden()) << e.name().toStdString();
        EXPECT_EQ(read->locked(), e.locked()) << e.name().toStdString();
        EXPECT_DOUBLE_EQ(taskQuantityValue(*read, TaskQuantity::Resistance),
                         taskQuantityValue(e, TaskQuantity::Resistance));
    });
    EXPECT_EQ(circuit().task(), made.task());
    const Circuit reopened = circuit().copy();
    openMenu(ResistorCell);
    EXPECT_TRUE(hide->isChecked());
    EXPECT_FALSE(hide->isEnabled());
    EXPECT_FALSE(lock->isEnabled());
    // Nor can it make a key, or variants, of them: it is told so and nothing is written.
    action(help, "actionSaveTask")->trigger();
    auto* again = window->findChild<QDialog*>(QStringLiteral("SaveTaskDialog"));
    ASSERT_TRUE(again);
    again->findChild<QSpinBox*>(QStringLiteral("seWarianty"))->setValue(3);
    again->accept();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().contains(QStringLiteral("wartości ukryte")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("ohm-01.smt"))));

    // lumvar-cli makes the same task of the plain circuit: it opens as the window's task file
    // does, but for its own id.
    const QString byCli = dir.filePath(QStringLiteral("cli.smt"));
    QProcess cli;
    cli.start(QStringLiteral(LUMVAR_CLI),
              {QStringLiteral("task"), plain, QStringLiteral("-o"), byCli, QStringLiteral("--key"),
               dir.filePath(QStringLiteral("cli.klucz.json")), QStringLiteral("--hide"),
               QStringLiteral("Opornik-1"), QStringLiteral("--lock"), QStringLiteral("Opornik-1"),
               QStringLiteral("--lock"), QStringLiteral("Amperomierz-1"), QStringLiteral("--title"),
               QStringLiteral("Prawo Ohma"), QStringLiteral("--text"),
               QStringLiteral("Wyznacz opór opornika.")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    window->openFile(byCli);
    ASSERT_TRUE(circuit().task());
    EXPECT_NE(circuit().task()->id, made.task()->id);
    TaskInfo sameId = *circuit().task();
    sameId.id = made.task()->id;
    EXPECT_EQ(sameId, *made.task());
    reopened.forEach([&](const Element& e, Cell c) {
        const Element* read = at(c.row, c.column);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->piece(), e.piece());
        EXPECT_EQ(read->hidden(), e.hidden()) << e.name().toStdString();
        EXPECT_EQ(read->locked(), e.locked()) << e.name().toStdString();
        EXPECT_EQ(read->parameters(), e.parameters()) << e.name().toStdString();
    });
}

// Variants for a class from the window: one file for each, each with its own id and hidden
// values, and one key for all; the teacher's board stays as it was.
TEST_F(TaskWindowTest, TheTeacherSavesAVariantForEveryPupil) {
    loadTask(true, {ResistorCell});
    document().setTeacherMode(true);
    QTemporaryDir dir;
    dialogs.answerFile(dir.filePath(QStringLiteral("klasa.smt")));
    QAction* save = nullptr;
    for (QAction* a : child<QMenu>("HelpMenu")->actions())
        if (a->objectName() == QLatin1String("actionSaveTask")) save = a;
    ASSERT_TRUE(save);
    save->trigger();
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("SaveTaskDialog"));
    ASSERT_TRUE(dialog);
    dialog->findChild<QSpinBox*>(QStringLiteral("seWarianty"))->setValue(4);
    dialog->findChild<QSpinBox*>(QStringLiteral("seRozrzut"))->setValue(20);
    dialog->accept();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    QFile keyFile(dir.filePath(QStringLiteral("klasa.klucz.json")));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const auto key = readAnswerKey(keyFile.readAll());
    ASSERT_TRUE(key);
    ASSERT_EQ(key->variants.size(), 4u);
    for (int i = 1; i <= 4; ++i) {
        Circuit variant;
        const QString file = dir.filePath(QStringLiteral("klasa-0%1.smt").arg(i));
        ASSERT_EQ(readSchematicFile(file, variant, NoiseModel::exact()).status, ReadStatus::Ok);
        const KeyVariant* v = key->variant(variant.task()->id);
        ASSERT_TRUE(v && v->unknowns.size() == 1u) << file.toStdString();
        const double r = variant.at(ResistorCell)->resistance();
        EXPECT_EQ(v->unknowns[0].value, r);
        EXPECT_NEAR(r, 47.31, 47.31 * 0.2 + 1e-9);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("klasa.smt"))));
    EXPECT_TRUE(document().fileName().isEmpty());
}

// The pupil measures, fits the line, fills the answer from it with one click, types the name
// and saves: the answer file holds the task's id, the name, the answers and the table.
TEST_F(TaskWindowTest, ThePupilFillsTheAnswerFromTheFitAndSavesIt) {
    // The source is the pupil's to vary.
    loadTask(false, {ResistorCell, BulbCell});
    auto* panel = window->findChild<QWidget*>(QStringLiteral("taskPanel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->findChildren<QLineEdit*>(QStringLiteral("edWartosc")).size(), 3);
    // Saving without a name tells the pupil and writes nothing.
    panel->findChild<QPushButton*>(QStringLiteral("btZapiszOdpowiedz"))->click();
    EXPECT_EQ(dialogs.count(ScriptedDialogService::Kind::Save), 0);
    EXPECT_EQ(dialogs.messages().size(), 1);

    const ElementId ammeter = idAt(AmmeterCell.row, AmmeterCell.column);
    const ElementId voltmeter = idAt(VoltmeterCell.row, VoltmeterCell.column);
    document().setRecordFlag(ammeter, true);
    document().setRecordFlag(voltmeter, true);
    ASSERT_TRUE(document().enterMeasurementMode());
    const ElementId source = idAt(SourceCell.row, SourceCell.column);
    for (double emf : {3.0, 6.0, 9.0, 12.0}) {
        document().setSourceParameters(source, std::nullopt, emf, Refresh::Now);
        document().recordRow();
    }
    // The plot's line of U against I gives the resistance: one hidden element is chosen.
    auto* plot = window->findChild<PlotPage*>();
    child<QTabWidget>("pages")->setCurrentWidget(plot);
    QApplication::processEvents();
    auto* insert = plot->findChild<QPushButton*>(QStringLiteral("btWstawOdpowiedz"));
    ASSERT_TRUE(insert->isVisible());
    emit plot->answerWanted(idAt(ResistorCell.row, ResistorCell.column));
    const auto values = panel->findChildren<QLineEdit*>(QStringLiteral("edWartosc"));
    // Board order: the bulb's two, then the resistor.
    const QLineEdit* resistance = values.at(2);
    EXPECT_FALSE(resistance->text().isEmpty());

    panel->findChild<QLineEdit*>(QStringLiteral("edImie"))->setText(QStringLiteral("Ala Nowak"));
    panel->findChild<QLineEdit*>(QStringLiteral("edKlasa"))->setText(QStringLiteral("8b"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ala.odp.json"));
    dialogs.answerFile(path);
    panel->findChild<QPushButton*>(QStringLiteral("btZapiszOdpowiedz"))->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto answer = readAnswerFile(file.readAll());
    ASSERT_TRUE(answer) << answer.error().text.toStdString();
    EXPECT_EQ(answer->answer.taskId, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(answer->answer.pupilName, QStringLiteral("Ala Nowak"));
    EXPECT_EQ(answer->answer.pupilClass, QStringLiteral("8b"));
    EXPECT_EQ(answer->evidence.rows, 4);
    ASSERT_EQ(answer->answer.values.size(), 3u);
    const AnswerValue& r = answer->answer.values[2];
    EXPECT_EQ(r.element, QStringLiteral("Opornik-1"));
    ASSERT_TRUE(r.value);
    const auto unit = unitFactor(r.unit, TaskQuantity::Resistance);
    ASSERT_TRUE(unit);
    EXPECT_FALSE(unit->unusual) << "the panel writes units as grading expects them";
    const double si = *r.value * unit->factor;
    EXPECT_NEAR(si, at(ResistorCell.row, ResistorCell.column)->resistance(), 0.05 * si);
    ASSERT_TRUE(r.uncertainty);
    EXPECT_GT(*r.uncertainty, 0);
    EXPECT_FALSE(answer->answer.values[0].value) << "nothing typed for the bulb";
}

}  // namespace
}  // namespace lumvar::test
