// What every registry backend shares.
#include "RegistryAccess.h"

namespace talvane::platform {

namespace {
constinit Seam<bool> g_refuseMachineWrites;
} // namespace

ScopedMachineWriteRefusal::ScopedMachineWriteRefusal() : Override(g_refuseMachineWrites, true) {}

// Either write bit counts as writing, so kKeyValuesAccess, 0x3F, is refused under
// kHkeyLocalMachine while a query alone, 0x1, passes. Other roots are not refused.
bool writeRefused(RegKey root, quint32 access) {
    const bool* refused = g_refuseMachineWrites.replacement();
    return refused && *refused && root == kHkeyLocalMachine &&
           (access & (kKeySetValue | kKeyCreateSubKey)) != 0;
}

QByteArray rootKeyName(RegKey root) {
    if (root == kHkeyLocalMachine)
        return "HKEY_LOCAL_MACHINE";
    if (root == kHkeyCurrentUser)
        return "HKEY_CURRENT_USER";
    return {};
}

} // namespace talvane::platform
