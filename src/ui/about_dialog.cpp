#include "ui/about_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/language.h"
#include "render/piece_images.h"

namespace lumvar {

namespace {

QLabel* bold(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);  // a longer translation takes a second line
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* wrapped(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

}  // namespace

QImage titlePicture(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(250, 250, 245));
    QPainter p(&img);
    // A loop of a source, a resistor and an ammeter, drawn from the program's own pictures:
    // only the pieces it shows, since the splash window draws it before anything else.
    const int s = 40, x0 = (width - 5 * s) / 2, y0 = (height - 3 * s) / 2 - 20;
    p.fillRect(QRect(x0 - 10, y0 - 10, 5 * s + 20, 3 * s + 20), Qt::white);
    p.setPen(QColor(200, 200, 190));
    p.drawRect(QRect(x0 - 10, y0 - 10, 5 * s + 20, 3 * s + 20));
    auto put = [&](Piece piece, int col, int row) {
        p.drawImage(QRect(x0 + col * s, y0 + row * s, s, s), pieceImage(piece));
    };
    put(Piece::CornerRightBottom, 0, 0);
    put(Piece::Source, 1, 0);
    put(Piece::Horizontal, 2, 0);
    put(Piece::Ammeter, 3, 0);
    put(Piece::CornerLeftBottom, 4, 0);
    put(Piece::Vertical, 0, 1);
    put(Piece::Vertical, 4, 1);
    put(Piece::CornerTopRight, 0, 2);
    put(Piece::Horizontal, 1, 2);
    put(Piece::Resistor, 2, 2);
    put(Piece::Horizontal, 3, 2);
    put(Piece::CornerLeftTop, 4, 2);
    QFont f = p.font();
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 60, 120));
    p.drawText(QRect(0, height - 70, width, 60), Qt::AlignCenter,
               QCoreApplication::translate("AboutDialog", "Symulator obwodu\nprądu stałego"));
    return img;
}

AboutDialog::AboutDialog(QWidget* owner)
    // A fixed dialog: a title and a close button, nothing to minimise, maximise or resize.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("O programie"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    outer->addWidget(panel);
    auto* v = new QVBoxLayout(panel);

    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(QPixmap::fromImage(pieceImage(Piece::Ammeter).scaled(32, 32)));
    head->addWidget(icon);
    auto* title = new QLabel(tr("Program LUMVAR  w. 1.1"));
    title->setWordWrap(true);
    QFont tf = title->font();
    tf.setPixelSize(19);
    title->setFont(tf);
    head->addWidget(title, 1);
    v->addLayout(head);

    v->addWidget(bold(tr("Pomysł i opracowanie dydaktyczne:")));
    v->addWidget(wrapped(tr("zespół nauczycieli fizyki")));
    v->addWidget(bold(tr("Program:")));
    v->addWidget(wrapped(tr("zespół programistów Lumvar")));
    v->addWidget(bold(tr("Testy w szkole:")));
    v->addWidget(wrapped(tr("uczniowie i nauczyciele pracowni fizycznych")));
    v->addSpacing(8);
    v->addWidget(bold(tr("Minimalne wymagania systemowe:")));
    v->addWidget(
        wrapped(tr("procesor 64-bitowy 1 GHz, 2 GB pamięci RAM, 50 MB wolnego miejsca na dysku, "
                   "ekran 1024 × 768 w kolorze 24-bitowym, Debian 12 lub inny system Linux "
                   "z biblioteką Qt 6.")));
    v->addWidget(bold(tr("Zalecane wymagania systemowe:")));
    v->addWidget(wrapped(
        tr("procesor dwurdzeniowy 2 GHz, 4 GB pamięci RAM, 100 MB wolnego miejsca na dysku, "
           "ekran 1280 × 1024 lub większy, Debian 12 z biblioteką Qt 6.")));
    v->addStretch(1);

    // The language is chosen for the next start: the windows open now keep their texts.
    auto* languageRow = new QHBoxLayout;
    auto* languageLabel = new QLabel(tr("Język:"));
    auto* language = new QComboBox;
    language->setObjectName(QStringLiteral("cbJezyk"));
    languageLabel->setBuddy(language);
    // Each language by its own name, so that a pupil finds theirs whatever the program speaks.
    language->addItem(QStringLiteral("Polski"), languageCode(Language::Polish));
    language->addItem(QStringLiteral("English"), languageCode(Language::English));
    language->addItem(QStringLiteral("Українська"), languageCode(Language::Ukrainian));
    language->setCurrentIndex(language->findData(languageCode(startLanguage())));
    connect(language, &QComboBox::activated, this,
            [language] { storeLanguage(languageFromCode(language->currentData().toString())); });
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language, 1);
    v->addLayout(languageRow);
    auto* languageNote = wrapped(tr("Nowy język obowiązuje od następnego uruchomienia programu."));
    languageNote->setObjectName(QStringLiteral("lbJezykUwaga"));
    v->addWidget(languageNote);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    v->addWidget(buttons);
    // The original's size, taller only where a translation needs more lines.
    constexpr int Width = 361, Height = 489;
    // A box layout shares out the height before it asks wrapped labels what they need at
    // their width: each is given the lines it needs at the width it will have as a minimum.
    const auto margins = [](const QLayout* l) {
        return l->contentsMargins().left() + l->contentsMargins().right();
    };
    const int textWidth = Width - margins(outer) - 2 * panel->frameWidth() - margins(v);
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        if (!label->wordWrap()) continue;
        const int width =
            label == title ? textWidth - icon->sizeHint().width() - head->spacing() : textWidth;
        label->setMinimumHeight(label->heightForWidth(width));
    }
    setFixedSize(Width, std::max(Height, minimumSizeHint().height()));
}

SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen) {
    setWindowTitle(QStringLiteral("splash"));
    setFixedSize(355, 313);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto* frame = new QLabel;
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setPixmap(QPixmap::fromImage(titlePicture(344, 275)));
    v->addWidget(frame);
    auto* name = new QLabel(QStringLiteral("Lumvar"));
    name->setAlignment(Qt::AlignCenter);
    name->setFixedHeight(28);
    QFont f = name->font();
    f.setPixelSize(19);
    name->setFont(f);
    v->addWidget(name);
}

}  // namespace lumvar
