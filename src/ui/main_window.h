// The main window: the circuit page ("Obwód": the board, the palettes, the mode buttons and the
// file buttons) and the measurement page ("Pomiary": the table), the actions and shortcuts, the
// 50 ms needle timer, closing and the help menu. It shows the document and calls its commands.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "app/program_folders.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QDockWidget;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace lumvar {

class AnswerDrafts;
class BoardEditor;
class BoardView;
class DialogService;
class Document;
class DocumentFiles;
class ElementWindows;
class PaletteView;
class PieceImages;
class PlotPage;
class RecoveryCopy;
class ResultsWindow;
class TableModel;
class TaskPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `dialogs` answers every question the window asks; null means the real Qt dialogs.
    explicit MainWindow(DialogService* dialogs = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    Document& document() { return *document_; }
    DocumentFiles& files() { return *files_; }
    const ProgramFolders& folders() const { return folders_; }
    // Opens a file given on the command line (no question: nothing to save yet).
    void openFile(const QString& path);
    // The size and place the window had when it was last closed; false when there are none.
    bool restoreSavedGeometry();
    BoardEditor& editor() { return *editor_; }
    // The board and its palettes at `percent` (50 to 300) of their size; remembered.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    // Work a program left without closing (killed, crashed, switched off) is offered back:
    // "Przywróć" puts it on the board, "Odrzuć" lets it go; a damaged copy is set aside with a
    // message. True when work was given back.
    bool offerRecovery();
    RecoveryCopy& recovery() { return *recovery_; }
    TaskPanel& taskPanel() { return *taskPanel_; }
    // The circuit's short description, told in a message (Ctrl+Shift+D).
    void tellCircuit();
    ElementWindows& elementWindows() { return *elementWindows_; }

  signals:
    // The window was shown for the first time (the splash goes 800 ms later).
    void firstShown();

  public slots:
    void enterMeasurementMode();
    void enterEditMode();
    // The measurement or plot page is about to be shown: a table without rows gets its columns.
    void pageChanging(int index);
    // The 50 ms tick: every meter window moves its needle.
    void animateNeedles();
    // Enables the actions that can act now; runs whenever the window goes idle.
    void updateActions();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildCircuitPage();
    void buildPalettes(QVBoxLayout* panel);
    void buildModeButtons(QVBoxLayout* panel);
    void buildFileButtons(QVBoxLayout* panel);
    void buildMeasurementsPage();
    void buildActions();
    // Teacher mode, hiding and locking in the element menu, the task's text, "Zapisz jako
    // zadanie…", and the task panel beside the board.
    void buildTaskActions();
    void updateTaskActions();
    // The recovery copy and the answer drafts, following the document and the task panel.
    void buildRecovery();
    void editTaskText();
    // "Zapisz jako zadanie…": how many variants, then the file.
    void saveTaskAs();
    void showModeButtons();
    void setRecordButtonsEnabled(bool enabled);
    void clearBoard(QObject* sender);
    void save();
    void saveAs();
    void open();
    void showAbout();
    void showResults();
    void refreshTable();

    std::unique_ptr<DialogService> ownDialogs_;
    ProgramFolders folders_;
    std::unique_ptr<PieceImages> images_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<DocumentFiles> files_;
    std::unique_ptr<ElementWindows> elementWindows_;
    BoardEditor* editor_ = nullptr;
    QPointer<ResultsWindow> results_;
    bool shownOnce_ = false;

    QTabWidget* pages_ = nullptr;
    QWidget* circuitPage_ = nullptr;
    QWidget* measurementsPage_ = nullptr;
    QScrollArea* boardScroll_ = nullptr;
    BoardView* board_ = nullptr;
    PaletteView* elementPalette_ = nullptr;
    PaletteView* wirePalette_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QToolButton* editButton_ = nullptr;
    QToolButton* measureButton_ = nullptr;
    QPushButton* recordButton_ = nullptr;
    std::unique_ptr<QCheckBox> showResultsBox_;
    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* infoButton_ = nullptr;
    QTableView* table_ = nullptr;
    TableModel* tableModel_ = nullptr;  // what the grid shows
    QPushButton* saveTableButton_ = nullptr;
    QPushButton* clearTableButton_ = nullptr;
    QPushButton* tableRecordButton_ = nullptr;
    QLabel* readOnlyLabel_ = nullptr;
    QAction* clearAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QPushButton* undoTableButton_ = nullptr;
    QPushButton* redoTableButton_ = nullptr;
    QMenu* boardMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    PlotPage* plotPage_ = nullptr;
    TaskPanel* taskPanel_ = nullptr;
    QDockWidget* taskDock_ = nullptr;
    QAction* teacherAction_ = nullptr;
    QAction* teacherSeparator_ = nullptr;
    QAction* hideAction_ = nullptr;
    QAction* lockAction_ = nullptr;
    QAction* taskTextAction_ = nullptr;
    QAction* saveTaskAction_ = nullptr;
    QTimer* needleTimer_ = nullptr;
    std::unique_ptr<AnswerDrafts> drafts_;
    RecoveryCopy* recovery_ = nullptr;
    QWidget* panel_ = nullptr;  // beside the board; as wide as its palettes need
    QScrollArea* panelScroll_ = nullptr;
    int panelWidth_ = 0;  // at 100 %
    int zoom_ = 100;
};

}  // namespace lumvar
