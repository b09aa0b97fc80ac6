#pragma once

#include <QString>

#include <optional>

// How the game's console reads the text of a bind line's key word: the
// blanks it drops, the texts it would not read as one key name, and the word
// it reads.
namespace talvane::console {

// The text without the blanks before and after it, which the game's console
// drops when it reads a word (only blanks: other white space is refused).
QString withoutBlanks(const QString& text);

// Why the game's console would not read a box's text as one key name. The
// hints and Save's message each say it in a whole sentence of their own.
struct KeyNameProblem {
    enum class Kind {
        ControlCharacter, // a line break or another control character
        ReadAsBlank,      // a character outside ASCII, which the console reads as a blank; detail: it
        Blank,            // a blank inside the name
        TooLong,          // longer than kMaxKeyNameLength characters
        StrayQuote,       // a " that is not one of two around the whole name
        Semicolon,        // a ";", the end of a command
        Comment,          // the start of a comment; detail: "//" or "/*"
    };
    Kind kind = Kind::ControlCharacter;
    QString detail;

    bool operator==(const KeyNameProblem&) const = default;
};

// The longest key name the game's console reads as one word.
inline constexpr int kMaxKeyNameLength = 255;

// Why the game's console would not read a box's text as one key name, or
// nothing when it would. Empty boxes, blanks only and a lone ";" pass; so do
// a bare word of printable ASCII without '"', ';', "//" or "/*", and a word in
// quotes, each at most 255 characters once leading and trailing blanks are left out.
std::optional<KeyNameProblem> keyNameProblem(const QString& text);

// Whether the text is a lone ";" (blanks aside): the semicolon key, which the
// script names SEMICOLON since a bare ";" would end the command.
bool isSemicolon(const QString& text);
inline constexpr char kSemicolonName[] = "SEMICOLON";

// The word the console reads from the line Save writes for this text: outer
// blanks dropped, a quoted word unquoted, a lone ";" as SEMICOLON. Only for
// texts Save accepts (keyNameProblem gives nothing).
QString consoleWord(const QString& boxText);

} // namespace talvane::console
