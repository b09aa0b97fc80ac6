#pragma once

#include <QByteArray>

namespace talvane::cli {

// What the command line asks for. --version and --help answer; an option that
// neither Talvane nor Qt knows (anything starting with '-') is refused, and
// the program exits with kUsageExitCode after the usage; anything else starts
// the program as before, and Qt reads its own options (-platform, -style, ...).
enum class Request { Start, Version, Help, Unknown };

inline constexpr int kUsageExitCode = 2;

// Reads the arguments after the program's name, without an application
// object: --version and --help must answer where there is no display.
// unknown receives the first option refused, if any.
Request readCommandLine(int argc, const char* const* argv, QByteArray* unknown = nullptr);

// What an unknown option prints: which it was, then the usage.
QByteArray unknownOptionText(const QByteArray& option);

// The texts printed for --version and --help, each ending with a line end.
QByteArray versionText();
QByteArray helpText();

} // namespace talvane::cli
