#include "core/save/KeyClearing.h"

#include "core/commands/Catalogue.h"
#include "core/console/ConsoleText.h"
#include "core/game/GameFiles.h"
#include "core/hints/BoxHints.h"
#include "core/save/BindScript.h"
#include "platform/Files.h"

#include <QSet>

#include <algorithm>

namespace talvane::save {

using console::Engine;

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// A script of Talvane's is a few kilobytes; a larger file is not one.
constexpr qint64 kMaxScriptBytes = 1024 * 1024;
// The longest binding given back: the game's bind command holds 1024 bytes.
constexpr qsizetype kMaxGivenBack = 1000;

Engine consoleEngine(game::EngineBuild build) {
    return build == game::EngineBuild::OriginalWindows || build == game::EngineBuild::OriginalLinux
               ? Engine::Original
               : Engine::Iortcw;
}

QList<Engine> enginesOf(const QList<EngineConfig>& engines) {
    QList<Engine> kinds;
    for (const EngineConfig& engine : engines)
        if (!kinds.contains(engine.engine))
            kinds << engine.engine;
    return kinds;
}

bool sameKey(const QString& first, const QString& second, const QList<Engine>& engines) {
    for (const Engine engine : engines)
        if (console::sameGameKey(first, second, engine))
            return true;
    return false;
}

// What a config binds a key to, the key as the engine reads a word; nothing when it is not bound.
std::optional<QString> boundTo(const QString& word, const EngineConfig& config) {
    const std::optional<int> key = console::gameKey(word, config.engine);
    if (!key)
        return std::nullopt;
    std::optional<QString> command;
    for (const game::Binding& binding : config.bindings.all())
        if (console::gameKey(binding.key, config.engine) == key)
            command = binding.command;
    return command;
}

// Whether a home's config binds the key to something other than the script's command.
bool reboundIn(const QString& home, const RememberedKey& key, const QList<EngineConfig>& engines) {
    for (const EngineConfig& engine : engines)
        if (engine.homeMain == home)
            if (const std::optional<QString> bound = boundTo(key.word, engine);
                bound && *bound != key.command)
                return true;
    return false;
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
        const RememberedKey key{
            scriptWord(keys[box]), QString::fromLatin1(commands::kCatalogue[box].command), {}};
        bound.removeIf(
            [&](const RememberedKey& earlier) { return sameKey(earlier.word, key.word, engines); });
        bound << key;
    }
    return bound;
}

QString joinedWords(const QStringList& words) {
    if (words.size() < 2)
        return words.join(QString());
    return words.first(words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + words.last();
}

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
        EngineConfig config{consoleEngine(engine.build), engine.homeMain, {}};
        if (!engine.homeMain.isEmpty())
            config.bindings =
                game::readBindings(engine.homeMain + QLatin1Char('/') + QLatin1String(game::kConfigFile));
        configs << config;
    }
    return configs;
}

ClearingPlan planClearing(const QStringList& keys, const QList<EngineConfig>& engines,
                          const QMap<QString, QList<RememberedKey>>& remembered,
                          const QList<RememberedKey>& earlier) {
    ClearingPlan plan;
    const QList<Engine> kinds = enginesOf(engines);
    if (kinds.isEmpty())
        return plan;
    const QStringList homes = homesOf(engines);
    const QList<RememberedKey> boxes = boxKeys(keys, kinds);
    const auto heldByBox = [&](const RememberedKey& key) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const RememberedKey& box) { return sameKey(box.word, key.word, kinds); });
    };

    // Per home, what it goes on remembering of earlier scripts' keys.
    QMap<QString, QList<RememberedKey>> kept;
    QList<RememberedKey> candidates; // each key once, across homes
    const auto consider = [&](const QString& home, const RememberedKey& key) {
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&](Engine e) { return console::gameKey(key.word, e).has_value(); }))
            return; // a word no engine reads as a key bound nothing
        if (reboundIn(home, key, engines))
            return; // the player re-bound it: forgotten
        QList<RememberedKey>& list = kept[home];
        if (std::none_of(list.begin(), list.end(),
                         [&](const RememberedKey& k) { return sameKey(k.word, key.word, kinds); }))
            list << key;
        if (!heldByBox(key) &&
            std::none_of(candidates.begin(), candidates.end(),
                         [&](const RememberedKey& k) { return sameKey(k.word, key.word, kinds); }))
            candidates << key;
    };
    for (const QString& home : homes) {
        for (const RememberedKey& key : remembered.value(home))
            consider(home, key);
        for (const RememberedKey& key : earlier)
            consider(home, key);
    }
    if (homes.isEmpty())
        for (const RememberedKey& key : earlier)
            consider(QString(), key);

    for (const RememberedKey& key : candidates) {
        const bool everyEngineKnowsIt = std::all_of(
            kinds.begin(), kinds.end(), [&](Engine e) { return console::gameKey(key.word, e).has_value(); });
        const bool untouched = std::all_of(engines.begin(), engines.end(), [&](const EngineConfig& engine) {
            const std::optional<QString> bound = boundTo(key.word, engine);
            return !bound || (!key.command.isEmpty() && *bound == key.command);
        });
        if (everyEngineKnowsIt && untouched)
            plan.clearing.append({key.word, key.command, canGiveBack(key.before) ? key.before : QString()});
    }
    std::sort(plan.clearing.begin(), plan.clearing.end(), [](const Clearing& a, const Clearing& b) {
        const int folded = a.word.compare(b.word, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.word < b.word;
    });

    for (const QString& home : homes) {
        QList<RememberedKey> memory;
        for (const RememberedKey& key : kept.value(home))
            if (!heldByBox(key) && !key.command.isEmpty())
                memory << key;
        for (RememberedKey box : boxes) {
            // What the game did with the key before a script took it: kept from
            // the memory while the key stays taken, else read from the config,
            // where a binding other than a voice chat is the game's own.
            for (const RememberedKey& key : kept.value(home))
                if (sameKey(key.word, box.word, kinds) && !key.before.isEmpty())
                    box.before = key.before;
            if (box.before.isEmpty())
                for (const EngineConfig& engine : engines)
                    if (engine.homeMain == home)
                        if (const std::optional<QString> bound = boundTo(box.word, engine);
                            bound && !game::isVoiceChat(*bound) && box.before.isEmpty())
                            box.before = *bound;
            memory << box;
        }
        plan.memories.insert(home, memory);
    }
    return plan;
}

