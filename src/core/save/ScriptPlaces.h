#pragma once

#include "core/game/EngineFolders.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <utility>

// Where the engines that may run from a game folder find the bind script and
// the autoexec file: each engine runs the first autoexec.cfg, and the first
// Kestrune.cfg, in the main folders it searches, its home's first. So these
// are the places Save writes besides the game folder's own main folder.
namespace talvane::save {

// An autoexec file to hook the script into.
struct AutoexecPlace {
    // The first autoexec.cfg an engine runs; the game folder's own (where Save
    // creates it) when the engine finds none.
    QString file;
    // The autoexec.cfg of that engine's home main folder, when the folder
    // exists and the engine searches it before file: where a copy of file
    // with the hook makes the engine run both when file cannot be written.
    // Empty otherwise.
    QString homeFile;
};

struct Places {
    // The game folder's own main folder's files, spelled as the program writes paths.
    QString script;
    QString autoexec;
    // Kestrune.cfg files an engine finds before the game folder's own, each once.
    QStringList earlierScripts;
    // What every engine runs first, each file once.
    QList<AutoexecPlace> autoexecs;
    // The engines that may run from the game folder and the main folders each searches.
    QList<game::EngineFolders> engines;
    // In the folders of the mods the engines may switch to (game::modFoldersOf):
    // every autoexec.cfg there is, which Save hooks but never makes (one made
    // there would hide main's from the engine, and the player's settings with
    // it), and every Kestrune.cfg, which the engine finds there before main's.
    QStringList modAutoexecs;
    QStringList modScripts;
    // The longest autoexec.cfg every engine here still runs (game::longestFileRun).
    qint64 longestAutoexec = std::numeric_limits<qint64>::max();
    // Where names ignore letter case: an autoexec.cfg holding nothing but the
    // exec line beside the player's own (say Autoexec.cfg), as an earlier Save
    // made it, and the player's file, which is the one hooked. The first is left as it is.
    QList<std::pair<QString, QString>> execOnlyTwins;
};

// The places for a game folder as the program writes paths (game::
// foldersSearched() gives the engines' search orders). Only reads the disk.
Places placesFor(const QString& gameFolder, const game::SearchRoots& roots);

} // namespace talvane::save
