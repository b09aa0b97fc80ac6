#pragma once

#include "RegistryFormat.h"

#include <QString>

namespace talvane::platform {

// Where the file-backed registry lives: $XDG_CONFIG_HOME/Talvane/registry.reg,
// or ~/.config/Talvane/registry.reg when the variable is unset.
QString registryStorePath();

// The store as it is on disk now. A missing, damaged or oversized store reads
// as empty; *readable is false only when the file is there but cannot be read
// (a folder, no permission, a dangling link), and must then not be written over.
RegDocument loadRegistryStore(bool* readable = nullptr);

// Replaces the store atomically. A store that could not be parsed is first
// kept beside it as registry.reg.damaged, so nothing that was there is lost.
bool saveRegistryStore(const RegDocument& doc, QString* reason = nullptr);

} // namespace talvane::platform
