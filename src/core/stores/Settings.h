#pragma once

#include "platform/Files.h"
#include "platform/Profile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Talvane's settings file in the game's main folder: every box's key under
// its tab's section, and two options. Every value is read from the file when needed and
// written at once; nothing is kept in memory.
namespace talvane::stores::settings {

inline constexpr char kOptionsSection[] = "Options";
// "1" while the player edits: only then do keypad characters become keypad key names.
inline constexpr char kEditingFlagEntry[] = "ini";
inline constexpr char kShowKeyboardEntry[] = "Show KeyBoard";
inline constexpr char kYes[] = "Yes";
inline constexpr char kNo[] = "No";

// The settings file of a game folder, or of the placeholder folder when none is set.
QString pathFor(const std::optional<QString>& gameFolder);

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

// Every box's key in box order; a missing file, section or entry gives an empty key.
QStringList loadKeys(const QString& file);
// Whether the file holds an entry for any box, an empty one included: a Save
// stores every box, so a file without one was never saved from (missing, or
// holding only the options start-up writes). One that cannot be read counts as
// holding keys, since what it holds is unknown.
bool holdsKeys(const QString& file);
// Stores every box's key (keys[0] is the first box), empty ones included.
platform::FileResult storeKeys(const QStringList& keys, const QString& file);

bool editingFlagOn(const QString& file);
platform::FileResult setEditingFlag(bool on, const QString& file);

// Whether the keyboard window opens at start: only an exact "Yes".
bool keyboardShownAtStart(const QString& file);
platform::FileResult storeKeyboardShown(bool shown, const QString& file);

} // namespace talvane::stores::settings
