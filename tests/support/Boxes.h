#pragma once

// The boxes as tests name them: by tab and caption, as the player finds them.
#include "core/commands/Catalogue.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace talvane::test {

// What a player types, box by box in catalogue order, tab by tab: the keys
// behind tests/data/expected/Kestrune.cfg and Talvane.ini.
inline constexpr const char* kTypedKeys[] = {
    "1",  "2",  "3",   "4",   "5",   "6",  "7",  "8",                                  // Statements
    "9",  "0",  "-",   "+",   "/",   ".",  "F1",                                       // Requests
    "F2", "F3", "F4",  "F5",  "F6",  "F7",                                             // Commands
    "F8", "F9", "F10", "F11", "F12",                                                   // Talk
    "q",  "w",  "e",   "r",   "t",   "y",  "u",  "i", "o", "p", "space", "\"1\"", ";", // Global
    "",   "",   "",    "",                                                             // Class
};
static_assert(std::size(kTypedKeys) == commands::kBoxCount, "a key, or nothing, for every box");

// A box as the player finds it: the tab it stands on and its caption (captions
// repeat across tabs, as "Thanks" on Talk and on Global). Gives its catalogue
// index, the one numbering of boxes in every test: 0 is the first box of the
// first tab, commands::kBoxCount - 1 the last box of the last tab. A name that is no box
// does not compile where the index is a constant, and throws (failing the test) elsewhere.
constexpr int boxOf(std::string_view tab, std::string_view caption) {
    for (int box = 0; box < commands::kBoxCount; ++box)
        if (tab == commands::kCatalogue[box].section() && caption == commands::kCatalogue[box].caption)
            return box;
    throw std::invalid_argument("no box \"" + std::string(caption) + "\" on the tab \"" + std::string(tab) +
                                '"');
}

// Every box has a name of its own.
constexpr bool everyBoxNamedOnce() {
    for (int box = 0; box < commands::kBoxCount; ++box)
        if (boxOf(commands::kCatalogue[box].section(), commands::kCatalogue[box].caption) != box)
            return false;
    return true;
}
static_assert(everyBoxNamedOnce(), "two boxes on one tab share a caption");

// The boxes many tests type into.
inline constexpr int kPathCleared = boxOf("Statements", "Path Cleared");
inline constexpr int kEnemyWeak = boxOf("Statements", "Enemy Weak!");
inline constexpr int kMedic = boxOf("Requests", "Medic!");
inline constexpr int kIncoming = boxOf("Statements", "Incoming");
inline constexpr int kThanks = boxOf("Talk", "Thanks");
inline constexpr int kGreatShot = boxOf("Global", "Great Shot!");
inline constexpr int kAmmo = boxOf("Requests", "Ammo!");
inline constexpr int kAllClear = boxOf("Statements", "All Clear");
inline constexpr int kHoldFire = boxOf("Global", "Hold Fire");

// Every box's text, as Save and the hints take them: empty but for these boxes.
inline QStringList boxTexts(std::initializer_list<std::pair<int, QString>> filled) {
    QStringList texts(commands::kBoxCount);
    for (const auto& [box, text] : filled)
        texts[box] = text;
    return texts;
}

} // namespace talvane::test
