#include "core/hints/GameBindings.h"

#include "core/hints/BoxHints.h"

#include "core/commands/Catalogue.h"
#include "core/console/KeyWords.h"
#include "platform/Files.h"

#include <QCoreApplication>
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
    const char* taken; // the hint: %1 the key, %2 the voice chat the box sends
};

constexpr PlayCommand kPlayCommands[] = {
    {"+forward",
     QT_TRANSLATE_NOOP("Hints", "%1 moves you forward in the game: after Save it sends %2 instead.")},
    {"+back", QT_TRANSLATE_NOOP("Hints", "%1 moves you back in the game: after Save it sends %2 instead.")},
    {"+moveleft",
     QT_TRANSLATE_NOOP("Hints", "%1 moves you to the left in the game: after Save it sends %2 instead.")},
    {"+moveright",
     QT_TRANSLATE_NOOP("Hints", "%1 moves you to the right in the game: after Save it sends %2 instead.")},
    {"+moveup", QT_TRANSLATE_NOOP("Hints", "%1 makes you jump in the game: after Save it sends %2 instead.")},
    {"+movedown",
     QT_TRANSLATE_NOOP("Hints", "%1 makes you crouch in the game: after Save it sends %2 instead.")},
    {"+left", QT_TRANSLATE_NOOP("Hints", "%1 turns you left in the game: after Save it sends %2 instead.")},
    {"+right", QT_TRANSLATE_NOOP("Hints", "%1 turns you right in the game: after Save it sends %2 instead.")},
    {"+lookup",
     QT_TRANSLATE_NOOP("Hints", "%1 turns your view up in the game: after Save it sends %2 instead.")},
    {"+lookdown",
     QT_TRANSLATE_NOOP("Hints", "%1 turns your view down in the game: after Save it sends %2 instead.")},
    {"+strafe",
     QT_TRANSLATE_NOOP(
         "Hints",
         "%1 makes the turning keys move you sideways in the game: after Save it sends %2 instead.")},
    {"+speed",
     QT_TRANSLATE_NOOP(
         "Hints", "%1 switches between running and walking in the game: after Save it sends %2 instead.")},
    {"+sprint",
     QT_TRANSLATE_NOOP("Hints", "%1 makes you sprint in the game: after Save it sends %2 instead.")},
    {"+attack",
     QT_TRANSLATE_NOOP("Hints", "%1 fires your weapon in the game: after Save it sends %2 instead.")},
    {"+reload",
     QT_TRANSLATE_NOOP("Hints", "%1 reloads your weapon in the game: after Save it sends %2 instead.")},
    {"+activate",
     QT_TRANSLATE_NOOP(
         "Hints",
         "%1 opens doors and uses what is in front of you in the game: after Save it sends %2 instead.")},
    {"+zoom", QT_TRANSLATE_NOOP("Hints", "%1 zooms your view in the game: after Save it sends %2 instead.")},
    {"+leanleft",
     QT_TRANSLATE_NOOP("Hints", "%1 leans you to the left in the game: after Save it sends %2 instead.")},
    {"+leanright",
     QT_TRANSLATE_NOOP("Hints", "%1 leans you to the right in the game: after Save it sends %2 instead.")},
    {"+mlook", QT_TRANSLATE_NOOP(
                   "Hints", "%1 lets the mouse look around in the game: after Save it sends %2 instead.")},
    {"+scores",
     QT_TRANSLATE_NOOP("Hints", "%1 shows the scores in the game: after Save it sends %2 instead.")},
    {"weaponbank",
     QT_TRANSLATE_NOOP("Hints", "%1 selects a weapon in the game: after Save it sends %2 instead.")},
    {"weapnext",
     QT_TRANSLATE_NOOP("Hints",
                       "%1 switches to your next weapon in the game: after Save it sends %2 instead.")},
    {"weapprev",
     QT_TRANSLATE_NOOP("Hints",
                       "%1 switches to your previous weapon in the game: after Save it sends %2 instead.")},
    {"weapalt",
     QT_TRANSLATE_NOOP(
         "Hints", "%1 switches your weapon to its other mode in the game: after Save it sends %2 instead.")},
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
    const QString key = shownKeyName(binding.key);
    //: What a box sends when it lies past the known boxes.
    const QString sent = box < commands::kBoxCount
                             ? commands::boxCaption(box)
                             : QCoreApplication::translate("Hints", "a voice chat");
    const PlayCommand* row = playCommand(firstWord(binding.command));
    const QString line =
        row ? QCoreApplication::translate("Hints", row->taken).arg(key, sent)
            //: %1 is the key, %2 the command the game binds to it, %3 the voice chat the box sends.
            : QCoreApplication::translate("Hints", "%1 runs %2 in the game: after Save it sends %3 instead.")
                  .arg(key, shownKeyName(binding.command), sent);
    if (binding.folder.isEmpty())
        return line;
    //: %1 is a mod's folder (osp), %2 a whole sentence about a key in that mod's config.
    return QCoreApplication::translate("Hints", "In %1, %2").arg(binding.folder, line);
}

// "In the game, j is bound to say hello; Save's script takes it over.", or "In osp, …".
QString otherLine(const Binding& binding) {
    if (binding.folder.isEmpty())
        //: %1 is a key, %2 the command the game's config binds to it.
        return QCoreApplication::translate("Hints",
                                           "In the game, %1 is bound to %2; Save's script takes it over.")
            .arg(shownKeyName(binding.key), shownKeyName(binding.command));
    //: %1 is a mod's folder (osp), %2 a key, %3 the command that mod's config binds to it.
    return QCoreApplication::translate("Hints", "In %1, %2 is bound to %3; Save's script takes it over.")
        .arg(binding.folder, shownKeyName(binding.key), shownKeyName(binding.command));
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
        const QString key = shownKeyName(binding.key);
        const QString unbind = QStringLiteral("unbind ") + key; // the console command, never translated
        if (binding.folder.isEmpty())
            //: %1 is a key, %2 the voice chat it sends, %3 the console command that clears it.
            lines << QCoreApplication::translate("Hints", "%1 still sends %2 in the game: %3")
                         .arg(key, shownKeyName(voiceChatName(binding.command)), unbind);
        else
            //: %1 is a mod's folder (osp), %2 a key, %3 the voice chat it sends, %4 the console command that
            //: clears it.
            lines << QCoreApplication::translate("Hints", "In %1, %2 still sends %3 in the game: %4 there")
                         .arg(binding.folder, key, shownKeyName(voiceChatName(binding.command)), unbind);
    }
    return lines;
}

} // namespace talvane::hints
