#pragma once

#include "GameConfig.h"
#include "Installations.h"
#include "KeyHints.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the bindings the game keeps in its own config mean for the boxes: a
// box's key that the game binds to something other than a voice chat (Save's
// script takes it over), and voice chats the game kept on keys that no box
// holds any more (the script does not touch them, so they keep working).
namespace talvane::gamebindings {

// The bindings of the config the game wrote last for a game folder (the
// newest wolfconfig_mp.cfg in the homes of the engines that may run from it).
// None without a game folder, or when that config is missing or cannot be used.
gameconfig::Bindings bindingsFor(const std::optional<QString>& gameFolder,
                                 const installations::SearchRoots& roots = installations::searchRoots());
// The same for the engines and the folders they search, as installations::readFolders() gives them.
gameconfig::Bindings bindingsFor(const QList<installations::EngineFolders>& engines);

// Per box (keys[0] is the first box's text), the hint lines about the game's
// own binding of the box's key, in either engine: "In the game, w is bound to
// +forward; Save's script takes it over." An empty list where there is none.
QList<QStringList> gameBindingHints(const QStringList& keys, const gameconfig::Bindings& bindings);

// Save's message section listing the voice chats the game kept on keys that no
// box holds, each with the console command that clears it. No lines when there is none.
keyhints::MessageSection keptVoiceChats(const QStringList& keys, const gameconfig::Bindings& bindings);

} // namespace talvane::gamebindings
