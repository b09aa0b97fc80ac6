#include "core/save/Save.h"

#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "core/game/RunningGame.h"
#include "core/hints/BoxHints.h"
#include "core/hints/GameBindings.h"
#include "core/save/BindScript.h"
#include "core/save/EngineHome.h"
#include "core/save/KeyClearing.h"
#include "core/save/KeyMemory.h"
#include "core/save/SaveMessage.h"
#include "core/save/ScriptPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <limits>
#include <memory>

namespace talvane::save {

namespace {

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
        report.otherScript(notWrittenLine(file, read));
        return;
    }
    if (!save::isTalvaneScript(bytes)) {
        report.otherScript(
            QCoreApplication::translate("Save", "%1 was not written by Talvane, so Save left it as it is.")
                .arg(shownPath(file)));
        return;
    }
    if (const platform::FileResult replaced = platform::replaceFile(file, text); !replaced.ok()) {
        //: %1 is a bind script, %2 why it could not be replaced ("the file is read-only").
        report.otherScript(
            QCoreApplication::translate("Save", "%1, an older one of Talvane's, could not be replaced: %2.")
                .arg(shownPath(file), replaced.reason));
        return;
    }
    written(file);
}

QString hookFailureLine(const QString& file, const platform::FileResult& result) {
    return save::tooLongForTheGame(result) ? save::tooLongLine(file) : notWrittenLine(file, result);
}