QList<RememberedKey> scriptBindLines(const QByteArray& script) {
    QList<RememberedKey> lines;
    for (QByteArray line : script.split('\n')) {
        line = line.trimmed();
        if (!line.startsWith("Bind "))
            continue;
        // Bind WORD "command": the word holds no blank unless quoted, the command is the last quoted text.
        const qsizetype open = line.lastIndexOf(" \"", line.size() - 2);
        if (!line.endsWith('"') || open <= 5)
            continue;
        const QString word = QString::fromLocal8Bit(line.mid(5, open - 5)).trimmed();
        const QString command = QString::fromLocal8Bit(line.mid(open + 2, line.size() - open - 3));
        if (!word.isEmpty() && !command.isEmpty())
            lines.append({word, command, {}});
    }
    return lines;
}

QList<Clearing> scriptClearingLines(const QByteArray& script) {
    QList<Clearing> lines;
    for (QByteArray line : script.split('\n')) {
        line = line.trimmed();
        if (line.startsWith("Bind "))
            break; // the clearing lines stand before the first Bind line
        if (line.startsWith("unbind ")) {
            lines.append({QString::fromLocal8Bit(line.mid(7)).trimmed(), {}, {}});
        } else if (line.startsWith("bind ") && line.endsWith('"')) {
            const qsizetype open = line.indexOf(" \"", 5);
            if (open > 5)
                lines.append({QString::fromLocal8Bit(line.mid(5, open - 5)).trimmed(),
                              {},
                              QString::fromLocal8Bit(line.mid(open + 2, line.size() - open - 3))});
        }
    }
    return lines;
}

std::optional<QString> clearingNotice(const QList<game::EngineFolders>& folders, const QString& script) {
    QByteArray bytes;
    if (!platform::readFile(script, kMaxScriptBytes, &bytes).ok() || !isTalvaneScript(bytes))
        return std::nullopt;
    const QList<Clearing> standing = scriptClearingLines(bytes);
    if (standing.isEmpty())
        return std::nullopt;
    const QList<EngineConfig> engines = engineConfigs(folders);
    const QList<Engine> kinds = enginesOf(engines);
    QList<RememberedKey> remembered;
    for (const QString& home : homesOf(engines))
        remembered << readKeyMemory(keyMemoryPath(home)).keys;
    QStringList cleared;
    QStringList reset;
    for (const Clearing& line : standing) {
        const auto memory = std::find_if(remembered.begin(), remembered.end(), [&](const RememberedKey& key) {
            return sameKey(key.word, line.word, kinds);
        });
        if (memory == remembered.end())
            continue; // without the script's own command, a binding of the player's cannot be told apart
        const bool undone = std::any_of(engines.begin(), engines.end(), [&](const EngineConfig& engine) {
            const std::optional<QString> bound = boundTo(line.word, engine);
            return bound && *bound != memory->command && *bound != line.givenBack;
        });
        if (!undone)
            continue;
        (line.givenBack.isEmpty() ? cleared : reset) << hints::shownKeyName(line.word);
    }
    QStringList sentences;
    if (!cleared.isEmpty())
        sentences << QStringLiteral("Save again to stop clearing %1").arg(joinedWords(cleared));
    if (!reset.isEmpty())
        sentences << QStringLiteral("Save again to stop setting %1 back").arg(joinedWords(reset));
    if (sentences.isEmpty())
        return std::nullopt;
    return sentences.join(QStringLiteral(". "));
}

} // namespace talvane::save
