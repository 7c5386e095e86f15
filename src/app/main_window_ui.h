// Application shell: the main window (TMainForm) with the circuit and measurement pages, the
// edit and measurement modes, the actions, the 50 ms timer, closing and the help menu.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "board/board.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace lumvar {

class BoardEditor;
class BoardGrid;
class DialogService;
class PaletteGrid;
class TWynikiForm;

class TMainForm : public QMainWindow, public BoardHooks {
    Q_OBJECT
  public:
    // `dialogs` answers every question the window asks; null means the real Qt dialogs.
    explicit TMainForm(DialogService* dialogs = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    Board& board() { return *board_; }
    DialogService& dialogs() { return *dialogs_; }
    bool IsEditMode() const { return board_->EditMode; }
    BoardEditor* editor() const { return editor_; }

    // Handlers, named after the control and event they serve.
    void sbPomiaryClick();
    void sbEdycjaClick();
    void PageControl1Change(int index);
    void Timer1Timer();
    void ACCzyscExecute(QObject* sender);
    bool ACZapiszExecute();
    bool ACZapiszJakoExecute();
    void ACOtworzExecute();
    void btGenerujClick();
    void btZapiszClick();
    void btCzyscClick();
    void btInformacjeClick();
    void Informacjeoprogramie1Click();
    void Instrukcja1Click();
    // Runs every idle moment: enables the actions that can act now.
    void UpdateActions();

    // Controls, public so that tests can act on them as a pupil would.
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsObwod = nullptr;
    QWidget* tsPomiary = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    BoardGrid* FGrid = nullptr;
    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    PaletteGrid* DGElementy = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    PaletteGrid* DGPolaczenia = nullptr;
    QToolButton* sbEdycja = nullptr;
    QToolButton* sbPomiary = nullptr;
    QPushButton* btGeneruj = nullptr;
    QCheckBox* cbPokarz = nullptr;
    QPushButton* spOtworz = nullptr;
    QPushButton* sbZapisz = nullptr;
    QPushButton* sbCzysc = nullptr;
    QPushButton* btInformacje = nullptr;
    QTableWidget* sgPomiary = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* btZapisz = nullptr;
    QPushButton* btCzysc = nullptr;
    QPushButton* btGeneruj2 = nullptr;
    QAction* ACCzysc = nullptr;
    QAction* ACZapisz = nullptr;
    QAction* ACZapiszJako = nullptr;
    QAction* ACOtworz = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* Usunelement1 = nullptr;
    QAction* Obrocelement1 = nullptr;
    QAction* Pokarzparametry1 = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* Informacjeoprogramie1 = nullptr;
    QAction* Instrukcja1 = nullptr;
    QTimer* Timer1 = nullptr;

    // BoardHooks: what the board asks of its windows.
    void repaintBoard() override;
    void repaintPalette() override;
    void selectionChanged() override;
    void tableChanged() override;
    void modeChanged() override;
    void popupMenu(QPoint screen) override;
    void showResults() override;

  signals:
    // The window was shown for the first time (the splash goes 800 ms later).
    void firstShown();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void BuildCircuitPage();
    void BuildMeasurementsPage();
    void BuildActions();
    void SetEditModeButtons(bool editMode);
    void RefreshTable();

    std::unique_ptr<DialogService> ownDialogs_;
    DialogService* dialogs_ = nullptr;
    std::unique_ptr<WindowFactory> windows_;
    std::unique_ptr<Board> board_;
    BoardEditor* editor_ = nullptr;  // placing, moving and editing on the board
    QButtonGroup* modeGroup_ = nullptr;
    QPointer<TWynikiForm> results_;
    bool shownOnce_ = false;
};

}  // namespace lumvar
