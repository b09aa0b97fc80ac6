/*
 * Translates a single typed character into a keypad key name by searching a small fixed table.
 */
#include "KeyPad.h"

#include <array>
#include <utility>

namespace talvane {

QString keypadKeyName(const QString& text) {
    static constexpr std::array<std::pair<char16_t, const char*>, 14> kTable = {{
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
    // Guards at(0) against an empty text and lets finished names such as "kp_end" through
    // untranslated, which is what stops Form1's nested change from translating again.
    if (text.size() != 1)
        return {};
    for (const auto& [character, name] : kTable)
        if (text.at(0) == QChar(character))
            return QString::fromLatin1(name);
    return {};
}

} // namespace talvane
