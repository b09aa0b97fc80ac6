#pragma once

#include "core/console/ConsoleText.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the game's console does with the key name a box holds, in the two
// engines players use: the original game (1.4) and iortcw. The facts, and
// where in the engines' sources they come from, are in docs/game-facts.md;
// each is written once, in KeyWords.cpp.
namespace talvane::console {

enum class Engine { Original, Iortcw };
inline constexpr std::array<Engine, 2> kEngines = {Engine::Original, Engine::Iortcw};

// The engine as players know it, in English: "the original game (1.4)",
// "iortcw". For logs and test output; a sentence a player reads names the
// engine in its own words, since other languages place and inflect it.
QString engineName(Engine engine);

// How many key numbers an engine has (its keys[] array, MAX_KEYS): a number
// the console reads must be below it. The original has 256; a "0x.." of four
// characters reaches at most 0xff there anyway. iortcw numbers its keys up to
// the console key, 371, so it has 372.
constexpr int keyCount(Engine engine) {
    return engine == Engine::Original ? 256 : 372;
}

// Why the game binds a key whose binding still never runs.
enum class NeverRuns {
    Escape,           // Escape opens the menu first
    ConsoleKey,       // ` and ~ (and iortcw's console key) open the console first
    UpperCaseLetter,  // letter keys arrive in lower case
    ControlCharacter, // no key sends one (keys 0-31 other than TAB and ENTER)
    KeypadStar,       // original: the keypad * arrives as "*", never as KP_STAR
    Star,             // iortcw: the keypad * arrives as KP_STAR, and "*" needs Shift
};

// What one engine does with the word after "bind".
struct Reading {
    enum class Outcome { NoSuchKey, Binds, NeverRuns };
    Outcome outcome = Outcome::NoSuchKey;
    int key = -1;            // the key number bound (Binds and NeverRuns)
    NeverRuns why{};         // for NeverRuns
    bool hexMisread = false; // original: a "0x.." with a digit other than 0-9 and a-f, read as 0

    bool binds() const { return outcome == Outcome::Binds; }
    bool bindsAKey() const { return outcome != Outcome::NoSuchKey; }
};

// The console's reading of one word (already unquoted) in one engine.
Reading readWord(const QString& word, Engine engine);

// What the game does with a box's text.
struct Verdict {
    enum class Kind {
        Empty,   // an empty box: no line in the script
        Refused, // Save refuses the text; refusal says why
        Read,    // Save writes it; word is what the console reads from the line
    };
    Kind kind = Kind::Empty;
    KeyNameProblem refusal;
    QString word;                    // empty for a box of blanks or for ""
    bool blanks = false;             // the box holds only blanks (the console then reads no key name)
    std::array<Reading, 2> readings; // by Engine

    const Reading& in(Engine engine) const { return readings[int(engine)]; }
    // Binds in one engine and knows no such key in the other.
    bool worksInOneEngineOnly() const;
};

Verdict judge(const QString& boxText);

// The key two boxes compare by in an engine: the key number the box binds
// (one that never runs included), or nothing when it binds no key.
std::optional<int> gameKey(const QString& boxText, Engine engine);
bool sameGameKey(const QString& first, const QString& second, Engine engine);

// Every key name an engine knows, in the game's spelling, with its key number.
struct KeyName {
    QString name;
    int key;
};
QList<KeyName> keyNames(Engine engine);

} // namespace talvane::console
