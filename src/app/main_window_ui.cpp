/*
 * Builds and runs the main window: a tab widget whose circuit page holds the board grid, the
 * palettes, the mode buttons and the file buttons, and whose measurement page holds a read-only
 * grid that mirrors the board's measurement table. The window creates the Board and hands it the
 * dialog service, the window factory and itself as BoardHooks, so the board calls back here to
 * repaint, refresh the grid or change mode. Entering measurement mode checks the circuit and runs
 * the analysis before rows can be recorded. UpdateActions runs each time the event loop is about
 * to wait, and a 50 ms timer ticks each meter window.
 */
#include "app/main_window_ui.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/analysis.h"
#include "analysis/results_window_ui.h"
#include "app/about_ui.h"
#include "app/window_factory_ui.h"
#include "board/board_editor_ui.h"
#include "board/board_grid_ui.h"
#include "files/schematic.h"
#include "platform/dialogs_ui.h"
#include "shared/noise.h"

namespace lumvar {

namespace {
// Title of the question asked before the board is cleared.
const QString Caption = QStringLiteral("Uwaga!");
const QString SchematicFilter = QStringLiteral(
    "Pliki schematu (*.smt)|*.smt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
}  // namespace

// An injected service answers every question. Without one, the window makes and owns a
// QtDialogService. dialogs_ must be set before FormCreate, which passes it on to the board.
TMainForm::TMainForm(DialogService* dialogs, QWidget* parent) : QMainWindow(parent) {
    if (dialogs) {
        dialogs_ = dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtDialogService>(this);
        dialogs_ = ownDialogs_.get();
    }
    setWindowTitle(QStringLiteral("Symulator obwodu prądu stałego"));
    resize(658, 554);
    setMinimumSize(658, 554);
    FormCreate();
}

// Hooks is cleared before the board is reset, so nothing the board does while it is torn down
// reaches this window through the hooks.
TMainForm::~TMainForm() {
    // FormDestroy: nothing writes "wynik.txt", but a stale one is removed all the same.
    const QString stale = board_->StartDir + QStringLiteral("wynik.txt");
    if (QFile::exists(stale)) QFile::remove(stale);
    board_->Hooks = nullptr;
    // Element windows go with their elements, before the widgets around them.
    board_.reset();
}

// Order matters here. The board must exist before the pages, because the grid and the palettes
// take board_.get(). BuildActions comes after BuildCircuitPage, because it connects sbCzysc,
// sbZapisz and spOtworz, which that page creates.
void TMainForm::FormCreate() {
    DrawRunSeed();
    windows_ = std::make_unique<AppWindowFactory>();
    board_ = std::make_unique<Board>();
    // StartDir always ends in a separator, so a file name can be appended directly. For example,
    // "/opt/lumvar" becomes "/opt/lumvar/", and the manual is then looked for at
    // "/opt/lumvar/Lumvar.html".
    board_->StartDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!board_->StartDir.endsWith(QDir::separator())) board_->StartDir += QDir::separator();
    board_->Dialogs = dialogs_;
    board_->Windows = windows_.get();
    board_->Hooks = this;

    PageControl1 = new QTabWidget(this);
    setCentralWidget(PageControl1);
    tsObwod = new QWidget;
    tsPomiary = new QWidget;
    PageControl1->addTab(tsObwod, QStringLiteral("Obwód"));
    PageControl1->addTab(tsPomiary, QStringLiteral("Pomiary"));
    BuildCircuitPage();
    BuildMeasurementsPage();
    BuildActions();
    editor_ = new BoardEditor(this);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);

    Timer1 = new QTimer(this);
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer1->start();

    // The actions' update handlers run whenever the window is idle.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TMainForm::UpdateActions);
    // A first call sets the actions right before the window's first idle moment.
    UpdateActions();
}

