#pragma once

#include "core/console/KeyWords.h"
#include "core/game/EngineFolders.h"
#include "core/game/GameConfig.h"
#include "core/save/KeyMemory.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Keys an earlier script bound that no box holds now. The game copies every
// binding into its config and runs that before the script, so such a key
// would go on sending its voice chat for good. Save's script clears it first:
// "unbind F5", or, for a key a script took from the player, "bind w "+forward""
// to give back what it did before. A clearing stands until the game has
// written its config after running it; then the config carries the key freed,
// and the next Save drops the line. Keys are compared as each engine reads
// them, never as texts. docs/architecture.md has the rules.
namespace talvane::save {

struct Clearing {
    QString word;      // as the earlier Bind line wrote it
    QString command;   // what that line bound the key to; empty when only an earlier clearing line is known
    QString givenBack; // what the key did before a script took it; empty: the key is unbound
    bool beforeUnknown = false; // what the key did before is not known, so it is left unbound
    QString mod;                // for the message: a line only the script of this mod's folder writes

    bool operator==(const Clearing&) const = default;
};

// The word a box's text becomes on its Bind line, blanks around it aside.
QString scriptWord(const QString& boxText);

// The script's lines for the clearings, in their order, each ending in CR LF.
QByteArray clearingLines(const QList<Clearing>& clearing);

// A config one engine that may run from the game folder runs: its home's
// main's, or a mod folder's in its home, with the bindings it holds (none
// where the engine has not written one yet). Any of them may be the one the
// player's game loads next.
struct EngineConfig {
    console::Engine engine;
    QString homeMain;     // empty where its home is not known
    QString folder;       // the mod folder beside main the config is in; empty for main's own
    QString configFolder; // the folder the config is in: homeMain, or the mod's folder in the home
    game::Bindings bindings;
    ConfigStamp stamp;
    bool readable = true;    // false: a config is there that could not be read: it tells nothing
    QString file;            // where it is or would be
    bool enginesOwn = false; // it begins with the engine's header
    bool hooked = false;     // a line of it is the exec line
};

// The engines that may run from a game folder, each with its configs read
// (main's first, then each mod's), found in any letter case where that
// engine's files are.
QList<EngineConfig> engineConfigs(const QList<game::EngineFolders>& engines);

// What the scripts a Save replaces bound, and what they cleared (command empty).
struct EarlierScripts {
    QList<RememberedKey> binds; // every script's
    QList<Clearing> clearing;   // main's scripts'
    // The clearing lines of the scripts in mod folders, by the mod's name in lower case.
    QMap<QString, QList<Clearing>> modClearing;
};
// A script's Bind lines, and its clearing lines.
EarlierScripts scriptLines(const QByteArray& script);

struct ClearingPlan {
    QList<Clearing> clearing; // the lines main's script writes, in a fixed order
    // Per mod whose config a home holds: the lines of the script the game runs
    // there. Each folder's config is its own: a key the player bound in one
    // mod is never cleared there, and a voice chat another kept is.
    QMap<QString, QList<Clearing>> modClearing;
    // Per folder holding a config (EngineConfig::configFolder): what it remembers after this Save.
    QMap<QString, KeyMemory> memories;
};

// What a Save of the game folder's keys clears, and what each folder holding
// a config (main's, each mod's, in each home) remembers once the scripts are
// written; each folder is judged by its own config. memories: per such folder,
// what it remembered so far (a mod's first Save starts from main's keys); earlier: the scripts this Save
// replaces, whose commands count as Talvane's own and which stand in for a memory that was lost;
// isThisFolder: whether a folder named in the memory is the one saved.
// For each key a script of this folder bound that no box holds now:
//  - a config that binds it to anything else than what Talvane's scripts gave
//    it holds the player's own binding: the key is forgotten, never cleared;
//  - a config that binds it to a command of Talvane's keeps it cleared;
//  - where no config binds it, it is cleared until the config has changed
//    since the last Save, which shows that the game wrote it after running
//    the clearing (or without ever binding the key): then it is forgotten.
// Keys that other game folders' scripts bound in a home are kept in its
// memory as they are (what the player did to them aside) and cleared too
// where no box holds them, since the config may carry them over.
ClearingPlan planClearing(const QStringList& keys, const QList<EngineConfig>& engines,
                          const QMap<QString, KeyMemory>& memories, const EarlierScripts& earlier,
                          const QString& folder,
                          const std::function<bool(const QString&)>& isThisFolder = {});

// For a game folder: the keys whose clearing, standing in its script until
// the next Save, now undoes a binding the player gave them in the game (as
// the hints show their names). Nothing when there is none.
struct UndoneClearing {
    QStringList cleared; // the script unbinds them
    QStringList reset;   // the script binds them back to what they did before
};
std::optional<UndoneClearing> undoneClearing(const QList<game::EngineFolders>& engines,
                                             const QString& script);
// The notice for them, in the language installed now: "Save again to stop clearing F5".
QString clearingNoticeText(const UndoneClearing& undone);
// Both in one.
std::optional<QString> clearingNotice(const QList<game::EngineFolders>& engines, const QString& script);

} // namespace talvane::save
