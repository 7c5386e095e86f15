// A problem the pupil is told about, as a value: its exact text, the caption and icon of its
// message box and, for a circuit fault, the cell to select. Core code returns these; the
// document shows them.
#pragma once

#include <QString>
#include <optional>

#include "model/cell.h"
#include "platform/dialogs.h"

namespace lumvar {

struct Problem {
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::None;
    std::optional<Cell> cell;  // the board cell at fault, selected before the message

    // The usual caption of the program's messages.
    static QString attention() { return QStringLiteral("Uwaga!"); }
    static Problem warning(QString text, MsgIcon icon = MsgIcon::Warning) {
        return {std::move(text), attention(), icon, std::nullopt};
    }
};

}  // namespace lumvar
