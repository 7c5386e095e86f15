#include "support/test_support.h"

#include "shared/noise.h"

namespace lumvar::test {

BoardFixture::BoardFixture() : board(std::make_unique<Board>()) {
    RunSeed = 12345;
    NoiseEnabled = true;
    board->Dialogs = &dialogs;
}

QString DataPath(const QString& name) {
    return QStringLiteral(LUMVAR_TEST_DATA) + QLatin1Char('/') + name;
}

}  // namespace lumvar::test
