#include "ui/main_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/description.h"
#include "app/answer_drafts.h"
#include "app/document.h"
#include "app/document_files.h"
#include "app/recovery.h"
#include "platform/language.h"
#include "platform/qt_dialogs.h"
#include "render/board_image.h"
#include "render/piece_images.h"
#include "ui/about_dialog.h"
#include "ui/board_accessible.h"
#include "ui/board_editor.h"
#include "ui/board_view.h"
#include "ui/element_windows.h"
#include "ui/plot_page.h"
#include "ui/results_window.h"
#include "ui/table_model.h"
#include "ui/table_page_export.h"
#include "ui/task_panel.h"
#include "ui/zoom.h"

namespace lumvar {

namespace {

// The board's scroll box: moving the focus with Tab onto the board or out of it must not
// scroll the board (a plain scroll area shows the focused widget's corner).
class BoardScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

  protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

MainWindow::MainWindow(DialogService* dialogs, QWidget* parent) : QMainWindow(parent) {
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtDialogService>(this);
        dialogs = ownDialogs_.get();
    }
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Symulator obwodu prądu stałego"));
    resize(658, 554);
    setMinimumSize(658, 554);

    images_ = std::make_unique<PieceImages>();
    document_ = std::make_unique<Document>(*dialogs, NoiseModel::fromClock());
    files_ = std::make_unique<DocumentFiles>(*document_, *dialogs);
    folders_ = ProgramFolders::locate(QCoreApplication::applicationDirPath());
    files_->setManualFolder(folders_.data, languageCode(startLanguage()));
    // The folder the file dialogs chose from last time.
    files_->setLastFolder(QSettings().value(QStringLiteral("files/lastFolder")).toString());
    connect(files_.get(), &DocumentFiles::lastFolderChanged, this, [](const QString& folder) {
        QSettings().setValue(QStringLiteral("files/lastFolder"), folder);
    });
    elementWindows_ = std::make_unique<ElementWindows>(*document_);
    elementWindows_->setMainWindow(this);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setAccessibleName(tr("Strony okna"));
    setCentralWidget(pages_);
    circuitPage_ = new QWidget;
    circuitPage_->setObjectName(QStringLiteral("tsObwod"));
    measurementsPage_ = new QWidget;
    measurementsPage_->setObjectName(QStringLiteral("tsPomiary"));
    pages_->addTab(circuitPage_, tr("Obwód"));
    pages_->addTab(measurementsPage_, tr("Pomiary"));
    plotPage_ = new PlotPage(*document_, *files_);
    pages_->addTab(plotPage_, tr("Wykres"));
    buildCircuitPage();
    buildMeasurementsPage();
    buildActions();
    // Never smaller than the pages need (a style or font larger than the usual one), so that
    // the palettes are whole.
    if (const int needs = pages_->minimumSizeHint().height(); needs > minimumHeight()) {
        setMinimumHeight(needs);
        resize(width(), minimumHeight());
    }
    // Nor narrower than a longer translation's buttons need.
    if (const int needs = pages_->minimumSizeHint().width(); needs > minimumWidth()) {
        setMinimumWidth(needs);
        resize(minimumWidth(), height());
    }
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::pageChanging);

    // Tab goes from the board to the palettes and on through the buttons.
    boardScroll_->setFocusPolicy(Qt::NoFocus);
    QWidget* const order[] = {board_,         elementPalette_, wirePalette_, editButton_,
                              measureButton_, recordButton_,   openButton_,  saveButton_,
                              clearButton_,   undoButton_,     redoButton_,  infoButton_};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    editor_ = new BoardEditor(*document_,
                              {board_, elementPalette_, wirePalette_, boardScroll_, boardMenu_,
                               boardMenu_->actions().at(0), boardMenu_->actions().at(1),
                               boardMenu_->actions().at(2), elementWindows_.get()},
                              this);
    buildTaskActions();
    buildRecovery();

