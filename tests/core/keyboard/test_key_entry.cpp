// The names a pressed key, a clicked key cap and a box's menu write: each one
// the game takes, and each one that marks a key marks exactly its key.
#include "TestSupport.h"
#include "core/keyboard/KeyEntry.h"
#include "core/keyboard/CapTable.h"

#include <QHash>
#include <QSet>

#include <optional>

#include <gtest/gtest.h>

using namespace talvane;
using talvane::test::readBytes;

namespace {

// There is no value for a name only the original game knows; a name neither engine knows is an
// empty optional from takenBy instead.
enum class Engines { Both, IortcwOnly };

// The checked-in list of the game's key names, upper-cased, with the engines that know them.
const QHash<QString, Engines>& gameNames() {
    // Filled once, on first use. The names are stored as the fixture spells them, and takenBy
    // finds them only because they are upper-case there.
    static const QHash<QString, Engines> names = [] {
        QHash<QString, Engines> read;
        for (const QString& name : talvane::test::fixtureNames().both.keys())
            read.insert(name, Engines::Both);
        // Inserted second, so a name listed in both groups would count as iortcw's alone.
        for (const QString& name : talvane::test::fixtureNames().iortcwOnly.keys())
            read.insert(name, Engines::IortcwOnly);
        return read;
    }();
    return names;
}

// The engines that take a name after `bind`, or nothing when neither does:
// one character is always a key; longer names are looked up without regard to case.
std::optional<Engines> takenBy(const QString& name) {
    // Length is checked before the list, so a single character passes even when the list has no
    // such entry. An empty name is not one character and goes on to the lookup.
    if (name.size() == 1)
        return Engines::Both;
    // Upper-casing lets kp_end and KP_PGDN, which the key entry writes in different case, both
    // find their entries.
    const auto found = gameNames().constFind(name.toUpper());
    if (found == gameNames().constEnd())
        return std::nullopt;
    return *found;
}

// The key cap with this accessible name (the caption where it has none).
int capNamed(const char* spoken) {
    // The first match wins, so a name has to belong to a single cap for the tests to reach the
    // right one.
    for (int i = 0; i < keyboard::kCapCount; ++i) {
        const keyboard::Cap& key = keyboard::kCaps[i];
        // The QByteArray makes this a comparison of the characters; two plain char pointers would
        // compare addresses.
        if (QByteArray(key.spoken ? key.spoken : key.caption) == spoken)
            return i;
    }
    // The same -1 that capOfExactName gives for a name marking no cap, so callers must check a
    // lookup before comparing the two.
    return -1;
}

// One key press as Qt reports it and what has to come of it.
struct Press {
    int key;
    // Tells apart keys that share a Qt code: Key_Home writes home without it and kp_home with it.
    bool keypad;
    // Compared with its case, since the exact spelling is what marks a cap.
    const char* name;
    const char* marks; // the cap the name marks, by accessible name; nullptr: none
    Engines engines = Engines::Both;
};

// Num Lock appears with and without the keypad flag and must write the same name both times. PAUSE
// and F13 to F15 are names the game takes that mark no cap.
const Press kPresses[] = {
    {Qt::Key_F1, false, "F1", "F1"},
    {Qt::Key_F2, false, "F2", "F2"},
    {Qt::Key_F3, false, "F3", "F3"},
    {Qt::Key_F4, false, "F4", "F4"},
    {Qt::Key_F5, false, "F5", "F5"},
    {Qt::Key_F6, false, "F6", "F6"},
    {Qt::Key_F7, false, "F7", "F7"},
    {Qt::Key_F8, false, "F8", "F8"},
    {Qt::Key_F9, false, "F9", "F9"},
    {Qt::Key_F10, false, "F10", "F10"},
    {Qt::Key_F11, false, "F11", "F11"},
    {Qt::Key_F12, false, "F12", "F12"},
    {Qt::Key_F13, false, "F13", nullptr, Engines::IortcwOnly},
    {Qt::Key_F14, false, "F14", nullptr, Engines::IortcwOnly},
    {Qt::Key_F15, false, "F15", nullptr, Engines::IortcwOnly},
    {Qt::Key_Up, false, "uparrow", "Up Arrow"},
    {Qt::Key_Down, false, "downarrow", "Down Arrow"},
    {Qt::Key_Left, false, "leftarrow", "Left Arrow"},
    {Qt::Key_Right, false, "rightarrow", "Right Arrow"},
    {Qt::Key_Insert, false, "ins", "Insert"},
    {Qt::Key_Delete, false, "del", "Delete"},
    {Qt::Key_Home, false, "home", "Home"},
    {Qt::Key_End, false, "end", "End"},
    {Qt::Key_PageUp, false, "pgup", "Page Up"},
    {Qt::Key_PageDown, false, "pgdn", "Page Down"},
    {Qt::Key_Pause, false, "PAUSE", nullptr},
    {Qt::Key_Home, true, "kp_home", "Keypad 7"},
    {Qt::Key_Up, true, "kp_uparrow", "Keypad 8"},
    {Qt::Key_PageUp, true, "kp_pgup", "Keypad 9"},
    {Qt::Key_Left, true, "kp_leftarrow", "Keypad 4"},
    {Qt::Key_Clear, true, "kp_5", "Keypad 5"},
    {Qt::Key_Right, true, "kp_rightarrow", "Keypad 6"},
    {Qt::Key_End, true, "kp_end", "Keypad 1"},
    {Qt::Key_Down, true, "kp_downarrow", "Keypad 2"},
    {Qt::Key_PageDown, true, "KP_PGDN", "Keypad 3"},
    {Qt::Key_Insert, true, "kp_ins", "Keypad 0"},
    {Qt::Key_Delete, true, "kp_del", "Keypad Period"},
    {Qt::Key_Enter, true, "kp_enter", "Keypad Enter"},
    {Qt::Key_NumLock, true, "kp_numlock", "Num Lock"},
    {Qt::Key_NumLock, false, "kp_numlock", "Num Lock"},
};

// Each press goes through three steps: the name it writes, the engines that take that name, and
// the cap the name marks. For Key_End on the keypad that is kp_end, both engines, and the cap
// called Keypad 1.
TEST(KeyEntry, APressedKeyWritesTheNameThatMarksItsKey) {
    for (const Press& press : kPresses) {
        const QString name = keyboard::pressedKeyName(press.key, press.keypad);
        EXPECT_EQ(name, QString::fromLatin1(press.name)) << press.name;
        const auto engines = takenBy(name);
        // Stops the test here, because the next line reads the optional's value.
        ASSERT_TRUE(engines.has_value()) << press.name << " is a name the game takes";
        EXPECT_EQ(*engines, press.engines) << press.name;
        const int marked = press.marks ? capNamed(press.marks) : -1;
        // A misspelt accessible name would also give -1 and could pass for a name that marks
        // nothing, so the lookup has to succeed wherever a cap is expected.
        ASSERT_TRUE(!press.marks || marked >= 0) << press.marks;
        EXPECT_EQ(keyboard::capOfExactName(name), marked) << press.name;
    }
}

// The keypad flag decides for some of these: Enter and Clear write nothing from the main block,
// though the table above has them as kp_enter and kp_5 from the keypad. The keypad's digits arrive
// as Key_1 or Key_5 when they type, and stay silent too. F16 is just past the last function key
// that writes a name.
TEST(KeyEntry, KeysThatTypeOrEditWriteNothing) {
    const std::pair<int, bool> keys[] = {
        {Qt::Key_A, false},          {Qt::Key_1, false},        {Qt::Key_1, true},
        {Qt::Key_5, true},           {Qt::Key_Period, true},    {Qt::Key_Asterisk, true},
        {Qt::Key_Minus, true},       {Qt::Key_Space, false},    {Qt::Key_QuoteLeft, false},
        {Qt::Key_Return, false},     {Qt::Key_Enter, false},    {Qt::Key_Clear, false},
        {Qt::Key_Tab, false},        {Qt::Key_Backtab, false},  {Qt::Key_Backspace, false},
        {Qt::Key_Escape, false},     {Qt::Key_Menu, false},     {Qt::Key_Print, false},
        {Qt::Key_ScrollLock, false}, {Qt::Key_CapsLock, false}, {Qt::Key_Shift, false},
        {Qt::Key_Control, false},    {Qt::Key_Alt, false},      {Qt::Key_Meta, false},
        {Qt::Key_F16, false},        {Qt::Key_unknown, false},
    };
    for (const auto& [key, keypad] : keys)
        EXPECT_EQ(keyboard::pressedKeyName(key, keypad), QString())
            << std::hex << key << (keypad ? " keypad" : "");
}

// Caps the keyboard marks with no name write the game's own name, and are never marked by it.
struct UnnamedCap {
    const char* spoken;
    const char* name;
    bool iortcwOnly;
};

// Left and right keys share one name, such as SHIFT, so that name could not point to a single cap.
// SCROLLOCK has to keep this spelling to be found in the game's list.
const UnnamedCap kUnnamedCaps[] = {
    {"Print Screen", "PRINT", true},
    {"Scroll Lock", "SCROLLOCK", true},
    {"Pause", "PAUSE", false},
    {"Backspace", "BACKSPACE", false},
    {"Tab", "TAB", false},
    {"Enter", "ENTER", false},
    {"Caps Lock", "CAPSLOCK", false},
    {"Left Shift", "SHIFT", false},
    {"Right Shift", "SHIFT", false},
    {"Left Control", "CTRL", false},
    {"Right Control", "CTRL", false},
    {"Left Alt", "ALT", false},
    {"Right Alt", "ALT", false},
    {"Left Windows", "WINDOWS", true},
    {"Right Windows", "WINDOWS", true},
    {"Menu", "MENU", true},
};

// The first loop checks the caps listed above and remembers them. The second goes over the whole
// keyboard and holds every other cap to the stricter rule that the name it writes marks that same
// cap.
TEST(KeyEntry, AClickedCapWritesItsMarkOrTheGamesName) {
    QSet<int> unnamed;
    for (const UnnamedCap& cap : kUnnamedCaps) {
        const int key = capNamed(cap.spoken);
        ASSERT_GE(key, 0) << cap.spoken;
        unnamed << key;
        const keyboard::CapWrite write = keyboard::capWrite(key);
        EXPECT_EQ(write.name, QString::fromLatin1(cap.name)) << cap.spoken;
        EXPECT_EQ(write.iortcwOnly, cap.iortcwOnly) << cap.spoken;
        EXPECT_EQ(keyboard::capOfExactName(write.name), -1) << cap.spoken << " stays unmarked";
    }
    // Sixteen different caps for sixteen rows: two rows that landed on the same cap would make the
    // set smaller.
    EXPECT_EQ(unnamed.size(), 16);
    const int escape = capNamed("Escape");
    const int console = capNamed("Backquote");
    int writing = 0;
    for (int key = 0; key < keyboard::kCapCount; ++key) {
        const keyboard::CapWrite write = keyboard::capWrite(key);
        // These two caps write no name and give a reason instead, so they are left out of the
        // count and of the checks below.
        if (key == escape || key == console) {
            EXPECT_EQ(write.name, QString()) << key;
            EXPECT_TRUE(write.whyNothing.endsWith("a binding on it never runs."))
                << write.whyNothing.toStdString();
            continue;
        }
        ++writing;
        EXPECT_EQ(write.whyNothing, QString()) << key;
        // A round trip for the caps that do have a mark: cap to name and back to the same cap. A
        // name shared by two caps would fail for one of them.
        if (!unnamed.contains(key)) {
            EXPECT_EQ(keyboard::capOfExactName(write.name), key)
                << "cap " << key << " writes the name that marks it";
            EXPECT_FALSE(write.iortcwOnly) << key;
        }
        const auto engines = takenBy(write.name);
        ASSERT_TRUE(engines.has_value()) << write.name.toStdString() << " is a name the game takes";
        // The cap's own iortcw flag must agree with the list of game names, so a change to either
        // one alone shows up here.
        EXPECT_EQ(*engines == Engines::IortcwOnly, write.iortcwOnly) << write.name.toStdString();
    }
    // With Escape and Backquote that makes 104 caps, so a cap added or removed must be counted
    // here too.
    EXPECT_EQ(writing, 102);
    EXPECT_TRUE(keyboard::capWrite(escape).whyNothing.contains("menu"));
    EXPECT_TRUE(keyboard::capWrite(console).whyNothing.contains("console"));
}

// The menu covers the mouse, which has no key cap, and Shift, Ctrl and Alt, which write nothing
// when pressed.
TEST(KeyEntry, TheMenuOffersTheNamesNoKeyGives) {
    const std::pair<const char*, const char*> expected[] = {
        {"MOUSE1", "Mouse button 1 (left)"},
        {"MOUSE2", "Mouse button 2 (right)"},
        {"MOUSE3", "Mouse button 3 (middle)"},
        {"MOUSE4", "Mouse button 4 (back)"},
        {"MOUSE5", "Mouse button 5 (forward)"},
        {"MWHEELUP", "Mouse wheel up"},
        {"MWHEELDOWN", "Mouse wheel down"},
        {"SHIFT", "Shift key"},
        {"CTRL", "Ctrl key"},
        {"ALT", "Alt key"},
    };
    // The loop below indexes both lists with one counter, so their lengths must match before it
    // starts.
    ASSERT_EQ(keyboard::kMenuKeyNames.size(), std::size(expected));
    QSet<QString> pressed;
    // Collects what the presses really write, not the names the table expects, for the overlap
    // check in the loop.
    for (const Press& press : kPresses)
        pressed << keyboard::pressedKeyName(press.key, press.keypad);
    for (size_t i = 0; i < keyboard::kMenuKeyNames.size(); ++i) {
        const QString name = QString::fromLatin1(keyboard::kMenuKeyNames[i].name);
        EXPECT_EQ(name, expected[i].first);
        EXPECT_EQ(QString::fromLatin1(keyboard::kMenuKeyNames[i].label), expected[i].second);
        // An unknown name gives an empty optional, which is unequal to Both, so this line also
        // proves that the game takes the name.
        EXPECT_EQ(takenBy(name), Engines::Both) << expected[i].first;
        EXPECT_FALSE(pressed.contains(name)) << expected[i].first;
    }
}

} // namespace
