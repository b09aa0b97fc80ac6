#pragma once

#include <QByteArray>

namespace talvane::cli {

// What the command line asks for. Anything but --version and --help starts the
// program as before: Qt reads its own options (-platform, -style, ...) and
// ignores what it does not know.
enum class Request { Start, Version, Help };

// Reads the arguments after the program's name, without an application
// object: --version and --help must answer where there is no display.
Request readCommandLine(int argc, const char* const* argv);

// The texts printed for --version and --help, each ending with a line end.
QByteArray versionText();
QByteArray helpText();

} // namespace talvane::cli
