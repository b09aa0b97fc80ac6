#include "BindScript.h"

#include "Catalogue.h"
#include "GameFiles.h"
#include "talvane/version.h"

namespace talvane::script {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// The longest key name the game's console reads as one word.
constexpr int kMaxKeyNameLength = 255;
// The autoexec file is read whole to look for the exec line; a larger one is not touched.
constexpr qint64 kMaxAutoexecBytes = 8 * 1024 * 1024;

bool isSemicolon(const QString& text) {
    return withoutBlanks(text) == QLatin1String(";");
}

// The key name as the script writes it: the semicolon key by the game's name
// for it, since a bare ";" would end the command; anything else verbatim.
QString scriptKeyName(const QString& text) {
    if (!isSemicolon(text))
        return text;
    QString name = text;
    return name.replace(QLatin1Char(';'), QLatin1String("SEMICOLON"));
}

// An empty line, then the exec line: appended after whatever the file ends with,
// the exec line starts a line of its own even where the last line has no end.
QByteArray hookText() {
    return kLineEnd + gamefiles::execLine() + kLineEnd;
}

bool holdsExecLine(const QByteArray& bytes) {
    const QByteArray execLine = gamefiles::execLine();
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.compare(execLine, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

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

QString scriptPath(const std::optional<QString>& gameDir) {
    return gamefiles::pathInMain(gameDir, gamefiles::kScriptFile);
}

QString autoexecPath(const std::optional<QString>& gameDir) {
    return gamefiles::pathInMain(gameDir, gamefiles::kAutoexecFile);
}

QByteArray bindScriptText(const QStringList& keys, const QString& timeText, const QString& dateText) {
    QByteArray out;
    const auto line = [&out](const QString& text) { out += text.toLocal8Bit() + kLineEnd; };
    out += headerLine() + kLineEnd;
    line(QStringLiteral("// Version ") + QString::fromLatin1(kVersionText));
    line(QStringLiteral("// ") + timeText + QLatin1Char(' ') + dateText);
    out += kLineEnd;
    out += kLineEnd;
    for (int box = 0; box < kBoxCount && box < keys.size(); ++box) {
        // Key names go in verbatim: a box of spaces is a key name too.
        if (keys[box].isEmpty())
            continue;
        line(QStringLiteral("Bind ") + scriptKeyName(keys[box]) + QStringLiteral(" \"") +
             QString::fromLatin1(kCatalogue[box].command) + QLatin1Char('"'));
    }
    return out;
}

platform::FileResult writeBindScript(const std::optional<QString>& gameDir, const QStringList& keys,
                                     const platform::Clock& clock) {
    const QString time = clock.longTime();
    const QString date = clock.shortDate();
    return platform::replaceFile(scriptPath(gameDir), bindScriptText(keys, time, date));
}

platform::FileResult hookIntoAutoexec(const std::optional<QString>& gameDir) {
    return hookAutoexecFile(autoexecPath(gameDir));
}

platform::FileResult hookAutoexecFile(const QString& autoexecFile, bool* appended) {
    if (appended)
        *appended = false;
    QByteArray bytes;
    bool exists = false;
    if (platform::FileResult read = platform::readFile(autoexecFile, kMaxAutoexecBytes, &bytes, &exists);
        !read.ok())
        return read; // never append blindly to what could not be read
    if (exists && holdsExecLine(bytes))
        return {};
    platform::FileResult result = platform::appendToFile(autoexecFile, hookText());
    if (appended)
        *appended = result.ok();
    return result;
}

platform::FileResult hookCopyOf(const QString& sourceFile, const QString& autoexecFile) {
    QByteArray bytes;
    if (platform::FileResult read = platform::readFile(sourceFile, kMaxAutoexecBytes, &bytes); !read.ok())
        return read;
    return platform::replaceFile(autoexecFile, bytes + hookText());
}

QByteArray headerLine() {
    return QByteArrayLiteral("// File Created with Talvane by Pellwright");
}

bool isTalvaneScript(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    QByteArray first = end < 0 ? bytes : bytes.first(end);
    if (first.endsWith('\r'))
        first.chop(1);
    return first == headerLine();
}

} // namespace talvane::script
