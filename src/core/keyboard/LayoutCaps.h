#pragma once

#include "core/keyboard/KeyEntry.h"
#include "core/layouts/EngineNames.h"

#include <QString>

// The on-screen keyboard in the player's layout: the caps of the main block
// carry the labels of the player's keys, a click writes the name the folder's
// engine gives the key, and a box's name marks the cap of the key it binds.
// With a US or unknown layout (and the English game), everything is as the
// caps' table says.
namespace talvane::keyboard {

// The place (layouts::kKeyPlaces) a cap stands for, or -1 for caps outside the main block.
int placeOfCap(int cap);

// The label the player's layout puts on a cap of the main block, where it is
// not the cap's own caption; empty where the cap shows its caption from the
// caps' table (and is spoken by its own name).
QString layoutLabel(int cap, const layouts::KeyMap& keys);
// What a click on a cap writes.
CapWrite capWrite(int cap, const layouts::KeyMap& keys);
// The cap a box's key name marks, or -1.
int capOfName(const QString& name, const layouts::KeyMap& keys);
// Whether a key press, a click or a mark goes by the player's layout.
bool followsLayout(const layouts::KeyMap& keys);

} // namespace talvane::keyboard
