// Shared helpers of the test programs.
#pragma once

#include <QString>
#include <memory>

#include "board/board.h"
#include "platform/dialogs.h"

namespace lumvar::test {

// A board with a scripted dialog service and a fixed noise seed.
struct BoardFixture {
    BoardFixture();
    ScriptedDialogService dialogs;
    std::unique_ptr<Board> board;
};

QString DataPath(const QString& name);

}  // namespace lumvar::test
