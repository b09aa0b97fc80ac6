#pragma once

#include "platform/Registry.h"
#include "platform/Seam.h"

#include <QString>
#include <QVariant>

// The game folder and the auto-load choice, kept in the registry key
// Software\Talvane under HKEY_LOCAL_MACHINE, or under HKEY_CURRENT_USER where
// the machine-wide key may not be written (Windows, without administrator rights).
namespace talvane::stores::gamefolder {

inline constexpr char kRegistryKey[] = "Software\\Talvane";

// The key the values live in: kRegistryKey, unless a test chose its own.
QByteArray registryKey();
// Makes registryKey() give key while it lives: tests use a key of their own
// under Software, so that tests running side by side never share one (on
// Windows they all use the real registry).
class ScopedRegistryKey : public platform::Override<QByteArray> {
public:
    explicit ScopedRegistryKey(QByteArray key);
};
inline constexpr char kGamePathValue[] = "GamePath"; // read at start-up
inline constexpr char kAutoLoadValue[] = "AutoLoad"; // written, never read back

// Result of queryValue() for a value of a type it does not read.
inline constexpr long kUnreadableType = -1;

// Writes one value: REG_SZ as the text and its NUL, REG_DWORD as a 32-bit
// integer; any other type writes nothing and returns success.
long putValue(platform::RegKey key, const QString& name, quint32 type, const QVariant& value);

// Reads one value into value: REG_SZ as text without its NUL, REG_DWORD as a
// number; kUnreadableType for any other type. On failure value keeps what it held.
long queryValue(platform::RegKey key, const QString& name, QVariant& value);

// The stored game folder (a number reads as its decimal digits), or an empty
// text when none is stored: no key, no value, an empty text or another type.
// HKEY_CURRENT_USER is read when HKEY_LOCAL_MACHINE holds no folder.
QString readGamePath();

// Creates the key and stores the folder, then the choice as "Yes" or "No",
// under HKEY_LOCAL_MACHINE, or under HKEY_CURRENT_USER when the machine-wide
// key refuses the write. 0 when both landed, else the result code of a failed write.
long store(const QString& folder, bool autoLoad);

// Where the values are stored, in words for a message.
QString location();

} // namespace talvane::stores::gamefolder
