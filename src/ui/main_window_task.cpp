// The main window's part in a teacher's task: teacher mode under "Informacje", hiding and
// locking in the element menu, the dialog for the task's title and text, "Zapisz jako
// zadanie…", and the task panel beside the board while a task is open.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "app/document.h"
#include "app/document_files.h"
#include "model/task_rules.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/plot_page.h"
#include "ui/task_panel.h"

namespace lumvar {

void MainWindow::buildTaskActions() {
    helpMenu_->addSeparator();
    teacherAction_ = helpMenu_->addAction(tr("Tryb &nauczyciela"));
    teacherAction_->setObjectName(QStringLiteral("actionTeacherMode"));
    teacherAction_->setCheckable(true);
    taskTextAction_ = helpMenu_->addAction(tr("&Zadanie…"));
    taskTextAction_->setObjectName(QStringLiteral("actionTaskText"));
    saveTaskAction_ = helpMenu_->addAction(tr("Zapisz jako &zadanie…"));
    saveTaskAction_->setObjectName(QStringLiteral("actionSaveTask"));
    connect(teacherAction_, &QAction::toggled, document_.get(), &Document::setTeacherMode);
    connect(taskTextAction_, &QAction::triggered, this, &MainWindow::editTaskText);
    connect(saveTaskAction_, &QAction::triggered, this, &MainWindow::saveTaskAs);

    teacherSeparator_ = boardMenu_->addSeparator();
    hideAction_ = boardMenu_->addAction(tr("Ukryj &wartość"));
    hideAction_->setObjectName(QStringLiteral("actionHideValue"));
    hideAction_->setCheckable(true);
    lockAction_ = boardMenu_->addAction(tr("&Zablokuj"));
    lockAction_->setObjectName(QStringLiteral("actionLock"));
    lockAction_->setCheckable(true);
    auto selected = [this]() -> const Element* {
        return document_->circuit().at(board_->selection().topLeft());
    };
    connect(hideAction_, &QAction::triggered, this, [this, selected](bool on) {
        if (const Element* e = selected()) document_->setHidden(e->id(), on);
        board_->update();
    });
    connect(lockAction_, &QAction::triggered, this, [this, selected](bool on) {
        if (const Element* e = selected()) document_->setLocked(e->id(), on);
        board_->update();
    });
    // After the editor's own handler, which selects the cell the menu is for.
    connect(boardMenu_, &QMenu::aboutToShow, this, &MainWindow::updateTaskActions);

    taskPanel_ = new TaskPanel(*document_, *files_);
    taskDock_ = new QDockWidget(tr("Zadanie"), this);
    taskDock_->setObjectName(QStringLiteral("taskDock"));
    taskDock_->setWidget(taskPanel_);
    // The task stays beside the board: the pupil does not close it by mistake.
    taskDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::RightDockWidgetArea, taskDock_);
    // The pages keep the room they had: the panel widens the window instead.
    pages_->setMinimumSize(minimumSize());
    const int baseWidth = minimumWidth();
    auto show = [this, baseWidth](bool shown) {
        taskDock_->setVisible(shown);
        setMinimumWidth(baseWidth + (shown ? taskDock_->minimumSizeHint().width() : 0));
        if (width() < minimumWidth()) resize(minimumWidth(), height());
    };
    show(document_->circuit().task().has_value());
    connect(taskPanel_, &TaskPanel::taskShown, this, show);
    connect(plotPage_, &PlotPage::answerWanted, this,
            [this](ElementId id) { taskPanel_->fillFromPlot(plotPage_->plot(), id); });
    // The report carries the answer as the task panel holds it, while a task is open.
    connect(plotPage_, &PlotPage::reportWanted, this, [this] {
        plotPage_->openReport(document_->circuit().task() ? std::optional(taskPanel_->answer())
                                                          : std::nullopt);
    });
    connect(document_.get(), &Document::teacherModeChanged, this, &MainWindow::updateTaskActions);
    updateTaskActions();
}

