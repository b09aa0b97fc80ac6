#include "core/save/Save.h"

#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/game/GameFiles.h"
#include "core/hints/BoxHints.h"
#include "core/hints/GameBindings.h"
#include "core/save/BindScript.h"
#include "core/save/EngineHome.h"
#include "core/save/KeyClearing.h"
#include "core/save/KeyMemory.h"
#include "core/save/SaveMessage.h"
#include "core/save/ScriptPlaces.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace talvane::save {

namespace {

// A script of Talvane's is a few kilobytes; a larger file is not one.
constexpr qint64 kMaxScriptBytes = 1024 * 1024;

// What a Save wrote, for the message: only files outside the chosen game
// folder's main folder are listed, since the player expects that one's.
class Written {
public:
    Written(const save::Places& places, const game::SearchRoots& roots, Report& report)
        : m_mainFolder(folderOf(places.script)), m_platform(roots.platform), m_report(report) {}
    void operator()(const QString& file, const QString& what = {}) const {
        if (!game::sameFolder(folderOf(file), m_mainFolder, m_platform))
            m_report.written(file, what);
    }

private:
    static QString folderOf(const QString& file) {
        return QFileInfo(platform::nativePath(file)).absolutePath();
    }
    QString m_mainFolder;
    game::Platform m_platform;
    Report& m_report;
};

// A script an engine finds before the new one: Talvane's own gets the new
// keys too; anything else is left as it is, and the player is told.
void replaceEarlierScript(const QString& file, const QByteArray& text, Report& report,
                          const Written& written) {
    QByteArray bytes;
    if (const platform::FileResult read = platform::readFile(file, kMaxScriptBytes, &bytes); !read.ok()) {
        report.otherScript(QStringLiteral("%1 could not be read: %2.").arg(shownPath(file), read.reason));
        return;
    }
    if (!save::isTalvaneScript(bytes)) {
        report.otherScript(
            QStringLiteral("%1 was not written by Talvane, so Save left it as it is.").arg(shownPath(file)));
        return;
    }
    if (const platform::FileResult replaced = platform::replaceFile(file, text); !replaced.ok()) {
        report.otherScript(QStringLiteral("%1, an older one of Talvane's, could not be replaced: %2.")
                               .arg(shownPath(file), replaced.reason));
        return;
    }
    written(file);
}

// Hooks the script into the autoexec file an engine runs. Where that file
// cannot be written but the engine searches its home first, a copy of it
// with the hook goes there: the engine then runs the same commands and the script.
// False when the game folder's own main folder is missing.
bool hook(const save::AutoexecPlace& place, const save::Places& places, Report& report,
          const Written& written) {
    const bool own = place.file == places.autoexec;
    bool appended = false;
    const platform::FileResult hooked = save::hookAutoexecFile(place.file, &appended);
    if (hooked.ok()) {
        if (appended)
            written(place.file);
        return true;
    }
    if (hooked.error == platform::FileError::PathNotFound && own)
        return false;
    const QString notHooked = notWrittenLine(place.file, hooked);
    if (place.homeFile.isEmpty() || hooked.error == platform::FileError::PathNotFound) {
        report.hookFailed(notHooked);
        return true;
    }
    const platform::FileResult copied = save::hookCopyOf(place.file, place.homeFile);
    if (copied.ok()) {
        written(place.homeFile,
                QStringLiteral("%1 (a copy of %2, which cannot be written, with the exec line)")
                    .arg(QFileInfo(platform::nativePath(place.homeFile)).fileName(), shownPath(place.file)));
        return true;
    }
    report.hookFailed(notHooked);
    // What stands where the copy goes blocked it: named too, or the player could not tell why.
    if (!copied.readFailed)
        report.hookFailed(notWrittenLine(place.homeFile, copied));
    return true;
}

save::Places placesOf(const std::optional<QString>& gameFolder, const game::SearchRoots& roots) {
    if (gameFolder)
        return save::placesFor(*gameFolder, roots);
    // Without a game folder only the placeholder's own files, where nothing is found.
    const QString autoexec = save::autoexecPath(gameFolder);
    return {save::scriptPath(gameFolder), autoexec, {}, {{autoexec, {}}}, {}, {}, {}, {}};
}

// The message's first line, and what Save could not learn from the game's config.
QString firstLines(const QString& firstLine, const GameConfigBindings& config) {
    if (config.unreadFile.isEmpty())
        return firstLine;
    return firstLine + QStringLiteral("\n\nThe game's config could not be read in time: %1.")
                           .arg(shownPath(config.unreadFile));
}

// What the scripts this Save replaces bound and cleared, also where no memory
// of it could be kept (the game has no home folder yet, or the memory was lost).
EarlierScripts earlierScriptLines(const save::Places& places) {
    EarlierScripts lines;
    for (const QString& file : QStringList{places.script} + places.earlierScripts + places.modScripts) {
        QByteArray bytes;
        if (!platform::readFile(file, kMaxScriptBytes, &bytes).ok() || !save::isTalvaneScript(bytes))
            continue;
        const EarlierScripts read = save::scriptLines(bytes);
        lines.binds << read.binds;
        lines.clearing << read.clearing;
    }
    return lines;
}

// Each home (whose main folder exists) remembers the keys this Save's script binds and clears.
void remember(const ClearingPlan& plan, const QMap<QString, KeyMemory>& read, Report& report) {
    for (auto it = plan.memories.begin(); it != plan.memories.end(); ++it) {
        if (!QFileInfo(platform::nativePath(it.key())).isDir())
            continue; // the game has not written there yet: it has no binding of the script's to clear
        const QString file = save::keyMemoryPath(it.key());
        if (const platform::FileResult written = save::writeKeyMemory(file, read.value(it.key()), it.value());
            !written.ok())
            report.notRemembered(notWrittenLine(file, written));
    }
}

// The game folder as the memory names it.
QString folderNamed(const std::optional<QString>& gameFolder) {
    return gameFolder ? QDir::cleanPath(QDir::fromNativeSeparators(platform::nativePath(*gameFolder)))
                      : QString();
}

// Whether a folder the memory names is the game folder: links resolved, each folder once.
std::function<bool(const QString&)> sameFolderAs(const std::optional<QString>& gameFolder,
                                                 const game::SearchRoots& roots) {
    return [folder = folderNamed(gameFolder), platform = roots.platform,
            seen = std::make_shared<QHash<QString, bool>>()](const QString& named) {
        const auto known = seen->constFind(named);
        if (known != seen->cend())
            return *known;
        const bool same = !folder.isEmpty() && game::sameFolder(named, folder, platform);
        seen->insert(named, same);
        return same;
    };
}

} // namespace

