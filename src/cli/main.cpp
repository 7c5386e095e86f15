// lumvar-cli: checks, computes and draws circuits from a terminal, with no display.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "cli/cli.h"

int main(int argc, char** argv) {
    return lumvar::cli::run(argc, argv);
}
