// What the game does with each box's text, in both engines, and the hints and
// message lines Talvane shows for it. The expected verdicts come from the facts
// of docs/game-facts.md and the fixture game-key-names.txt, not from the code.
#include "Boxes.h"
#include "TestSupport.h"
#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/console/KeyWords.h"
#include "core/console/Keypad.h"
#include "core/console/Suggestions.h"
#include "core/hints/BoxHints.h"
#include "core/keyboard/CapTable.h"
#include "core/save/BindScript.h"
#include "core/save/SaveMessage.h"

#include <QMap>
#include <QSet>

#include <chrono>

using namespace talvane;
using console::Engine;
using console::NeverRuns;
using console::Reading;
using console::Verdict;
using talvane::test::boxOf;
using talvane::test::boxTexts;
using talvane::test::FixtureNames;
using talvane::test::fixtureNames;
using talvane::test::kEnemyWeak;
using talvane::test::kGreatShot;
using talvane::test::kPathCleared;
using talvane::test::readBytes;

namespace {

// The fixture: the game's key names by engine, with their key numbers.
// A key number: a name of the fixture, or a single character.
int key(const char* name) {
    // Latin-1 is enough here because the names this helper is called with are plain ASCII
    // literals.
    const QString text = QString::fromLatin1(name);
    // A single character is its own key number, so key("a") is 97. This comes before the tables,
    // which means a one-character name is never looked up in the fixture.
    if (text.size() == 1)
        return text.at(0).unicode();
    // A reference avoids copying the name maps on each call; the case tables call this helper for
    // many of their rows.
    const FixtureNames& names = fixtureNames();
    // The contains() test comes first because value() on a missing name would return 0, which
    // would pass for a real key number.
    if (names.both.contains(text))
        return names.both.value(text);
    // A name in neither map is reported here with its text. EXPECT is used because ASSERT can only
    // leave a function that returns void, so the code goes on and returns -100, a number that
    // matches no key and also differs from the -1 of an unset key.
    EXPECT_TRUE(names.iortcwOnly.contains(text)) << text;
    return names.iortcwOnly.value(text, -100);
}

// What one engine is expected to do.
struct Expect {
    // The helpers below fill this struct by position in braces, so the order outcome, key, why has
    // to stay as it is or they must change with it.
    Reading::Outcome outcome;
    // Stays -1 where no key is expected; expectReading() does not compare it in that case.
    int key = -1;
    // Compared only when the outcome is NeverRuns, so the value-initialised default has no meaning
    // for the other outcomes.
    NeverRuns why{};
    // Compared for every outcome, so leaving it false also states that the engine must not have
    // misread the text as hex.
    bool hexMisread = false;
};

// A character literal such as 'a' promotes to int and picks this overload, while a string literal
// such as "F5" picks the next one and goes through the fixture.
Expect binds(int k) {
    return {Reading::Outcome::Binds, k};
}
Expect binds(const char* name) {
    return binds(key(name));
}
// The key is given even though its binding never runs: the engine still finds the key, and
// expectReading() checks which one. A literal 0 matches int exactly, so never(0, ...) lands here
// and not on the pointer overload.
Expect never(int k, NeverRuns why) {
    return {Reading::Outcome::NeverRuns, k, why};
}
Expect never(const char* name, NeverRuns why) {
    return never(key(name), why);
}
// Takes its argument by value, so it can wrap binds() or never() inside a table row:
// misread(binds(0x40)) expects key 64 to be bound and the misread flag to be set.
Expect misread(Expect expect) {
    expect.hexMisread = true;
    return expect;
}
// Shared by the rows where an engine finds no key. Its flag is false, so such a reading must not
// be marked as misread hex either.
const Expect kNoKey = {Reading::Outcome::NoSuchKey};

// Uses EXPECT throughout, so one wrong row reports each field that differs and the caller's loop
// carries on with the other engine and the next rows.
void expectReading(const Reading& reading, const Expect& expect, const QString& text, Engine engine) {
    // Text and engine are put together once, as a std::string that can be streamed into each
    // failure message; without them a failure in a table loop would not say which row it came
    // from.
    const std::string where = QStringLiteral("%1 in %2").arg(text, console::engineName(engine)).toStdString();
    // The casts to int make a failure print plain numbers for the two outcomes.
    EXPECT_EQ(int(reading.outcome), int(expect.outcome)) << where;
    // Stands before the early return so that the flag is checked for texts that name no key as
    // well.
    EXPECT_EQ(reading.hexMisread, expect.hexMisread) << where;
    // With no key there is nothing more to compare: the expected key is just the -1 default, and
    // what the reading holds in its key field is not part of this test.
    if (expect.outcome == Reading::Outcome::NoSuchKey)
        return;
    EXPECT_EQ(reading.key, expect.key) << where;
    // The reason counts only for a key that never runs. For a key that binds, the expected value
    // is the unset default and says nothing.
    if (expect.outcome == Reading::Outcome::NeverRuns) {
        EXPECT_EQ(int(reading.why), int(expect.why)) << where;
    }
}

TEST(KeyWords, WhatEachEngineDoesWithABoxText) {
    struct Case {
        QString text;
        // One expectation per engine, original first; the rows below rely on this order.
        Expect original, iortcw;
    };
    // Traced for the hex rows: in "0x1B" the original counts B as 0 and gets 1*16+0 = 16, a
    // control character, while iortcw gets 1*16+11 = 27, Escape. In "0x4A" the original gets
    // 4*16+0 = 64, which binds, and iortcw gets 74, the letter J. "0x173" is 371, the last of
    // iortcw's 372 keys since they count from 0, and "0x174" is one past it.
    const Case cases[] = {
        // One character: the original keeps letter case, iortcw lower-cases it.
        {"a", binds('a'), binds('a')},
        {"A", never('A', NeverRuns::UpperCaseLetter), binds('a')},
        {"Z", never('Z', NeverRuns::UpperCaseLetter), binds('z')},
        {"1", binds('1'), binds('1')},
        {"\"1\"", binds('1'), binds('1')},
        {"!", binds('!'), binds('!')},
        {"=", binds('='), binds('=')},
        // Names, letter case ignored; outer blanks dropped; quotes removed.
        {"F5", binds("F5"), binds("F5")},
        {" F5 ", binds("F5"), binds("F5")},
        {"f5", binds("F5"), binds("F5")},
        {"\"F5\"", binds("F5"), binds("F5")},
        {"downarrow", binds("DOWNARROW"), binds("DOWNARROW")},
        {"kp_end", binds("KP_END"), binds("KP_END")},
        {"Enter", binds(13), binds(13)},
        {"Ctrl", binds("CTRL"), binds("CTRL")},
        {"Space", binds(32), binds(32)},
        {"TAB", binds(9), binds(9)},
        {"BACKSPACE", binds(127), binds(127)},
        // The semicolon key: Save writes a lone ";" as SEMICOLON.
        {";", binds(';'), binds(';')},
        {"  ;  ", binds(';'), binds(';')},
        {"semicolon", binds(';'), binds(';')},
        {"\";\"", binds(';'), binds(';')},
        // Numbers: the original reads exactly four characters, lower-case a-f only.
        {"0x61", binds('a'), binds('a')},
        {"0x1b", never(27, NeverRuns::Escape), never(27, NeverRuns::Escape)},
        {"0x1B", misread(never(0x10, NeverRuns::ControlCharacter)), never(27, NeverRuns::Escape)},
        {"0x41", never('A', NeverRuns::UpperCaseLetter), never('A', NeverRuns::UpperCaseLetter)},
        {"0x4A", misread(binds(0x40)), never('J', NeverRuns::UpperCaseLetter)},
        {"0x91", binds("F1"), binds("F1")},
        {"0x09", binds("TAB"), binds("TAB")},
        {"0x01", never(1, NeverRuns::ControlCharacter), never(1, NeverRuns::ControlCharacter)},
        {"0xzz", misread(never(0, NeverRuns::ControlCharacter)), kNoKey},
        {"0x0061", kNoKey, binds('a')},
        {"0x173", kNoKey, never(371, NeverRuns::ConsoleKey)},
        {"0x174", kNoKey, kNoKey}, // iortcw has 372 keys
        {"0X61", kNoKey, kNoKey},
        {"0x", kNoKey, never(0, NeverRuns::ControlCharacter)},
        // Names only iortcw knows.
        {"F13", kNoKey, binds("F13")},
        {"f15", kNoKey, binds("F15")},
        {"WORLD_0", kNoKey, binds("WORLD_0")},
        {"pad0_a", kNoKey, binds("PAD0_A")},
        {"POWER", kNoKey, binds("POWER")},
        {"Windows", kNoKey, binds("WINDOWS")},
        // Keys whose binding never runs.
        {"ESCAPE", never(27, NeverRuns::Escape), never(27, NeverRuns::Escape)},
        {"Escape", never(27, NeverRuns::Escape), never(27, NeverRuns::Escape)},
        {"`", never('`', NeverRuns::ConsoleKey), never('`', NeverRuns::ConsoleKey)},
        {"~", never('~', NeverRuns::ConsoleKey), never('~', NeverRuns::ConsoleKey)},
        {"KP_STAR", never("KP_STAR", NeverRuns::KeypadStar), binds("KP_STAR")},
        {"0xb0", never("KP_STAR", NeverRuns::KeypadStar), binds("KP_STAR")},
        {"*", binds('*'), never('*', NeverRuns::Star)},
        // Names neither engine knows.
        {"Esc", kNoKey, kNoKey},
        {"esc", kNoKey, kNoKey},
        {"numpad1", kNoKey, kNoKey},
        {"PageUp", kNoKey, kNoKey},
        {"F16", kNoKey, kNoKey},
        {"JOY33", kNoKey, kNoKey},
        {"WORLD_96", kNoKey, kNoKey},
        {"\"\"", kNoKey, kNoKey},
        {"   ", kNoKey, kNoKey},
        {QString(255, QLatin1Char('x')), kNoKey, kNoKey},
    };
    for (const Case& c : cases) {
        // One call judges the text for both engines; verdict.in() then picks out the reading of
        // each.
        const Verdict verdict = console::judge(c.text);
        // ASSERT ends the test at the first text that is not of kind Read, because the two
        // readings compared next are expected only from a verdict of that kind.
        ASSERT_EQ(int(verdict.kind), int(Verdict::Kind::Read)) << c.text;
        expectReading(verdict.in(Engine::Original), c.original, c.text, Engine::Original);
        expectReading(verdict.in(Engine::Iortcw), c.iortcw, c.text, Engine::Iortcw);
        // Worked out from the two columns so that the table needs no third. One engine must bind
        // the key and the other must have no such key: "F13" counts, but "A" does not, since the
        // original knows that key and merely never runs it.
        const bool oneOnly = (c.original.outcome == Reading::Outcome::Binds &&
                              c.iortcw.outcome == Reading::Outcome::NoSuchKey) ||
                             (c.iortcw.outcome == Reading::Outcome::Binds &&
                              c.original.outcome == Reading::Outcome::NoSuchKey);
        EXPECT_EQ(verdict.worksInOneEngineOnly(), oneOnly) << c.text;
    }
}

TEST(KeyWords, TheWordTheConsoleReads) {
    // Outer blanks and a surrounding pair of quotes are not part of the word.
    EXPECT_EQ(console::judge(" F5 ").word, "F5");
    EXPECT_EQ(console::judge("\"1\"").word, "1");
    // A lone semicolon is written as the name SEMICOLON, because a bare ";" would end the command.
    // Inside quotes it stays as typed, as the next check shows.
    EXPECT_EQ(console::judge(" ; ").word, "SEMICOLON");
    EXPECT_EQ(console::judge("\";\"").word, ";");
    EXPECT_EQ(console::judge("\"\"").word, "");
    // Blanks alone and an empty pair of quotes both give an empty word. The blanks flag is what
    // tells them apart, and the hints have a different sentence for each.
    const Verdict blanks = console::judge("   ");
    EXPECT_TRUE(blanks.blanks);
    EXPECT_EQ(blanks.word, "");
    EXPECT_FALSE(console::judge("\"\"").blanks);
}

TEST(KeyWords, EmptyAndRefusedTexts) {
    // Empty means no characters at all. A box with only blanks is of kind Read, as the first table
    // shows, and binds nothing.
    EXPECT_EQ(int(console::judge("").kind), int(Verdict::Kind::Empty));
    // Two of these sit next to accepted texts. Blanks outside quotes are dropped, but blanks
    // inside them, as in "\" F5 \"", are refused; 255 characters are still read as a name, 256 are
    // not.
    for (const QString& text :
         {QStringLiteral("Page Up"), QStringLiteral("a;b"), QStringLiteral("x\"y"), QStringLiteral("\"a"),
          QStringLiteral("//"), QStringLiteral("a/*"), QStringLiteral("\u00e9"), QStringLiteral("a\tb"),
          QStringLiteral("\" F5 \""), QString(256, QLatin1Char('x'))}) {
        const Verdict verdict = console::judge(text);
        ASSERT_EQ(int(verdict.kind), int(Verdict::Kind::Refused)) << text;
        // The reason is not spelled out per text: it has to be the one that keyNameProblem() gives
        // for the same text, so the verdict and that function cannot drift apart.
        EXPECT_EQ(verdict.refusal, *console::keyNameProblem(text)) << text;
    }
}

TEST(KeyWords, TheSameGameKey) {
    struct Case {
        const char* first;
        const char* second;
        // The two answers are kept apart because the engines disagree on letter case and on hex
        // digits.
        bool inOriginal, inIortcw;
    };
    // Key numbers decide, not spellings. "ESCAPE" and "0x1B" are 27 and 16 in the original but
    // both 27 in iortcw. Equal texts are not enough: "Esc" against "Esc" is false because neither
    // is a key, and so are two empty texts. A box of blanks is not the space key.
    const Case cases[] = {
        {"A", "a", false, true},
        {"F1", "f1", true, true},
        {"F1", "0x91", true, true},
        {";", "SEMICOLON", true, true},
        {";", "\";\"", true, true},
        {"\"1\"", "1", true, true},
        {"TAB", "0x09", true, true},
        {"ENTER", "0x0d", true, true},
        {"SPACE", "0x20", true, true},
        {"BACKSPACE", "0x7f", true, true},
        {"ESCAPE", "0x1b", true, true}, // keys that never run are keys all
                                        // the same
        {"ESCAPE", "0x1B", false, true},
        {"kp_end", "KP_END", true, true},
        {"F13", "f13", false, true},
        {"Esc", "Esc", false, false}, // no key at all
        {"F1", "F2", false, false},
        {"SPACE", "   ", false, false},
        {"", "", false, false},
    };
    for (const Case& c : cases) {
        // Each pair is put to both engines with EXPECT, so a row that is wrong in one engine still
        // shows its result in the other.
        EXPECT_EQ(console::sameGameKey(c.first, c.second, Engine::Original), c.inOriginal)
            << c.first << " / " << c.second;
        EXPECT_EQ(console::sameGameKey(c.first, c.second, Engine::Iortcw), c.inIortcw)
            << c.first << " / " << c.second;
    }
}

TEST(KeyWords, SuggestionsForNamesTheGameLacks) {
    struct Case {
        const char* tried;
        // There are three states: nullptr means that no suggestion comes back, "" means one comes
        // back with an empty key name, and anything else is the name to offer.
        const char* suggested; // "" : the key cannot be bound
        // Left false in rows without a suggestion, where it is not compared.
        bool iortcwOnly;
    };
    const Case cases[] = {
        {"Esc", "", false},
        {"ESC", "", false},
        {"esc", "", false},
        {"Return", "ENTER", false},
        {"Insert", "ins", false},
        {"Delete", "del", false},
        {"PageUp", "pgup", false},
        {"PgUp", nullptr, false},
        {"PageDown", "pgdn", false},
        {"PgDn", nullptr, false},
        {"Up", "uparrow", false},
        {"Down", "downarrow", false},
        {"Left", "leftarrow", false},
        {"Right", "rightarrow", false},
        {"Num1", "kp_end", false},
        {"Numpad1", "kp_end", false},
        {"numpad1", "kp_end", false},
        {"Keypad1", "kp_end", false},
        {"KP1", "kp_end", false},
        {"Numpad3", "KP_PGDN", false},
        {"KP0", "kp_ins", false},
        {"Num9", "kp_pgup", false},
        {"WheelUp", "MWHEELUP", false},
        {"WheelDown", "MWHEELDOWN", false},
        {"Spacebar", "space", false},
        {"Control", "CTRL", false},
        {"Caps", "CAPSLOCK", false},
        {"Win", "WINDOWS", true},
        // Valid names (PgUp and PgDn are PGUP and PGDN, letter case aside) and misspellings without a guess
        // get nothing.
        {"Enter", nullptr, false},
        {"Ctrl", nullptr, false},
        {"Space", nullptr, false},
        {"Escape", nullptr, false},
        {"KP_5", nullptr, false},
        {"uparrow", nullptr, false},
        {"Foo", nullptr, false},
        {"F13", nullptr, false},
    };
    for (const Case& c : cases) {
        const std::optional<console::Suggestion> suggestion = console::suggestionFor(c.tried);
        // The pointer itself is tested, so a row with "" does not stop here and must still produce
        // a suggestion.
        if (!c.suggested) {
            EXPECT_FALSE(suggestion) << c.tried;
            continue;
        }
        // Guards the optional, which is dereferenced in the next two checks.
        ASSERT_TRUE(suggestion) << c.tried;
        // The suggested name goes through markSpelling() before the comparison, so the table holds
        // the spelling shown on the keyboard, such as "ins" or "CTRL". The empty name must come
        // out of it still empty.
        EXPECT_EQ(keyboard::markSpelling(suggestion->keyName), c.suggested) << c.tried;
        EXPECT_EQ(suggestion->iortcwOnly, c.iortcwOnly) << c.tried;
    }
}

// Every suggested name binds a key that runs, and is the keyboard's mark for it where there is one.
TEST(KeyWords, SuggestionsAreValidNamesSpelledAsTheKeyboardMarks) {
    // "Esc" is left out on purpose: its suggestion has an empty key name, which could not pass the
    // check below that the name binds.
    const char* tried[] = {"Return", "Insert",  "Delete",    "PageUp",   "PageDown", "Up",   "Down", "Left",
                           "Right",  "WheelUp", "WheelDown", "Spacebar", "Control",  "Caps", "Win"};
    QStringList all;
    for (const char* name : tried)
        all << QString::fromLatin1(name);
    // Keypad names are built from the module's own table, "Numpad" plus the typed character, so
    // "Numpad1" stands for the key that types 1. An entry added to that table is tested here with
    // no further edit.
    for (const console::KeypadKey& key : console::kKeypadKeys)
        all << QStringLiteral("Numpad") + QChar(key.typed);
    for (const QString& name : all) {
        const std::optional<console::Suggestion> suggestion = console::suggestionFor(name);
        ASSERT_TRUE(suggestion) << name;
        // A suggestion must bind in iortcw in any case, since iortcwOnly allows for its absence
        // from the original but there is no flag for the opposite.
        const Reading inIortcw = console::readWord(suggestion->keyName, Engine::Iortcw);
        EXPECT_TRUE(inIortcw.binds()) << name;
        // The flag has to be right both ways. For "Win" the name WINDOWS does not bind in the
        // original, so the flag must be true; for "Return" the name ENTER binds there, so it must
        // be false.
        EXPECT_EQ(console::readWord(suggestion->keyName, Engine::Original).binds(), !suggestion->iortcwOnly)
            << name;
        // The first flag says that some key on the keyboard is marked with exactly this spelling,
        // the second that some key is the same game key however it is spelled.
        bool marks = false, marksInOtherCase = false;
        for (const keyboard::Cap& keyboardKey : keyboard::kCaps) {
            // Some keys of the keyboard table have no name, and a null name must not reach the
            // comparisons below.
            if (!keyboardKey.name)
                continue;
            // Flags are gathered with |= so that a later key that does not match cannot clear an
            // earlier match.
            marks |= keyboard::markSpelling(suggestion->keyName) == QLatin1String(keyboardKey.name);
            // Iortcw is the engine asked because it also knows the names the original lacks. For
            // WINDOWS the original would answer false and the check would lose its force.
            marksInOtherCase |= console::sameGameKey(suggestion->keyName, keyboardKey.name, Engine::Iortcw);
        }
        // Equal flags mean either that the keyboard has no such key, or that one is marked exactly
        // like the suggestion. If the keyboard said INS and the suggestion ins, the second flag
        // alone would be true and this would fail.
        EXPECT_EQ(marks, marksInOtherCase) << name << " -> " << suggestion->keyName;
    }
}

// Each name players try has a hint sentence of its own: a slip in any of them
// fails here, and so does "in iortcw only" where the original has the name.
TEST(KeyWords, EachSuggestionHasItsOwnSentence) {
    // Each sentence is written out in full and not built from parts, so that a wrong key label, a
    // wrong name and a missing ending are all caught.
    const std::pair<const char*, const char*> cases[] = {
        {"Esc", "The game has no key named \"Esc\", and Escape cannot be bound: it opens the game's menu."},
        {"Tilde", "The game has no key named \"Tilde\", and the console key cannot be bound: it opens the "
                  "game's console."},
        {"Return", "The game has no key named \"Return\"; the Enter key is ENTER."},
        {"Insert", "The game has no key named \"Insert\"; the Insert key is ins."},
        {"Delete", "The game has no key named \"Delete\"; the Delete key is del."},
        {"PageUp", "The game has no key named \"PageUp\"; the Page Up key is pgup."},
        {"PageDown", "The game has no key named \"PageDown\"; the Page Down key is pgdn."},
        {"Up", "The game has no key named \"Up\"; the Up Arrow key is uparrow."},
        {"Down", "The game has no key named \"Down\"; the Down Arrow key is downarrow."},
        {"Left", "The game has no key named \"Left\"; the Left Arrow key is leftarrow."},
        {"Right", "The game has no key named \"Right\"; the Right Arrow key is rightarrow."},
        {"WheelUp", "The game has no key named \"WheelUp\"; turning the mouse wheel up is MWHEELUP."},
        {"WheelDown", "The game has no key named \"WheelDown\"; turning the mouse wheel down is MWHEELDOWN."},
        {"Spacebar", "The game has no key named \"Spacebar\"; the space bar is space."},
        {"Control", "The game has no key named \"Control\"; the Ctrl key is CTRL."},
        {"LShift", "The game has no key named \"LShift\"; the Shift key is SHIFT."},
        {"RAlt", "The game has no key named \"RAlt\"; the Alt key is ALT."},
        {"Caps", "The game has no key named \"Caps\"; the Caps Lock key is CAPSLOCK."},
        {"Bksp", "The game has no key named \"Bksp\"; the Backspace key is BACKSPACE."},
        {"NumLock", "The game has no key named \"NumLock\"; the Num Lock key is kp_numlock."},
        {"NumEnter", "The game has no key named \"NumEnter\"; the keypad Enter key is kp_enter."},
        {"Win", "The game has no key named \"Win\"; the Windows key is WINDOWS, in iortcw only."},
        {"PrintScreen",
         "The game has no key named \"PrintScreen\"; the Print Screen key is PRINT, in iortcw only."},
        {"ScrollLock",
         "The game has no key named \"ScrollLock\"; the Scroll Lock key is SCROLLOCK, in iortcw only."},
        {"kp-", "The game has no key named \"kp-\"; the keypad - key is kp_minus."},
    };
    for (const auto& [tried, sentence] : cases) {
        // The text is the only box in the list, so its hints come first. The whole list of lines
        // is compared, which means an additional line fails just as a wrong one does.
        EXPECT_EQ(hints::boxHints({tried}).first().lines, QStringList{sentence}) << tried;
        const std::optional<console::Suggestion> suggestion = console::suggestionFor(tried);
        ASSERT_TRUE(suggestion) << tried;
        // Ties the wording to the flag: the sentence ends with "in iortcw only" exactly when the
        // suggestion is marked so.
        EXPECT_EQ(QString(sentence).endsWith(", in iortcw only."), suggestion->iortcwOnly) << tried;
    }
}

// The module's name tables against the fixture, both ways: a slip of one
// character in either fails here.
TEST(KeyWords, NameTablesMatchTheReference) {
    const FixtureNames& fixture = fixtureNames();
    // Pins the size of the fixture itself, so an entry lost while loading it is reported here and
    // not as a difference in the module's tables.
    ASSERT_EQ(fixture.both.size(), 107);
    // Iortcw knows the shared names as well as its own, so its expected table is the union of the
    // two maps.
    QMap<QString, int> inIortcw = fixture.both;
    inIortcw.insert(fixture.iortcwOnly);
    // Indexed with int(engine) below, so the order must follow the values of the enum: the
    // original first, then iortcw.
    const QMap<QString, int> expected[] = {fixture.both, inIortcw};
    for (const Engine engine : console::kEngines) {
        // A map drops the order in which the module lists its names, so only names and numbers are
        // compared.
        QMap<QString, int> listed;
        for (const console::KeyName& name : console::keyNames(engine))
            listed.insert(name.name, name.key);
        // Comparing whole maps finds a missing name, a surplus name and a wrong key number in one
        // step.
        EXPECT_EQ(listed, expected[int(engine)]) << console::engineName(engine);
        for (auto it = expected[int(engine)].cbegin(); it != expected[int(engine)].cend(); ++it)
            for (const QString& spelling : {it.key(), it.key().toLower()}) {
                // Being listed is not enough; the name must also be found by the reader, both as
                // the fixture spells it and in lower case, since names are matched without regard
                // to letter case.
                const Reading reading = console::readWord(spelling, engine);
                EXPECT_TRUE(reading.bindsAKey()) << spelling << " in " << console::engineName(engine);
                EXPECT_EQ(reading.key, it.value()) << spelling;
            }
    }
    // The other direction: a name that belongs to iortcw alone must not be taken for a key by the
    // original.
    for (auto it = fixture.iortcwOnly.cbegin(); it != fixture.iortcwOnly.cend(); ++it)
        EXPECT_FALSE(console::readWord(it.key(), Engine::Original).bindsAKey()) << it.key();
}

// Puts the text in a list of one box, so no other box can share its key and the lines returned
// come from the text alone.
QStringList linesOf(const QString& text) {
    return hints::boxHints({text}).first().lines;
}

TEST(BoxHints, TheIssuesExamples) {
    EXPECT_EQ(linesOf("numpad1"),
              QStringList{"The game has no key named \"numpad1\"; the keypad 1 key is kp_end."});
    EXPECT_EQ(linesOf("ESCAPE"), QStringList{"Escape opens the game's menu; a binding on it never runs."});
    EXPECT_EQ(linesOf("F13"), QStringList{"F13 works in iortcw only."});
    EXPECT_EQ(linesOf("A"),
              QStringList{"In the original game (1.4) \"A\" never runs: letters arrive in lower "
                          "case. Write \"a\"."});
    // Two boxes with the same key. The game keeps the later one, and Enemy Weak! comes before
    // Great Shot!, so the first loses its binding and the second keeps it.
    const QList<hints::BoxHints> hints = hints::boxHints(boxTexts({{kEnemyWeak, "F1"}, {kGreatShot, "F1"}}));
    EXPECT_EQ(hints[kEnemyWeak].lines,
              QStringList{"F1 is also on Global \u2192 \"Great Shot!\"; the game keeps the later "
                          "box, so this one binds nothing."});
    EXPECT_EQ(hints[kGreatShot].lines,
              QStringList{"F1 is also on Statements \u2192 \"Enemy Weak!\"; this box wins."});
    // Both boxes have a line, but only the one that lost its key is a problem. The winner's line
    // merely informs.
    EXPECT_TRUE(hints[kEnemyWeak].isProblem());
    EXPECT_FALSE(hints[kGreatShot].isProblem());
}

TEST(BoxHints, LinesForEachKindOfText) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // Where both engines treat a text alike there is a single line that names no engine, as for
    // "0x41". Where they differ, each engine has its own line and the original's comes first, as
    // for "0x1B". A lone ";" has none, since it is read as SEMICOLON.
    const Case cases[] = {
        {"", {}},
        {"F5", {}},
        {"a", {}},
        {" ; ", {}},
        {"Esc", {"The game has no key named \"Esc\", and Escape cannot be bound: it opens the game's menu."}},
        {"PageUp", {"The game has no key named \"PageUp\"; the Page Up key is pgup."}},
        {"Return", {"The game has no key named \"Return\"; the Enter key is ENTER."}},
        {"Win", {"The game has no key named \"Win\"; the Windows key is WINDOWS, in iortcw only."}},
        {"Foo", {"The game has no key named \"Foo\"."}},
        {"\"numpad1\"", {"The game has no key named \"numpad1\"; the keypad 1 key is kp_end."}},
        {"   ", {"This box holds only blanks: the game reads no key name from it, so it binds nothing."}},
        {"\"\"", {"The quotes hold no key name, so the game binds nothing."}},
        {"`", {"\"`\" is the console key: it opens the game's console, so a binding on it never runs."}},
        {"0x1b", {"Escape opens the game's menu; a binding on it never runs."}},
        {"0x1B",
         {"The original game (1.4) reads \"0x1B\" as 0x10: it counts only 0-9 and lower-case a-f as hex "
          "digits.",
          "In iortcw Escape opens the game's menu; a binding on it never runs."}},
        {"0x41", {"\"0x41\" never runs: letters arrive in lower case. Write \"a\"."}},
        {"0x01", {"\"0x01\" is a control character, which no key sends; a binding on it never runs."}},
        {"0x173",
         {"The original game (1.4) has no key named \"0x173\".",
          "In iortcw \"0x173\" is the console key: it opens the game's console, so a binding on it never "
          "runs."}},
        {"KP_STAR", {"In the original game (1.4) \"KP_STAR\" never runs: the keypad * arrives as \"*\"."}},
        {"*",
         {"In iortcw \"*\" never runs: the keypad * arrives as KP_STAR, and the * character needs Shift."}},
        {"Page Up",
         {"The key name \"Page Up\" contains a blank, which ends a key name in the game; Save will "
          "refuse it."}},
    };
    for (const Case& c : cases) {
        const hints::BoxHints hints = hints::boxHints({c.text}).first();
        EXPECT_EQ(hints.lines, c.lines) << c.text;
        // For these texts each line shown is also a problem, so the same column serves for both
        // lists and for isProblem(). Lines that are not problems appear for boxes that win a
        // shared key.
        EXPECT_EQ(hints.problems, c.lines) << c.text;
        EXPECT_EQ(hints.isProblem(), !c.lines.isEmpty()) << c.text;
    }
    // The name a box's menu offers in place of the text, where a line suggests one.
    const std::pair<const char*, const char*> fixes[] = {
        {"numpad1", "kp_end"},
        {"\"numpad1\"", "kp_end"},
        {"PageUp", "pgup"},
        {"Return", "ENTER"},
        {"Win", "WINDOWS"},
        {"A", "a"},
        {"0x41", "a"},
        {"Esc", ""},
        {"Foo", ""},
        {"F13", ""},
        {"`", ""},
        {"KP_STAR", ""},
        {"0x1B", ""},
        {"w", ""},
        {"Page Up", ""},
    };
    for (const auto& [text, fix] : fixes)
        EXPECT_EQ(hints::boxHints({QString::fromLatin1(text)}).first().suggestion, QLatin1String(fix))
            << text;
    // Save's own reason.
    EXPECT_EQ(linesOf("a;b"),
              QStringList{"The key name \"a;b\" contains \";\", which the game reads as the end of "
                          "a command; Save will refuse it."});
    // The sentence quotes the first character that cannot be used, together with the whole name.
    EXPECT_EQ(
        linesOf(QStringLiteral("\u00e9t\u00e9")),
        QStringList{QStringLiteral("The key name \"\u00e9t\u00e9\" contains \"\u00e9\", which the game reads "
                                   "as a blank; Save will refuse it.")});
}

