// The registry functions on Windows: the real ones, text in the ANSI code page.
#include "Registry.h"
#include "RegistryAccess.h"

#include <QCoreApplication>

#include <windows.h>

namespace talvane::platform {

namespace {
// Carries a handle across unchanged; root may be a predefined key or one opened earlier.
HKEY toHkey(RegKey key) {
    return reinterpret_cast<HKEY>(key);
}
} // namespace

long regOpenKeyEx(RegKey root, const QByteArray& subKey, quint32 options, quint32 access, RegKey* result) {
    if (writeRefused(root, access))
        return ERROR_ACCESS_DENIED;
    // Windows fills a local handle, so result changes only on success. The caller then owns the
    // key and releases it with regCloseKey.
    HKEY opened = nullptr;
    const LONG rc = ::RegOpenKeyExA(toHkey(root), subKey.constData(), options, access, &opened);
    if (rc == ERROR_SUCCESS)
        *result = reinterpret_cast<RegKey>(opened);
    return rc;
}

long regCreateKeyEx(RegKey root, const QByteArray& subKey, quint32 options, quint32 access, RegKey* result,
                    quint32* disposition) {
    if (writeRefused(root, access))
        return ERROR_ACCESS_DENIED;
    HKEY created = nullptr;
    DWORD how = 0;
    const LONG rc = ::RegCreateKeyExA(toHkey(root), subKey.constData(), 0, nullptr, options, access, nullptr,
                                      &created, &how);
    if (rc == ERROR_SUCCESS)
        *result = reinterpret_cast<RegKey>(created);
    // Written on failure too, where it is the 0 that how started with, if Windows set nothing.
    if (disposition)
        *disposition = how;
    return rc;
}

long regQueryValueEx(RegKey key, const QByteArray& valueName, quint32* type, quint8* data, quint32* size) {
    DWORD t = 0;
    // s carries the caller's room in and the value's length out. Without size Windows gets a null
    // pointer too, and refuses the call if data is given.
    DWORD s = size ? *size : 0;
    const LONG rc =
        ::RegQueryValueExA(toHkey(key), valueName.constData(), nullptr, &t, data, size ? &s : nullptr);
    if (type)
        *type = t;
    // Passed on whatever the result, because on ERROR_MORE_DATA it tells how much room is needed.
    if (size)
        *size = s;
    return rc;
}

long regSetValueEx(RegKey key, const QByteArray& valueName, quint32 type, const quint8* data, quint32 size) {
    // For text, size has to count the terminating NUL, as PutRegValue does.
    return ::RegSetValueExA(toHkey(key), valueName.constData(), 0, type, data, size);
}

long regCloseKey(RegKey key) {
    return ::RegCloseKey(toHkey(key));
}

long regDeleteTree(RegKey root, const QByteArray& subKey) {
    // Removes the sub-key with its values and everything below it.
    return ::RegDeleteTreeA(toHkey(root), subKey.constData());
}

// root has to be one that rootKeyName can name, since its name starts the path shown.
QString registryLocation(RegKey root, const QByteArray& subKey) {
    //: %1 is a registry key's path, from HKEY_LOCAL_MACHINE down; this stands where a file's name could,
    //: as in "%1 cannot be written".
    return QCoreApplication::translate("Platform", "the registry key %1")
        .arg(QString::fromLatin1(rootKeyName(root) + '\\' + subKey));
}

} // namespace talvane::platform
