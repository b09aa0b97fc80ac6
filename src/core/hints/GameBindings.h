#pragma once

#include "core/game/EngineFolders.h"
#include "core/game/GameConfig.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the bindings the game keeps in its own config mean for the boxes: a
// box's key that the game binds to something other than a voice chat (Save's
// script takes it over), and voice chats the game kept on keys that no box
// holds any more (the script does not touch them, so they keep working).
namespace talvane::hints {

// The bindings of the config the game wrote last for a game folder (the
// newest wolfconfig_mp.cfg in the homes of the engines that may run from it).
// None without a game folder, or when that config is missing or cannot be used.
game::Bindings bindingsFor(const std::optional<QString>& gameFolder,
                           const game::SearchRoots& roots = game::searchRoots());
// The same for the engines and the folders they search, as game::foldersSearched() gives them.
game::Bindings bindingsFor(const QList<game::EngineFolders>& engines);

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
QList<InTheGame> gameBindingHints(const QStringList& keys, const game::Bindings& bindings);

// A command the player plays with: a `+` command (moving, attacking, zooming,
// leaning …) or weapon selection. Only the first command of a binding counts.
bool isPlayCommand(const QString& command);

// The voice chats the game kept on keys that no box holds, one line each with
// the console command that clears it, for Save's message. None when there is none.
QStringList keptVoiceChats(const QStringList& keys, const game::Bindings& bindings);

} // namespace talvane::hints