// Each kind of line is a whole sentence of its own, in both engines or in one:
// a slip in any of them fails here.
TEST(BoxHints, EachKindOfLineInEachEngine) {
    struct Case {
        // Box numbers with their texts. Boxes not listed stay empty, which lets a row place keys
        // far apart without naming the ones between.
        QList<std::pair<int, QString>> boxes;
        // The box whose lines are checked. The same set of boxes can appear in two rows to see it
        // from the winner's side and from a loser's.
        int box;
        QStringList lines;
    };
    // Traced for the set with box 6: in the original, boxes 0 to 3 share its key and "A" on box 4
    // does not, so three are named and 1 is left over. In iortcw "A" is the same key, which makes
    // five others, three named and 2 left. For box 4 the original says that "A" never runs, while
    // iortcw says that box 6 takes the key.
    const Case cases[] = {
        {{{0, "a\tb"}},
         0,
         {"The key name \"a\ufffdb\" contains a control character (such as a line break), which no key name "
          "holds; Save will refuse it."}},
        {{{0, "x\"y"}},
         0,
         {"The key name \"x\"y\" contains a \" that is not one of two around the whole name; Save will "
          "refuse "
          "it."}},
        {{{0, "a/*"}},
         0,
         {"The key name \"a/*\" contains \"/*\", which the game reads as the start of a comment; Save will "
          "refuse it."}},
        {{{0, QString(256, 'x')}},
         0,
         {"The key name \"" + QString(40, 'x') +
          "\u2026\" is longer than 255 characters, the most the game reads as one key name; Save will refuse "
          "it."}},
        {{{0, "F1"}, {1, "F1"}, {9, "F1"}, {20, "F1"}, {30, "F1"}},
         30,
         {"F1 is also on Statements \u2192 \"Path Cleared\", Statements \u2192 \"Enemy Weak!\", Requests "
          "\u2192 "
          "\"Ammo!\" and 1 more box; this box wins."}},
        {{{0, "a"}, {1, "0x61"}, {2, "\"a\""}, {3, "a"}, {4, "A"}, {6, "0x61"}},
         6,
         {"In the original game (1.4) the same key is also on Statements \u2192 \"Path Cleared\", Statements "
          "\u2192 \"Enemy Weak!\", Statements \u2192 \"All Clear\" and 1 more box; this box wins.",
          "In iortcw the same key is also on Statements \u2192 \"Path Cleared\", Statements \u2192 \"Enemy "
          "Weak!\", Statements \u2192 \"All Clear\" and 2 more boxes; this box wins."}},
        {{{0, "a"}, {1, "0x61"}, {2, "\"a\""}, {3, "a"}, {4, "A"}, {6, "0x61"}},
         4,
         {"In the original game (1.4) \"A\" never runs: letters arrive in lower case. Write \"a\".",
          "In iortcw \"A\" is the same key as \"0x61\" on Statements \u2192 \"I'm attacking\"; the game "
          "keeps "
          "the later box, so this one binds nothing."}},
        {{{0, "A"}, {1, "a"}, {2, "0x61"}},
         2,
         {"In the original game (1.4) \"0x61\" is the same key as \"a\" on Statements \u2192 \"Enemy "
          "Weak!\"; "
          "this box wins.",
          "In iortcw the same key is also on Statements \u2192 \"Path Cleared\" and Statements \u2192 "
          "\"Enemy "
          "Weak!\"; this box wins."}},
        {{{0, "a"}, {1, "0x61"}, {2, "\"a\""}},
         2,
         {"The same key is also on Statements \u2192 \"Path Cleared\" and Statements \u2192 \"Enemy Weak!\"; "
          "this box wins."}},
    };
    for (const Case& c : cases) {
        // Makes one empty string per box of the game; empty boxes have no key and so never clash.
        QStringList texts(commands::kBoxCount);
        for (const auto& [box, text] : c.boxes)
            texts[box] = text;
        EXPECT_EQ(hints::boxHints(texts)[c.box].lines, c.lines) << c.box;
    }
}

