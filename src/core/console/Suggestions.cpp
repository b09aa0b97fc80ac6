/*
 * Finds the key a player meant by a name neither engine has, and builds the sentence that says so.
 * suggestionFor first asks readWord whether an engine takes the word, and only then looks in a
 * table keyed by lower-case words. That table is filled on first use from kSuggestionRows and the
 * keypad's keys, and keeps each sentence untranslated. Suggestion::sentence translates the text
 * and fills its places at each call, so it follows the language in use at that moment.
 */
#include "core/console/Suggestions.h"

#include "core/console/KeyWords.h"
#include "core/console/Keypad.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace talvane::console {

namespace {

// One key with the words tried for it; each word becomes an entry of its own in the table.
struct SuggestionRow {
    std::array<const char*, 4> tried; // what players write, letter case aside (unused places nullptr)
    const char* gameName;             // the game's name, or nullptr: the key cannot be bound
    const char* sentence;             // the hint: %1 the word tried, %2 the game's name
};

// Names players try that the game lacks. The keypad's digits and signs are
// added from console::kKeypadKeys. A sentence says "in iortcw only" where the
// original game lacks the name (a test holds the two together).
const SuggestionRow kSuggestionRows[] = {
    {{"Esc"},
     nullptr,
     QT_TRANSLATE_NOOP(
         "Console",
         "The game has no key named \"%1\", and Escape cannot be bound: it opens the game's menu.")},
    {{"Tilde", "Backquote", "Grave", "Console"},
     nullptr,
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\", and the console key cannot be bound: it "
                                  "opens the game's console.")},
    {{"Return"},
     "ENTER",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Enter key is %2.")},
    {{"Insert"},
     "INS",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Insert key is %2.")},
    {{"Delete"},
     "DEL",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Delete key is %2.")},
    {{"PageUp", "Page_Up"},
     "PGUP",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Page Up key is %2.")},
    {{"PageDown", "PgDown", "Page_Down"},
     "PGDN",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Page Down key is %2.")},
    {{"Up", "ArrowUp"},
     "UPARROW",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Up Arrow key is %2.")},
    {{"Down", "ArrowDown"},
     "DOWNARROW",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Down Arrow key is %2.")},
    {{"Left", "ArrowLeft"},
     "LEFTARROW",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Left Arrow key is %2.")},
    {{"Right", "ArrowRight"},
     "RIGHTARROW",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Right Arrow key is %2.")},
    {{"WheelUp", "MouseWheelUp"},
     "MWHEELUP",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; turning the mouse wheel up is %2.")},
    {{"WheelDown", "MouseWheelDown"},
     "MWHEELDOWN",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; turning the mouse wheel down is %2.")},
    {{"Spacebar"},
     "SPACE",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the space bar is %2.")},
    {{"Control", "LCtrl", "RCtrl"},
     "CTRL",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Ctrl key is %2.")},
    {{"LShift", "RShift"},
     "SHIFT",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Shift key is %2.")},
    {{"LAlt", "RAlt"},
     "ALT",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Alt key is %2.")},
    {{"Caps", "Caps_Lock"},
     "CAPSLOCK",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Caps Lock key is %2.")},
    {{"Bksp"},
     "BACKSPACE",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Backspace key is %2.")},
    {{"NumLock", "Num_Lock"},
     "KP_NUMLOCK",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the Num Lock key is %2.")},
    {{"NumEnter", "NumpadEnter", "KeypadEnter", "KPEnter"},
     "KP_ENTER",
     QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the keypad Enter key is %2.")},
    {{"Win", "LWin", "RWin", "Super"},
     "WINDOWS",
     QT_TRANSLATE_NOOP("Console",
                       "The game has no key named \"%1\"; the Windows key is %2, in iortcw only.")},
    {{"PrintScreen", "PrtSc", "PrtScn"},
     "PRINT",
     QT_TRANSLATE_NOOP("Console",
                       "The game has no key named \"%1\"; the Print Screen key is %2, in iortcw only.")},
    {{"ScrollLock", "Scroll_Lock"},
     "SCROLLOCK",
     QT_TRANSLATE_NOOP("Console",
                       "The game has no key named \"%1\"; the Scroll Lock key is %2, in iortcw only.")},
};

// A keypad key's name tried without the game's prefix ("numpad1"): %1 the
// word tried, %2 the character the key types, %3 the game's name.
const char* const kKeypadSentence =
    QT_TRANSLATE_NOOP("Console", "The game has no key named \"%1\"; the keypad %2 key is %3.");

Suggestion suggestion(const SuggestionRow& row) {
    // The empty name tells Suggestion::sentence that the text has only %1 to fill.
    if (!row.gameName)
        return {QString(), false, row.sentence, {}};
    const QString name = QString::fromLatin1(row.gameName);
    // Whether only iortcw has the key is asked of the original's names, not written in the row:
    // WINDOWS gives true, ENTER false. This relies on iortcw knowing each name in the rows.
    return {name, !readWord(name, Engine::Original).bindsAKey(), row.sentence, {}};
}

// The keys must be in lower case, because suggestionFor lowers the player's word before the
// look-up. A word entered twice would keep only its last suggestion.
const QHash<QString, Suggestion>& suggestionTable() {
    static const QHash<QString, Suggestion> table = [] {
        QHash<QString, Suggestion> byTried;
        for (const SuggestionRow& row : kSuggestionRows)
            for (const char* tried : row.tried)
                if (tried)
                    byTried.insert(QString::fromLatin1(tried).toLower(), suggestion(row));
        // Each of the 14 keypad keys gets five spellings: the 1 key is found as num1, numpad1,
        // keypad1, kp1 and kp_1, all giving kp_end.
        for (const console::KeypadKey& key : console::kKeypadKeys) {
            const QString typed = QString(QChar(key.typed));
            // Already in lower case, as these are joined without toLower. "kp_5" is a real name of
            // the game, so suggestionFor returns before it could reach that entry.
            for (const char* prefix : {"num", "numpad", "keypad", "kp", "kp_"})
                byTried.insert(QString::fromLatin1(prefix) + typed,
                               {QString::fromLatin1(key.name), false, kKeypadSentence, QChar(key.typed)});
        }
        return byTried;
    }();
    return table;
}

} // namespace

QString Suggestion::sentence(const QString& word, const QString& keyName) const {
    // The context must be the "Console" of the QT_TRANSLATE_NOOP marks above, or the translation
    // is not found and the English text is used.
    const QString translated = QCoreApplication::translate("Console", text);
    // Only the keypad's entries carry a character, and only their sentence has three places, with
    // the key's name as %3 instead of %2. One arg call fills them together, so a "%2" inside the
    // player's word is left as it is.
    if (!keypadCharacter.isNull())
        return translated.arg(word, QString(keypadCharacter), keyName);
    // The member says whether the key has a name at all, while the parameter that hides it gives
    // the spelling to show. Without a name only %1 is there to fill.
    return this->keyName.isEmpty() ? translated.arg(word) : translated.arg(word, keyName);
}

std::optional<Suggestion> suggestionFor(const QString& word) {
    // A key that is bound but never runs counts as known, so "Escape" gets no suggestion while
    // "Esc" does. One engine knowing the word is enough.
    if (readWord(word, Engine::Original).bindsAKey() || readWord(word, Engine::Iortcw).bindsAKey())
        return std::nullopt;
    const auto& table = suggestionTable();
    // "PageUp", "PAGEUP" and "pageup" all find the same entry, PGUP.
    const auto found = table.constFind(word.toLower());
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace talvane::console
