#pragma once

#include <QString>

#include <array>

// The key names a player enters without spelling them: by pressing the key in
// a box, by clicking its cap on the on-screen keyboard, or from a box's menu.
// A key the keyboard marks writes the name that marks it, so the mark follows
// at once; any other key writes the game's own name for it.
namespace talvane::keyboard {

// The name a key press writes into a box, or an empty text for a key that
// writes none (every key that types a character, among others). fromKeypad:
// the press came from the numeric keypad. Delete writes `del` here; whether
// it writes at all is the box's choice.
QString pressedKeyName(int qtKey, bool fromKeypad);

// What a click on a cap of the on-screen keyboard writes into a box.
struct CapWrite {
    QString name;            // empty: the cap writes nothing
    bool iortcwOnly = false; // a name only iortcw knows; the original game refuses it
    QString whyNothing;      // for a cap that writes nothing: why, in the player's words
};
CapWrite capWrite(int key); // index into kCaps

// A name only iortcw's table has; the original game refuses it.
bool isIortcwOnly(const QString& name);

// The names no key press gives, with the labels a box's menu shows for them.
struct MenuKeyName {
    const char* name;  // the game's name, written into the box
    const char* label; // in English; menuLabel() gives it in the player's language
};
extern const std::array<MenuKeyName, 10> kMenuKeyNames;
QString menuLabel(const MenuKeyName& key);

} // namespace talvane::keyboard