TEST(BoxHints, DuplicatesPerEngine) {
    // "A" and "a" are one key in iortcw only; the original never runs "A" anyway.
    const int hi = boxOf("Global", "Hi");
    QList<hints::BoxHints> hints = hints::boxHints(boxTexts({{kPathCleared, "A"}, {hi, "a"}}));
    EXPECT_EQ(hints[kPathCleared].lines,
              (QStringList{
                  "In the original game (1.4) \"A\" never runs: letters arrive in lower case. Write \"a\".",
                  "In iortcw \"A\" is the same key as \"a\" on Global \u2192 \"Hi\"; the game keeps the "
                  "later box, so this one binds nothing."}));
    EXPECT_EQ(hints[hi].lines,
              QStringList{"In iortcw \"a\" is the same key as \"A\" on Statements \u2192 \"Path "
                          "Cleared\"; this box wins."});
    EXPECT_TRUE(hints[kPathCleared].isProblem());
    // Winning a shared key is not a problem, even when the sharing happens in one engine only.
    EXPECT_FALSE(hints[hi].isProblem());

    // Spelled differently, one key in both engines.
    const int medic = boxOf("Requests", "Medic!");
    // The spellings differ, so the sentence has to quote both, but as both engines agree a single
    // line without an engine name is enough.
    hints = hints::boxHints(boxTexts({{kPathCleared, "f1"}, {medic, "F1"}}));
    EXPECT_EQ(hints[kPathCleared].lines,
              QStringList{"\"f1\" is the same key as \"F1\" on Requests \u2192 \"Medic!\"; the "
                          "game keeps the later box, so this one binds nothing."});

    // Three boxes: the earlier two name the box the game keeps; it names both.
    const int followMe = boxOf("Commands", "Follow me!");
    hints = hints::boxHints(boxTexts({{kPathCleared, "q"}, {medic, "q"}, {followMe, "q"}}));
    // One sentence serves both losing boxes: each names the box that is kept and not the other
    // loser, and the spelling is the same in all three.
    const QString kept =
        "q is also on Commands \u2192 \"Follow me!\"; the game keeps the later box, so this one "
        "binds nothing.";
    EXPECT_EQ(hints[kPathCleared].lines, QStringList{kept});
    EXPECT_EQ(hints[medic].lines, QStringList{kept});
    EXPECT_EQ(hints[followMe].lines,
              QStringList{"q is also on Statements \u2192 \"Path Cleared\" and Requests \u2192 "
                          "\"Medic!\"; this box wins."});

    // Five boxes, mixed spellings: the winner names three and counts the rest.
    const int fireInTheHole = boxOf("Statements", "Fire in the hole!");
    // "0x78" is 7*16+8 = 120, the letter x, so all five boxes share one key. The last one has four
    // others: three are named and 1 is counted. As one of them is spelled differently, the
    // sentence says "the same key" and not "x".
    hints = hints::boxHints(boxTexts({{kPathCleared, "x"},
                                      {kEnemyWeak, "x"},
                                      {boxOf("Statements", "All Clear"), "0x78"},
                                      {boxOf("Statements", "Incoming"), "x"},
                                      {fireInTheHole, "x"}}));
    EXPECT_EQ(hints[fireInTheHole].lines,
              QStringList{"The same key is also on Statements \u2192 \"Path Cleared\", Statements "
                          "\u2192 \"Enemy Weak!\", Statements \u2192 \"All Clear\" and 1 more "
                          "box; this box wins."});

    // Keys that never run are not counted twice: their boxes already say so.
    hints = hints::boxHints(boxTexts({{kPathCleared, "ESCAPE"}, {kEnemyWeak, "0x1b"}}));
    // Both texts are key 27, so they would clash. One line each means that only the sentence about
    // Escape is shown, with no second one about a shared key.
    EXPECT_EQ(hints[kPathCleared].lines.size(), 1);
    EXPECT_EQ(hints[kEnemyWeak].lines.size(), 1);

    // Fixing one box clears both.
    hints = hints::boxHints(boxTexts({{kEnemyWeak, "F1"}, {kGreatShot, "F2"}}));
    // The hints are worked out afresh from the texts given, so once the keys differ nothing
    // remains of the earlier clash on either box.
    EXPECT_TRUE(hints[kEnemyWeak].lines.isEmpty());
    EXPECT_TRUE(hints[kGreatShot].lines.isEmpty());
}

