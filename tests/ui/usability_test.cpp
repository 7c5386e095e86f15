// The main window as a pupil meets it with the keyboard and the eyes: the fixed About window,
// message boxes with one line break, table columns wide enough for their texts, the pressed
// mode button, palette pieces that tell their names, and the board and palettes driven from
// the keyboard alone.
#include <QHelpEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include "main_window_fixture.h"
#include "platform/qt_dialogs.h"
#include "ui/element_window.h"

namespace lumvar::test {
namespace {

// Keyboard input and scroll-area helpers shared by the tests below; board(), cellRect(), child()
// and the other helpers come from MainWindowTest.
class Usability : public MainWindowTest {
  protected:
    // Clicks go to the window's handle, so they reach whichever widget has focus, just as a
    // pupil's keys would.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), k, mods);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QScrollArea* scroll() { return child<QScrollArea>("boardScroll"); }
    // The scroll position as a point (horizontal, vertical), so a whole position can be compared
    // in one check.
    QPoint scrolled() {
        return {scroll()->horizontalScrollBar()->value(), scroll()->verticalScrollBar()->value()};
    }
    // True only if the whole cell lies inside the viewport: its top-left is mapped from board to
    // viewport coordinates and its square of CellSize must fit there.
    bool shows(Cell c) {
        const QRect inViewport(board()->mapTo(scroll()->viewport(), cellRect(c).topLeft()),
                               QSize(CellSize, CellSize));
        return scroll()->viewport()->rect().contains(inViewport);
    }
};

TEST_F(Usability, TheAboutWindowIsAFixedDialog) {
    Qt::WindowFlags flags;
    QSize minimum, maximum;
    // trigger() blocks while the About box runs modally, so the box is read from a zero-delay
    // timer that fires inside its event loop; closing it lets trigger() return.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        flags = box->windowFlags();
        minimum = box->minimumSize();
        maximum = box->maximumSize();
        box->close();
    });
    child<QAction>("actionAbout")->trigger();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // A minimum size equal to the maximum means the window cannot be resized.
    EXPECT_EQ(minimum, maximum);
}

