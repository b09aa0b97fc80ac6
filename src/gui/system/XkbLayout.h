#pragma once

#include "core/layouts/PlayerLayout.h"

#include <xkbcommon/xkbcommon.h>

// The player's layout as an XKB keymap describes it: what each place types in
// one of the keymap's layouts (XKB's "groups"), without modifiers and with Shift.
namespace talvane {

// What each place types in the keymap's layout with this index, and the
// layout's name. An index the keymap does not have gives the US layout, unnamed.
layouts::PlayerLayout layoutFromXkb(xkb_keymap* keymap, xkb_layout_index_t layout);

// The same for a keymap compiled from rule names ("de", "us,ru" ...) with the
// system's keymap files; the US layout, unnamed, when it does not compile.
layouts::PlayerLayout layoutFromXkbNames(const xkb_rule_names& names, xkb_layout_index_t layout);

} // namespace talvane
