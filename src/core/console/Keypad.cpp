/*
 * Looks a one-character text up in kKeypadKeys: "7" gives kp_home, "77" an empty text.
 */
#include "core/console/Keypad.h"

namespace talvane::console {

QString translateKeypadName(const QString& text) {
    if (text.size() != 1)
        return {};
    const char* name = keypadName(text.at(0).unicode());
    return name ? QString::fromLatin1(name) : QString();
}

} // namespace talvane::console
