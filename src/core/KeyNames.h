#pragma once

#include <QString>

#include <array>

// The game's console names for keys: the names the keypad translation writes
// into a box, and the names that mark a key on the on-screen keyboard. Each
// name is spelled once, in these tables.
namespace talvane {

// A numeric keypad key: the one character it types into a box, and the game's name for it.
struct KeypadKey {
    char16_t typed;
    const char* name;
};

inline constexpr std::array<KeypadKey, 14> kKeypadKeys = {{
    {u'1', "kp_end"},
    {u'2', "kp_downarrow"},
    {u'3', "KP_PGDN"}, // the game's own spelling, in capitals
    {u'4', "kp_leftarrow"},
    {u'5', "kp_5"},
    {u'6', "kp_rightarrow"},
    {u'7', "kp_home"},
    {u'8', "kp_uparrow"},
    {u'9', "kp_pgup"},
    {u'0', "kp_ins"},
    {u'-', "kp_minus"},
    {u'+', "kp_plus"},
    {u'/', "kp_slash"},
    {u'.', "kp_del"},
}};

// The game's name of the keypad key that types this character.
constexpr const char* keypadName(char16_t typed) {
    for (const KeypadKey& key : kKeypadKeys)
        if (key.typed == typed)
            return key.name;
    return nullptr;
}

// The game's name for the keypad key that types this one character, or an
// empty text when the text is anything else (exact, whole-text match).
QString translateKeypadName(const QString& text);

// One key of the on-screen keyboard.
struct KeyboardKey {
    const char* caption;
    int left, top, width, height; // twips, in the keyboard window's client area
    double fontPoints;
    const char* name;   // the game's key name that marks it, or nullptr
    const char* spoken; // its accessible name, for captions that are symbols or empty
};

inline constexpr int kKeyboardKeyCount = 104;
extern const std::array<KeyboardKey, kKeyboardKeyCount> kKeyboardKeys;

// The key a key name marks (exact and case-sensitive), or -1.
int keyboardKeyIndex(const QString& keyName);

} // namespace talvane
