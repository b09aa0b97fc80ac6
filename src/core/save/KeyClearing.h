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

#include <optional>

// Keys an earlier script bound that no box holds now. The game copies every
// binding into its config and runs that before the script, so such a key
// would go on sending its voice chat for good. Save's script clears it first:
// "unbind F5", or, for a key a script took from the game, "bind w "+forward""
// to give back what it did before. Keys are compared as each engine reads
// them, never as texts.
namespace talvane::save {

struct Clearing {
    QString word;      // as the earlier Bind line wrote it
    QString command;   // what that line bound the key to; empty when only an earlier clearing line is known
    QString givenBack; // what the game bound the key to before; empty: the key is unbound

    bool operator==(const Clearing&) const = default;
};

// The word a box's text becomes on its Bind line, blanks around it aside.
QString scriptWord(const QString& boxText);

// The script's lines for the clearings, in their order, each ending in CR LF.
QByteArray clearingLines(const QList<Clearing>& clearing);

// One engine that may run from the game folder, with the bindings of the
// config in its home (none where it has not written one yet).
struct EngineConfig {
    console::Engine engine;
    QString homeMain; // empty where its home is not known
    game::Bindings bindings;
};

// The engines that may run from a game folder, each with its config read.
QList<EngineConfig> engineConfigs(const QList<game::EngineFolders>& engines);

struct ClearingPlan {
    QList<Clearing> clearing;                     // the lines this Save's script writes, in a fixed order
    QMap<QString, QList<RememberedKey>> memories; // per home main folder: what it remembers after this Save
};

// What the script clears, and what each home remembers once it is written.
// remembered: per home main folder, what it remembered so far; earlier: the
// Bind lines of the script this Save replaces, remembered in every home, and
// its clearing lines (command empty), cleared again while no config binds them.
// A remembered key is forgotten where a home's config binds it to something
// else (the player re-bound it), never because the config does not mention it.
// A key is cleared where no box holds it, every config binds it to exactly
// the command the script gave it or not at all, and every engine knows its word.
ClearingPlan planClearing(const QStringList& keys, const QList<EngineConfig>& engines,
                          const QMap<QString, QList<RememberedKey>>& remembered,
                          const QList<RememberedKey>& earlier = {});

// A script's Bind lines, and its clearing lines (their command left empty).
QList<RememberedKey> scriptBindLines(const QByteArray& script);
QList<Clearing> scriptClearingLines(const QByteArray& script);

// For a game folder: the keys whose clearing, standing in its script until
// the next Save, now undoes a binding the player gave them in the game, told
// as "Save again to stop clearing F5". Nothing when there is none.
std::optional<QString> clearingNotice(const QList<game::EngineFolders>& engines, const QString& script);

} // namespace talvane::save
