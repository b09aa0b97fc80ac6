#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// What Talvane remembers of the keys its bind scripts bound, per game home:
// the file lies in the main folder of the home an engine writes its config
// to, so every game folder whose engines keep their files there shares it,
// and each entry names the game folder whose script bound the key.
// docs/architecture.md has the design.
namespace talvane::save {

// A few dozen lines; anything much larger is not Talvane's, and is left alone.
inline constexpr qint64 kMaxMemoryBytes = 256 * 1024;

struct RememberedKey {
    QString word;    // as the script's Bind line wrote it: "F5", "SEMICOLON", "\"1\""
    QString command; // what that line bound the key to
    QString before;  // what the player had on the key, apart from Talvane's scripts; empty for nothing
    bool beforeKnown = true; // false: what the key did before a script took it was never seen
    // Other commands earlier scripts gave the key, which a config written since may still hold.
    QStringList earlier;
    QString folder;       // the game folder whose script bound the key; empty where an older Talvane wrote it
    bool cleared = false; // no box holds the key any more: the folder's script clears it

    bool operator==(const RememberedKey&) const = default;
};

// The game's config in a home, as a Save found it: a later Save takes a
// change as evidence that the game has written the file since.
struct ConfigStamp {
    bool exists = false;
    qint64 size = -1;
    qint64 modified = -1; // milliseconds since 1970, UTC

    bool operator==(const ConfigStamp&) const = default;
};

// The memory file of a home's main folder.
QString keyMemoryPath(const QString& homeMain);

struct KeyMemory {
    QList<RememberedKey> keys;
    // The home's configs at the last Save, by the folder beside main they are
    // in (an empty name for main's own); a config no Save noted is not there.
    QMap<QString, ConfigStamp> configs;
    bool present = false; // the file was there
    bool readable = true; // false: the file is there but could not be used, and is never written over
    bool damaged = false; // the file could not be understood: it reads as empty and is kept aside first
    QString reason;       // why it could not be used, in plain words
    QByteArray bytes;     // what was read of a damaged file: the copy kept aside
};

// A missing file remembers nothing. A file that cannot be understood remembers
// nothing either, and keeps its bytes for the copy set aside; one that cannot be
// read (too large, not an ordinary file) is left alone and says why.
KeyMemory readKeyMemory(const QString& file);

// Replaces the file with the keys, atomically, when they differ from what was
// read. A damaged file's bytes are kept aside first (file.damaged, .damaged-2,
// ...), from what was read and through the same safe writer; an unreadable one
// is left alone.
platform::FileResult writeKeyMemory(const QString& file, const KeyMemory& read, const KeyMemory& memory);

// The file's bytes, and back: one key a line, the fields apart by tabs, as
// Talvane 0.2.4 wrote and reads them; what that version did not know stands on
// lines beginning with "//", which it skips.
QByteArray keyMemoryText(const KeyMemory& memory);
std::optional<KeyMemory> parseKeyMemory(const QByteArray& bytes);

} // namespace talvane::save
