// The results window (TWynikiForm): the listing of the last analysis in a memo. Hidden in
// ordinary use; the analysis keeps its listing on the board either way.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace lumvar {

class Board;

class TWynikiForm : public QWidget {
    Q_OBJECT
  public:
    explicit TWynikiForm(Board* board, QWidget* parent = nullptr);
    // Fills the memo from the board's listing and shows the window.
    void showListing();
    QPlainTextEdit* Memo1 = nullptr;

  private:
    Board* board_;
};

}  // namespace lumvar