TEST(BoxHints, TabsWithProblems) {
    // Escape on Statements, a key that works on Global, a name the game lacks on Class.
    const QList<bool> tabs = hints::tabsWithProblems(hints::boxHints(
        boxTexts({{kPathCleared, "Esc"}, {kGreatShot, "F1"}, {boxOf("Class", "I'm a Medic"), "numpad1"}})));
    // One entry per tab, indexed by the tab constants. Comparing the whole list also catches a tab
    // marked by mistake.
    QList<bool> expected(commands::kTabCount, false);
    expected[commands::kStatements] = true;
    expected[commands::kClass] = true;
    EXPECT_EQ(tabs, expected);
}

TEST(BoxHints, HintTextLayout) {
    // The text comes first and each hint line follows on a line of its own. With no hints there is
    // no line break at the end.
    EXPECT_EQ(hints::hintText("numpad1", {}), "numpad1");
    EXPECT_EQ(hints::hintText("", {}), "");
    EXPECT_EQ(hints::hintText("numpad1", {"one", "two"}), "numpad1\none\ntwo");
    // Outer blanks are dropped from the text shown. If nothing is left, as in the next check, its
    // line goes too, so the hint does not begin with an empty line.
    EXPECT_EQ(hints::hintText(" F5 ", {"hint"}), "F5\nhint");
    EXPECT_EQ(hints::hintText("   ", {"hint"}), "hint");
    const QString long41 = QString(41, QLatin1Char('k'));
    // A text is cut after 40 characters and an ellipsis is added, so 41 characters show as 40 plus
    // the mark. Exactly 40, checked next, are shown whole.
    EXPECT_EQ(hints::hintText(long41, {"hint"}), QString(40, QLatin1Char('k')) + QChar(0x2026) + "\nhint");
    EXPECT_EQ(hints::hintText(QString(40, QLatin1Char('k')), {"hint"}),
              QString(40, QLatin1Char('k')) + "\nhint");
    // A line break inside the text is replaced with U+FFFD; otherwise the typed text could add a
    // line that looks like a hint.
    EXPECT_EQ(hints::hintText("a\nb", {"hint"}), QStringLiteral("a\uFFFDb\nhint"));
}