GameConfigBindings readGameConfig(const QList<game::EngineFolders>& engines) {
    return {hints::bindingsFor(engines), {}};
}

Outcome writeScript(const std::optional<QString>& gameFolder, bool autoLoad, const QStringList& keys,
                    const platform::Clock& clock, const game::SearchRoots& roots,
                    const GameConfigSource& gameConfig) {
    if (const std::optional<QString> refused = refusedKeysMessage(keys))
        return {*refused, false};
    // Before the places are looked up: the home's new main folder is among them.
    if (gameFolder)
        if (const save::HomeCreation home = save::createEngineHome(*gameFolder, roots); !home.result.ok())
            return {save::homeNotCreatedMessage(home), false};
    const save::Places places = placesOf(gameFolder, roots);
    const QList<EngineConfig> engines = save::engineConfigs(places.engines);
    QMap<QString, KeyMemory> memories;
    for (const EngineConfig& engine : engines)
        if (!engine.homeMain.isEmpty() && !memories.contains(engine.homeMain))
            memories.insert(engine.homeMain, save::readKeyMemory(save::keyMemoryPath(engine.homeMain)));
    const ClearingPlan plan = save::planClearing(keys, engines, memories, earlierScriptLines(places),
                                                 folderNamed(gameFolder), sameFolderAs(gameFolder, roots));
    const QString time = clock.longTime(); // the time is read before the date
    const QString date = clock.shortDate();
    const QByteArray text = save::bindScriptText(keys, time, date, plan.clearing);
    const platform::FileResult script = platform::replaceFile(places.script, text);
    if (!script.ok())
        return {script.error == platform::FileError::PathNotFound
                    ? folderMessage()
                    : failureMessage(QStringLiteral("File not Created"), places.script, script),
                false};
    Report report;
    const Written written(places, roots, report);
    // A mod's own Kestrune.cfg is the one the engine runs in that mod.
    for (const QString& file : places.earlierScripts + places.modScripts)
        replaceEarlierScript(file, text, report, written);
    remember(plan, memories, report);
    if (autoLoad) {
        for (const save::AutoexecPlace& place : places.autoexecs)
            if (!hook(place, places, report, written))
                return {folderMessage(), true}; // the script holds the new keys: remember them all the same
        for (const auto& [twin, players] : places.execOnlyTwins)
            report.leftAsItIs(twin, players);
        // A mod's autoexec.cfg hides main's from the engine in that mod: it gets the line too, where it can.
        for (const QString& file : places.modAutoexecs) {
            bool appended = false;
            if (const platform::FileResult hooked = save::hookAutoexecFile(file, &appended); !hooked.ok())
                report.hookFailed(notWrittenLine(file, hooked));
            else if (appended)
                written(file);
        }
    }
    const GameConfigBindings config = gameConfig(places.engines);
    const hints::BoundKeys& bindings = config.bound;
    // The keys the script clears are Talvane's, not voice chats the game kept.
    QStringList scriptKeys = keys;
    for (const Clearing& line : plan.clearing)
        scriptKeys << line.word;
    const QStringList kept = hints::keptVoiceChats(scriptKeys, bindings);
    if (!report.hookFailures().isEmpty())
        return {writtenMessage(firstLines(QLatin1String(game::kAutoexecFile) +
                                              QStringLiteral(" not updated\n\n") +
                                              report.hookFailures().join(QLatin1Char('\n')),
                                          config),
                               report, hints::boxHints(keys, bindings), kept, plan.clearing),
                true};
    if (!platform::isOrdinaryFile(places.script))
        return {firstLines(QStringLiteral("File not Created"), config), true};
    return {writtenMessage(firstLines(QStringLiteral("File Created"), config), report,
                           hints::boxHints(keys, bindings), kept, plan.clearing),
            true};
}

} // namespace talvane::save
