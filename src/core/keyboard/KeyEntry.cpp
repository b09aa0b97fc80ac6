#include "core/keyboard/KeyEntry.h"

#include "core/console/KeyWords.h"
#include "core/keyboard/CapTable.h"

#include <QCoreApplication>

namespace talvane::keyboard {

namespace {

// The game's names for keys the keyboard marks with no name (and for keys it
// has no cap for); the modifiers are both caps and menu entries.
constexpr const char* kShift = "SHIFT";
constexpr const char* kCtrl = "CTRL";
constexpr const char* kAlt = "ALT";

// Caps are found by their look-up name, which tells each one apart (the
// two Shift caps, the top-row and keypad digits), so no key name is spelled
// a second time here.
int capIndex(const char* spoken) {
    for (int i = 0; i < kCapCount; ++i)
        if (lookupName(kCaps[i]) == QLatin1StringView(spoken))
            return i;
    return -1;
}

struct UnnamedCap {
    const char* spoken;
    const char* name;
};

constexpr UnnamedCap kUnnamedCaps[] = {
    {"Print Screen", "PRINT"},
    {"Scroll Lock", "SCROLLOCK"},
    {"Pause", "PAUSE"},
    {"Backspace", "BACKSPACE"},
    {"Tab", "TAB"},
    {"Enter", "ENTER"},
    {"Caps Lock", "CAPSLOCK"},
    {"Left Shift", kShift},
    {"Right Shift", kShift},
    {"Left Control", kCtrl},
    {"Right Control", kCtrl},
    {"Left Alt", kAlt},
    {"Right Alt", kAlt},
    {"Left Windows", "WINDOWS"},
    {"Right Windows", "WINDOWS"},
    {"Menu", "MENU"},
};

// Both engines act on these keys before they look at any binding.
struct SilentCap {
    const char* spoken;
    const char* why; // the cap's tooltip
};

constexpr SilentCap kSilentCaps[] = {
    {"Escape", QT_TRANSLATE_NOOP("Keyboard", "Escape opens the game's menu: a binding on it never runs.")},
    {"Backquote",
     QT_TRANSLATE_NOOP("Keyboard", "This key opens the game's console: a binding on it never runs.")},
};

// The name a cap's click writes, with no regard to whether it writes at all.
CapWrite capName(int key) {
    const Cap& cap = kCaps[key];
    if (cap.name)
        return {QString::fromLatin1(cap.name), false, {}};
    for (const UnnamedCap& unnamed : kUnnamedCaps)
        if (lookupName(cap) == QLatin1StringView(unnamed.spoken))
            return {QString::fromLatin1(unnamed.name), isIortcwOnly(QString::fromLatin1(unnamed.name)), {}};
    return {};
}

enum class From { Main, Keypad, Either };

// A key that types no character, and the cap it stands for; keys the
// keyboard has no cap for carry the game's name instead.
struct PressedKey {
    int qtKey;
    From from;
    const char* cap;
    const char* nameWithoutCap;
};

constexpr PressedKey kPressedKeys[] = {
    {Qt::Key_F1, From::Main, "F1", nullptr},
    {Qt::Key_F2, From::Main, "F2", nullptr},
    {Qt::Key_F3, From::Main, "F3", nullptr},
    {Qt::Key_F4, From::Main, "F4", nullptr},
    {Qt::Key_F5, From::Main, "F5", nullptr},
    {Qt::Key_F6, From::Main, "F6", nullptr},
    {Qt::Key_F7, From::Main, "F7", nullptr},
    {Qt::Key_F8, From::Main, "F8", nullptr},
    {Qt::Key_F9, From::Main, "F9", nullptr},
    {Qt::Key_F10, From::Main, "F10", nullptr},
    {Qt::Key_F11, From::Main, "F11", nullptr},
    {Qt::Key_F12, From::Main, "F12", nullptr},
    {Qt::Key_F13, From::Main, nullptr, "F13"},
    {Qt::Key_F14, From::Main, nullptr, "F14"},
    {Qt::Key_F15, From::Main, nullptr, "F15"},
    {Qt::Key_Up, From::Main, "Up Arrow", nullptr},
    {Qt::Key_Down, From::Main, "Down Arrow", nullptr},
    {Qt::Key_Left, From::Main, "Left Arrow", nullptr},
    {Qt::Key_Right, From::Main, "Right Arrow", nullptr},
    {Qt::Key_Insert, From::Main, "Insert", nullptr},
    {Qt::Key_Delete, From::Main, "Delete", nullptr},
    {Qt::Key_Home, From::Main, "Home", nullptr},
    {Qt::Key_End, From::Main, "End", nullptr},
    {Qt::Key_PageUp, From::Main, "Page Up", nullptr},
    {Qt::Key_PageDown, From::Main, "Page Down", nullptr},
    {Qt::Key_Pause, From::Main, "Pause", nullptr},
    // With Num Lock off the keypad's digits arrive as these keys; its 5 as Clear.
    {Qt::Key_Home, From::Keypad, "Keypad 7", nullptr},
    {Qt::Key_Up, From::Keypad, "Keypad 8", nullptr},
    {Qt::Key_PageUp, From::Keypad, "Keypad 9", nullptr},
    {Qt::Key_Left, From::Keypad, "Keypad 4", nullptr},
    {Qt::Key_Clear, From::Keypad, "Keypad 5", nullptr},
    {Qt::Key_Right, From::Keypad, "Keypad 6", nullptr},
    {Qt::Key_End, From::Keypad, "Keypad 1", nullptr},
    {Qt::Key_Down, From::Keypad, "Keypad 2", nullptr},
    {Qt::Key_PageDown, From::Keypad, "Keypad 3", nullptr},
    {Qt::Key_Insert, From::Keypad, "Keypad 0", nullptr},
    {Qt::Key_Delete, From::Keypad, "Keypad Period", nullptr},
    {Qt::Key_Enter, From::Keypad, "Keypad Enter", nullptr},
    // X11 reports Num Lock itself without the keypad flag.
    {Qt::Key_NumLock, From::Either, "Num Lock", nullptr},
};

bool comesFrom(From from, bool fromKeypad) {
    return from == From::Either || fromKeypad == (from == From::Keypad);
}

} // namespace

const std::array<MenuKeyName, 10> kMenuKeyNames = {{
    //: An entry of a key box's menu: it writes the game's name for that mouse button or key.
    {"MOUSE1", QT_TRANSLATE_NOOP("Keyboard", "Mouse button 1 (left)")},
    {"MOUSE2", QT_TRANSLATE_NOOP("Keyboard", "Mouse button 2 (right)")},
    {"MOUSE3", QT_TRANSLATE_NOOP("Keyboard", "Mouse button 3 (middle)")},
    {"MOUSE4", QT_TRANSLATE_NOOP("Keyboard", "Mouse button 4 (back)")},
    {"MOUSE5", QT_TRANSLATE_NOOP("Keyboard", "Mouse button 5 (forward)")},
    {"MWHEELUP", QT_TRANSLATE_NOOP("Keyboard", "Mouse wheel up")},
    {"MWHEELDOWN", QT_TRANSLATE_NOOP("Keyboard", "Mouse wheel down")},
    {kShift, QT_TRANSLATE_NOOP("Keyboard", "Shift key")},
    {kCtrl, QT_TRANSLATE_NOOP("Keyboard", "Ctrl key")},
    {kAlt, QT_TRANSLATE_NOOP("Keyboard", "Alt key")},
}};

QString menuLabel(const MenuKeyName& key) {
    return QCoreApplication::translate("Keyboard", key.label);
}

bool isIortcwOnly(const QString& name) {
    return !console::readWord(name, console::Engine::Original).bindsAKey() &&
           console::readWord(name, console::Engine::Iortcw).bindsAKey();
}

QString pressedKeyName(int qtKey, bool fromKeypad) {
    for (const PressedKey& key : kPressedKeys) {
        if (key.qtKey != qtKey || !comesFrom(key.from, fromKeypad))
            continue;
        if (!key.cap)
            return QString::fromLatin1(key.nameWithoutCap);
        const int cap = capIndex(key.cap);
        Q_ASSERT(cap >= 0);
        return cap >= 0 ? capName(cap).name : QString();
    }
    return {};
}

CapWrite capWrite(int key) {
    for (const SilentCap& silent : kSilentCaps)
        if (lookupName(kCaps[key]) == QLatin1StringView(silent.spoken))
            return {{}, false, QCoreApplication::translate("Keyboard", silent.why)};
    return capName(key);
}

} // namespace talvane::keyboard
