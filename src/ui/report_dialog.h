// "Sprawozdanie": the pupil fills in the report's header (name, class, date, title, and a
// conclusion if they like), then prints the report ("Drukuj", Qt's print dialog) or saves it as
// PDF ("Zapisz PDF", through the program's save dialog). The report holds the board, the
// measurement table and the plot as the "Wykres" page shows it, and the answer to a task when
// one is given.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "model/plot.h"
#include "model/task.h"
#include "render/report.h"

class QLineEdit;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace lumvar {

class Document;
class DocumentFiles;

class ReportDialog : public QDialog {
    Q_OBJECT
  public:
    // `plot` gives the plot the report shows (the "Wykres" page's); `answer` is the pupil's
    // answer to the open task, if there is one.
    ReportDialog(Document& document, DocumentFiles& files, std::function<Plot()> plot,
                 std::optional<TaskAnswer> answer = std::nullopt, QWidget* parent = nullptr);

    // The report as the fields and the document give it now.
    Report report() const;
    // "Zapisz PDF": asks for a file and writes the report; true when it was written.
    bool savePdf();
    // Draws the report on a printer the pupil chose (or any paged device); a failure is told.
    bool printOn(QPagedPaintDevice& device);

  private:
    void print();

    Document& document_;
    DocumentFiles& files_;
    std::function<Plot()> plot_;
    std::optional<TaskAnswer> answer_;
    QLineEdit* name_ = nullptr;
    QLineEdit* class_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* conclusion_ = nullptr;
};

}  // namespace lumvar
