#pragma once

#include "core/save/KeyClearing.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

// The bind script and the line that hooks it into the game's autoexec file
// (file names in GameFiles.h). A game folder that is not set stands for the
// placeholder folder, where nothing is found.
namespace talvane::save {

// A script of Talvane's is a few kilobytes; a larger file is not one.
inline constexpr qint64 kMaxScriptBytes = 1024 * 1024;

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
// A file that would be longer than longest with the line (the game would run
// none of it: game::longestFileRun) is left as it is: tooLongForTheGame.
platform::FileResult hookAutoexecFile(const QString& autoexecFile, bool* appended = nullptr,
                                      qint64 longest = std::numeric_limits<qint64>::max());
// Creates an autoexec file holding another one's bytes, then the hook: for an
// engine that finds the new file first, in place of one it cannot be hooked in.
platform::FileResult hookCopyOf(const QString& sourceFile, const QString& autoexecFile,
                                qint64 longest = std::numeric_limits<qint64>::max());

// What hooking the script into a config the engine saved came to.
struct ConfigHooking {
    enum class Outcome {
        Appended,      // the exec line now ends the file
        Hooked,        // a line of it already is the exec line: the engine has not written it since
        NotTheEngines, // missing, or not written by the engine (a mod's own file): never touched
        TooLong,       // with the line the game would run none of it: left as it is
        Failed,        // result says why
    };
    Outcome outcome = Outcome::NotTheEngines;
    platform::FileResult result;
    ConfigStamp stamp; // the file as Save left it
};
// Appends the exec line to a config the engine wrote (its first line is the
// engine's header), in the file's own line ends, unless the file holds it;
// nothing else in the file changes.
ConfigHooking hookGameConfig(const QString& configFile, qint64 longest);

// Whether a hook's failure is the file being too long for the game to run.
bool tooLongForTheGame(const platform::FileResult& result);
// "<file> was left as it is: …", for a file that would be too long with the exec line.
QString tooLongLine(const QString& path);

// The script's first line, without its line end.
QByteArray headerLine();
// Whether a file's bytes are a script Talvane wrote: its first line is the header.
bool isTalvaneScript(const QByteArray& bytes);
// Whether a file's bytes are a config an engine wrote: its first line is the engine's header.
bool isEnginesConfig(const QByteArray& bytes);
// Whether a line of the bytes is the exec line (letter case and surrounding blanks aside).
bool holdsExecLine(const QByteArray& bytes);

QString scriptPath(const std::optional<QString>& gameDir);
QString autoexecPath(const std::optional<QString>& gameDir);

} // namespace talvane::save
