#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What Talvane remembers of the keys its bind scripts bound, per game home:
// the file lies in the main folder of the home an engine writes its config
// to, so every game folder whose engines keep their files there shares it.
// docs/architecture.md has the design.
namespace talvane::save {

inline constexpr char kKeyMemoryFile[] = "TalvaneKeys.txt";

struct RememberedKey {
    QString word;    // as the script's Bind line wrote it: "F5", "SEMICOLON", "\"1\""
    QString command; // what that line bound the key to
    QString before;  // what the game bound the key to before a script took it; empty for none

    bool operator==(const RememberedKey&) const = default;
};

// The memory file of a home's main folder.
QString keyMemoryPath(const QString& homeMain);

struct KeyMemory {
    QList<RememberedKey> keys;
    bool readable = true; // false: the file is there but could not be read, and is never written over
    bool damaged =
        false; // the file could not be understood: it reads as empty and is kept aside before a write
};

// A missing file remembers nothing. A file that cannot be understood (too
// large, a line that is not an entry) remembers nothing either, and says so.
KeyMemory readKeyMemory(const QString& file);

// Replaces the file with the keys, atomically. A damaged file's bytes are kept
// aside first (file.damaged, .damaged-2, ...); an unreadable one is left alone.
platform::FileResult writeKeyMemory(const QString& file, const KeyMemory& read,
                                    const QList<RememberedKey>& keys);

// The file's bytes, and back: one key a line, the fields apart by tabs.
QByteArray keyMemoryText(const QList<RememberedKey>& keys);
std::optional<QList<RememberedKey>> parseKeyMemory(const QByteArray& bytes);

} // namespace talvane::save
