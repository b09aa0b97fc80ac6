#pragma once

#include <QString>

#include <array>

// The on-screen keyboard's keys: where each cap stands, its caption, the
// game's key name that marks it and its spoken name. Each cap is spelled
// once, in this table.
namespace talvane::keyboard {

// One key of the on-screen keyboard.
struct Cap {
    const char* caption;          // its label, as the game names keys (INS, PGUP): never translated
    int left, top, width, height; // twips, in the keyboard window's client area
    double fontPoints;
    const char* name;   // the game's key name that marks it, or nullptr
    const char* spoken; // for captions that are symbols, abbreviations or empty: the key's name in
                        // English, which tells the caps apart and is translated where it is spoken
};

inline constexpr int kCapCount = 104;
extern const std::array<Cap, kCapCount> kCaps;

// The name that tells a cap apart from every other (its spoken name in
// English, else its caption): what key entry looks caps up by. Never shown.
QLatin1StringView lookupName(const Cap& cap);
// The cap's accessible name, in the player's language: its spoken name, else its caption.
QString accessibleName(const Cap& cap);

// The key a key name marks (exact and case-sensitive), or -1.
int capOfExactName(const QString& keyName);

// A game key name in the spelling that marks its cap, where a cap is marked by
// that name in some letter case; else the name as given.
QString markSpelling(const QString& gameName);

} // namespace talvane::keyboard
