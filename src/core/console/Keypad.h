#pragma once

#include <QString>

#include <array>

// The numeric keypad's keys as the game's console names them, and the
// translation that turns a bare keypad character typed into a box into the
// keypad key's name. Each name is spelled once, in this table.
namespace talvane::console {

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

} // namespace talvane::console
