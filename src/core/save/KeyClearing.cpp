#include "core/save/KeyClearing.h"

#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "core/game/ModFolders.h"
#include "core/hints/BoxHints.h"
#include "core/layouts/EngineNames.h"
#include "core/save/BindScript.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace talvane::save {

using console::Engine;

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// The longest binding given back: the game's bind command holds 1024 bytes.
constexpr qsizetype kMaxGivenBack = 1000;

QList<Engine> enginesOf(const QList<EngineConfig>& engines) {
    QList<Engine> kinds;
    for (const EngineConfig& engine : engines)
        if (!kinds.contains(engine.engine))
            kinds << engine.engine;
    return kinds;
}

// Judging a word is what comparing keys costs; a Save asks about the same few
// words thousands of times, so it keeps the answers while it runs. They live
// on the stack of the Save (or the notice) that asks, and its thread knows
// them by a plain pointer: a thread_local object with a destructor is not safe
// with MinGW, whose threads free such an object's storage before running its
// destructor when they end, which then writes into freed heap.
using KeyAnswers = QHash<QString, std::array<std::optional<int>, 2>>;
thread_local KeyAnswers* t_keys = nullptr;

// The answers kept for as long as it lives, on this thread.
class KeepingKeyAnswers {
public:
    KeepingKeyAnswers() : m_previous(std::exchange(t_keys, &m_answers)) {}
    ~KeepingKeyAnswers() { t_keys = m_previous; }
    KeepingKeyAnswers(const KeepingKeyAnswers&) = delete;
    KeepingKeyAnswers& operator=(const KeepingKeyAnswers&) = delete;

private:
    KeyAnswers m_answers;
    KeyAnswers* m_previous;
};

std::optional<int> keyOf(const QString& word, Engine engine) {
    if (!t_keys)
        return console::gameKey(word, engine);
    auto found = t_keys->constFind(word);
    if (found == t_keys->cend())
        found = t_keys->insert(
            word, {console::gameKey(word, Engine::Original), console::gameKey(word, Engine::Iortcw)});
    return (*found)[size_t(engine)];
}

bool sameKey(const QString& first, const QString& second, const QList<Engine>& engines) {
    for (const Engine engine : engines)
        if (const std::optional<int> key = keyOf(first, engine); key && key == keyOf(second, engine))
            return true;
    return false;
}

bool everyEngineKnows(const QString& word, const QList<Engine>& engines) {
    return std::all_of(engines.begin(), engines.end(), [&](Engine e) { return keyOf(word, e).has_value(); });
}

// What a config binds a key to, the key as the engine reads a word; nothing when it is not bound.
std::optional<QString> boundTo(const QString& word, const EngineConfig& config) {
    const std::optional<int> key = keyOf(word, config.engine);
    if (!key)
        return std::nullopt;
    std::optional<QString> command;
    for (const game::Binding& binding : config.bindings.all())
        if (keyOf(binding.key, config.engine) == key)
            command = binding.command;
    return command;
}

// A binding the script can write back between quotes, as one command.
bool canGiveBack(const QString& command) {
    if (command.isEmpty() || command.size() > kMaxGivenBack)
        return false;
    for (const QChar c : command)
        if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() >= 0x80)
            return false;
    return true;
}

QStringList homesOf(const QList<EngineConfig>& engines) {
    QStringList homes;
    for (const EngineConfig& engine : engines)
        if (!engine.homeMain.isEmpty() && !homes.contains(engine.homeMain))
            homes << engine.homeMain;
    return homes;
}

