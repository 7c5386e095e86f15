/*
 * Builds the results window around one unwrapped, monospaced memo and fills it from the board's
 * listing when asked.
 */
#include "analysis/results_window_ui.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "board/board.h"

namespace lumvar {

TWynikiForm::TWynikiForm(Board* board, QWidget* parent)
    : QWidget(parent, Qt::Window), board_(board) {
    setWindowTitle(QStringLiteral("Okno z wynikami"));
    setGeometry(328, 295, 505, 378);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit;
    // A monospaced font with no wrapping keeps the listing's ten-wide columns lined up.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    Memo1->setFont(font);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1);
}

void TWynikiForm::showListing() {
    // The lines are joined again on each call and replace whatever the memo held.
    Memo1->setPlainText(board_->ResultsMemo.join(QLatin1Char('\n')));
    show();
    raise();
}

}  // namespace lumvar
