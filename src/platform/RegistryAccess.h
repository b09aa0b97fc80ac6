#pragma once

#include "Registry.h"

namespace talvane::platform {

// Whether opening or creating a key with this access is refused: only while a
// ScopedMachineWriteRefusal lives. Every backend asks first.
bool writeRefused(RegKey root, quint32 access);

// The name of a predefined root key, or an empty text for any other handle.
QByteArray rootKeyName(RegKey root);

} // namespace talvane::platform