// Both "\n\r" and "\r\n" must become a single "\n", and text without breaks must pass unchanged.
TEST(MessageBoxes, ShowTheCaptionAsItIsAndOneLineBreakPerBreak) {
    const struct {
        QString text, shown;
    } cases[] = {
        {QStringLiteral("Zakresu miernika nie można zmieniać.\n\rZmiana zakresu jest możliwa."),
         QStringLiteral("Zakresu miernika nie można zmieniać.\nZmiana zakresu jest możliwa.")},
        {QStringLiteral("Jeden.\r\nDwa.\r\nTrzy."), QStringLiteral("Jeden.\nDwa.\nTrzy.")},
        {QStringLiteral("Bez podziału."), QStringLiteral("Bez podziału.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageBoxText(c.text), c.shown);

    // The real box, as the program shows it.
    QtDialogService service;
    QString title, text;
    // As with the About box, message() blocks until the box is accepted, so the box is inspected
    // from inside its own loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    service.message(cases[0].text, QStringLiteral("Uwaga!"), MsgIcon::Information, MsgButtons::Ok);
    EXPECT_EQ(title, QStringLiteral("Uwaga!"));
    EXPECT_EQ(text, cases[0].shown);
}

TEST_F(Usability, TableColumnsAreAsWideAsTheirTitlesAndValues) {
    loadPlan(R"(
        ┌ E A ┐
        └ V R ┘
    )");
    // Only these three cells are marked for recording, and their texts become the titled columns
    // checked below.
    for (const Cell c : {Cell{0, 1}, Cell{0, 2}, Cell{1, 1}})
        document().setRecordFlag(idAt(c.row, c.column), true);
    measure();
    // Generating fills the table "sgPomiary", whose column widths are checked against their texts.
    QTest::mouseClick(child<QPushButton>("btGeneruj"), Qt::LeftButton);
    auto* table = child<QTableView>("sgPomiary");
    const QAbstractItemModel* model = table->model();
    const QFontMetrics fm = table->fontMetrics();
    int titled = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString text = model->index(r, c).data().toString();
            // Empty cells set no width requirement.
            if (text.isEmpty()) continue;
            // "Amperomierz-1" used to be cut to "Amperom…" at 80 pixels.
            EXPECT_GT(table->columnWidth(c), fm.horizontalAdvance(text)) << text.toStdString();
            // Row 0 holds the titles, so this counts the non-empty titles across all columns.
            titled += r == 0;
        }
        // Even narrow texts keep at least 27 pixels for the first column and 80 for the others.
        EXPECT_GE(table->columnWidth(c), c == 0 ? 27 : 80);
    }
    EXPECT_GE(titled, 6);  // "Lp.", three source columns, two meters
}

TEST_F(Usability, ThePressedModeButtonStandsOut) {
    loadPlan(R"(
        ┌ E ┐
        └ R ┘
    )");
    // Pressed, a button's face is in the selection colour (nearer to it than to the colour of
    // a button); the other's is not.
    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    auto highlighted = [&](const char* name) {
        QWidget* b = child<QWidget>(name);
        const QImage img = b->grab().toImage();
        // One pixel of the button face, in the middle column three pixels below the top edge.
        const QColor face = img.pixelColor(img.width() / 2, 3);
        return distance(face, b->palette().color(QPalette::Highlight)) <
               distance(face, b->palette().color(QPalette::Button));
    };
    EXPECT_TRUE(highlighted("sbEdycja"));
    EXPECT_FALSE(highlighted("sbPomiary"));
    // Measuring switches modes, so the two buttons must trade their highlight.
    measure();
    EXPECT_FALSE(highlighted("sbEdycja"));
    EXPECT_TRUE(highlighted("sbPomiary"));
}

TEST_F(Usability, PalettePiecesTellTheirNames) {
    const QString corner = QStringLiteral("Połączenie: narożnik");
    const QString straight = QStringLiteral("Połączenie: prosty odcinek");
    const QString tee = QStringLiteral("Połączenie: rozgałęzienie");
    const struct {
        PaletteView* palette;
        QStringList names;
    } palettes[] = {
        {elementPalette(),
         {"Opornik", "Źródło", "Żarówka", "Amperomierz", "Woltomierz", "Przycisk"}},
        {wirePalette(),
         {corner, corner, straight, corner, corner, straight, tee, tee,
          QStringLiteral("Połączenie: skrzyżowanie bez połączenia"), tee, tee,
          QStringLiteral("Połączenie: węzeł")}},
    };
    for (const auto& p : palettes) {
        for (int i = 0; i < p.names.size(); ++i) {
            const QPoint at =
                cellRect({i / PaletteView::Columns, i % PaletteView::Columns}).center();
            // sendEvent delivers the tool-tip request synchronously, so QToolTip::text() already
            // holds the palette's answer when it returns.
            QHelpEvent help(QEvent::ToolTip, at, p.palette->mapToGlobal(at));
            QApplication::sendEvent(p.palette, &help);
            EXPECT_EQ(QToolTip::text(), p.names[i]) << i;
        }
    }
}

TEST_F(Usability, TheKeysOfAGridMoveTheCurrentCellAndKeepItInView) {
    // The walk starts at (0,0); cells are written {row, column}.
    leftClick(board(), cellCentre(0, 0));
    ASSERT_TRUE(board()->hasFocus());
    for (const Qt::Key k :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        key(k);
    // Three Rights and two Downs from (0,0) give row 2, column 3.
    EXPECT_EQ(board()->currentCell(), (Cell{2, 3}));
    EXPECT_TRUE(board()->selection().isSingle());
    // Shift extends the selection from (2,3) while the current cell moves on to (3,5).
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(board()->currentCell(), (Cell{3, 5}));
    EXPECT_EQ(board()->selection(), (CellRange{3, 2, 5, 3}));  // from where Shift began
    // Home goes to column 0 of the same row and drops the extended selection.
    key(Qt::Key_Home);
    EXPECT_EQ(board()->currentCell(), (Cell{3, 0}));
    EXPECT_TRUE(board()->selection().isSingle());
    // Ctrl+End jumps to the last cell of the 30-by-30 board, which must then be scrolled into
    // view.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(board()->currentCell(), (Cell{29, 29}));
    EXPECT_TRUE(shows({29, 29}));  // scrolled along
    key(Qt::Key_PageUp);
    EXPECT_LT(board()->currentCell().row, 29);
    EXPECT_TRUE(shows(board()->currentCell()));
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(board()->currentCell(), (Cell{0, 0}));
    EXPECT_TRUE(shows({0, 0}));
    key(Qt::Key_Up);  // at the edge it stays
    EXPECT_EQ(board()->currentCell(), (Cell{0, 0}));
}

// The scroll bars are moved after the click, so the current cell may sit outside the view;
// returning focus to the board must not scroll it.
TEST_F(Usability, TabMovesBetweenBoardPalettesAndButtonsWithoutScrolling) {
    leftClick(board(), cellCentre(2, 2));
    key(Qt::Key_Down, Qt::NoModifier);
    scroll()->horizontalScrollBar()->setValue(300);
    scroll()->verticalScrollBar()->setValue(250);
    const QPoint before = scrolled();
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), elementPalette());
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), wirePalette());
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), child<QWidget>("sbEdycja"));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), board());
    // The whole scroll position must match the one taken before the first Tab.
    EXPECT_EQ(scrolled(), before);  // the board did not jump to its corner
}

