#include "core/console/ConsoleText.h"

namespace talvane::console {

namespace {

// The longest key name the game's console reads as one word.
constexpr int kMaxKeyNameLength = 255;

} // namespace

QString withoutBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

std::optional<QString> keyNameProblem(const QString& text) {
    const QString name = withoutBlanks(text);
    if (name.isEmpty() || name == QLatin1String(";"))
        return std::nullopt;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F)
            return QStringLiteral(
                "contains a control character (such as a line break), which no key name holds");
        if (u >= 0x80)
            return QStringLiteral("contains \"%1\", which the game reads as a blank").arg(c);
        if (u == u' ')
            return QStringLiteral("contains a blank, which ends a key name in the game");
    }
    if (name.size() > kMaxKeyNameLength)
        return QStringLiteral("is longer than %1 characters, the most the game reads as one key name")
            .arg(kMaxKeyNameLength);
    const QString quoteProblem = QStringLiteral("contains a \" that is not one of two around the whole name");
    if (name.startsWith(QLatin1Char('"'))) {
        if (name.size() < 2 || !name.endsWith(QLatin1Char('"')) ||
            name.mid(1, name.size() - 2).contains(QLatin1Char('"')))
            return quoteProblem;
        return std::nullopt; // a quoted word: the game reads it whole
    }
    if (name.contains(QLatin1Char('"')))
        return quoteProblem;
    if (name.contains(QLatin1Char(';')))
        return QStringLiteral("contains \";\", which the game reads as the end of a command");
    for (const char* comment : {"//", "/*"})
        if (name.contains(QLatin1String(comment)))
            return QStringLiteral("contains \"%1\", which the game reads as the start of a comment")
                .arg(QLatin1String(comment));
    return std::nullopt;
}

bool isSemicolon(const QString& text) {
    return withoutBlanks(text) == QLatin1String(";");
}

QString consoleWord(const QString& boxText) {
    if (isSemicolon(boxText))
        return QLatin1String(kSemicolonName);
    const QString name = withoutBlanks(boxText);
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2);
    return name;
}

} // namespace talvane::console
