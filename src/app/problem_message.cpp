#include "app/problem_message.h"

namespace lumvar {

QString captionOf(Severity severity) {
    // A plain note goes out under the program's name, as a message without a box of its own.
    return severity == Severity::Note ? QStringLiteral("Lumvar") : attentionCaption();
}

MsgIcon iconOf(Severity severity) {
    switch (severity) {
        case Severity::Note:
        case Severity::Attention:
            return MsgIcon::None;
        case Severity::Information:
            return MsgIcon::Information;
        case Severity::Warning:
            return MsgIcon::Warning;
        case Severity::Error:
            return MsgIcon::Error;
    }
    return MsgIcon::None;
}

}  // namespace lumvar
