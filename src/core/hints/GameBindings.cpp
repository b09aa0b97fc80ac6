#include "core/hints/GameBindings.h"

#include "core/hints/BoxHints.h"

#include "core/commands/Catalogue.h"
#include "core/console/KeyWords.h"
#include "platform/Files.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace talvane::hints {

using console::Engine;
using game::Binding;

namespace {

// The key a text binds in each engine (one that never runs included), or nothing.
std::array<std::optional<int>, 2> keysOf(const QString& text) {
    const console::Verdict verdict = console::judge(text);
    std::array<std::optional<int>, 2> keys;
    if (verdict.kind != console::Verdict::Kind::Read)
        return keys;
    for (const Engine engine : console::kEngines)
        if (verdict.in(engine).bindsAKey())
            keys[int(engine)] = verdict.in(engine).key;
    return keys;
}

// The voice chat a binding sends: the word after vsay or vsay_team.
QString voiceChatName(const QString& command) {
    const QString first = command.section(QLatin1Char(';'), 0, 0).simplified();
    QString name = first.section(QLatin1Char(' '), 1, 1);
    name.remove(QLatin1Char('"'));
    return name.isEmpty() ? first : name;
}

// What the player does with a key bound to a command of the game, for the
// hint of a box that takes the key over. Letter case aside, as the console
// finds commands.
struct PlayCommand {
    const char* command;
    const char* does; // "w <does> in the game"
};

constexpr PlayCommand kPlayCommands[] = {
    {"+forward", "moves you forward"},
    {"+back", "moves you back"},
    {"+moveleft", "moves you to the left"},
    {"+moveright", "moves you to the right"},
    {"+moveup", "makes you jump"},
    {"+movedown", "makes you crouch"},
    {"+left", "turns you left"},
    {"+right", "turns you right"},
    {"+lookup", "turns your view up"},
    {"+lookdown", "turns your view down"},
    {"+strafe", "makes the turning keys move you sideways"},
    {"+speed", "switches between running and walking"},
    {"+sprint", "makes you sprint"},
    {"+attack", "fires your weapon"},
    {"+reload", "reloads your weapon"},
    {"+activate", "opens doors and uses what is in front of you"},
    {"+zoom", "zooms your view"},
    {"+leanleft", "leans you to the left"},
    {"+leanright", "leans you to the right"},
    {"+mlook", "lets the mouse look around"},
    {"+scores", "shows the scores"},
    {"weaponbank", "selects a weapon"},
    {"weapnext", "switches to your next weapon"},
    {"weapprev", "switches to your previous weapon"},
    {"weapalt", "switches your weapon to its other mode"},
};

// The first word of a binding's first command.
QString firstWord(const QString& command) {
    return command.section(QLatin1Char(';'), 0, 0).simplified().section(QLatin1Char(' '), 0, 0);
}

const PlayCommand* playCommand(const QString& word) {
    for (const PlayCommand& row : kPlayCommands)
        if (word.compare(QLatin1String(row.command), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// "w moves you forward in the game: after Save it sends Hold your Fire! instead.", and
// for a mod folder's config "In osp, w moves you forward in the game: …".
QString takenLine(int box, const Binding& binding) {
    const QString word = firstWord(binding.command);
    const PlayCommand* row = playCommand(word);
    const QString does =
        row ? QLatin1String(row->does) : QStringLiteral("runs %1").arg(shownKeyName(binding.command));
    const QString sent = box < commands::kBoxCount ? QString::fromLatin1(commands::kCatalogue[box].caption)
                                                   : QStringLiteral("a voice chat");
    if (!binding.folder.isEmpty())
        return QStringLiteral("In %1, %2 %3 in the game: after Save it sends %4 instead.")
            .arg(binding.folder, shownKeyName(binding.key), does, sent);
    return QStringLiteral("%1 %2 in the game: after Save it sends %3 instead.")
        .arg(shownKeyName(binding.key), does, sent);
}

// "In the game, j is bound to say hello; Save's script takes it over.", or "In osp, …".
QString otherLine(const Binding& binding) {
    return QStringLiteral("In %1, %2 is bound to %3; Save's script takes it over.")
        .arg(binding.folder.isEmpty() ? QStringLiteral("the game") : binding.folder,
             shownKeyName(binding.key), shownKeyName(binding.command));
}

} // namespace

game::Bindings bindingsFor(const std::optional<QString>& gameFolder, const game::SearchRoots& roots) {
    return game::liveBindings(configVersionFor(gameFolder, roots), game::readBindings);
}

game::ConfigVersion configVersionFor(const std::optional<QString>& gameFolder,
                                     const game::SearchRoots& roots) {
    if (!gameFolder || gameFolder->isEmpty())
        return {};
    const QString folder = platform::comparablePath(*gameFolder);
    const game::EngineBuilds builds = game::buildsIn(folder, roots);
    game::ConfigVersion version =
        game::lastWrittenConfigVersion(game::foldersSearched(folder, builds, roots));
    version.builds = builds;
    return version;
}

game::Bindings bindingsFor(const QList<game::EngineFolders>& engines) {
    return game::liveBindings(game::lastWrittenConfigVersion(engines), game::readBindings);
}

bool isPlayCommand(const QString& command) {
    const QString word = firstWord(command);
    return word.startsWith(QLatin1Char('+')) || playCommand(word) != nullptr;
}

BoundKeys::BoundKeys(game::Bindings bindings) : m_bindings(std::move(bindings)) {
    const QList<Binding>& all = m_bindings.all();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const auto bound = keysOf(all[i].key);
        if (game::isVoiceChat(all[i].command)) {
            m_voiceChats.append({all[i], bound});
            continue;
        }
        // The first binding of a key in each config counts: a later one in the same config replaced it.
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = bound[int(engine)]) {
                QList<qsizetype>& places = m_others[int(engine)][*key];
                const bool folderListed = std::any_of(places.begin(), places.end(), [&](qsizetype place) {
                    return all[place].folder == all[i].folder;
                });
                if (!folderListed)
                    places << i;
            }
    }
}

QList<const Binding*> BoundKeys::otherBindings(int engine, int key) const {
    QList<const Binding*> found;
    for (const qsizetype place : m_others[size_t(engine)].value(key))
        found << &m_bindings.all()[place];
    return found;
}

QList<InTheGame> gameBindingHints(const QStringList& keys, const BoundKeys& bound) {
    QList<InTheGame> hints(keys.size());
    if (bound.isEmpty())
        return hints;
    for (qsizetype box = 0; box < keys.size(); ++box) {
        if (keys[box].trimmed().isEmpty())
            continue;
        const auto boxKeys = keysOf(keys[box]);
        QList<const Binding*> found;
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = boxKeys[int(engine)])
                for (const Binding* binding : bound.otherBindings(int(engine), *key))
                    if (!found.contains(binding))
                        found << binding;
        for (const Binding* binding : found) {
            if (isPlayCommand(binding->command))
                hints[box].taken << takenLine(int(box), *binding);
            else
                hints[box].others << otherLine(*binding);
        }
    }
    return hints;
}

