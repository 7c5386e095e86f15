// lumvar-cli: the command-line tool, linking core only.
#pragma once

namespace lumvar::cli {

// Parses the arguments and runs one command; returns the exit status.
int run(int argc, char** argv);

}  // namespace lumvar::cli