void MainWindow::updateTaskActions() {
    const bool teacher = document_->teacherMode();
    if (teacherAction_->isChecked() != teacher) teacherAction_->setChecked(teacher);
    taskTextAction_->setVisible(teacher);
    saveTaskAction_->setVisible(teacher);
    const Element* e = document_->circuit().at(board_->selection().topLeft());
    const bool any = e && !e->isWire();
    teacherSeparator_->setVisible(teacher);
    hideAction_->setVisible(teacher);
    lockAction_->setVisible(teacher);
    if (any) {
        hideAction_->setChecked(e->hidden());
        lockAction_->setChecked(e->locked());
        // A mark is taken off only where this session set it; meters and switches hide nothing.
        hideAction_->setEnabled(e->hidden() ? document_->canUnmark(e->id()) : canHide(*e));
        lockAction_->setEnabled(e->locked() ? document_->canUnmark(e->id()) : canLock(*e));
    }
}

void MainWindow::saveTaskAs() {
    if (!document_->teacherMode()) return;
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("SaveTaskDialog"));
    dialog->setWindowTitle(tr("Zapisz jako zadanie"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QFormLayout(dialog);
    auto* count = new QSpinBox;
    count->setObjectName(QStringLiteral("seWarianty"));
    count->setRange(1, VariantRule::MaxCount);
    count->setValue(1);
    auto* spread = new QSpinBox;
    spread->setObjectName(QStringLiteral("seRozrzut"));
    spread->setRange(1, static_cast<int>(VariantRule::MaxSpreadPercent));
    spread->setValue(30);
    spread->setSuffix(QStringLiteral(" %"));
    auto* e24 = new QCheckBox(tr("Opory oporników z szeregu &E24"));
    e24->setObjectName(QStringLiteral("cbE24"));
    e24->setChecked(true);
    auto* note =
        new QLabel(tr("Każdy wariant ma inne ukryte wartości i własny plik "
                      "(NAZWA-01.smt, NAZWA-02.smt, …); jeden klucz odpowiedzi "
                      "obejmuje wszystkie."));
    note->setWordWrap(true);
    form->addRow(tr("&Liczba wariantów:"), count);
    form->addRow(tr("&Rozrzut wartości:"), spread);
    form->addRow(e24);
    form->addRow(note);
    // Variants only differ in what they hide: the range and the series matter only for them.
    const auto follow = [spread, e24](int n) {
        spread->setEnabled(n > 1);
        e24->setEnabled(n > 1);
    };
    follow(count->value());
    connect(count, &QSpinBox::valueChanged, dialog, follow);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("Zapisz…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::accepted, this, [this, count, spread, e24] {
        VariantRule rule;
        rule.count = count->value();
        rule.spreadPercent = spread->value();
        rule.e24 = e24->isChecked();
        files_->saveTask(rule);
        updateActions();
    });
    dialog->open();
}

void MainWindow::editTaskText() {
    if (!document_->teacherMode()) return;
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("TaskDialog"));
    dialog->setWindowTitle(tr("Zadanie"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* form = new QFormLayout(dialog);
    auto* title = new QLineEdit;
    title->setObjectName(QStringLiteral("edTytul"));
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("edTresc"));
    text->setTabChangesFocus(true);
    if (const auto& task = document_->circuit().task()) {
        title->setText(task->title);
        text->setPlainText(task->text);
    }
    title->setMaxLength(TaskInfo::MaxTitleLength);
    form->addRow(tr("&Tytuł:"), title);
    form->addRow(tr("T&reść:"), text);
    // A text too long for the task's file is said here, where it can still be shortened.
    auto* tooLong = new QLabel;
    tooLong->setObjectName(QStringLiteral("lbZaDlugo"));
    tooLong->setWordWrap(true);
    tooLong->setVisible(false);
    form->addRow(tooLong);
    // The program's own captions: Qt's would follow Qt's translations, not the program's.
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, text, tooLong] {
        const qsizetype length = text->toPlainText().trimmed().size();
        if (length <= TaskInfo::MaxTextLength) {
            dialog->accept();
            return;
        }
        tooLong->setText(tr("Treść zadania może mieć najwyżej %1 znaków; ma %2.")
                             .arg(TaskInfo::MaxTextLength)
                             .arg(length));
        tooLong->setVisible(true);
        text->setFocus();
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::accepted, this, [this, title, text] {
        document_->setTaskText(title->text().trimmed(), text->toPlainText().trimmed());
    });
    dialog->resize(420, 300);
    // Window-modal without a nested event loop: tests and the window go on.
    dialog->open();
}

}  // namespace lumvar
