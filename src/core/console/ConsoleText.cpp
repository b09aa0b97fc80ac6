/*
 * Judges whether the text of a key box can stand as one console word, and extracts that word. Both
 * jobs trim through withoutBlanks first, so they see the same text. consoleWord does no checking:
 * text that keyNameProblem refuses still yields a word.
 */
#include "core/console/ConsoleText.h"

namespace talvane::console {

QString withoutBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

std::optional<KeyNameProblem> keyNameProblem(const QString& text) {
    using Kind = KeyNameProblem::Kind;
    const QString name = withoutBlanks(text);
    // A lone semicolon must pass here, since the semicolon test further down would refuse it.
    if (name.isEmpty() || name == QLatin1String(";"))
        return std::nullopt;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F)
            return KeyNameProblem{Kind::ControlCharacter, {}};
        if (u >= 0x80)
            return KeyNameProblem{Kind::ReadAsBlank, QString(c)};
        if (u == u' ')
            return KeyNameProblem{Kind::Blank, {}};
    }
    // Counted after trimming, with any surrounding quotes included.
    if (name.size() > kMaxKeyNameLength)
        return KeyNameProblem{Kind::TooLong, {}};
    if (name.startsWith(QLatin1Char('"'))) {
        // A single quote character both starts and ends the name, so only the size test refuses
        // it.
        if (name.size() < 2 || !name.endsWith(QLatin1Char('"')) ||
            name.mid(1, name.size() - 2).contains(QLatin1Char('"')))
            return KeyNameProblem{Kind::StrayQuote, {}};
        return std::nullopt; // a quoted word: the game reads it whole
    }
    if (name.contains(QLatin1Char('"')))
        return KeyNameProblem{Kind::StrayQuote, {}};
    // Only unquoted names get this far: a;b is refused, while "a;b" in quotes has already passed.
    if (name.contains(QLatin1Char(';')))
        return KeyNameProblem{Kind::Semicolon, {}};
    for (const char* comment : {"//", "/*"})
        if (name.contains(QLatin1String(comment)))
            return KeyNameProblem{Kind::Comment, QLatin1String(comment)};
    return std::nullopt;
}

bool isSemicolon(const QString& text) {
    return withoutBlanks(text) == QLatin1String(";");
}

QString consoleWord(const QString& boxText) {
    if (isSemicolon(boxText))
        return QLatin1String(kSemicolonName);
    const QString name = withoutBlanks(boxText);
    // Strips one pair: "F1" becomes F1, and two quotes alone become an empty word.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2);
    return name;
}

} // namespace talvane::console
