#pragma once

#include <QByteArray>

namespace talvane::platform {

// Writes text to where the program was started from: its standard output, or
// on Windows, where a windowed program has none, the console of the command
// prompt that started it. Never opens a window. Returns false when the text
// could not be written anywhere.
bool writeToConsole(const QByteArray& text);

// Tells the person who started the program what was wrong with how they
// started it: on its standard error, or on Windows, where a program started
// from the Start menu or Explorer has no console, on the console of the prompt
// that started it, and else in a message box.
void tellStartError(const QByteArray& text);

} // namespace talvane::platform