QStringList keptVoiceChats(const QStringList& keys, const BoundKeys& bound) {
    QStringList lines;
    if (bound.isEmpty())
        return lines;
    std::array<QSet<int>, 2> held;
    QSet<QString> words; // for key names neither engine knows
    for (const QString& text : keys) {
        const auto boxKeys = keysOf(text);
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = boxKeys[int(engine)])
                held[int(engine)].insert(*key);
        words << text.trimmed().toLower();
    }
    for (const BoundKeys::VoiceChat& chat : bound.voiceChats()) {
        const Binding& binding = chat.binding;
        bool known = false;
        bool isHeld = false;
        for (const Engine engine : console::kEngines)
            if (const std::optional<int> key = chat.keys[int(engine)]) {
                known = true;
                isHeld = isHeld || held[int(engine)].contains(*key);
            }
        if (!known)
            isHeld = words.contains(binding.key.toLower());
        if (isHeld)
            continue;
        if (binding.folder.isEmpty())
            lines << QStringLiteral("%1 still sends %2 in the game: unbind %1")
                         .arg(shownKeyName(binding.key), shownKeyName(voiceChatName(binding.command)));
        else
            lines << QStringLiteral("In %1, %2 still sends %3 in the game: unbind %2 there")
                         .arg(binding.folder, shownKeyName(binding.key),
                              shownKeyName(voiceChatName(binding.command)));
    }
    return lines;
}

} // namespace talvane::hints
