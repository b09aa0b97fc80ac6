#pragma once

#include "core/layouts/KeyPlaces.h"

#include <QString>

#include <array>

// The player's keyboard layout, as far as the game's key names depend on it:
// what each key of the main block types without any modifier.
namespace talvane::layouts {

struct LayoutKey {
    char32_t character = 0; // what the key types without modifiers; 0: nothing
    bool dead = false;      // a dead key; character is its spacing form (^ for a dead circumflex)
    char32_t shifted = 0;   // what it types with Shift (a dead key's spacing form); 0: nothing or not known
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

struct PlayerLayout {
    // Which layout it is: its name as the system gives it, in English whatever
    // the system's language ("German", "French", "Russian", "English (US)").
    // What the code compares; never translated, and shown only through
    // shownName(). Empty when the layout is not known, which is taken as US
    // and claims nothing.
    QString id;
    std::array<LayoutKey, kPlaceCount> keys{};

    bool isKnown() const { return !id.isEmpty(); }
    friend bool operator==(const PlayerLayout&, const PlayerLayout&) = default;
};

// The layout's name as the hints show it ("With your German keyboard"), in
// the player's language for the layouts Talvane knows; any other as the
// system gave it.
QString shownName(const PlayerLayout& layout);

// The US layout, unnamed: what Talvane assumes where it cannot tell.
PlayerLayout usLayout();

// Whether the layout types what a US layout types without Shift on every
// place (the ISO key beside left Shift aside): then nothing the game does differs from a US keyboard.
bool typesAsUs(const PlayerLayout& layout);

} // namespace talvane::layouts