TEST(BoxHints, NotWorkingLines) {
    const QList<hints::BoxHints> hints =
        hints::boxHints(boxTexts({{kPathCleared, "Esc"},
                                  {kEnemyWeak, "F1"},
                                  {kGreatShot, "F1"},
                                  {boxOf("Statements", "I'm on defense"), "F5"}}));
    // Two of the four boxes are listed. Great Shot! has a hint but wins its key, and F5 has none,
    // so neither appears. Each line starts with the tab and label, because outside its box a hint
    // would not say where it belongs.
    EXPECT_EQ(save::notWorkingLines(hints),
              (QStringList{
                  "Statements \u2192 \"Path Cleared\": The game has no key named \"Esc\", and Escape cannot "
                  "be bound: it opens the game's menu.",
                  "Statements \u2192 \"Enemy Weak!\": F1 is also on Global \u2192 \"Great Shot!\"; the game "
                  "keeps the later box, so this one binds nothing."}));
}

// Gives "box 1", "box 2" and so on up to count, so a cut list shows at once which entries were
// kept.
QStringList numbered(const char* stem, int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(i);
    return lines;
}

TEST(BoxHints, MessageLayout) {
    using save::MessageSection;
    EXPECT_EQ(save::messageText("File Created", {}), "File Created");
    // A section without lines takes its heading with it, so callers can pass sections that may be
    // empty.
    EXPECT_EQ(save::messageText("File Created", {{"Heading:", {}}}), "File Created");
    EXPECT_EQ(save::messageText("File Created", {{"Boxes:", {"one", "two"}}}),
              "File Created\n\nBoxes:\none\ntwo");
    // An empty line stands before each heading, and the sections keep the order in which they are
    // given.
    EXPECT_EQ(save::messageText("File Created", {{"Folders:", {"f"}}, {"Boxes:", {"b"}}, {"Kept:", {"k"}}}),
              "File Created\n\nFolders:\nf\n\nBoxes:\nb\n\nKept:\nk");

    // The first line, the heading and 13 lines fit exactly (with the empty line, 16 lines of text);
    // one more and the last two become "and 2 more".
    EXPECT_EQ(save::messageText("File Created", {{"Boxes:", numbered("box", 13)}}).split('\n').size(), 16);
    // With 14 lines, the closing count itself takes one of the 13 places: 12 boxes are shown and
    // the other 2 are counted.
    EXPECT_EQ(save::messageText("File Created", {{"Boxes:", numbered("box", 14)}}),
              "File Created\n\nBoxes:\n" + numbered("box", 12).join('\n') + "\nand 2 more");

    // Three long sections share the 15 lines; each keeps its heading and says how many more.
    const QString text = save::messageText("File Created", {{"Folders:", numbered("folder", 2)},
                                                            {"Boxes:", numbered("box", 30)},
                                                            {"Kept:", numbered("kept", 20)}});
    QStringList lines = text.split('\n');
    // The empty lines between sections are not part of the 15, so they are taken out before the
    // comparison.
    lines.removeAll(QString());
    EXPECT_EQ(lines, (QStringList{"File Created", "Folders:", "folder 1", "folder 2", "Boxes:", "box 1",
                                  "box 2", "box 3", "box 4", "and 26 more", "Kept:", "kept 1", "kept 2",
                                  "kept 3", "and 17 more"}))
        << text;
}