    connect(editor_, &BoardEditor::zoomRequested, this,
            [this](int direction) { setZoom(zoomStep(zoom_, direction)); });
    connect(editor_, &BoardEditor::pinched, this,
            [this](double factor) { setZoom(static_cast<int>(std::lround(zoom_ * factor))); });
    setZoom(storedZoom());
    // A new window shows the board from its top left, whatever the zoom.
    boardScroll_->horizontalScrollBar()->setValue(0);
    boardScroll_->verticalScrollBar()->setValue(0);

    connect(document_.get(), &Document::modeChanged, this, &MainWindow::showModeButtons);
    connect(document_.get(), &Document::tableChanged, this, &MainWindow::refreshTable);
    connect(document_.get(), &Document::fileStateChanged, this, &MainWindow::updateActions);
    connect(document_.get(), &Document::resultsReady, this, &MainWindow::showResults);

    needleTimer_ = new QTimer(this);
    needleTimer_->setObjectName(QStringLiteral("needleTimer"));
    needleTimer_->setInterval(50);
    connect(needleTimer_, &QTimer::timeout, this, &MainWindow::animateNeedles);
    needleTimer_->start();

    // The actions' update handlers run whenever the window is idle.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &MainWindow::updateActions);
    updateActions();
}

MainWindow::~MainWindow() {
    // Nothing writes "wynik.txt", but a stale one is removed all the same.
    const QString stale = folders_.results + QStringLiteral("/wynik.txt");
    if (QFile::exists(stale)) QFile::remove(stale);
    // The element windows go before the document they show.
    elementWindows_.reset();
}

