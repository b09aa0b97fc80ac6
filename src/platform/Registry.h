#pragma once

#include "Seam.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The registry functions the program calls, with the Windows result codes. On
// Windows they are the real functions; elsewhere a text store in the user's
// configuration folder stands in for them.
namespace talvane::platform {

using RegKey = quintptr; // 0 means no key

inline constexpr RegKey kHkeyCurrentUser = 0x80000001u;
inline constexpr RegKey kHkeyLocalMachine = 0x80000002u;

inline constexpr quint32 kRegSz = 1;
inline constexpr quint32 kRegExpandSz = 2;
inline constexpr quint32 kRegBinary = 3;
inline constexpr quint32 kRegDword = 4;

inline constexpr quint32 kKeyQueryValue = 0x1;
inline constexpr quint32 kKeySetValue = 0x2;
inline constexpr quint32 kKeyCreateSubKey = 0x4;
// Added to an access: the 32-bit programs' view of HKEY_LOCAL_MACHINE\Software
// (KEY_WOW64_32KEY), where 32-bit installers write. The file-backed store has one view only.
inline constexpr quint32 kKeyWow64_32Key = 0x0200;
// Query, set, create subkeys, enumerate, notify, create link.
inline constexpr quint32 kKeyValuesAccess = 0x3F;
// kKeyValuesAccess with the right to read the key's security (READ_CONTROL).
inline constexpr quint32 kKeyValuesAndControlAccess = 0x2003F;

inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorInvalidParameter = 87;
inline constexpr long kErrorDiskFull = 112;
inline constexpr long kErrorMoreData = 234;

// RegOpenKeyEx: *result is set only on success.
long regOpenKeyEx(RegKey root, const QByteArray& subKey, quint32 options, quint32 access, RegKey* result);
// RegCreateKeyEx: creates the key or opens it unchanged; disposition 1 created, 2 opened.
long regCreateKeyEx(RegKey root, const QByteArray& subKey, quint32 options, quint32 access, RegKey* result,
                    quint32* disposition);
// RegQueryValueEx: without data, reports the type and the size in bytes; with
// data, fills it when *size is large enough (else kErrorMoreData).
long regQueryValueEx(RegKey key, const QByteArray& valueName, quint32* type, quint8* data, quint32* size);
// RegSetValueEx: stores exactly size bytes of data.
long regSetValueEx(RegKey key, const QByteArray& valueName, quint32 type, const quint8* data, quint32 size);
long regCloseKey(RegKey key);
// RegDeleteTree: removes a key with all its values and subkeys.
long regDeleteTree(RegKey root, const QByteArray& subKey);

// Where a key's values are kept, in words for a message: a file path, or the key.
QString registryLocation(RegKey root, const QByteArray& subKey);

// While it lives, every opening or creation of a key under HKEY_LOCAL_MACHINE
// for writing is refused with kErrorAccessDenied, as Windows does for a user
// without administrator rights.
class ScopedMachineWriteRefusal : public Override<bool> {
public:
    ScopedMachineWriteRefusal();
};

} // namespace talvane::platform
