#include "ui/plot_page.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/document.h"
#include "chart/plot_chart.h"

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

PlotPage::PlotPage(Document& document, QWidget* parent) : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("tsWykres"));
    xBox_ = comboBox("cbOsX");
    yBox_ = comboBox("cbOsY");
    fitBox_ = comboBox("cbDopasowanie");
    fitBox_->addItem(QStringLiteral("prosta y = a·x + b"), static_cast<int>(FitKind::Line));
    fitBox_->addItem(QStringLiteral("potęgowa y = c·xⁿ"), static_cast<int>(FitKind::Power));
    fitBox_->setToolTip(QStringLiteral("Zależność potęgowa rysuje się na osiach logarytmicznych."));
    saveButton_ = new QPushButton(QStringLiteral("Zapisz wykres"));
    saveButton_->setObjectName(QStringLiteral("btZapiszWykres"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(labelFor(QStringLiteral("Oś &X:"), xBox_));
    choices->addWidget(xBox_);
    choices->addSpacing(8);
    choices->addWidget(labelFor(QStringLiteral("Oś &Y:"), yBox_));
    choices->addWidget(yBox_);
    choices->addSpacing(8);
    choices->addWidget(labelFor(QStringLiteral("&Dopasowanie:"), fitBox_));
    choices->addWidget(fitBox_);
    choices->addStretch(1);
    // The page's button sits where the measurement page has its buttons.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton_);

    view_ = new QChartView(new QChart);
    view_->setObjectName(QStringLiteral("chartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->chart()->setObjectName(QStringLiteral("chart"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(choices);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);

    for (QComboBox* box : {xBox_, yBox_, fitBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &PlotPage::replot);
    connect(saveButton_, &QPushButton::clicked, this, &PlotPage::save);
    connect(&document_, &Document::tableChanged, this, &PlotPage::followTable);
    followTable();
}

void PlotPage::followTable() {
    table_ = columnTable(document_.table());
    // A column is known by its element and its place among the element's columns: its unit
    // comes only with the first row, and clearing the table gives the same columns again.
    QStringList keys;
    for (const TableColumn& c : table_.columns) {
        const auto same = std::count_if(keys.cbegin(), keys.cend(), [&](const QString& k) {
            return k.section(QLatin1Char('\t'), 0, 0) == c.title;
        });
        keys << c.title + QLatin1Char('\t') + QString::number(same);
    }
    const QString oldX = keys_.value(xBox_->currentIndex());
    const QString oldY = keys_.value(yBox_->currentIndex());
    keys_ = keys;

    // Unless the pupil chose, the first meter goes along X and the next one along Y (a
    // voltmeter against an ammeter: the source's or the resistor's line).
    std::vector<int> meters;
    for (int c = 0; c < static_cast<int>(table_.columns.size()); ++c)
        if (table_.columns[static_cast<size_t>(c)].isMeter()) meters.push_back(c);
    const int count = static_cast<int>(table_.columns.size());
    int x = meters.size() >= 2 ? meters[0] : 0;
    int y = meters.size() >= 2 ? meters[1] : std::min(1, count - 1);
    if (keys_.contains(oldX)) x = static_cast<int>(keys_.indexOf(oldX));
    if (keys_.contains(oldY)) y = static_cast<int>(keys_.indexOf(oldY));

    for (QComboBox* box : {xBox_, yBox_}) {
        const QSignalBlocker block(box);
        box->clear();
        for (const TableColumn& c : table_.columns)
            box->addItem(c.header());
    }
    {
        const QSignalBlocker bx(xBox_), by(yBox_);
        xBox_->setCurrentIndex(count > 0 ? x : -1);
        yBox_->setCurrentIndex(count > 0 ? y : -1);
    }
    replot();
}

void PlotPage::replot() {
    plot_ = makePlot(table_, xBox_->currentIndex(), yBox_->currentIndex(),
                     static_cast<FitKind>(fitBox_->currentData().toInt()));
    showPlot(*view_->chart(), plot_);
    saveButton_->setEnabled(!plot_.points.empty());
}

void PlotPage::save() {
    FileDialogRequest request;
    request.filter = QStringLiteral(
        "Obraz PNG (*.png)|*.png|Rysunek SVG (*.svg)|*.svg|Wszystkie pliki (*.*)|*.*");
    request.defaultExt = QStringLiteral(".png");
    const Plot plot = plot_;
    document_.exportFile(request, [plot](const QString& path) {
        return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? plotSvg(plot)
                                                                          : plotPng(plot);
    });
}

}  // namespace lumvar