TEST_F(Usability, ACircuitIsBuiltAndMeasuredWithTheKeyboardAlone) {
    board()->setFocus();
    ASSERT_TRUE(board()->hasFocus());
    // A piece from a palette onto the board's current cell: Tab to the palette, the arrows to
    // the piece, Enter, and back to the board.
    auto place = [&](Piece piece) {
        PaletteView* palette = paletteOf(piece);
        const int tabs = palette == elementPalette() ? 1 : 2;
        for (int i = 0; i < tabs; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), palette);
        const int target = paletteIndex(piece);
        // The row is found first with Down or Up, comparing the rows of the current and target
        // indexes, and then the column with Right or Left.
        while (palette->currentIndex() / PaletteView::Columns < target / PaletteView::Columns)
            key(Qt::Key_Down);
        while (palette->currentIndex() / PaletteView::Columns > target / PaletteView::Columns)
            key(Qt::Key_Up);
        while (palette->currentIndex() < target)
            key(Qt::Key_Right);
        while (palette->currentIndex() > target)
            key(Qt::Key_Left);
        // Enter places the chosen piece on the board's current cell.
        key(Qt::Key_Return);
        for (int i = 0; i < tabs; ++i)
            key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), board());
    };
    const struct {
        Qt::Key move;  // to the cell, from the one before
        Piece piece;
    } steps[] = {
        {Qt::Key_unknown, Piece::CornerRightBottom},
        {Qt::Key_Right, Piece::Source},
        {Qt::Key_Right, Piece::CornerLeftBottom},
        {Qt::Key_Down, Piece::CornerLeftTop},
        {Qt::Key_Left, Piece::Resistor},
        {Qt::Key_Left, Piece::CornerTopRight},
    };
    // The route (0,0), (0,1), (0,2), (1,2), (1,1), (1,0) lays a closed loop of corners around the
    // source and the resistor.
    for (const auto& step : steps) {
        if (step.move != Qt::Key_unknown) key(step.move);
        place(step.piece);
    }
    EXPECT_EQ(at(0, 1)->piece(), Piece::Source);
    EXPECT_EQ(at(1, 1)->piece(), Piece::Resistor);
    EXPECT_EQ(at(1, 0)->piece(), Piece::CornerTopRight);

    key(Qt::Key_P, Qt::AltModifier);  // "&Pomiary": the button animates its click
    // The mnemonic's click is animated, so the mode change is awaited for up to 2000 ms instead of
    // being checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(!document().isEditMode(), 2000);
    // The closed loop measures without asking anything, and the source then carries a current.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_NE(document().readings().source(at(0, 1)->id()).current, 0);

    // The element menu from the keyboard, at the current cell, and its parameters window.
    key(Qt::Key_Right);
    // The last piece went on (1,0), so one Right lands on the resistor.
    ASSERT_EQ(board()->currentCell(), (Cell{1, 1}));
    // Shift+F10 opens the board's context menu for the current cell, without the mouse.
    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(boardMenu()->isVisible());
    QTest::keyClick(boardMenu(), Qt::Key_P);  // "&Pokaż parametry"
    // Parameter windows are looked up by element id, here the resistor's.
    ElementWindow* parameters = window->elementWindows().window(idAt(1, 1));
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->isVisible());
    EXPECT_EQ(parameters->windowTitle(), QStringLiteral("Opornik-1"));
}

}  // namespace
}  // namespace lumvar::test
