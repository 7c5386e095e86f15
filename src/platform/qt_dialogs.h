// The dialog service of the windows: Qt message boxes and file dialogs in Polish, with the
// stay-on-top windows lowered while a box is shown so that it never hides behind them.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace lumvar {

class QtDialogService : public DialogService {
  public:
    explicit QtDialogService(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    MsgAnswer message(const QString& text, const QString& caption, MsgIcon icon,
                      MsgButtons buttons) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool openDocument(const QString& path) override;

  private:
    QPointer<QWidget> owner_;
};

// Lowers every visible stay-on-top window for the lifetime of the object.
class StayOnTopLowered {
  public:
    StayOnTopLowered();
    ~StayOnTopLowered();
    StayOnTopLowered(const StayOnTopLowered&) = delete;
    StayOnTopLowered& operator=(const StayOnTopLowered&) = delete;

  private:
    QList<QPointer<QWidget>> lowered_;
};

// Loads Qt's own Polish translation so that standard buttons read "Tak", "Nie", "Anuluj".
void installPolishTranslation(QCoreApplication& app);

}  // namespace lumvar
