// The About window ("O programie") and the splash window shown while the program starts.
#pragma once

#include <QDialog>
#include <QWidget>

namespace lumvar {

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* owner);
};

class Tsplash : public QWidget {
    Q_OBJECT
  public:
    Tsplash();
};

// The program's title picture, drawn by the program: a small circuit with a meter.
QImage TitlePicture(int width, int height);

}  // namespace lumvar
