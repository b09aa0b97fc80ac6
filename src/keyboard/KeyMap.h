#pragma once

#include <QString>

#include <array>

// The on-screen keyboard's 104 buttons and the key names that mark them.
namespace talvane {

struct KeyButton {
    const char* caption;
    int left, top, width, height; // twips, in the keyboard window's client area
    double fontPoints;
    const char* name;   // the game's key name that marks it, or nullptr
    const char* spoken; // its accessible name, for captions that are symbols or empty
};

inline constexpr int kKeyButtonCount = 104;
extern const std::array<KeyButton, kKeyButtonCount> kKeyButtons;

// The button a key name marks (exact and case-sensitive), or -1.
int keyButtonIndex(const QString& keyName);

} // namespace talvane
