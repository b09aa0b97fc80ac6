// What every registry backend shares.
#include "RegistryAccess.h"

namespace talvane::platform {

namespace {
bool g_refuseMachineWrites = false;
} // namespace

void refuseMachineWritesForTests(bool refuse) {
    g_refuseMachineWrites = refuse;
}

bool writeRefused(RegKey root, quint32 access) {
    return g_refuseMachineWrites && root == kHkeyLocalMachine &&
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
