#pragma once

#include "RegistryFormat.h"

#include <QString>

namespace talvane::platform {

// Where the file-backed registry lives: $XDG_CONFIG_HOME/Talvane/registry.reg,
// or ~/.config/Talvane/registry.reg when the variable is unset or relative;
// an empty text, where nothing is read or written, when there is no usable
// home either (platform::homeFolder()).
QString registryStorePath();

// The store as it was read, with what a later write needs to know about the file.
struct LoadedStore {
    RegDocument doc;      // empty when the file is missing, damaged or oversized
    bool readable = true; // false when the file is there but cannot be read (a folder,
                          // no permission, a dangling link): it must not be written over
    bool damaged = false; // there, but not a store this program can read whole
};

LoadedStore loadRegistryStore();

// Replaces the store with store.doc atomically, refusing one that could not be
// read. A damaged store is first kept beside it as registry.reg.damaged, so
// nothing that was there is lost.
bool saveRegistryStore(const LoadedStore& store);

} // namespace talvane::platform
