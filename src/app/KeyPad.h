#pragma once

#include <QString>

namespace talvane {

// The game's name for the numeric keypad key that types this one character,
// or an empty text when the text is anything else (exact, whole-text match).
QString keypadKeyName(const QString& text);

} // namespace talvane
