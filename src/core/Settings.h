#pragma once

#include "platform/Files.h"
#include "platform/Profile.h"

#include <QList>
#include <QString>
#include <QStringList>

// Talvane.ini in the game's main folder: the 39 keys under their tabs'
// sections, and two options. Every value is read from the file when needed and
// written at once; nothing is kept in memory.
namespace talvane::settings {

inline constexpr char kFileSuffix[] = "\\main\\Talvane.ini"; // joined to the game folder as plain text
inline constexpr char kOptionsSection[] = "Options";
// "1" while the player edits: only then do keypad characters become keypad key names.
inline constexpr char kEditingFlagEntry[] = "ini";
inline constexpr char kShowKeyboardEntry[] = "Show KeyBoard";
inline constexpr char kYes[] = "Yes";
inline constexpr char kNo[] = "No";

// The settings file of a game folder.
QString pathFor(const QString& gameFolder);

// Whether the file can be read: a missing one can (it holds nothing); one that
// is too large, unreadable or not an ordinary file cannot, and is never written over.
platform::FileResult checkReadable(const QString& file);

// Reads one value, at most 2047 characters; whatever cannot be read gives the default.
QString read(const QString& section, const QString& entry, const QString& defaultValue, const QString& file);

// Stores one value. The result says whether it landed, for callers that want to know.
platform::FileResult write(const QString& section, const QString& entry, const QString& value,
                           const QString& file);

// Several values in one replacement of the file: the same bytes as one write
// each, and on failure none of them lands.
platform::FileResult writeAll(const QList<platform::ProfileEntry>& entries, const QString& file);

// The 39 keys in box order; a missing file, section or entry gives an empty key.
QStringList loadKeys(const QString& file);
// Stores all 39 keys (keys[0] is the first box), empty ones included.
platform::FileResult storeKeys(const QStringList& keys, const QString& file);

bool editingFlagOn(const QString& file);
platform::FileResult setEditingFlag(bool on, const QString& file);

// Whether the keyboard window opens at start: only an exact "Yes".
bool keyboardShownAtStart(const QString& file);
platform::FileResult storeKeyboardShown(bool shown, const QString& file);

} // namespace talvane::settings