void MainWindow::buildCircuitPage() {
    auto* layout = new QHBoxLayout(circuitPage_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    boardScroll_ = new BoardScrollArea;
    boardScroll_->setObjectName(QStringLiteral("boardScroll"));
    boardScroll_->setFrameShape(QFrame::NoFrame);
    installBoardAccessibility();
    board_ = new BoardView(*document_, *images_);
    boardScroll_->setWidget(board_);
    boardScroll_->horizontalScrollBar()->setSingleStep(20);
    boardScroll_->verticalScrollBar()->setSingleStep(20);
    layout->addWidget(boardScroll_, 1);
    // The keyboard's current cell stays in view.
    connect(board_, &BoardView::currentCellChanged, this, [this](Cell c) {
        const QRect area = board_->cellArea(c);
        boardScroll_->ensureVisible(area.center().x(), area.center().y(), area.width(),
                                    area.height());
    });

    auto* panelWidget = new QWidget;
    panelWidget->setObjectName(QStringLiteral("circuitPanel"));
    panelWidget->setFixedWidth(148);
    // Zoomed palettes may need more height than the window has: the panel scrolls then.
    panelScroll_ = new QScrollArea;
    panelScroll_->setObjectName(QStringLiteral("panelScroll"));
    panelScroll_->setFrameShape(QFrame::NoFrame);
    panelScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelScroll_->setFocusPolicy(Qt::NoFocus);
    panelScroll_->setWidgetResizable(true);
    layout->addWidget(panelScroll_);
    auto* panel = new QVBoxLayout(panelWidget);
    panel->setContentsMargins(6, 6, 6, 6);
    buildPalettes(panel);
    buildModeButtons(panel);
    buildFileButtons(panel);
    // As wide as the original's panel, or as its buttons' captions need in a longer
    // translation (the pressed mode's in bold).
    const auto caption = [](const QAbstractButton* b, bool bold) {
        QFont font = b->font();
        font.setBold(bold);
        QString text = b->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return QFontMetrics(font).horizontalAdvance(text) +
               2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 4;
    };
    const int spacing = panel->spacing();
    const QMargins margins = panel->contentsMargins();
    int needs = 0;
    for (const auto& [first, second] :
         {std::pair{caption(editButton_, true), caption(measureButton_, true)},
          std::pair{caption(undoButton_, false), caption(redoButton_, false)}})
        needs = std::max(needs, 2 * std::max(first, second) + spacing);
    for (const QPushButton* b :
         {recordButton_, openButton_, saveButton_, clearButton_, infoButton_})
        needs = std::max(needs, caption(b, false));
    panelWidget->setFixedWidth(std::max(148, needs + margins.left() + margins.right()));
    panel_ = panelWidget;
    panelWidth_ = panelWidget->width();
    panelScroll_->setWidget(panelWidget);
    panelScroll_->setFixedWidth(panelWidth_);
    // At 100 % the whole panel shows, as it did before it could scroll.
    panelScroll_->setMinimumHeight(panelWidget->minimumSizeHint().height());
}

void MainWindow::setZoom(int percent) {
    percent = clampZoom(percent);
    zoom_ = percent;
    // The cell under the middle of the view stays there.
    const QPointF middle(
        boardScroll_->horizontalScrollBar()->value() + boardScroll_->viewport()->width() / 2.0,
        boardScroll_->verticalScrollBar()->value() + boardScroll_->viewport()->height() / 2.0);
    const double before = board_->zoom();
    const double factor = percent / 100.0;
    board_->setZoom(factor);
    elementPalette_->setZoom(factor);
    wirePalette_->setZoom(factor);
    // Room for the palettes in their group boxes.
    const int extra = elementPalette_->width() - (PaletteView::Columns * CellPitch - 1);
    panel_->setFixedWidth(panelWidth_ + std::max(0, extra));
    panelScroll_->setFixedWidth(
        panel_->width() +
        (percent > 100 ? panelScroll_->verticalScrollBar()->sizeHint().width() : 0));
    const QPointF after = middle * (factor / before);
    boardScroll_->horizontalScrollBar()->setValue(
        static_cast<int>(after.x() - boardScroll_->viewport()->width() / 2.0));
    boardScroll_->verticalScrollBar()->setValue(
        static_cast<int>(after.y() - boardScroll_->viewport()->height() / 2.0));
    storeZoom(percent);
}

void MainWindow::tellCircuit() {
    document_->dialogs().message(describeCircuit(document_->circuit()), tr("Opis obwodu"),
                                 MsgIcon::Information, MsgButtons::Ok);
}

namespace {

constexpr QMargins PaletteMargins{4, 4, 4, 4};

QPushButton* namedButton(const QString& name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

}  // namespace

void MainWindow::buildPalettes(QVBoxLayout* panel) {
    auto* elements = new QGroupBox(tr("Elementy obwodu"));
    elements->setObjectName(QStringLiteral("elementsGroup"));
    auto* g1 = new QVBoxLayout(elements);
    // Narrow margins: with the style's own the panel needs more height than the window's
    // smallest size leaves, and the wire palette's bottom row was cut.
    g1->setContentsMargins(PaletteMargins);
    elementPalette_ = new PaletteView(PaletteView::Kind::Elements, *document_, *images_);
    g1->addWidget(elementPalette_, 0, Qt::AlignHCenter);
    panel->addWidget(elements);

    auto* wires = new QGroupBox(tr("Połączenia"));
    wires->setObjectName(QStringLiteral("wiresGroup"));
    auto* g2 = new QVBoxLayout(wires);
    g2->setContentsMargins(PaletteMargins);
    wirePalette_ = new PaletteView(PaletteView::Kind::Wires, *document_, *images_);
    g2->addWidget(wirePalette_, 0, Qt::AlignHCenter);
    panel->addWidget(wires);
}

void MainWindow::buildModeButtons(QVBoxLayout* panel) {
    auto modeButton = [](const QString& name, const QString& text) {
        auto* b = new QToolButton;
        b->setObjectName(name);
        b->setText(text);
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    editButton_ = modeButton(QStringLiteral("sbEdycja"), tr("&Edycja"));
    measureButton_ = modeButton(QStringLiteral("sbPomiary"), tr("&Pomiary"));
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->setExclusive(true);
    modeGroup_->addButton(editButton_);
    modeGroup_->addButton(measureButton_);
    editButton_->setChecked(true);
    // The pressed mode must be plain to see, whatever the desktop's style.
    for (QToolButton* b : {editButton_, measureButton_})
        b->setStyleSheet(
            QStringLiteral("QToolButton:checked { background-color: palette(highlight);"
                           " color: palette(highlighted-text); font-weight: bold; }"));
    auto* modes = new QHBoxLayout;
    modes->addWidget(editButton_);
    modes->addWidget(measureButton_);
    panel->addLayout(modes);
    // A click on the button that is already down changes nothing, as with speed buttons.
    connect(editButton_, &QToolButton::clicked, this, [this] {
        if (!document_->isEditMode()) enterEditMode();
    });
    connect(measureButton_, &QToolButton::clicked, this, [this] {
        if (document_->isEditMode()) enterMeasurementMode();
        showModeButtons();
    });

    recordButton_ = namedButton(QStringLiteral("btGeneruj"), tr("&Zapisz do tabeli"));
    recordButton_->setEnabled(false);
    panel->addWidget(recordButton_);
    connect(recordButton_, &QPushButton::clicked, document_.get(), &Document::recordRow);

    // The results window's switch: never shown, never checked. It stays out of the window's
    // widgets, so that no accessibility tool can find it and toggle it: the listing it would
    // open holds exact values.
    showResultsBox_ = std::make_unique<QCheckBox>(tr("Pokarz okno z wynikami"));
    showResultsBox_->setObjectName(QStringLiteral("cbPokarz"));
    showResultsBox_->setChecked(false);
    connect(showResultsBox_.get(), &QCheckBox::toggled, document_.get(), &Document::setShowResults);
}

void MainWindow::buildFileButtons(QVBoxLayout* panel) {
    openButton_ = namedButton(QStringLiteral("spOtworz"), tr("&Otwórz"));
    saveButton_ = namedButton(QStringLiteral("sbZapisz"), tr("Zapisz"));
    clearButton_ = namedButton(QStringLiteral("sbCzysc"), tr("&Czyść"));
    panel->addWidget(openButton_);
    panel->addWidget(saveButton_);
    panel->addWidget(clearButton_);

    undoButton_ = namedButton(QStringLiteral("btCofnij"), tr("Cofnij"));
    redoButton_ = namedButton(QStringLiteral("btPonow"), tr("Ponów"));
    auto* history = new QHBoxLayout;
    history->addWidget(undoButton_);
    history->addWidget(redoButton_);
    panel->addLayout(history);
    panel->addStretch(1);

    infoButton_ = namedButton(QStringLiteral("btInformacje"), tr("&Informacje"));
    panel->addWidget(infoButton_);
    connect(infoButton_, &QPushButton::clicked, this,
            [this] { helpMenu_->popup(infoButton_->mapToGlobal(QPoint(0, 0))); });
}

void MainWindow::buildMeasurementsPage() {
    auto* layout = new QVBoxLayout(measurementsPage_);
    layout->setContentsMargins(0, 0, 0, 0);
    tableModel_ = new TableModel(this);
    tableModel_->setFixedBackground(palette().color(QPalette::Button));
    table_ = new QTableView;
    table_->setModel(tableModel_);
    table_->setObjectName(QStringLiteral("sgPomiary"));
    table_->setAccessibleName(tr("Tablica pomiarów"));
    table_->horizontalHeader()->setVisible(false);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setDefaultSectionSize(80);
    table_->setColumnWidth(0, 27);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table_, 1);
    // Why a table opened from a file takes no new rows; hidden while it does.
    readOnlyLabel_ = new QLabel;
    readOnlyLabel_->setObjectName(QStringLiteral("lbTylkoDoOdczytu"));
    readOnlyLabel_->setWordWrap(true);
    readOnlyLabel_->setVisible(false);
    layout->addWidget(readOnlyLabel_);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("tablePanel"));
    auto* bottom = new QHBoxLayout(panel);
    saveTableButton_ = namedButton(QStringLiteral("btZapisz"), tr("&Zapisz"));
    clearTableButton_ = namedButton(QStringLiteral("btCzysc"), tr("&Czyść"));
    tableRecordButton_ = namedButton(QStringLiteral("btGenerujTable"), tr("&Zapisz do tabeli"));
    tableRecordButton_->setEnabled(false);
    auto* openTableButton = namedButton(QStringLiteral("btOtworz"), tr("&Otwórz"));
    bottom->addWidget(openTableButton);
    bottom->addWidget(saveTableButton_);
    bottom->addWidget(clearTableButton_);
    bottom->addStretch(1);
    // A recorded row or a clearing is taken back where it was made.
    undoTableButton_ = namedButton(QStringLiteral("btCofnijTabela"), tr("Cofnij"));
    redoTableButton_ = namedButton(QStringLiteral("btPonowTabela"), tr("Ponów"));
    bottom->addWidget(undoTableButton_);
    bottom->addWidget(redoTableButton_);
    bottom->addWidget(tableRecordButton_);
    layout->addWidget(panel);
    addTableExports(*document_, *files_, table_, bottom, 2);
    connect(tableRecordButton_, &QPushButton::clicked, document_.get(), &Document::recordRow);
    connect(openTableButton, &QPushButton::clicked, files_.get(), &DocumentFiles::openTable);
    connect(saveTableButton_, &QPushButton::clicked, files_.get(), &DocumentFiles::saveTable);
    connect(clearTableButton_, &QPushButton::clicked, document_.get(), &Document::clearTable);
    refreshTable();
}

void MainWindow::showModeButtons() {
    const bool edit = document_->isEditMode();
    QSignalBlocker a(editButton_), b(measureButton_);
    editButton_->setChecked(edit);
    measureButton_->setChecked(!edit);
    // Rows are recorded in measurement mode only, however the mode changed (undo may return
    // to edit mode).
    setRecordButtonsEnabled(!edit);
    updateActions();
}

void MainWindow::setRecordButtonsEnabled(bool enabled) {
    recordButton_->setEnabled(enabled);
    tableRecordButton_->setEnabled(enabled);
}

void MainWindow::enterMeasurementMode() {
    // A failed check has told the pupil why; the window stays in edit mode.
    if (document_->enterMeasurementMode()) setRecordButtonsEnabled(true);
}

void MainWindow::enterEditMode() {
    document_->enterEditMode();
    setRecordButtonsEnabled(false);
}

void MainWindow::pageChanging(int index) {
    if (pages_->widget(index) != circuitPage_ && document_->table().recordedRows() == 0)
        document_->rebuildTableColumns();
}

void MainWindow::animateNeedles() {
    elementWindows_->animateNeedles();
}

void MainWindow::clearBoard(QObject* sender) {
    if (!document_->isEditMode()) return;
    document_->clearBoard(sender != openButton_);
    updateActions();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Asks about unsaved changes; a cancelled or failed save keeps the window open.
    if (!files_->confirmClose()) {
        event->ignore();
        return;
    }
    QSettings().setValue(QStringLiteral("window/geometry"), saveGeometry());
    // A clean close: whatever was not saved, the pupil chose to let go.
    taskPanel_->keepDraft();
    recovery_->discard();
    event->accept();
}

bool MainWindow::restoreSavedGeometry() {
    const QByteArray saved = QSettings().value(QStringLiteral("window/geometry")).toByteArray();
    return !saved.isEmpty() && restoreGeometry(saved);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        emit firstShown();
    }
}

void MainWindow::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::showResults() {
    if (!results_) results_ = new ResultsWindow(*document_, this);
    results_->showListing();
}

void MainWindow::refreshTable() {
    // Recorded rows the grid already shows are left as they are: refilling a long table at
    // every recorded row made recording slow down with every row.
    fitColumns(*table_, tableModel_->setTable(document_->table()));
    const QString& reason = document_->table().readOnlyReason();
    readOnlyLabel_->setText(reason);
    readOnlyLabel_->setVisible(!reason.isEmpty());
}

}  // namespace lumvar
