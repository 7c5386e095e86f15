#include "ui/plot_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/document.h"
#include "app/document_files.h"
#include "chart/chart_module.h"
#include "ui/report_dialog.h"

namespace lumvar {

namespace {

QComboBox* comboBox(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QLabel* labelFor(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

PlotPage::PlotPage(Document& document, DocumentFiles& files, QWidget* parent)
    : QWidget(parent), document_(document), files_(files) {
    setObjectName(QStringLiteral("tsWykres"));
    xBox_ = comboBox("cbOsX");
    yBox_ = comboBox("cbOsY");
    fitBox_ = comboBox("cbDopasowanie");
    fitBox_->addItem(tr("prosta y = a·x + b"), static_cast<int>(FitKind::Line));
    fitBox_->addItem(tr("potęgowa y = c·xⁿ"), static_cast<int>(FitKind::Power));
    fitBox_->setToolTip(tr("Zależność potęgowa rysuje się na osiach logarytmicznych."));
    saveButton_ = new QPushButton(tr("Zapisz wykres"));
    saveButton_->setObjectName(QStringLiteral("btZapiszWykres"));
    reportButton_ = new QPushButton(tr("Sprawozdanie…"));
    reportButton_->setObjectName(QStringLiteral("btSprawozdanie"));
    reportButton_->setToolTip(
        tr("Sprawozdanie z planszą, tabelą, wykresem i wynikami: do druku "
           "albo jako PDF"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(labelFor(tr("Oś &X:"), xBox_));
    choices->addWidget(xBox_);
    choices->addSpacing(8);
    choices->addWidget(labelFor(tr("Oś &Y:"), yBox_));
    choices->addWidget(yBox_);
    choices->addSpacing(8);
    choices->addWidget(labelFor(tr("&Dopasowanie:"), fitBox_));
    choices->addWidget(fitBox_);
    choices->addStretch(1);
    // The page's button sits where the measurement page has its buttons.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // While a task is open, the fit fills an unknown of a hidden element (a menu of them when
    // there are several).
    answerButton_ = new QPushButton(tr("&Wstaw do odpowiedzi"));
    answerButton_->setObjectName(QStringLiteral("btWstawOdpowiedz"));
    buttons->addWidget(answerButton_);
    buttons->addWidget(reportButton_);
    buttons->addWidget(saveButton_);

    // The chart's place: its view comes with the chart module, when the page is first shown.
    chartArea_ = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartArea_);
    chartLayout->setContentsMargins(0, 0, 0, 0);

    // The fit's results as text: selectable and copyable into a report, read by a screen
    // reader. The saved picture carries them in its title instead.
    results_ = new QLabel;
    results_->setObjectName(QStringLiteral("lbWynikDopasowania"));
    results_->setAccessibleName(tr("Wynik dopasowania"));
    results_->setTextFormat(Qt::PlainText);
    results_->setWordWrap(true);
    results_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    results_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    results_->setFocusPolicy(Qt::StrongFocus);
    results_->setFixedWidth(240);
    results_->setContentsMargins(4, 8, 0, 0);
    auto* plotRow = new QHBoxLayout;
    plotRow->addWidget(chartArea_, 1);
    plotRow->addWidget(results_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(choices);
    layout->addLayout(plotRow, 1);
    layout->addLayout(buttons);

    for (QComboBox* box : {xBox_, yBox_, fitBox_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { replot(); });
    connect(saveButton_, &QPushButton::clicked, this, &PlotPage::save);
    connect(reportButton_, &QPushButton::clicked, this, &PlotPage::reportWanted);
    connect(&document_, &Document::tableChanged, this, &PlotPage::followTable);
    connect(answerButton_, &QPushButton::clicked, this, &PlotPage::chooseAnswerTarget);
    connect(&document_, &Document::taskChanged, this, &PlotPage::followTask);
    connect(&document_, &Document::circuitChanged, this, &PlotPage::followTask);
    followTask();
    followTable();
}

void PlotPage::followTask() {
    answerTargets_.clear();
    document_.circuit().forEach([&](const Element& e, Cell) {
        if (e.hidden()) answerTargets_.push_back(e.id());
    });
    answerButton_->setVisible(document_.circuit().task() && !answerTargets_.empty());
}

void PlotPage::chooseAnswerTarget() {
    if (answerTargets_.size() == 1) {
        emit answerWanted(answerTargets_.front());
        return;
    }
    // Several unknown elements: the pupil says which one the line is about.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (ElementId id : answerTargets_)
        if (const Element* e = document_.element(id))
            menu->addAction(e->name(), this, [this, id] { emit answerWanted(id); });
    menu->popup(answerButton_->mapToGlobal(QPoint(0, answerButton_->height())));
}

const Plot& PlotPage::plot() {
    if (tableStale_) {
        followColumns();
        computePlot();
        chartStale_ = true;
    }
    return plot_;
}

void PlotPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (tableStale_ || chartStale_) refresh();
}

void PlotPage::followTable() {
    // A hidden page follows the table when it is shown: recording a long table redrew the
    // plot at every row.
    tableStale_ = true;
    if (isVisible()) refresh();
}

void PlotPage::refresh() {
    if (tableStale_) followColumns();
    replot();
}

void PlotPage::followColumns() {
    tableStale_ = false;
    ColumnTable now = columnTable(document_.table());
    const AxisChoice axes = followAxes(table_, {xBox_->currentIndex(), yBox_->currentIndex()}, now);
    table_ = std::move(now);
    for (QComboBox* box : {xBox_, yBox_}) {
        const QSignalBlocker block(box);
        box->clear();
        for (const TableColumn& c : table_.columns)
            box->addItem(c.header());
    }
    const QSignalBlocker bx(xBox_), by(yBox_);
    xBox_->setCurrentIndex(axes.x);
    yBox_->setCurrentIndex(axes.y);
}

void PlotPage::computePlot() {
    plot_ = makePlot(table_, xBox_->currentIndex(), yBox_->currentIndex(),
                     static_cast<FitKind>(fitBox_->currentData().toInt()));
    results_->setText((plot_.summary + plot_.notes).join(QLatin1Char('\n')));
    saveButton_->setEnabled(!plot_.points.empty());
}

void PlotPage::replot() {
    computePlot();
    // The chart is drawn only where it is seen: one redrawn before it was ever shown kept its
    // first axes on screen under the later ones.
    chartStale_ = !isVisible();
    if (chartStale_) return;
    if (QWidget* view = chartView()) chart_->showPlot(*view, plot_);
}

const ChartModule* PlotPage::chartModule() {
    if (chart_) return chart_;
    // Beside the program in the build tree as once installed, as lumvar-cli finds its modules.
    chartLibrary_.setFileName(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/" LUMVAR_MODULE_FROM_BIN "/") +
                              QString::fromLatin1(ChartModuleFile));
    if (const auto entry =
            reinterpret_cast<ChartModuleEntryPoint>(chartLibrary_.resolve(ChartModuleEntry)))
        chart_ = entry();
    if (!chart_ && !chartArea_->findChild<QLabel*>()) {
        auto* why =
            new QLabel(tr("Nie można wczytać modułu wykresu: ") + chartLibrary_.errorString());
        why->setObjectName(QStringLiteral("lbBrakModulu"));
        why->setWordWrap(true);
        chartArea_->layout()->addWidget(why);
    }
    return chart_;
}

QWidget* PlotPage::chartView() {
    if (!view_ && chartModule()) {
        view_ = chart_->makeView();
        // The chart's picture for a screen reader; its numbers are in the fit text beside it.
        view_->setAccessibleName(tr("Wykres"));
        chartArea_->layout()->addWidget(view_);
    }
    return view_;
}

void PlotPage::save() {
    FileDialogRequest request;
    request.filter =
        tr("Obraz PNG (*.png)|*.png|Rysunek SVG (*.svg)|*.svg|Wszystkie pliki (*.*)|*.*");
    request.defaultExt = QStringLiteral(".png");
    const ChartModule* chart = chartModule();
    if (!chart) return;
    const Plot plot = plot_;
    files_.exportFile(request, [plot, chart](const QString& path) {
        return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? chart->plotSvg(plot)
                                                                          : chart->plotPng(plot);
    });
}

void PlotPage::openReport(std::optional<TaskAnswer> answer) {
    auto* dialog = new ReportDialog(
        document_, files_, [this] { return plot(); }, std::move(answer), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace lumvar