// Hooks the script into the autoexec file an engine runs. Where that file
// cannot be written but the engine searches its home first, a copy of it
// with the hook goes there: the engine then runs the same commands and the script.
// False when the game folder's own main folder is missing.
bool hook(const save::AutoexecPlace& place, const save::Places& places, Report& report,
          const Written& written) {
    const bool own = place.file == places.autoexec;
    bool appended = false;
    const platform::FileResult hooked = save::hookAutoexecFile(place.file, &appended, places.longestAutoexec);
    if (hooked.ok()) {
        if (appended)
            written(place.file);
        return true;
    }
    if (hooked.error == platform::FileError::PathNotFound && own)
        return false;
    const QString notHooked = hookFailureLine(place.file, hooked);
    if (place.homeFile.isEmpty() || hooked.error == platform::FileError::PathNotFound ||
        save::tooLongForTheGame(hooked)) {
        report.hookFailed(notHooked);
        return true;
    }
    const platform::FileResult copied = save::hookCopyOf(place.file, place.homeFile, places.longestAutoexec);
    if (copied.ok()) {
        //: %1 is the name of the file written, %2 the file it copies.
        written(place.homeFile,
                QCoreApplication::translate("Save",
                                            "%1 (a copy of %2, which cannot be written, with the exec line)")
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
    save::Places places;
    places.script = save::scriptPath(gameFolder);
    places.autoexec = autoexec;
    places.autoexecs = {{autoexec, {}}};
    return places;
}

// The message's first line, and what Save could not learn from the game's config.
QString firstLines(const QString& firstLine, const GameConfigBindings& config) {
    if (config.unreadFile.isEmpty())
        return firstLine;
    return firstLine + QStringLiteral("\n\n") +
           QCoreApplication::translate("Save", "The game's config could not be read in time: %1.")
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
        if (places.modScripts.contains(file))
            lines.modClearing[QFileInfo(platform::nativePath(file)).dir().dirName().toLower()]
                << read.clearing;
        else
            lines.clearing << read.clearing;
    }
    return lines;
}

// The configs the engines saved in their homes (main's and the mods'), each
// once, with the longest file every engine that runs it still runs.
QList<std::pair<EngineConfig, qint64>> savedConfigs(const QList<EngineConfig>& engines,
                                                    const QList<game::EngineFolders>& folders) {
    QList<std::pair<EngineConfig, qint64>> configs;
    for (const EngineConfig& config : engines) {
        if (!config.stamp.exists || config.file.isEmpty())
            continue;
        qint64 longest = std::numeric_limits<qint64>::max();
        for (const game::EngineFolders& engine : folders)
            if (engine.homeMain == config.homeMain)
                longest = std::min(longest, game::longestFileRun(engine.build));
        const auto same = std::find_if(configs.begin(), configs.end(),
                                       [&](const auto& c) { return c.first.file == config.file; });
        if (same != configs.end())
            same->second = std::min(same->second, longest);
        else
            configs.append({config, longest});
    }
    return configs;
}

// With auto-load on, every config an engine saved ends with the exec line: the
// original engine runs nothing else when a server switches it to a mod, and
// its saved binds would undo the new keys there. The memory notes each config
// as Save leaves it, so the line's own change is not taken for the game's.
void hookSavedConfigs(const QList<EngineConfig>& engines, const save::Places& places, ClearingPlan& plan,
                      Report& report, const Written& written) {
    const QList<std::pair<EngineConfig, qint64>> configs = savedConfigs(engines, places.engines);
    const bool anyToHook = std::any_of(configs.begin(), configs.end(),
                                       [](const auto& c) { return c.first.enginesOwn && !c.first.hooked; });
    if (!anyToHook)
        return;
    // A running game writes its config whenever a setting changes: the line
    // could be lost, or land inside what it writes.
    if (game::runningGame()) {
        report.gameRunning();
        return;
    }
    using Outcome = ConfigHooking::Outcome;
    for (const auto& [config, longest] : configs) {
        if (!config.enginesOwn || config.hooked)
            continue;
        const ConfigHooking hooking = save::hookGameConfig(config.file, longest);
        switch (hooking.outcome) {
        case Outcome::Appended:
            written(config.file);
            if (plan.memories.contains(config.configFolder))
                plan.memories[config.configFolder].configs.insert(config.folder, hooking.stamp);
            break;
        case Outcome::TooLong:
            report.configLeft(save::tooLongLine(config.file));
            break;
        case Outcome::Failed:
            report.configLeft(notWrittenLine(config.file, hooking.result));
            break;
        case Outcome::Hooked:
        case Outcome::NotTheEngines:
            break;
        }
    }
}

// A mod's own Kestrune.cfg is the one the engine runs in that mod: an older
// one of Talvane's gets the new keys, with the lines that mod's config needs.
// Where a mod's config needs other clearing lines than main's, a script of its
// own goes beside it.
void writeModScripts(const QList<EngineConfig>& engines, const save::Places& places, const ClearingPlan& plan,
                     const std::function<QByteArray(const QList<Clearing>&)>& textFor, Report& report,
                     const Written& written) {
    const auto clearingIn = [&](const QString& folder) {
        const QString mod = QFileInfo(platform::nativePath(folder)).fileName();
        for (auto it = plan.modClearing.cbegin(); it != plan.modClearing.cend(); ++it)
            if (it.key().compare(mod, Qt::CaseInsensitive) == 0)
                return it.value();
        return plan.clearing;
    };
    const auto folderOf = [](const QString& file) { return QFileInfo(platform::nativePath(file)).path(); };
    QStringList done;
    for (const QString& file : places.modScripts) {
        replaceEarlierScript(file, textFor(clearingIn(folderOf(file))), report, written);
        done << QDir::cleanPath(folderOf(file));
    }
    for (const EngineConfig& config : engines) {
        if (config.folder.isEmpty() || !config.stamp.exists ||
            done.contains(QDir::cleanPath(platform::nativePath(config.configFolder))))
            continue;
        done << QDir::cleanPath(platform::nativePath(config.configFolder));
        const QList<Clearing> clearing = plan.modClearing.value(config.folder);
        if (clearing == plan.clearing)
            continue;
        const QString file = config.configFolder + QLatin1Char('/') + QLatin1String(filenames::kScriptFile);
        if (const platform::FileResult made = platform::replaceFile(file, textFor(clearing)); made.ok())
            written(file);
        else
            report.otherScript(notWrittenLine(file, made));
    }
}

// Each folder holding a config (whose folder exists) remembers the keys this Save's script binds and clears.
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
    return gameFolder ? platform::comparablePath(*gameFolder) : QString();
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

// Main's clearing lines, then each mod's that main's script does not write, marked with the mod.
QList<Clearing> clearingShown(const ClearingPlan& plan) {
    QList<Clearing> shown = plan.clearing;
    for (auto it = plan.modClearing.cbegin(); it != plan.modClearing.cend(); ++it)
        for (Clearing line : it.value())
            if (!plan.clearing.contains(line)) {
                line.mod = it.key();
                shown << line;
            }
    return shown;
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
    // Each folder holding a config remembers what the scripts did there; a
    // mod's first Save starts from what main's remembers, since the game
    // started the mod's config from main's.
    QMap<QString, KeyMemory> read;
    QMap<QString, KeyMemory> memories;
    for (const EngineConfig& engine : engines)
        if (!engine.configFolder.isEmpty() && engine.folder.isEmpty() && !read.contains(engine.configFolder))
            read.insert(engine.configFolder, save::readKeyMemory(save::keyMemoryPath(engine.configFolder)));
    memories = read;
    for (const EngineConfig& engine : engines) {
        if (engine.folder.isEmpty() || !engine.stamp.exists || read.contains(engine.configFolder))
            continue;
        KeyMemory memory = save::readKeyMemory(save::keyMemoryPath(engine.configFolder));
        read.insert(engine.configFolder, memory);
        if (!memory.present)
            memory.keys = memories.value(engine.homeMain).keys;
        memories.insert(engine.configFolder, memory);
    }
    ClearingPlan plan = save::planClearing(keys, engines, memories, earlierScriptLines(places),
                                           folderNamed(gameFolder), sameFolderAs(gameFolder, roots));
    const QString time = clock.longTime(); // the time is read before the date
    const QString date = clock.shortDate();
    const QByteArray text = save::bindScriptText(keys, time, date, plan.clearing);
    const platform::FileResult script = platform::replaceFile(places.script, text);
    if (!script.ok())
        return {script.error == platform::FileError::PathNotFound
                    ? folderMessage()
                    : failureMessage(notCreatedHeadline(), places.script, script),
                false};
    Report report;
    const Written written(places, roots, report);
    for (const QString& file : places.earlierScripts)
        replaceEarlierScript(file, text, report, written);
    writeModScripts(
        engines, places, plan,
        [&](const QList<Clearing>& clearing) {
            return clearing == plan.clearing ? text : save::bindScriptText(keys, time, date, clearing);
        },
        report, written);
    if (autoLoad)
        hookSavedConfigs(engines, places, plan, report, written);
    remember(plan, read, report);
    if (autoLoad) {
        for (const save::AutoexecPlace& place : places.autoexecs)
            if (!hook(place, places, report, written))
                return {folderMessage(), true}; // the script holds the new keys: remember them all the same
        for (const auto& [twin, players] : places.execOnlyTwins)
            report.leftAsItIs(twin, players);
        // A mod's autoexec.cfg hides main's from the engine in that mod: it gets the line too, where it can.
        for (const QString& file : places.modAutoexecs) {
            bool appended = false;
            if (const platform::FileResult hooked =
                    save::hookAutoexecFile(file, &appended, places.longestAutoexec);
                !hooked.ok())
                report.hookFailed(hookFailureLine(file, hooked));
            else if (appended)
                written(file);
        }
    }
    const GameConfigBindings config = gameConfig(places.engines);
    const hints::BoundKeys& bindings = config.bound;
    // The keys the scripts clear are Talvane's, not voice chats the game kept.
    QStringList scriptKeys = keys;
    const QList<Clearing> clearing = clearingShown(plan);
    for (const Clearing& line : clearing)
        scriptKeys << line.word;
    const QStringList kept = hints::keptVoiceChats(scriptKeys, bindings);
    if (!report.hookFailures().isEmpty())
        //: %1 is the file name autoexec.cfg.
        return {writtenMessage(firstLines(QCoreApplication::translate("Save", "%1 not updated")
                                                  .arg(QLatin1String(filenames::kAutoexecFile)) +
                                              QStringLiteral("\n\n") +
                                              report.hookFailures().join(QLatin1Char('\n')),
                                          config),
                               report, hints::boxHints(keys, bindings), kept, clearing),
                true};
    if (!platform::isOrdinaryFile(places.script))
        return {firstLines(notCreatedHeadline(), config), true};
    return {writtenMessage(firstLines(QCoreApplication::translate("Save", "File Created"), config), report,
                           hints::boxHints(keys, bindings), kept, clearing),
            true};
}

} // namespace talvane::save
