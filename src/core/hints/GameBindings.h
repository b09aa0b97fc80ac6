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

// Per box (keys[0] is the first box's text), the hint lines about the game's
// own binding of the box's key, in either engine: "In the game, w is bound to
// +forward; Save's script takes it over." An empty list where there is none.
QList<QStringList> gameBindingHints(const QStringList& keys, const game::Bindings& bindings);

// The voice chats the game kept on keys that none of the texts binds, one line
// each with the console command that clears it, for Save's message: the keys
// the player bound by other means when the texts are the boxes' and the keys
// Talvane's scripts still own. None when there is none.
QStringList keptVoiceChats(const QStringList& keys, const game::Bindings& bindings);

} // namespace talvane::hints
