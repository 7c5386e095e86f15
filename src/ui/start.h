// The program's start up to its main window, step by step: shared by the entry point and the
// start-up benchmark, so that what is measured is what the pupil waits for.
#pragma once

class QApplication;
class QWidget;

namespace lumvar {

class MainWindow;
class SplashScreen;

// The application's names, the number format and the language chosen.
void prepareApplication(QApplication& app);

// The splash window in the middle of the screen, shown and painted before anything else is
// made.
SplashScreen* showSplashScreen();

// The main window where it was when last closed, else in the middle of the screen.
void placeMainWindow(MainWindow& window);

// The application's icon, set just after `window` first paints: looking it up among the
// desktop's icon themes took longer than anything else before the window could be seen.
void setIconAfterFirstPaint(QWidget& window);

}  // namespace lumvar
