// How a problem looks in its message box: the caption and icon that its severity calls for.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "model/problem.h"
#include "platform/dialogs.h"

namespace lumvar {

// The caption of the program's messages and questions.
inline QString attentionCaption() {
    return QCoreApplication::translate("Problem", "Uwaga!");
}

QString captionOf(Severity severity);
MsgIcon iconOf(Severity severity);

}  // namespace lumvar
