#pragma once

#include <QByteArray>

namespace talvane::platform {

// Writes text to where the program was started from: its standard output, or
// on Windows, where a windowed program has none, the console of the command
// prompt that started it. Never opens a window. Returns false when the text
// could not be written anywhere.
bool writeToConsole(const QByteArray& text);

} // namespace talvane::platform
