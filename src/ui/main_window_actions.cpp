// The main window's actions and menus (their shortcuts, undo and redo, the board's and the help
// menu) and the file commands they start.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include "app/document.h"
#include "app/document_files.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/zoom.h"

namespace lumvar {

void MainWindow::buildActions() {
    clearAction_ = new QAction(tr("Czyść &plansze"), this);
    clearAction_->setObjectName(QStringLiteral("ACCzysc"));
    saveAction_ = new QAction(tr("&Zapisz"), this);
    saveAction_->setObjectName(QStringLiteral("ACZapisz"));
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction_ = new QAction(tr("Zapisz"), this);
    saveAsAction_->setObjectName(QStringLiteral("ACZapiszJako"));
    openAction_ = new QAction(tr("&Otwórz"), this);
    openAction_->setObjectName(QStringLiteral("ACOtworz"));
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Shortcuts work wherever the focus is in the window, bound to a control or not.
    for (QAction* a : {clearAction_, saveAction_, saveAsAction_, openAction_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(clearAction_, &QAction::triggered, this, [this] { clearBoard(clearAction_); });
    connect(saveAction_, &QAction::triggered, this, &MainWindow::save);
    connect(saveAsAction_, &QAction::triggered, this, &MainWindow::saveAs);
    connect(openAction_, &QAction::triggered, this, &MainWindow::open);
    // The buttons carry their own captions and follow their actions' enabled state.
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        if (clearAction_->isEnabled()) clearBoard(clearButton_);
    });
    connect(saveButton_, &QPushButton::clicked, this, &MainWindow::saveAs);
    connect(openButton_, &QPushButton::clicked, this, &MainWindow::open);
    connect(clearAction_, &QAction::changed, this,
            [this] { clearButton_->setEnabled(clearAction_->isEnabled()); });

    // Undo and redo: the stack names the step in the actions' texts ("Cofnij wstawienie
    // elementu"); the buttons keep their short captions and tell the step in their tips.
    QUndoStack& history = document_->history();
    undoAction_ = history.createUndoAction(this, tr("Cofnij"));
    undoAction_->setObjectName(QStringLiteral("actionUndo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = history.createRedoAction(this, tr("Ponów"));
    redoAction_->setObjectName(QStringLiteral("actionRedo"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // From the element windows too: the pupil who just applied a parameter takes it back
    // there (a focused text field keeps Ctrl+Z for its own text).
    for (QAction* a : {undoAction_, redoAction_}) {
        a->setShortcutContext(Qt::ApplicationShortcut);
        addAction(a);
    }
    auto follow = [](QPushButton* button, QAction* action) {
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setToolTip(action->text());
        });
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    };
    follow(undoButton_, undoAction_);
    follow(redoButton_, redoAction_);
    follow(undoTableButton_, undoAction_);
    follow(redoTableButton_, redoAction_);

    boardMenu_ = new QMenu(this);
    boardMenu_->setObjectName(QStringLiteral("PopupMenu"));
    QAction* remove = boardMenu_->addAction(tr("&Usuń element"));
    remove->setObjectName(QStringLiteral("actionRemoveElement"));
    remove->setShortcut(QKeySequence(Qt::Key_Delete));
    remove->setShortcutContext(Qt::WidgetShortcut);  // Del itself is the board's key
    boardMenu_->addAction(tr("&Obróć element"))
        ->setObjectName(QStringLiteral("actionRotateElement"));
    boardMenu_->addAction(tr("&Pokaż parametry"))
        ->setObjectName(QStringLiteral("actionShowParameters"));

    helpMenu_ = new QMenu(this);
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
    QAction* about = helpMenu_->addAction(tr("Informacje o programie"));
    about->setObjectName(QStringLiteral("actionAbout"));
    QAction* manual = helpMenu_->addAction(tr("Instrukcja"));
    manual->setObjectName(QStringLiteral("actionManual"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(manual, &QAction::triggered, files_.get(), &DocumentFiles::showManual);

    // The zoom, for the whiteboard at the front of the class and for a pupil who sees little.
    auto* zoomIn = new QAction(tr("Powiększ planszę"), this);
    zoomIn->setObjectName(QStringLiteral("actionZoomIn"));
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, [this] { setZoom(zoomStep(zoom_, 1)); });
    auto* zoomOut = new QAction(tr("Pomniejsz planszę"), this);
    zoomOut->setObjectName(QStringLiteral("actionZoomOut"));
    zoomOut->setShortcuts({QKeySequence::ZoomOut});
    connect(zoomOut, &QAction::triggered, this, [this] { setZoom(zoomStep(zoom_, -1)); });
    auto* zoomReset = new QAction(tr("Plansza w rzeczywistej wielkości"), this);
    zoomReset->setObjectName(QStringLiteral("actionZoomReset"));
    zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoomReset, &QAction::triggered, this, [this] { setZoom(100); });
    auto* describe = new QAction(tr("Opis obwodu"), this);
    describe->setObjectName(QStringLiteral("actionDescribe"));
    describe->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(describe, &QAction::triggered, this, &MainWindow::tellCircuit);
    for (QAction* a : {zoomIn, zoomOut, zoomReset, describe}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
}

void MainWindow::updateActions() {
    const bool clear = document_->isEditMode();
    if (clearAction_->isEnabled() != clear) clearAction_->setEnabled(clear);
    const bool save = !document_->fileName().isEmpty();
    if (saveAction_->isEnabled() != save) saveAction_->setEnabled(save);
}

void MainWindow::save() {
    files_->save();
}

void MainWindow::saveAs() {
    files_->saveAs();
    updateActions();
}

void MainWindow::open() {
    files_->open();
    board_->update();
    updateActions();
}

void MainWindow::openFile(const QString& path) {
    files_->openFile(path);
    board_->update();
    updateActions();
}

}  // namespace lumvar
