/*
 * Builds the report's dialog and turns its fields into a Report on demand. The name and class come
 * from the task's answer when one is given, the date is today's text, and the title is a default
 * made from the document's circuit. report() is called afresh by both ways out: "Zapisz PDF"
 * writes through the program's save dialog, and "Drukuj" paints on a printer chosen in Qt's print
 * dialog. Either one closes the dialog with accept only when the report was written, and "Zamknij"
 * rejects.
 */
#include "ui/report_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/document.h"
#include "app/document_files.h"

namespace lumvar {

namespace {

QLineEdit* lineEdit(const char* name, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(280);
    return edit;
}

QPushButton* button(const char* name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so pressing Enter in one of the fields does not press one of these
    // buttons.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

ReportDialog::ReportDialog(Document& document, DocumentFiles& files, std::function<Plot()> plot,
                           std::optional<TaskAnswer> answer, QWidget* parent)
    : QDialog(parent),
      document_(document),
      files_(files),
      plot_(std::move(plot)),
      answer_(std::move(answer)) {
    setObjectName(QStringLiteral("SprawozdanieForm"));
    setWindowTitle(tr("Sprawozdanie"));
    // A task's answer carries the pupil's name and class already.
    name_ = lineEdit("edImie", answer_ ? answer_->pupilName : QString());
    class_ = lineEdit("edKlasa", answer_ ? answer_->pupilClass : QString());
    date_ = lineEdit("edData", todayText());
    title_ = lineEdit("edTemat", defaultReportTitle(document.circuit()));
    conclusion_ = new QPlainTextEdit;
    conclusion_->setObjectName(QStringLiteral("meWnioski"));
    // Tab moves to the next widget instead of typing a tab into the conclusion.
    conclusion_->setTabChangesFocus(true);
    conclusion_->setMinimumHeight(90);

    auto* form = new QFormLayout;
    form->addRow(tr("&Imię i nazwisko:"), name_);
    form->addRow(tr("&Klasa:"), class_);
    form->addRow(tr("&Data:"), date_);
    form->addRow(tr("&Temat:"), title_);
    form->addRow(tr("&Wnioski (niewymagane):"), conclusion_);

    QPushButton* print = button("btDrukuj", tr("Drukuj"));
    QPushButton* save = button("btZapiszPdf", tr("Zapisz PDF"));
    QPushButton* close = button("btZamknij", tr("Zamknij"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(print, &QPushButton::clicked, this, &ReportDialog::print);
    // A cancelled or failed save leaves the dialog open with the fields as the pupil typed them.
    connect(save, &QPushButton::clicked, this, [this] {
        if (savePdf()) accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

Report ReportDialog::report() const {
    Report r;
    // The four one-line fields are trimmed, but the conclusion is kept as typed.
    r.header = {name_->text().trimmed(), class_->text().trimmed(), date_->text().trimmed(),
                title_->text().trimmed(), conclusion_->toPlainText()};
    // A pointer into the document, not a copy of the circuit.
    r.circuit = &document_.circuit();
    r.table = columnTable(document_.table());
    // The plot is asked for now, so a report shows the plot as it stands when it is printed or
    // saved, not when the dialog was opened.
    r.plot = plot_();
    r.answer = answer_;
    return r;
}

bool ReportDialog::savePdf() {
    FileDialogRequest request;
    request.filter = tr("Dokument PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
    request.defaultExt = QStringLiteral(".pdf");
    // The report is assembled before the save dialog is shown, and the writer ignores the chosen
    // path.
    const Report r = report();
    return files_.exportFile(request, [&r](const QString&) { return reportPdf(r); });
}

bool ReportDialog::printOn(QPagedPaintDevice& device) {
    if (paintReport(device, report())) return true;
    // On failure an error goes to the document and false is returned, so print() leaves the dialog
    // open.
    document_.report({tr("Nie udało się wydrukować sprawozdania."), Severity::Error, std::nullopt});
    return false;
}

void ReportDialog::print() {
    QPrinter printer(QPrinter::HighResolution);
    // The page is set up before the print dialog, which then starts from it; a cancelled print
    // dialog leaves this dialog open.
    setUpReportPage(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Drukuj sprawozdanie"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (printOn(printer)) accept();
}

}  // namespace lumvar
