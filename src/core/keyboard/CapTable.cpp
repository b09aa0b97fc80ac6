/*
 * Holds the on-screen keyboard as one constant table and answers questions about it: which cap a
 * key name marks, how that name is spelled, and what a cap is called in code and aloud. A cap is
 * known by its index in the table, so the row order ties the lookups to the drawing data. Names
 * spelled as a config has them go through markSpelling() first, since capOfExactName() tells
 * letter case apart. The table is never changed after it is set up, and the one piece of derived
 * state is the name index that capOfExactName() builds on its first call.
 */
#include "core/keyboard/CapTable.h"

#include "core/console/Keypad.h"

#include <QCoreApplication>
#include <QHash>

namespace talvane::keyboard {

// Keep the rows at kCapCount: one too many does not compile, but one too few leaves a cap with
// null pointers at the end. Caps stand 240 twips apart and are 255 wide, so neighbours share a
// 15-twip edge; a wider cap follows the same grid, as Space does with 8 * 240 + 15 = 1935. The
// name is the unshifted character where the caption shows the shifted one (">" is marked by ".").
// A caption used twice, such as ENTER or "/", needs a spoken name to stay distinct. Cap keeps bare
// pointers, so the texts must outlive the table.
const std::array<Cap, kCapCount> kCaps = {{
    {"ESC", 120, 120, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Escape")},
    {"F1", 600, 120, 255, 255, 5.25, "F1", nullptr},
    {"F2", 840, 120, 255, 255, 5.25, "F2", nullptr},
    {"F3", 1080, 120, 255, 255, 5.25, "F3", nullptr},
    {"F4", 1320, 120, 255, 255, 5.25, "F4", nullptr},
    {"F5", 1680, 120, 255, 255, 5.25, "F5", nullptr},
    {"F6", 1920, 120, 255, 255, 5.25, "F6", nullptr},
    {"F7", 2160, 120, 255, 255, 5.25, "F7", nullptr},
    {"F8", 2400, 120, 255, 255, 5.25, "F8", nullptr},
    {"F9", 2760, 120, 255, 255, 5.25, "F9", nullptr},
    {"F 10", 3000, 120, 255, 255, 5.25, "F10", QT_TRANSLATE_NOOP("Keyboard", "F10")},
    {"F 11", 3240, 120, 255, 255, 5.25, "F11", QT_TRANSLATE_NOOP("Keyboard", "F11")},
    {"F 12", 3480, 120, 255, 255, 5.25, "F12", QT_TRANSLATE_NOOP("Keyboard", "F12")},
    {"PS", 3960, 120, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Print Screen")},
    {"SL", 4200, 120, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Scroll Lock")},
    {"P/B", 4440, 120, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Pause")},
    {"~", 120, 600, 255, 255, 6, "`", QT_TRANSLATE_NOOP("Keyboard", "Backquote")},
    {"1", 360, 600, 255, 255, 6, "1", nullptr},
    {"BKSP", 3240, 600, 495, 255, 6, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Backspace")},
    {"=", 3000, 600, 255, 255, 6, "=", QT_TRANSLATE_NOOP("Keyboard", "Equals")},
    {"-", 2760, 600, 255, 255, 6, "-", QT_TRANSLATE_NOOP("Keyboard", "Minus")},
    {"0", 2520, 600, 255, 255, 6, "0", nullptr},
    {"9", 2280, 600, 255, 255, 6, "9", nullptr},
    {"8", 2040, 600, 255, 255, 6, "8", nullptr},
    {"7", 1800, 600, 255, 255, 6, "7", nullptr},
    {"6", 1560, 600, 255, 255, 6, "6", nullptr},
    {"5", 1320, 600, 255, 255, 6, "5", nullptr},
    {"4", 1080, 600, 255, 255, 6, "4", nullptr},
    {"3", 840, 600, 255, 255, 6, "3", nullptr},
    {"2", 600, 600, 255, 255, 6, "2", nullptr},
    {"PGUP", 4440, 600, 255, 255, 3.75, "pgup", QT_TRANSLATE_NOOP("Keyboard", "Page Up")},
    {"HOME", 4200, 600, 255, 255, 3.75, "home", QT_TRANSLATE_NOOP("Keyboard", "Home")},
    {"INS", 3960, 600, 255, 255, 3.75, "ins", QT_TRANSLATE_NOOP("Keyboard", "Insert")},
    {"\\", 3360, 840, 375, 255, 6, "\\", QT_TRANSLATE_NOOP("Keyboard", "Backslash")},
    {"]", 3120, 840, 255, 255, 6, "]", QT_TRANSLATE_NOOP("Keyboard", "Right Bracket")},
    {"[", 2880, 840, 255, 255, 6, "[", QT_TRANSLATE_NOOP("Keyboard", "Left Bracket")},
    {"P", 2640, 840, 255, 255, 6, "p", nullptr},
    {"O", 2400, 840, 255, 255, 6, "o", nullptr},
    {"I", 2160, 840, 255, 255, 6, "i", nullptr},
    {"U", 1920, 840, 255, 255, 6, "u", nullptr},
    {"Y", 1680, 840, 255, 255, 6, "y", nullptr},
    {"T", 1440, 840, 255, 255, 6, "t", nullptr},
    {"R", 1200, 840, 255, 255, 6, "r", nullptr},
    {"E", 960, 840, 255, 255, 6, "e", nullptr},
    {"W", 720, 840, 255, 255, 6, "w", nullptr},
    {"Q", 480, 840, 255, 255, 6, "q", nullptr},
    {"Tab", 120, 840, 375, 255, 5.25, nullptr, nullptr},
    {"PGDN", 4440, 840, 255, 255, 3.75, "pgdn", QT_TRANSLATE_NOOP("Keyboard", "Page Down")},
    {"END", 4200, 840, 255, 255, 3.75, "end", QT_TRANSLATE_NOOP("Keyboard", "End")},
    {"DEL", 3960, 840, 255, 255, 3.75, "del", QT_TRANSLATE_NOOP("Keyboard", "Delete")},
    {"ENTER", 3240, 1080, 495, 255, 5.25, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Enter")},
    {"'", 3000, 1080, 255, 255, 6, "'", QT_TRANSLATE_NOOP("Keyboard", "Quote")},
    {";", 2760, 1080, 255, 255, 6, ";", QT_TRANSLATE_NOOP("Keyboard", "Semicolon")},
    {"L", 2520, 1080, 255, 255, 6, "l", nullptr},
    {"K", 2280, 1080, 255, 255, 6, "k", nullptr},
    {"J", 2040, 1080, 255, 255, 6, "j", nullptr},
    {"H", 1800, 1080, 255, 255, 6, "h", nullptr},
    {"G", 1560, 1080, 255, 255, 6, "g", nullptr},
    {"F", 1320, 1080, 255, 255, 6, "f", nullptr},
    {"D", 1080, 1080, 255, 255, 6, "d", nullptr},
    {"S", 840, 1080, 255, 255, 6, "s", nullptr},
    {"A", 600, 1080, 255, 255, 6, "a", nullptr},
    {"CAPS", 120, 1080, 495, 255, 5.25, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Caps Lock")},
    {"SHIFT", 3120, 1320, 615, 255, 5.25, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Right Shift")},
    {"/", 2880, 1320, 255, 255, 6, "/", QT_TRANSLATE_NOOP("Keyboard", "Slash")},
    {">", 2640, 1320, 255, 255, 6, ".", QT_TRANSLATE_NOOP("Keyboard", "Period")},
    {"<", 2400, 1320, 255, 255, 6, ",", QT_TRANSLATE_NOOP("Keyboard", "Comma")},
    {"M", 2160, 1320, 255, 255, 6, "m", nullptr},
    {"N", 1920, 1320, 255, 255, 6, "n", nullptr},
    {"B", 1680, 1320, 255, 255, 6, "b", nullptr},
    {"V", 1440, 1320, 255, 255, 6, "v", nullptr},
    {"C", 1200, 1320, 255, 255, 6, "c", nullptr},
    {"X", 960, 1320, 255, 255, 6, "x", nullptr},
    {"Z", 720, 1320, 255, 255, 6, "z", nullptr},
    {"SHIFT", 120, 1320, 615, 255, 5.25, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Left Shift")},
    {"CTRL", 3480, 1560, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Right Control")},
    {"", 3240, 1560, 255, 255, 6, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Menu")},
    {"WIN", 3000, 1560, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Right Windows")},
    {"ALT", 2760, 1560, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Right Alt")},
    {"SPACE", 840, 1560, 1935, 255, 6, "space", QT_TRANSLATE_NOOP("Keyboard", "Space")},
    {"ALT", 600, 1560, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Left Alt")},
    {"WIN", 360, 1560, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Left Windows")},
    {"CTRL", 120, 1560, 255, 255, 3.75, nullptr, QT_TRANSLATE_NOOP("Keyboard", "Left Control")},
    {"->", 4440, 1560, 255, 255, 6, "rightarrow", QT_TRANSLATE_NOOP("Keyboard", "Right Arrow")},
    {"|", 4200, 1440, 255, 375, 6, "downarrow", QT_TRANSLATE_NOOP("Keyboard", "Down Arrow")},
    {"<-", 3960, 1560, 255, 255, 6, "leftarrow", QT_TRANSLATE_NOOP("Keyboard", "Left Arrow")},
    {"|", 4200, 1320, 255, 255, 6, "uparrow", QT_TRANSLATE_NOOP("Keyboard", "Up Arrow")},
    {"0", 4920, 1560, 495, 255, 6, console::keypadName(u'0'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 0")},
    {"3", 5400, 1320, 255, 255, 6, console::keypadName(u'3'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 3")},
    {"2", 5160, 1320, 255, 255, 6, console::keypadName(u'2'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 2")},
    {"1", 4920, 1320, 255, 255, 6, console::keypadName(u'1'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 1")},
    {"ENTER", 5640, 1320, 255, 495, 5.25, "kp_enter", QT_TRANSLATE_NOOP("Keyboard", "Keypad Enter")},
    {"6", 5400, 1080, 255, 255, 6, console::keypadName(u'6'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 6")},
    {"5", 5160, 1080, 255, 255, 6, console::keypadName(u'5'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 5")},
    {"4", 4920, 1080, 255, 255, 6, console::keypadName(u'4'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 4")},
    {"+", 5640, 840, 255, 495, 6, console::keypadName(u'+'), QT_TRANSLATE_NOOP("Keyboard", "Keypad Plus")},
    {"9", 5400, 840, 255, 255, 6, console::keypadName(u'9'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 9")},
    {"8", 5160, 840, 255, 255, 6, console::keypadName(u'8'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 8")},
    {"7", 4920, 840, 255, 255, 6, console::keypadName(u'7'), QT_TRANSLATE_NOOP("Keyboard", "Keypad 7")},
    {"-", 5640, 600, 255, 255, 6, console::keypadName(u'-'), QT_TRANSLATE_NOOP("Keyboard", "Keypad Minus")},
    {"*", 5400, 600, 255, 255, 6, "*", QT_TRANSLATE_NOOP("Keyboard", "Keypad Star")},
    {"/", 5160, 600, 255, 255, 6, console::keypadName(u'/'), QT_TRANSLATE_NOOP("Keyboard", "Keypad Slash")},
    {"NUM", 4920, 600, 255, 255, 3.75, "kp_numlock", QT_TRANSLATE_NOOP("Keyboard", "Num Lock")},
    {".", 5400, 1560, 255, 255, 6, console::keypadName(u'.'), QT_TRANSLATE_NOOP("Keyboard", "Keypad Period")},
}};

// The result is an index into kCaps: "F1" gives 1, while "f1" gives -1 because the hash compares
// letter case. Caps without a game name, such as Escape, cannot be found here at all.
int capOfExactName(const QString& keyName) {
    // Built once, on the first call, and only read afterwards; C++ guards the initialisation of a
    // local static, so calls from several threads do not build it twice.
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> map;
        // Caps without a name are left out: a null pointer would turn into an empty QString, and
        // an empty key name would then find one of them. The names have to differ from cap to cap,
        // because insert() replaces an earlier entry and the last row would win.
        for (int i = 0; i < kCapCount; ++i)
            if (kCaps[i].name)
                map.insert(QString::fromLatin1(kCaps[i].name), i);
        return map;
    }();
    // The explicit -1 matters: without it value() would give 0 for an unknown name, which is the
    // index of the Escape cap.
    return byName.value(keyName, -1);
}

// Stays the same in every interface language, so code can compare against it: the two "/" caps
// give "Slash" and "Keypad Slash", and F1, with no spoken name, gives its caption. The view points
// at the table's own text and copies nothing.
QLatin1StringView lookupName(const Cap& cap) {
    return QLatin1StringView(cap.spoken ? cap.spoken : cap.caption);
}

// Translates on each call, so the result follows the translators installed at that moment. The
// context "Keyboard" must match the one in the table's QT_TRANSLATE_NOOP marks, or the translation
// is not found; the English text is then returned.
QString accessibleName(const Cap& cap) {
    return cap.spoken ? QCoreApplication::translate("Keyboard", cap.spoken)
                      : QString::fromLatin1(cap.caption);
}

// Turns "PGUP" into "pgup" and "f9" into "F9", so that capOfExactName() can find the result.
QString markSpelling(const QString& gameName) {
    // Goes through the table instead of the name index, which cannot ignore letter case. The first
    // match in row order wins, so names must differ by more than case.
    for (const Cap& key : kCaps)
        if (key.name && gameName.compare(QLatin1String(key.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(key.name);
    // A name no cap carries, such as MOUSE2, comes back unchanged, so a result does not prove that
    // a cap exists for it.
    return gameName;
}

} // namespace talvane::keyboard
