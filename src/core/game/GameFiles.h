#pragma once

#include "core/game/EngineFolders.h"
#include "core/game/SearchRoots.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The names of the game's files and folders that Talvane writes, each spelled
// once, and the one place where a path inside a game folder is put together.
namespace talvane::game {

// The game's own folder of data, inside the game folder. The Windows releases
// spell it "Main"; seen from Linux, their installs keep that spelling.
inline constexpr char kMainFolder[] = "main";
inline constexpr char kWindowsMainFolder[] = "Main";
// The bind script Save writes.
inline constexpr char kScriptFile[] = "Kestrune.cfg";
// The file the game runs at every start, which Save hooks the script into.
inline constexpr char kAutoexecFile[] = "autoexec.cfg";
// Talvane's own settings file: the keys and two options.
inline constexpr char kSettingsFile[] = "Talvane.ini";
// The game's own config, which the engine rewrites in its home's main folder.
// Talvane reads the key bindings in it, never writes it.
inline constexpr char kConfigFile[] = "wolfconfig_mp.cfg";

// The line that makes the game run the script.
QByteArray execLine();

// The game folder until one is stored or chosen: a relative name that
// normally names no folder, so settings read from it are empty and Save finds
// no main folder.
inline constexpr char kUnsetGameFolder[] = "Label40";

// The names of a folder's subfolders, as on disk. Listed without name filters:
// QDir matches those with regular expressions, and a regular expression used
// on the folder dialog's search thread kept programs under Wine from ending.
QStringList subfolders(const QString& folder);

// The first of the names that a folder holds as a subfolder (or a link to
// one), spelled as on disk, also where letter case does not matter; empty when
// it holds none of them.
QString spellingOnDisk(const QString& folder, const QStringList& names);

// The name of a game folder's main folder as it is on disk: "main", else
// "Main", else "main" (the name to create it under). Only an existing folder
// (or a link to one) counts.
QString mainFolderName(const QString& gameFolder);
// Both spellings, "main" first.
QStringList mainFolderNames();

// How an engine finds a file by its name: exactly as spelled (the Linux
// builds, which open files as Linux does), or in any letter case (the Windows
// builds, on Windows or under Wine, whose file names ignore it).
enum class NameRule { Exact, AnyLetterCase };

// The rule the files of a folder are found by when these engines may run from
// it: letter case aside only when every one of them is a Windows build, so
// that no engine misses a file written under a name it does not spell.
NameRule nameRule(EngineBuilds builds);
// The rule for a game folder's own files (the engines buildsIn() finds there).
NameRule nameRuleFor(const QString& gameFolder, const SearchRoots& roots);

// The names in a folder that stand for name under the rule, as on disk (any
// kind of entry, links to nothing too): the exact spelling first when it is
// there, then the others in the listing's order. Empty when there is none.
QStringList spellingsOf(const QString& folder, const QString& name, NameRule rule);

// The folder and the name joined by '/', the name spelled as the folder
// already holds it (the first of spellingsOf()), or as given when it holds none.
QString fileIn(const QString& folder, const QString& name, NameRule rule);

// A file in the game folder's main folder: the game folder, the main folder
// as mainFolderName() spells it and the file name, joined with '\' (the
// platform layer reads it as a separator everywhere). Where the game folder's
// engines find files in any letter case, the name is spelled as the main
// folder holds it already (roots: searchRoots() when not given). Without a
// game folder, the path lies under kUnsetGameFolder.
QString pathInMain(const std::optional<QString>& gameFolder, const char* fileName);
QString pathInMain(const std::optional<QString>& gameFolder, const char* fileName, const SearchRoots& roots);
// The game folder's main folder, spelled as pathInMain() spells it.
QString mainPath(const std::optional<QString>& gameFolder);

} // namespace talvane::game
