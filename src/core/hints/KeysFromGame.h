#pragma once

#include "core/game/GameConfig.h"

#include <QStringList>

// The voice chats a player bound in the game before using Talvane, picked up
// for the boxes so that the first Save does not bind a second key for each.
namespace talvane::hints {

// Per box (the first entry is the first box), the key the game's config binds
// to exactly the box's voice chat, or an empty text. Only a plain "vsay Id" or
// "vsay_team Id" counts, letter case aside; anything more (another word, a ';'
// chain) is the player's own and is left to them. Where several keys send one
// voice chat, the first in the config's order wins; the others stay bound in
// the game. A key is written as its on-screen keyboard cap spells it (KP_END
// becomes kp_end), else as the config spells it.
QStringList keysFromGame(const game::Bindings& bindings);

} // namespace talvane::hints
