// The About window ("O programie") and the splash window shown while the program starts.
#pragma once

#include <QDialog>
#include <QWidget>

namespace lumvar {

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* owner);
};

class SplashScreen : public QWidget {
    Q_OBJECT
  public:
    SplashScreen();
};

// The program's title picture, drawn by the program: a small circuit with a meter.
QImage titlePicture(int width, int height);

}  // namespace lumvar
