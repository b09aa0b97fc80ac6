#pragma once

#include "core/save/KeyClearing.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The bind script and the line that hooks it into the game's autoexec file
// (file names in GameFiles.h). A game folder that is not set stands for the
// placeholder folder, where nothing is found.
namespace talvane::save {

// The script's bytes: three comment lines, two empty lines, the lines that
// clear keys earlier scripts bound (none: the same bytes as without them),
// then one bind line per filled box (keys[0] is the first box's text), every
// line ending in CR LF. A box holding just ";" binds the semicolon key by its
// name, SEMICOLON.
QByteArray bindScriptText(const QStringList& keys, const QString& timeText, const QString& dateText,
                          const QList<Clearing>& clearing = {});

// Writes the script into the game folder's main folder, replacing the old
// script only once the new one is complete. The time is read before the date.
platform::FileResult writeBindScript(const std::optional<QString>& gameDir, const QStringList& keys,
                                     const platform::Clock& clock = platform::clock());

// Hooks the script into the autoexec file of the game folder's main folder:
// appends an empty line and the exec line, creating the file when missing,
// unless a line of it already is the exec line (letter case and surrounding
// blanks aside). What is there is never changed; a file that cannot be read is
// not touched.
platform::FileResult hookIntoAutoexec(const std::optional<QString>& gameDir);
// The same for any autoexec file; *appended tells whether the line was added.
platform::FileResult hookAutoexecFile(const QString& autoexecFile, bool* appended = nullptr);
// Creates an autoexec file holding another one's bytes, then the hook: for an
// engine that finds the new file first, in place of one it cannot be hooked in.
platform::FileResult hookCopyOf(const QString& sourceFile, const QString& autoexecFile);

// The script's first line, without its line end.
QByteArray headerLine();
// Whether a file's bytes are a script Talvane wrote: its first line is the header.
bool isTalvaneScript(const QByteArray& bytes);

QString scriptPath(const std::optional<QString>& gameDir);
QString autoexecPath(const std::optional<QString>& gameDir);

} // namespace talvane::save
