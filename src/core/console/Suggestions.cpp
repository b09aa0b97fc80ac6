#include "core/console/Suggestions.h"

#include "core/console/KeyWords.h"
#include "core/console/Keypad.h"

#include <QHash>

#include <array>

namespace talvane::console {

namespace {

struct SuggestionRow {
    std::array<const char*, 4> tried;  // what players write, letter case aside (unused places nullptr)
    const char* gameName;              // the game's name, or nullptr: the key cannot be bound
    const char* description;           // for a key that cannot be bound, the key's name
    NeverRuns why = NeverRuns::Escape; // for a key that cannot be bound, what it does first
};

// Names players try that the game lacks. The keypad's digits and signs are
// added from console::kKeypadKeys.
const SuggestionRow kSuggestionRows[] = {
    {{"Esc"}, nullptr, "Escape"},
    {{"Tilde", "Backquote", "Grave", "Console"}, nullptr, "the console key", NeverRuns::ConsoleKey},
    {{"Return"}, "ENTER", "the Enter key"},
    {{"Insert"}, "INS", "the Insert key"},
    {{"Delete"}, "DEL", "the Delete key"},
    {{"PageUp", "Page_Up"}, "PGUP", "the Page Up key"},
    {{"PageDown", "PgDown", "Page_Down"}, "PGDN", "the Page Down key"},
    {{"Up", "ArrowUp"}, "UPARROW", "the Up Arrow key"},
    {{"Down", "ArrowDown"}, "DOWNARROW", "the Down Arrow key"},
    {{"Left", "ArrowLeft"}, "LEFTARROW", "the Left Arrow key"},
    {{"Right", "ArrowRight"}, "RIGHTARROW", "the Right Arrow key"},
    {{"WheelUp", "MouseWheelUp"}, "MWHEELUP", "turning the mouse wheel up"},
    {{"WheelDown", "MouseWheelDown"}, "MWHEELDOWN", "turning the mouse wheel down"},
    {{"Spacebar"}, "SPACE", "the space bar"},
    {{"Control", "LCtrl", "RCtrl"}, "CTRL", "the Ctrl key"},
    {{"LShift", "RShift"}, "SHIFT", "the Shift key"},
    {{"LAlt", "RAlt"}, "ALT", "the Alt key"},
    {{"Caps", "Caps_Lock"}, "CAPSLOCK", "the Caps Lock key"},
    {{"Bksp"}, "BACKSPACE", "the Backspace key"},
    {{"NumLock", "Num_Lock"}, "KP_NUMLOCK", "the Num Lock key"},
    {{"NumEnter", "NumpadEnter", "KeypadEnter", "KPEnter"}, "KP_ENTER", "the keypad Enter key"},
    {{"Win", "LWin", "RWin", "Super"}, "WINDOWS", "the Windows key"},
    {{"PrintScreen", "PrtSc", "PrtScn"}, "PRINT", "the Print Screen key"},
    {{"ScrollLock", "Scroll_Lock"}, "SCROLLOCK", "the Scroll Lock key"},
};

Suggestion suggestion(const SuggestionRow& row) {
    const QString description = QString::fromLatin1(row.description);
    if (!row.gameName)
        return {QString(), QStringLiteral("%1 cannot be bound: it %2").arg(description, whatItOpens(row.why)),
                false};
    const QString name = QString::fromLatin1(row.gameName);
    return {name, description, !readWord(name, Engine::Original).bindsAKey()};
}

const QHash<QString, Suggestion>& suggestionTable() {
    static const QHash<QString, Suggestion> table = [] {
        QHash<QString, Suggestion> byTried;
        for (const SuggestionRow& row : kSuggestionRows)
            for (const char* tried : row.tried)
                if (tried)
                    byTried.insert(QString::fromLatin1(tried).toLower(), suggestion(row));
        for (const console::KeypadKey& key : console::kKeypadKeys) {
            const QString typed = QString(QChar(key.typed));
            for (const char* prefix : {"num", "numpad", "keypad", "kp", "kp_"})
                byTried.insert(
                    QString::fromLatin1(prefix) + typed,
                    {QString::fromLatin1(key.name), QStringLiteral("the keypad %1 key").arg(typed), false});
        }
        return byTried;
    }();
    return table;
}

} // namespace

std::optional<Suggestion> suggestionFor(const QString& word) {
    if (readWord(word, Engine::Original).bindsAKey() || readWord(word, Engine::Iortcw).bindsAKey())
        return std::nullopt;
    const auto& table = suggestionTable();
    const auto found = table.constFind(word.toLower());
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace talvane::console