// The folders holding configs, each once, with the mod's name ("" for main):
// main's of each home, and each mod's folder there whose config the engine saved.
QList<std::pair<QString, QString>> configFoldersOf(const QList<EngineConfig>& engines) {
    QList<std::pair<QString, QString>> folders;
    for (const EngineConfig& engine : engines) {
        if (engine.configFolder.isEmpty() || (!engine.folder.isEmpty() && !engine.stamp.exists))
            continue;
        const std::pair<QString, QString> folder{engine.configFolder, engine.folder};
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

// The boxes' keys, each once: a later box on the same key wins, as its Bind line does.
QList<RememberedKey> boxKeys(const QStringList& keys, const QList<Engine>& engines) {
    QList<RememberedKey> bound;
    for (int box = 0; box < commands::kBoxCount && box < keys.size(); ++box) {
        const console::Verdict verdict = console::judge(keys[box]);
        if (verdict.kind != console::Verdict::Kind::Read || verdict.blanks)
            continue;
        const bool binds = std::any_of(engines.begin(), engines.end(),
                                       [&verdict](Engine e) { return verdict.in(e).bindsAKey(); });
        if (!binds)
            continue;
        RememberedKey key;
        key.word = scriptWord(keys[box]);
        key.command = QString::fromLatin1(commands::kCatalogue[box].command);
        bound.removeIf(
            [&](const RememberedKey& earlier) { return sameKey(earlier.word, key.word, engines); });
        bound << key;
    }
    return bound;
}

// One home as a Save sees it: its configs (main's and its mods'), which of
// them changed since the last Save, and what they bind.
class Home {
public:
    Home(const QString& folder, const QList<EngineConfig>& engines, const KeyMemory& memory)
        : m_noted(memory.configs) {
        for (const EngineConfig& engine : engines) {
            if (engine.configFolder != folder || folder.isEmpty())
                continue;
            const auto noted = memory.configs.constFind(engine.folder);
            const bool changed = engine.readable && noted != memory.configs.cend() && *noted != engine.stamp;
            m_changed = m_changed || changed;
            m_configs.append({engine, engine.readable && (noted == memory.configs.cend() || changed)});
        }
    }

    // Some config could be read and changed since the last Save noted it: the
    // game wrote it since, with every binding it then had.
    bool changed() const { return m_changed; }
    bool tellsNothing() const {
        return m_configs.isEmpty() || std::any_of(m_configs.begin(), m_configs.end(),
                                                  [](const Config& c) { return !c.config.readable; });
    }
    bool exists() const {
        return std::any_of(m_configs.begin(), m_configs.end(),
                           [](const Config& c) { return c.config.stamp.exists; });
    }
    // The configs as this Save found them, for the next one; the last ones noted where one could not be read.
    QMap<QString, ConfigStamp> stamps() const {
        QMap<QString, ConfigStamp> stamps = m_noted;
        for (const Config& c : m_configs)
            if (c.config.readable)
                stamps.insert(c.config.folder, c.config.stamp);
        return stamps;
    }

    // A binding of the key in a fresh config that none of the commands
    // explains: the player's own. A config is fresh when the last Save did not
    // see its bindings (or no Save noted it): one it saw may be older than a
    // game still running the script.
    std::optional<QString> playersOwn(const QString& word, const QSet<QString>& explained) const {
        for (const Config& c : m_configs)
            if (c.fresh)
                if (const std::optional<QString> bound = boundTo(word, c.config);
                    bound && !explained.contains(*bound))
                    return bound;
        return std::nullopt;
    }
    // A binding of the key none of the commands explains, in any config, main's first.
    std::optional<QString> otherBinding(const QString& word, const QSet<QString>& explained) const {
        for (const Config& c : m_configs)
            if (const std::optional<QString> bound = boundTo(word, c.config);
                bound && !explained.contains(*bound))
                return bound;
        return std::nullopt;
    }
    bool holdsOneOf(const QString& word, const QSet<QString>& commands) const {
        return std::any_of(m_configs.begin(), m_configs.end(), [&](const Config& c) {
            const std::optional<QString> bound = boundTo(word, c.config);
            return bound && commands.contains(*bound);
        });
    }

private:
    struct Config {
        EngineConfig config;
        bool fresh;
    };
    QList<Config> m_configs;
    QMap<QString, ConfigStamp> m_noted; // as the last Save noted them
    bool m_changed = false;
};

} // namespace

QString scriptWord(const QString& boxText) {
    QString word = boxText.trimmed();
    if (console::isSemicolon(word))
        word.replace(QLatin1Char(';'), QLatin1String(console::kSemicolonName));
    return word;
}

QByteArray clearingLines(const QList<Clearing>& clearing) {
    QByteArray out;
    for (const Clearing& line : clearing) {
        if (line.givenBack.isEmpty())
            out += "unbind " + line.word.toLocal8Bit() + kLineEnd;
        else
            out += "bind " + line.word.toLocal8Bit() + " \"" + line.givenBack.toLocal8Bit() + '"' + kLineEnd;
    }
    return out;
}

QList<EngineConfig> engineConfigs(const QList<game::EngineFolders>& engines) {
    QList<EngineConfig> configs;
    for (const game::EngineFolders& engine : engines) {
        const Engine kind = layouts::engineOf(engine.build);
        if (engine.homeMain.isEmpty()) {
            configs.append({kind, {}, {}, {}, {}, {}, true, {}});
            continue;
        }
        // A Windows build finds its config in any letter case.
        const game::NameRule rule = game::nameRule(game::EngineBuilds(engine.build));
        QList<std::pair<QString, QString>> folders{{QString(), engine.homeMain}};
        for (const game::ModFolder& mod : game::modFoldersOf(engine))
            if (!mod.homeFolder.isEmpty())
                folders.append({mod.name, mod.homeFolder});
        for (const auto& [name, folder] : folders) {
            const QString file = game::fileIn(folder, QLatin1String(filenames::kConfigFile), rule);
            EngineConfig config{kind, engine.homeMain, name, folder, {}, {}, true, file};
            const QFileInfo info(platform::nativePath(file));
            QByteArray text;
            bool exists = false;
            const platform::FileResult read = platform::readFile(file, game::kMaxConfigBytes, &text, &exists);
            config.readable = read.ok();
            if (read.ok() && exists) {
                config.bindings = game::parseBindings(text);
                config.stamp = {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
                config.enginesOwn = isEnginesConfig(text);
                config.hooked = holdsExecLine(text);
            }
            configs << config;
        }
    }
    return configs;
}

ClearingPlan planClearing(const QStringList& keys, const QList<EngineConfig>& engines,
                          const QMap<QString, KeyMemory>& memories, const EarlierScripts& earlier,
                          const QString& folder, const std::function<bool(const QString&)>& isThisFolder) {
    ClearingPlan plan;
    const KeepingKeyAnswers answers;
    const QList<Engine> kinds = enginesOf(engines);
    if (kinds.isEmpty())
        return plan;
    const QList<RememberedKey> boxes = boxKeys(keys, kinds);
    const auto same = [&](const QString& a, const QString& b) { return sameKey(a, b, kinds); };
    const auto boxOn = [&](const QString& word) -> const RememberedKey* {
        for (const RememberedKey& box : boxes)
            if (same(box.word, word))
                return &box;
        return nullptr;
    };
    const auto ownFolder = [&](const QString& named) {
        return named.isEmpty() || (isThisFolder ? isThisFolder(named) : named == folder);
    };

    QList<std::pair<QString, QString>> configFolders = configFoldersOf(engines);
    if (configFolders.isEmpty())
        configFolders.append({QString(), QString()}); // no home known: the scripts replaced tell all there is

    // Per mod ("" for main): the lines of its script, and the keys some home's
    // config there gives the player's own binding, which it never clears.
    QMap<QString, QList<Clearing>> linesOf;
    QMap<QString, QStringList> playersKeysOf;
    for (const auto& [place, modName] : configFolders) {
        const KeyMemory memory = memories.value(place);
        const Home home(place, engines, memory);
        QList<Clearing>& lines = linesOf[modName];
        QStringList& playersKeys = playersKeysOf[modName];

        // This folder's earlier keys: the memory's, then what the replaced
        // scripts bound or cleared that it does not hold (a memory lost, or an
        // older Talvane's scripts), whose earlier binding was never seen.
        QList<RememberedKey> own;
        QList<RememberedKey> others;
        for (const RememberedKey& key : memory.keys)
            (ownFolder(key.folder) ? own : others) << key;
        const auto ownEntry = [&](const QString& word) -> RememberedKey* {
            for (RememberedKey& key : own)
                if (same(key.word, word))
                    return &key;
            return nullptr;
        };
        for (const RememberedKey& line : earlier.binds) {
            if (RememberedKey* key = ownEntry(line.word)) {
                if (key->command != line.command && !key->earlier.contains(line.command))
                    key->earlier << line.command;
            } else {
                RememberedKey unknown = line;
                unknown.beforeKnown = false;
                own << unknown;
            }
        }
        // What the script the game ran in this folder cleared.
        const auto modScript = earlier.modClearing.constFind(modName.toLower());
        for (const Clearing& line : modScript != earlier.modClearing.cend() ? *modScript : earlier.clearing) {
            if (RememberedKey* key = ownEntry(line.word))
                key->cleared = true;
            else
                own.append({line.word, {}, line.givenBack, true, {}, {}, true});
        }

        // What Talvane's scripts gave a key in this home: a config holding one of them holds no binding of
        // the player's.
        const auto ours = [&](const QString& word) {
            QSet<QString> commands;
            for (const QList<RememberedKey>* list : {&own, &others})
                for (const RememberedKey& key : *list)
                    if (same(key.word, word)) {
                        if (!key.command.isEmpty())
                            commands.insert(key.command);
                        for (const QString& command : key.earlier)
                            commands.insert(command);
                    }
            if (const RememberedKey* box = boxOn(word))
                commands.insert(box->command);
            return commands;
        };
        const auto clear = [&](const RememberedKey& key) {
            if (!everyEngineKnows(key.word, kinds))
                return; // a word one engine does not read as a key: its unbind would fail there
            for (const Clearing& line : lines)
                if (same(line.word, key.word))
                    return;
            const bool givesBack = key.beforeKnown && canGiveBack(key.before);
            lines.append({key.word, key.command, givesBack ? key.before : QString(), !key.beforeKnown, {}});
        };

        KeyMemory remembered;
        remembered.configs = home.stamps();
        // The player's binding seen in the config is what the key did before, for every folder's script.
        // What a clearing gives back is no news: the config may hold it from before a script took the key.
        const auto learn = [&](RememberedKey& key) {
            QSet<QString> explained = ours(key.word);
            if (!key.before.isEmpty())
                explained.insert(key.before);
            const std::optional<QString> players = home.playersOwn(key.word, explained);
            if (players) {
                key.before = *players;
                key.beforeKnown = true;
                playersKeys << key.word;
            }
            return players.has_value();
        };
        QList<RememberedKey> kept;
        for (RememberedKey key : others) {
            const bool players = learn(key);
            if (!players && !boxOn(key.word))
                clear(key);
            kept << key;
        }
        for (RememberedKey key : own) {
            if (boxOn(key.word))
                continue; // taken up below with the box
            if (learn(key))
                continue; // the player's binding now: forgotten, never cleared
            // A clearing the last Save wrote is done once the game has written
            // its config since without Talvane's command on the key. One this
            // Save begins is not: a game started before it may hold the key
            // from the script it replaces and write it later.
            const bool stillOurs = home.holdsOneOf(key.word, ours(key.word));
            if (key.cleared && !stillOurs && home.changed())
                continue;
            clear(key);
            key.cleared = true;
            if (!key.command.isEmpty())
                kept << key;
        }
        for (const RememberedKey& box : boxes) {
            RememberedKey key = box;
            key.folder = folder;
            if (RememberedKey* earlierKey = ownEntry(box.word)) {
                learn(*earlierKey);
                key.before = earlierKey->before;
                key.beforeKnown = earlierKey->beforeKnown;
                key.earlier = earlierKey->earlier;
                if (!earlierKey->command.isEmpty())
                    key.earlier << earlierKey->command;
            } else {
                // Another folder's script may have taken the key first: what it saw before counts.
                const auto other = std::find_if(
                    kept.begin(), kept.end(), [&](const RememberedKey& k) { return same(k.word, box.word); });
                if (other != kept.end()) {
                    key.before = other->before;
                    key.beforeKnown = other->beforeKnown;
                } else if (home.tellsNothing() || !home.exists()) {
                    key.beforeKnown = false;
                } else {
                    // A voice chat there is not counted as the player's: an older Talvane may have put it
                    // there.
                    const std::optional<QString> bound = home.otherBinding(key.word, ours(key.word));
                    if (bound && !game::isVoiceChat(*bound))
                        key.before = *bound;
                }
            }
            key.earlier.removeAll(key.command);
            key.earlier.removeDuplicates();
            kept << key;
        }
        remembered.keys = kept;
        if (!place.isEmpty())
            plan.memories.insert(place, remembered);
    }

    for (auto it = linesOf.begin(); it != linesOf.end(); ++it) {
        // A key whose config there holds the player's binding in some home keeps it: a
        // clearing would undo it in that home.
        const QStringList& playersKeys = playersKeysOf[it.key()];
        QList<Clearing>& lines = it.value();
        lines.removeIf([&](const Clearing& line) {
            return std::any_of(playersKeys.begin(), playersKeys.end(),
                               [&](const QString& word) { return same(word, line.word); });
        });
        std::sort(lines.begin(), lines.end(), [](const Clearing& a, const Clearing& b) {
            const int folded = a.word.compare(b.word, Qt::CaseInsensitive);
            return folded != 0 ? folded < 0 : a.word < b.word;
        });
        if (it.key().isEmpty())
            plan.clearing = lines;
        else
            plan.modClearing.insert(it.key(), lines);
    }
    return plan;
}

EarlierScripts scriptLines(const QByteArray& script) {
    EarlierScripts lines;
    bool binding = false;
    for (QByteArray line : script.split('\n')) {
        line = line.trimmed();
        if (line.startsWith("Bind ")) {
            binding = true; // the clearing lines stand before the first Bind line
            // Bind WORD "command": the word holds no blank unless quoted, the command is the last quoted
            // text.
            const qsizetype open = line.lastIndexOf(" \"", line.size() - 2);
            if (!line.endsWith('"') || open <= 5)
                continue;
            const QString word = QString::fromLocal8Bit(line.mid(5, open - 5)).trimmed();
            const QString command = QString::fromLocal8Bit(line.mid(open + 2, line.size() - open - 3));
            if (!word.isEmpty() && !command.isEmpty())
                lines.binds.append({word, command, {}, true, {}, {}, false});
        } else if (binding) {
            continue;
        } else if (line.startsWith("unbind ")) {
            lines.clearing.append({QString::fromLocal8Bit(line.mid(7)).trimmed(), {}, {}, false, {}});
        } else if (line.startsWith("bind ") && line.endsWith('"')) {
            const qsizetype open = line.indexOf(" \"", 5);
            if (open > 5)
                lines.clearing.append({QString::fromLocal8Bit(line.mid(5, open - 5)).trimmed(),
                                       {},
                                       QString::fromLocal8Bit(line.mid(open + 2, line.size() - open - 3)),
                                       false,
                                       {}});
        }
    }
    return lines;
}

std::optional<UndoneClearing> undoneClearing(const QList<game::EngineFolders>& folders,
                                             const QString& script) {
    QByteArray bytes;
    if (!platform::readFile(script, kMaxScriptBytes, &bytes).ok() || !isTalvaneScript(bytes))
        return std::nullopt;
    const EarlierScripts lines = scriptLines(bytes);
    if (lines.clearing.isEmpty())
        return std::nullopt;
    const QList<EngineConfig> engines = engineConfigs(folders);
    const QList<Engine> kinds = enginesOf(engines);
    const KeepingKeyAnswers answers;
    QList<RememberedKey> remembered;
    for (const QString& home : homesOf(engines))
        remembered << readKeyMemory(keyMemoryPath(home)).keys;
    UndoneClearing undone;
    for (const Clearing& line : lines.clearing) {
        QSet<QString> ours;
        for (const RememberedKey& key : remembered)
            if (sameKey(key.word, line.word, kinds)) {
                ours.insert(key.command);
                for (const QString& command : key.earlier)
                    ours.insert(command);
            }
        if (ours.isEmpty())
            continue; // without the script's own command, a binding of the player's cannot be told apart
        if (!line.givenBack.isEmpty())
            ours.insert(line.givenBack);
        const bool undoesBinding =
            std::any_of(engines.begin(), engines.end(), [&](const EngineConfig& engine) {
                const std::optional<QString> bound = boundTo(line.word, engine);
                return bound && !ours.contains(*bound);
            });
        if (!undoesBinding)
            continue;
        (line.givenBack.isEmpty() ? undone.cleared : undone.reset) << hints::shownKeyName(line.word);
    }
    if (undone.cleared.isEmpty() && undone.reset.isEmpty())
        return std::nullopt;
    return undone;
}

QString clearingNoticeText(const UndoneClearing& undone) {
    const QStringList& cleared = undone.cleared;
    const QStringList& reset = undone.reset;
    //: A notice line without a full stop: %1 lists keys ("F5 and F6").
    if (reset.isEmpty())
        return QCoreApplication::translate("Save", "Save again to stop clearing %1")
            .arg(hints::listedInWords(cleared));
    //: A notice line without a full stop: %1 lists keys ("F5 and F6").
    if (cleared.isEmpty())
        return QCoreApplication::translate("Save", "Save again to stop setting %1 back")
            .arg(hints::listedInWords(reset));
    //: A notice line without a final full stop: %1 and %2 list keys ("F5 and F6").
    return QCoreApplication::translate("Save",
                                       "Save again to stop clearing %1. Save again to stop setting %2 back")
        .arg(hints::listedInWords(cleared), hints::listedInWords(reset));
}

std::optional<QString> clearingNotice(const QList<game::EngineFolders>& folders, const QString& script) {
    const std::optional<UndoneClearing> undone = undoneClearing(folders, script);
    return undone ? std::optional(clearingNoticeText(*undone)) : std::nullopt;
}

} // namespace talvane::save