// Any text a box can hold, in every box: no crash, and quick.
TEST(BoxHints, OddAndLongTexts) {
    // The long samples are 2,047 characters each, quotes and "0x" included. They cover names far
    // over the limit, blanks, quotes, hex numbers too large for an int and characters that are not
    // valid text. The length 4 given to fromLatin1 keeps the final null character, which would
    // otherwise end the string.
    const QString samples[] = {
        QString(2047, QLatin1Char('x')),
        QString(2047, QLatin1Char(' ')),
        QString(2047, QChar(0x00e9)),
        QString(2047, QLatin1Char('"')),
        QStringLiteral("0x") + QString(2045, QLatin1Char('0')),
        QStringLiteral("0x") + QString(2045, QLatin1Char('f')),
        QStringLiteral("\"") + QString(2045, QLatin1Char('a')) + QStringLiteral("\""),
        QString(2047, QChar(0x0001)),
        QString(2047, QChar(0xD800)), // a lone surrogate
        QString::fromLatin1("\r\n\t\0", 4),
        QString(1, QChar(0)),
        QString(24, QLatin1Char('F')),
        QString(25, QLatin1Char('F')),
    };
    for (const QString& sample : samples) {
        // The same text in every box is the hardest case for the search for shared keys, because
        // each box has to be compared with the others.
        const QStringList texts(commands::kBoxCount, sample);
        // The steady clock is not moved by changes to the system time, and only the call to
        // boxHints() lies between the two readings.
        const auto start = std::chrono::steady_clock::now();
        const QList<hints::BoxHints> hints = hints::boxHints(texts);
        const auto took = std::chrono::steady_clock::now() - start;
        // ASSERT, because the next line takes the first element. The result must have one entry
        // per box, whatever the texts are.
        ASSERT_EQ(hints.size(), commands::kBoxCount);
        // None of these samples is a usable key name, so silence on one would be a missed problem.
        // Messages quote the first 8 characters only, to keep a failure readable.
        EXPECT_TRUE(hints[0].isProblem()) << sample.left(8);
        // However long the typed text is, the hint shown has to stay short, so a sentence that
        // quoted a name uncut would exceed this limit.
        for (const hints::BoxHints& box : hints)
            EXPECT_LE(hints::hintText(sample, box.lines).size(), 2000) << sample.left(8);
        // Generous: sanitizer builds are slow; a quadratic slip on 2,047 characters is far slower.
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 200) << sample.left(8);
    }
}

} // namespace
