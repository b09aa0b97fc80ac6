#pragma once

#include "core/game/EngineFolders.h"
#include "core/game/GameConfig.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the bindings the game keeps in its own config mean for the boxes: a
// box's key that the game binds to something other than a voice chat (Save's
// script takes it over), and voice chats the game kept on keys that no box
// holds any more (the script does not touch them, so they keep working).
namespace talvane::hints {

// The bindings of the config the game wrote last for a game folder (the
// newest wolfconfig_mp.cfg in the homes of the engines that may run from it),
// then those of the configs the engines saved in mod folders, each naming its
// folder: a server's mod may load any of them.
// None without a game folder, or when that config is missing or cannot be used.
game::Bindings bindingsFor(const std::optional<QString>& gameFolder,
                           const game::SearchRoots& roots = game::searchRoots());
// The same for the engines and the folders they search, as game::foldersSearched() gives them.
game::Bindings bindingsFor(const QList<game::EngineFolders>& engines);
// Which config that is, and its size and time of change now, without reading it.
game::ConfigVersion configVersionFor(const std::optional<QString>& gameFolder,
                                     const game::SearchRoots& roots);

// A config's bindings laid out by the key each binds in each engine, worked
// out once per read of the config: what a keystroke asks of them then costs
// the same however large the config is.
class BoundKeys {
public:
    BoundKeys() = default;
    // Not explicit: whatever takes the laid-out bindings also takes the bindings themselves.
    BoundKeys(game::Bindings bindings); // NOLINT(google-explicit-constructor)

    const game::Bindings& bindings() const { return m_bindings; }
    bool isEmpty() const { return m_bindings.isEmpty(); }

    // The bindings that are not voice chats on the key an engine knows by this
    // number: main's config's first, then each mod folder's.
    QList<const game::Binding*> otherBindings(int engine, int key) const;

    struct VoiceChat {
        game::Binding binding;
        std::array<std::optional<int>, 2> keys; // per engine, the key it is on
    };
    const QList<VoiceChat>& voiceChats() const { return m_voiceChats; }

private:
    game::Bindings m_bindings;
    std::array<QHash<int, QList<qsizetype>>, 2> m_others; // per engine: key -> places in m_bindings.all()
    QList<VoiceChat> m_voiceChats;
};

// What the game's own binding of a box's key means for the box, in either engine.
struct InTheGame {
    // The key moves, shoots or selects a weapon in the game, which the player
    // loses after Save: "w moves you forward in the game: after Save it sends
    // Hold your Fire! instead."
    QStringList taken;
    // The key does something else: "In the game, j is bound to say hello;
    // Save's script takes it over."
    QStringList others;
};

// Per box (keys[0] is the first box's text, kCatalogue[0]'s box), what the
// game's own binding of the box's key means. Empty where there is none, and
// everywhere without a config (before the game's first run).
QList<InTheGame> gameBindingHints(const QStringList& keys, const BoundKeys& bound);

// A command the player plays with: a `+` command (moving, attacking, zooming,
// leaning …) or weapon selection. Only the first command of a binding counts.
bool isPlayCommand(const QString& command);

// The voice chats the game kept on keys that none of the texts binds, one line
// each with the console command that clears it, for Save's message: the keys
// the player bound by other means when the texts are the boxes' and the keys
// Talvane's scripts still own. None when there is none.
QStringList keptVoiceChats(const QStringList& keys, const BoundKeys& bound);

} // namespace talvane::hints
