#pragma once

#include <QString>

#include <optional>

// The keys players mean by names the game lacks ("Esc", "numpad1",
// "PageUp"), for the hints that say what to write instead.
namespace talvane::console {

// The key a player probably meant by a name the game lacks.
struct Suggestion {
    QString keyName;     // the game's name for it (the keypad's in the spelling the translation writes)
    QString description; // "the keypad 1 key"
    bool iortcwOnly = false;
};
// Only names the game lacks are looked up, letter case ignored. "Esc" and the
// console key's names give a suggestion with an empty keyName: that key cannot be bound.
std::optional<Suggestion> suggestionFor(const QString& word);

} // namespace talvane::console