void TMainForm::BuildCircuitPage() {
    auto* layout = new QHBoxLayout(tsObwod);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ScrollBox1 = new QScrollArea;
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    FGrid = new BoardGrid(board_.get());
    FGrid->setObjectName(QStringLiteral("FGrid"));
    ScrollBox1->setWidget(FGrid);
    ScrollBox1->horizontalScrollBar()->setSingleStep(20);
    ScrollBox1->verticalScrollBar()->setSingleStep(20);
    ScrollBox1->horizontalScrollBar()->setTracking(true);
    ScrollBox1->verticalScrollBar()->setTracking(true);
    layout->addWidget(ScrollBox1, 1);

    Panel1 = new QWidget;
    // The side panel keeps a fixed 148 px width; the scroll area, with stretch 1, takes the rest.
    Panel1->setFixedWidth(148);
    layout->addWidget(Panel1);
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(6, 6, 6, 6);

    GroupBox1 = new QGroupBox(QStringLiteral("Elementy obwodu"));
    auto* g1 = new QVBoxLayout(GroupBox1);
    DGElementy = new PaletteGrid(PaletteGrid::Kind::Elements, board_.get());
    g1->addWidget(DGElementy, 0, Qt::AlignHCenter);
    panel->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Połączenia"));
    auto* g2 = new QVBoxLayout(GroupBox2);
    DGPolaczenia = new PaletteGrid(PaletteGrid::Kind::Wires, board_.get());
    g2->addWidget(DGPolaczenia, 0, Qt::AlignHCenter);
    panel->addWidget(GroupBox2);

    auto modeButton = [](const QString& text) {
        auto* b = new QToolButton;
        b->setText(text);
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    sbEdycja = modeButton(QStringLiteral("&Edycja"));
    sbPomiary = modeButton(QStringLiteral("&Pomiary"));
    // The exclusive group keeps exactly one of the two mode buttons down.
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->setExclusive(true);
    modeGroup_->addButton(sbEdycja);
    modeGroup_->addButton(sbPomiary);
    sbEdycja->setChecked(true);
    auto* modes = new QHBoxLayout;
    modes->addWidget(sbEdycja);
    modes->addWidget(sbPomiary);
    panel->addLayout(modes);
    // A click on the button that is already down changes nothing, as with speed buttons.
    connect(sbEdycja, &QToolButton::clicked, this, [this] {
        if (!board_->EditMode) sbEdycjaClick();
    });
    connect(sbPomiary, &QToolButton::clicked, this, [this] {
        if (board_->EditMode) sbPomiaryClick();
    });

    // Recording stays disabled until sbPomiaryClick has checked the circuit and run the analysis.
    btGeneruj = new QPushButton(QStringLiteral("&Zapisz do tabeli"));
    btGeneruj->setEnabled(false);
    panel->addWidget(btGeneruj);
    connect(btGeneruj, &QPushButton::clicked, this, &TMainForm::btGenerujClick);

    cbPokarz = new QCheckBox(QStringLiteral("Pokarz okno z wynikami"));
    cbPokarz->setChecked(false);
    cbPokarz->setVisible(false);
    panel->addWidget(cbPokarz);

    spOtworz = new QPushButton(QStringLiteral("&Otwórz"));
    sbZapisz = new QPushButton(QStringLiteral("Zapisz"));
    sbCzysc = new QPushButton(QStringLiteral("&Czyść"));
    panel->addWidget(spOtworz);
    panel->addWidget(sbZapisz);
    panel->addWidget(sbCzysc);
    panel->addStretch(1);

    btInformacje = new QPushButton(QStringLiteral("&Informacje"));
    panel->addWidget(btInformacje);
    connect(btInformacje, &QPushButton::clicked, this, &TMainForm::btInformacjeClick);
}

void TMainForm::BuildMeasurementsPage() {
    auto* layout = new QVBoxLayout(tsPomiary);
    layout->setContentsMargins(0, 0, 0, 0);
    // The 3×20 size only lasts until RefreshTable below resizes the grid to the table's own
    // counts. The grid is never edited by hand; it only shows the table.
    sgPomiary = new QTableWidget(3, 20);
    sgPomiary->horizontalHeader()->setVisible(false);
    sgPomiary->verticalHeader()->setVisible(false);
    sgPomiary->horizontalHeader()->setDefaultSectionSize(80);
    sgPomiary->setColumnWidth(0, 27);
    sgPomiary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(sgPomiary, 1);

    Panel2 = new QWidget;
    auto* bottom = new QHBoxLayout(Panel2);
    btZapisz = new QPushButton(QStringLiteral("&Zapisz"));
    btCzysc = new QPushButton(QStringLiteral("&Czyść"));
    btGeneruj2 = new QPushButton(QStringLiteral("&Zapisz do tabeli"));
    btGeneruj2->setEnabled(false);
    bottom->addWidget(btZapisz);
    bottom->addWidget(btCzysc);
    bottom->addStretch(1);
    bottom->addWidget(btGeneruj2);
    layout->addWidget(Panel2);
    connect(btGeneruj2, &QPushButton::clicked, this, &TMainForm::btGenerujClick);
    connect(btZapisz, &QPushButton::clicked, this, &TMainForm::btZapiszClick);
    connect(btCzysc, &QPushButton::clicked, this, &TMainForm::btCzyscClick);
    // Fills the grid from the board's table once the widgets exist.
    RefreshTable();
}

void TMainForm::BuildActions() {
    ACCzysc = new QAction(QStringLiteral("Czyść &plansze"), this);
    ACZapisz = new QAction(QStringLiteral("&Zapisz"), this);
    // Ctrl+S is bound to plain Save, which UpdateActions enables only when a file name is known.
    // The sbZapisz button goes to Save As instead.
    ACZapisz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ACZapiszJako = new QAction(QStringLiteral("Zapisz"), this);
    ACOtworz = new QAction(QStringLiteral("&Otwórz"), this);
    ACOtworz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Shortcuts work wherever the focus is in the window, bound to a control or not.
    for (QAction* a : {ACCzysc, ACZapisz, ACZapiszJako, ACOtworz}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(ACCzysc, &QAction::triggered, this, [this] { ACCzyscExecute(ACCzysc); });
    connect(ACZapisz, &QAction::triggered, this, [this] { ACZapiszExecute(); });
    connect(ACZapiszJako, &QAction::triggered, this, [this] { ACZapiszJakoExecute(); });
    connect(ACOtworz, &QAction::triggered, this, [this] { ACOtworzExecute(); });
    // The buttons carry their own captions and follow their actions' enabled state.
    connect(sbCzysc, &QPushButton::clicked, this, [this] {
        // The clear button acts only while its action is enabled (edit mode). It also mirrors that
        // state through the action's changed signal below.
        if (ACCzysc->isEnabled()) ACCzyscExecute(sbCzysc);
    });
    connect(sbZapisz, &QPushButton::clicked, this, [this] { ACZapiszJakoExecute(); });
    connect(spOtworz, &QPushButton::clicked, this, [this] { ACOtworzExecute(); });
    connect(ACCzysc, &QAction::changed, this,
            [this] { sbCzysc->setEnabled(ACCzysc->isEnabled()); });

    PopupMenu = new QMenu(this);
    Usunelement1 = PopupMenu->addAction(QStringLiteral("&Usuń element"));
    Usunelement1->setShortcut(QKeySequence(Qt::Key_Delete));
    Usunelement1->setShortcutContext(Qt::WidgetShortcut);  // Del itself is the board's key
    Obrocelement1 = PopupMenu->addAction(QStringLiteral("&Obróć element"));
    Pokarzparametry1 = PopupMenu->addAction(QStringLiteral("&Pokaż parametry"));

    HelpMenu = new QMenu(this);
    Informacjeoprogramie1 = HelpMenu->addAction(QStringLiteral("Informacje o programie"));
    Instrukcja1 = HelpMenu->addAction(QStringLiteral("Instrukcja"));
    connect(Informacjeoprogramie1, &QAction::triggered, this,
            &TMainForm::Informacjeoprogramie1Click);
    connect(Instrukcja1, &QAction::triggered, this, &TMainForm::Instrukcja1Click);
}

// Runs on every aboutToBlock, so each action is touched only when its state differs. Clearing is
// allowed only in edit mode, and Save only when the board has a file name.
void TMainForm::UpdateActions() {
    const bool clear = board_->EditMode;
    if (ACCzysc->isEnabled() != clear) ACCzysc->setEnabled(clear);
    const bool save = !board_->SchematicFileName.isEmpty();
    if (ACZapisz->isEnabled() != save) ACZapisz->setEnabled(save);
}

// Writes the mode to the board first, then moves both buttons. The blockers keep these
// programmatic check changes from emitting the buttons' signals. The modeChanged hook uses this
// too, so a mode change made by the board keeps the buttons in step.
void TMainForm::SetEditModeButtons(bool editMode) {
    board_->EditMode = editMode;
    QSignalBlocker a(sbEdycja), b(sbPomiary);
    sbEdycja->setChecked(editMode);
    sbPomiary->setChecked(!editMode);
    UpdateActions();
}

// EditMode is already false while CheckCircuit runs. On failure, the mode and the buttons are put
// back to edit mode. On success, the analysis runs and both "Zapisz do tabeli" buttons are
// enabled.
void TMainForm::sbPomiaryClick() {
    SetEditModeButtons(false);
    if (!CheckCircuit(*board_)) {
        // The check has told the pupil why; the window stays in edit mode.
        SetEditModeButtons(true);
        return;
    }
    RunAnalysis(*board_);
    btGeneruj->setEnabled(true);
    btGeneruj2->setEnabled(true);
}

// Leaving measurement mode disables recording and delivers a reading of 0 to each meter; null
// entries in FMeters are skipped.
void TMainForm::sbEdycjaClick() {
    SetEditModeButtons(true);
    btGeneruj->setEnabled(false);
    btGeneruj2->setEnabled(false);
    for (TBazowa* meter : board_->FMeters)
        if (meter) meter->DeliverReading(0);
}

// The table's columns follow the board only while no row has been recorded. Once there are rows,
// switching to the page leaves the columns as they are.
void TMainForm::PageControl1Change(int index) {
    if (PageControl1->widget(index) == tsPomiary && board_->Table.RecordedRows == 0)
        board_->RebuildTableColumns();
}

// Every 50 ms, each meter that has a window gets one tick.
void TMainForm::Timer1Timer() {
    for (TBazowa* meter : board_->FMeters)
        if (meter && meter->MeterWindow) meter->MeterWindow->timerTick();
}

// Does nothing outside edit mode, even when reached through the shortcut. Otherwise it asks Yes/No
// first, unless the sender is spOtworz, and clears only on Yes.
void TMainForm::ACCzyscExecute(QObject* sender) {
    if (!board_->EditMode) return;
    if (sender != spOtworz &&
        dialogs_->message(QStringLiteral("Czy na pewno chcesz wyczyścić planszę?"), Caption,
                          MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    board_->ClearBoard();
    UpdateActions();
}

bool TMainForm::ACZapiszExecute() {
    return SaveSchematic(*board_);
}

// Save As may give the board a file name, so the actions are updated afterwards to enable plain
// Save.
bool TMainForm::ACZapiszJakoExecute() {
    const bool saved = SaveSchematicAs(*board_);
    UpdateActions();
    return saved;
}

// Opening replaces the board and may change its file name, so the grid is repainted and the
// actions are updated.
void TMainForm::ACOtworzExecute() {
    OpenSchematic(*board_);
    FGrid->update();
    UpdateActions();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Asks about unsaved changes; a cancelled or failed save keeps the window open.
    if (ConfirmClose(*board_))
        event->accept();
    else
        event->ignore();
}

// firstShown is emitted only on the first show; main uses it to time the splash's removal.
void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        emit firstShown();
    }
}

// The help menu opens at the button's top-left corner, mapped to screen coordinates.
void TMainForm::btInformacjeClick() {
    HelpMenu->popup(btInformacje->mapToGlobal(QPoint(0, 0)));
}

void TMainForm::Informacjeoprogramie1Click() {
    TAboutBox about(this);
    about.exec();
}

// The manual is expected as StartDir plus "Lumvar.html". A missing file and a file that fails to
// open get separate messages, and both messages name the folder that was searched.
void TMainForm::Instrukcja1Click() {
    const QString name = QStringLiteral("Lumvar.html");
    const QString path = board_->StartDir + name;
    if (!QFile::exists(path)) {
        dialogs_->message(QStringLiteral("Brak dostępu do pliku pomocy: ") + name +
                              QStringLiteral(" w folderze: ") + board_->StartDir,
                          QStringLiteral("Uwaga !"), MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    if (!dialogs_->openDocument(path))
        dialogs_->message(QStringLiteral("Błąd uruchomienia pliku pomocy: ") + name +
                              QStringLiteral(" w folderze: ") + board_->StartDir,
                          QStringLiteral("Uwaga !"), MsgIcon::Information, MsgButtons::Ok);
}

// --- BoardHooks ------------------------------------------------------------------------------

void TMainForm::repaintBoard() {
    // Board hook: the grid repaints on the next paint event.
    FGrid->update();
}

void TMainForm::repaintPalette() {
    DGElementy->update();
}

// The grid selects the top-left cell of the board's selection range.
void TMainForm::selectionChanged() {
    const CellRange& s = board_->Selection;
    FGrid->selectCell(s.top, s.left);
}

void TMainForm::tableChanged() {
    RefreshTable();
}

// The board changed the mode itself; the buttons and the actions are brought into line with it.
void TMainForm::modeChanged() {
    SetEditModeButtons(board_->EditMode);
}

void TMainForm::popupMenu(QPoint screen) {
    PopupMenu->popup(screen);
}

// The results window is made on first use and reused afterwards. Being held by a QPointer, it is
// made anew if it has been destroyed.
void TMainForm::showResults() {
    if (!results_) results_ = new TWynikiForm(board_.get());
    results_->showListing();
}

// Sizes the grid to the table, then copies every cell. A cell that is empty and has no item yet is
// skipped, so items exist only where text has been. An existing item is overwritten even with
// empty text, which blanks cells that were cleared.
void TMainForm::RefreshTable() {
    // The string grid only shows the table's state.
    const MeasurementTable& t = board_->Table;
    sgPomiary->setRowCount(t.RowCount());
    sgPomiary->setColumnCount(t.ColumnCount());
    for (int c = 0; c < t.ColumnCount(); ++c) {
        for (int r = 0; r < t.RowCount(); ++r) {
            const QString text = t.Cell(c, r);
            QTableWidgetItem* item = sgPomiary->item(r, c);
            if (!item) {
                if (text.isEmpty()) continue;
                item = new QTableWidgetItem;
                sgPomiary->setItem(r, c, item);
            }
            item->setText(text);
            // The two title rows and the numbering column are fixed, as in a string grid.
            if (r < MeasurementTable::FixedRows || c < MeasurementTable::FixedColumns)
                item->setBackground(palette().color(QPalette::Button));
        }
    }
    // After the column count changes, the numbering column is set back to 27 px.
    sgPomiary->setColumnWidth(0, 27);
}

// Records one row from the board's current state, then refreshes the grid directly.
void TMainForm::btGenerujClick() {
    board_->Table.RecordRow(*board_);
    RefreshTable();
}

// The table asks for its own file through the board; the grid is not changed here.
void TMainForm::btZapiszClick() {
    board_->Table.SaveWithDialog(*board_);
}

void TMainForm::btCzyscClick() {
    board_->ClearTable();
}

}  // namespace lumvar
