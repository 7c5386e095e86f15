/*
 * A separate top-level window (Qt::Window even with a parent) holding a monospaced, non-wrapping
 * memo. It stays empty until showListing replaces the memo's text with the document's listing
 * lines joined by newlines, then shows and raises the window.
 */
#include "ui/results_window.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/document.h"

namespace lumvar {

ResultsWindow::ResultsWindow(const Document& document, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document) {
    setObjectName(QStringLiteral("WynikiForm"));
    setWindowTitle(tr("Okno z wynikami"));
    setGeometry(328, 295, 505, 378);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("memo"));
    // The monospace hint keeps a fixed-width fallback where the family is missing.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    memo_->setFont(font);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memo_);
}

void ResultsWindow::showListing() {
    memo_->setPlainText(document_.listing().join(QLatin1Char('\n')));
    show();
    raise();
}

}  // namespace lumvar
