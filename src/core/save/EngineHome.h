#pragma once

#include "core/game/SearchRoots.h"
#include "platform/Files.h"

#include <QString>

// A player who has not started the game yet may choose the home the engine
// will make at its first start (~/.wolf, the Flatpak's home). Save makes it,
// with its main folder, the way the engine would, and only there: any other
// game folder without a main folder stays a wrong choice.
namespace talvane::save {

struct HomeCreation {
    platform::FileResult result;
    QString folder; // the folder that could not be made, on failure
};

// Makes the game folder's main folder when the game folder is an engine's
// home (game::isEngineHome) and has none yet: each missing folder from the
// player's home down, never a folder elsewhere. A link that leads nowhere,
// or a file, where one of them goes is refused, and nothing is made at its
// target. Does nothing for any other folder.
HomeCreation createEngineHome(const QString& gameFolder, const game::SearchRoots& roots);

// "File not Created", then which folder could not be made and why.
QString homeNotCreatedMessage(const HomeCreation& failed);

} // namespace talvane::save
