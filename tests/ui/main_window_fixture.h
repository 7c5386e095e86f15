// The main window as a pupil meets it, for the tests of the board editor, the board's drawing,
// the main window and the lesson: shown and active, its questions answered by a script, its
// widgets found by their object names, and the mouse sent through the window system.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QRegion>
#include <QSettings>
#include <QtTest/QTest>
#include <memory>
#include <string_view>

#include "app/document.h"
#include "app/document_files.h"
#include "render/board_image.h"
#include "support/plan.h"
#include "support/scripted_dialogs.h"
#include "support/test_support.h"
#include "support/ui_support.h"
#include "ui/board_editor.h"
#include "ui/board_view.h"
#include "ui/element_windows.h"
#include "ui/main_window.h"
#include "ui/meter_window.h"

namespace lumvar::test {

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QSettings().clear();  // what an earlier test's window remembered
        window = std::make_unique<MainWindow>(&dialogs);
        document().setNoise(NoiseModel(TestSeed, true));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    Document& document() { return window->document(); }
    DocumentFiles& files() { return window->files(); }
    const Circuit& circuit() { return window->document().circuit(); }
    BoardEditor& editor() { return window->editor(); }
    const Element* at(int row, int column) { return circuit().at({row, column}); }
    // The id of the element at a cell; 0 when the cell is empty.
    ElementId idAt(int row, int column) {
        const Element* e = at(row, column);
        return e ? e->id() : 0;
    }

    // A child of the main window by its object name (the test fails when there is none).
    template <typename T>
    T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no " << name;
        return w;
    }
    BoardView* board() { return child<BoardView>("FGrid"); }
    PaletteView* elementPalette() { return child<PaletteView>("DGElementy"); }
    PaletteView* wirePalette() { return child<PaletteView>("DGPolaczenia"); }
    QMenu* boardMenu() { return child<QMenu>("PopupMenu"); }

    // The board holds this plan instead (as a file would bring it: edit mode, nothing to save).
    void loadPlan(std::string_view plan, Cell origin = {}) {
        Circuit c;
        placePlan(c, plan, origin, document().noise());
        document().load(std::move(c));
    }

    // Centres of a board cell and of a palette cell (palette cells are numbered row by row).
    static QPoint cellCentre(int row, int column) { return cellRect({row, column}).center(); }
    static QPoint paletteCentre(int index) {
        return cellRect({index / PaletteView::Columns, index % PaletteView::Columns}).center();
    }
    // At the window's smallest size every cell of both palettes shows whole (the wire
    // palette's bottom row was cut by the panel's group box).
    void expectPalettesWholeAtTheSmallestSize() {
        window->resize(window->minimumSize());
        QApplication::processEvents();
        for (PaletteView* palette : {elementPalette(), wirePalette()}) {
            EXPECT_EQ(palette->visibleRegion(), QRegion(palette->rect()))
                << palette->objectName().toStdString();
            EXPECT_EQ(palette->size(), QSize(3 * CellPitch - 1, palette->rows() * CellPitch - 1));
        }
    }
    PaletteView* paletteOf(Piece piece) { return isWire(piece) ? wirePalette() : elementPalette(); }

    // Presses on one widget, moves past the drag threshold and on to a point of another
    // widget, and releases there.
    void drag(QWidget* from, QPoint start, QWidget* to, QPoint end,
              Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(from, start, button, mods);
        Move(from, start + QPoint(6, 0), button);
        Move(to, end, button);
        Release(to, end, button, mods);
    }
    void dragFromPalette(Piece piece, int row, int column) {
        drag(paletteOf(piece), paletteCentre(paletteIndex(piece)), board(),
             cellCentre(row, column));
    }
    void dragOnBoard(int fromRow, int fromColumn, int toRow, int toColumn) {
        drag(board(), cellCentre(fromRow, fromColumn), board(), cellCentre(toRow, toColumn));
    }
    void leftClick(QWidget* w, QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(w, p, Qt::LeftButton, mods);
        Release(w, p, Qt::LeftButton, mods);
    }
    void rightClick(int row, int column) {
        Click(board(), cellCentre(row, column), Qt::RightButton);
    }
    // Clicks an item of the open context menu.
    void choose(const char* actionName) {
        QMenu* menu = boardMenu();
        QAction* item = child<QAction>(actionName);
        ASSERT_TRUE(menu->isVisible()) << actionName;
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(item).center());
        QApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
    }
    void pressKey(Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }

    // The mode buttons as the pupil presses them.
    void measure() {
        QTest::mouseClick(child<QAbstractButton>("sbPomiary"), Qt::LeftButton);
        ASSERT_FALSE(document().isEditMode()) << dialogs.messages().join(u'|').toStdString();
    }
    void edit() {
        QTest::mouseClick(child<QAbstractButton>("sbEdycja"), Qt::LeftButton);
        ASSERT_TRUE(document().isEditMode());
    }

    // A cell's pixels as the board shows them.
    QImage shown(int row, int column) {
        return board()
            ->grab(cellRect({row, column}))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static bool isBlack(const QImage& img, int x, int y) {
        return img.pixelColor(x, y) == QColor(Qt::black);
    }

    ScriptedDialogService dialogs;
    std::unique_ptr<MainWindow> window;
};

}  // namespace lumvar::test
