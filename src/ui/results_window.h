// The results window: the listing of the last analysis in a memo. Hidden in ordinary use.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace lumvar {

class Document;

class ResultsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ResultsWindow(const Document& document, QWidget* parent = nullptr);
    // Fills the memo from the document's listing and shows the window.
    void showListing();

  private:
    const Document& document_;
    QPlainTextEdit* memo_ = nullptr;
};

}  // namespace lumvar
