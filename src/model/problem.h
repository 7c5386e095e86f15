// A problem the pupil is told about, as a value: its exact text, how grave it is and, for a
// circuit fault, the cell to select. Core code returns these; the document shows them, and
// only it knows what a message box looks like.
#pragma once

#include <QString>
#include <optional>

#include "model/cell.h"

namespace lumvar {

// From the plainest note to a fault that stops the work; the document gives each its caption
// and icon, lumvar-cli its exit status.
enum class Severity {
    Note,         // a plain note under the program's name, no icon
    Attention,    // "Uwaga!" without an icon
    Information,  // "Uwaga!" with the information icon
    Warning,      // "Uwaga!" with the warning icon
    Error,        // "Uwaga!" with the error icon; lumvar-cli fails
};

struct Problem {
    QString text;
    Severity severity = Severity::Attention;
    std::optional<Cell> cell;  // the board cell at fault, selected before the message

    static Problem warning(QString text) {
        return {std::move(text), Severity::Warning, std::nullopt};
    }
};

}  // namespace lumvar
