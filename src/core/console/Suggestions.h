#pragma once

#include <QString>

#include <optional>

// The keys players mean by names the game lacks ("Esc", "numpad1",
// "PageUp"), for the hints that say what to write instead.
namespace talvane::console {

// The key a player probably meant by a name the game lacks.
struct Suggestion {
    QString keyName; // the game's name for it (the keypad's in the spelling the translation writes)
    bool iortcwOnly = false;

    // The hint's whole sentence in the player's language: that the game has no
    // key named word, and what the key meant is called, written as keyName
    // ("The game has no key named "numpad1"; the keypad 1 key is kp_end.").
    QString sentence(const QString& word, const QString& keyName) const;

    const char* text = nullptr; // the sentence, untranslated: %1 the word, %2 the key's name
    QChar keypadCharacter;      // a keypad key's: the character it types, which the keypad's sentence names
};
// Only names the game lacks are looked up, letter case ignored. "Esc" and the
// console key's names give a suggestion with an empty keyName: that key cannot be bound.
std::optional<Suggestion> suggestionFor(const QString& word);

} // namespace talvane::console
