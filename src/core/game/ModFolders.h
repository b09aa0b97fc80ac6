#pragma once

#include "core/game/EngineFolders.h"

#include <QList>
#include <QString>
#include <QStringList>

// The folders a server's mod switches the game to (osp, rtcwpro, …): beside
// main in the engine's home and in the folders it runs from. On a switch
// the engine searches <home>/<mod>, <install>/<mod>, then the main folders,
// first file found wins; it writes its config into <home>/<mod>.
// docs/game-facts.md has the sources.
namespace talvane::game {

struct ModFolder {
    QString name; // as the first folder holding it spells it
    QStringList
        folders;        // the mod's folders the engine searches, in its order (its home's first); each exists
    QString homeFolder; // where the engine writes its config in the mod; empty where its home is not known
};

// The mods one engine may switch to: every folder beside main, in its home
// and in the folders it runs from, that holds a wolfconfig_mp.cfg or an
// autoexec.cfg (in any letter case where the engine finds files so). main and
// Main are no mods. Nothing is inferred from a mod's name.
QList<ModFolder> modFoldersOf(const EngineFolders& engine);

} // namespace talvane::game
