#include "core/save/BindScript.h"

#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/filenames/FileNames.h"
#include "core/game/GameConfig.h"
#include "core/game/GameFiles.h"
#include "core/save/SaveMessage.h"
#include "talvane/version.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace talvane::save {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// The autoexec file is read whole to look for the exec line; a larger one is not touched.
constexpr qint64 kMaxAutoexecBytes = 8 * 1024 * 1024;

// The key name as the script writes it: the semicolon key by the game's name
// for it, since a bare ";" would end the command; anything else verbatim.
QString scriptKeyName(const QString& text) {
    if (!console::isSemicolon(text))
        return text;
    QString name = text;
    return name.replace(QLatin1Char(';'), QLatin1String(console::kSemicolonName));
}

// A file's first line, without its line end.
QByteArray firstLine(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    QByteArray first = end < 0 ? bytes : bytes.first(end);
    if (first.endsWith('\r'))
        first.chop(1);
    return first;
}

// The lines end in LF alone.
bool endsInLf(const QByteArray& bytes) {
    return bytes.contains('\n') && !bytes.contains("\r\n");
}

// An empty line, then the exec line: appended after whatever the file ends with,
// the exec line starts a line of its own even where the last line has no end.
// In the file's own line ends: LF where its lines end in LF alone, else CR LF.
QByteArray hookText(const QByteArray& existing) {
    const QByteArray end = endsInLf(existing) ? QByteArray("\n") : kLineEnd;
    return end + game::execLine() + end;
}

// A hook that would make a file too long for the game to run: left undone.
platform::FileResult tooLong(qint64 longest) {
    // A plain name as the count: lupdate cannot read a longer expression there.
    const int bytes = int(std::min<qint64>(longest, std::numeric_limits<int>::max()));
    return platform::FileResult::failure(
        platform::FileError::TooLarge,
        QCoreApplication::translate(
            "Save", "with the exec line it would be longer than the %n bytes the game runs from one file",
            nullptr, bytes));
}

} // namespace

QString scriptPath(const std::optional<QString>& gameDir) {
    return game::pathInMain(gameDir, filenames::kScriptFile);
}

QString autoexecPath(const std::optional<QString>& gameDir) {
    return game::pathInMain(gameDir, filenames::kAutoexecFile);
}

QByteArray bindScriptText(const QStringList& keys, const QString& timeText, const QString& dateText,
                          const QList<Clearing>& clearing) {
    QByteArray out;
    const auto line = [&out](const QString& text) { out += text.toLocal8Bit() + kLineEnd; };
    out += headerLine() + kLineEnd;
    line(QStringLiteral("// Version ") + QString::fromLatin1(kVersionText));
    line(QStringLiteral("// ") + timeText + QLatin1Char(' ') + dateText);
    out += kLineEnd;
    out += kLineEnd;
    // No comment lines here: the original game splits a "//" line at a ';' too.
    out += clearingLines(clearing);
    for (int box = 0; box < commands::kBoxCount && box < keys.size(); ++box) {
        // Key names go in verbatim: a box of spaces is a key name too.
        if (keys[box].isEmpty())
            continue;
        line(QStringLiteral("Bind ") + scriptKeyName(keys[box]) + QStringLiteral(" \"") +
             QString::fromLatin1(commands::kCatalogue[box].command) + QLatin1Char('"'));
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

platform::FileResult hookAutoexecFile(const QString& autoexecFile, bool* appended, qint64 longest) {
    if (appended)
        *appended = false;
    QByteArray bytes;
    bool exists = false;
    if (platform::FileResult read = platform::readFile(autoexecFile, kMaxAutoexecBytes, &bytes, &exists);
        !read.ok())
        return read; // never append blindly to what could not be read
    if (exists && holdsExecLine(bytes))
        return {};
    const QByteArray hook = hookText(bytes);
    if (bytes.size() + hook.size() > longest)
        return tooLong(longest);
    platform::FileResult result = platform::appendToFile(autoexecFile, hook);
    if (appended)
        *appended = result.ok();
    return result;
}

platform::FileResult hookCopyOf(const QString& sourceFile, const QString& autoexecFile, qint64 longest) {
    QByteArray bytes;
    if (platform::FileResult read = platform::readFile(sourceFile, kMaxAutoexecBytes, &bytes); !read.ok())
        return read;
    const QByteArray hooked = bytes + hookText(bytes);
    if (hooked.size() > longest)
        return tooLong(longest);
    return platform::replaceFile(autoexecFile, hooked);
}

ConfigHooking hookGameConfig(const QString& configFile, qint64 longest) {
    using Outcome = ConfigHooking::Outcome;
    QByteArray bytes;
    bool exists = false;
    if (platform::FileResult read = platform::readFile(configFile, game::kMaxConfigBytes, &bytes, &exists);
        !read.ok())
        return {Outcome::Failed, read, {}};
    if (!exists || !isEnginesConfig(bytes))
        return {Outcome::NotTheEngines, {}, {}};
    if (holdsExecLine(bytes))
        return {Outcome::Hooked, {}, {}};
    // Just the line: the engine writes a line end after each of its own.
    const QByteArray end = endsInLf(bytes) ? QByteArray("\n") : kLineEnd;
    const QByteArray line =
        (bytes.endsWith('\n') || bytes.endsWith('\r') ? QByteArray() : end) + game::execLine() + end;
    if (bytes.size() + line.size() > longest)
        return {Outcome::TooLong, tooLong(longest), {}};
    if (platform::FileResult appended = platform::appendToFile(configFile, line); !appended.ok())
        return {Outcome::Failed, appended, {}};
    const QFileInfo info(platform::nativePath(configFile));
    return {Outcome::Appended, {}, {true, info.size(), info.lastModified().toMSecsSinceEpoch()}};
}

bool tooLongForTheGame(const platform::FileResult& result) {
    // Reading gives TooLarge only for a file too large to read, marked as a read failure.
    return result.error == platform::FileError::TooLarge && !result.readFailed;
}

QString tooLongLine(const QString& path) {
    return QCoreApplication::translate(
               "Save", "%1 was left as it is: with the exec line it would be too long for the game to run.")
        .arg(shownPath(path));
}

QByteArray headerLine() {
    return QByteArrayLiteral("// File Created with Talvane by Pellwright");
}

bool isTalvaneScript(const QByteArray& bytes) {
    return firstLine(bytes) == headerLine();
}

bool isEnginesConfig(const QByteArray& bytes) {
    return firstLine(bytes) == game::kConfigHeader;
}

bool holdsExecLine(const QByteArray& bytes) {
    const QByteArray execLine = game::execLine();
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.compare(execLine, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace talvane::save
