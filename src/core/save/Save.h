#pragma once

#include "core/game/EngineFolders.h"
#include "core/game/SearchRoots.h"
#include "core/hints/GameBindings.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Save, in the order the main window runs it: write the bind script and, with
// auto-load on, hook it into the game's autoexec file; the window shows the
// outcome's message; then the keys are stored in the settings file.
namespace talvane::save {

struct Outcome {
    QString message;        // what the player is told
    bool storeKeys = false; // whether the keys are stored once the message is closed
};

// What the game's own config binds, for Save's message. The caller reads it
// and may give up waiting for it: then unreadFile names the config, and Save
// goes on as if there were none and says so.
struct GameConfigBindings {
    hints::BoundKeys bound;
    QString unreadFile;
};
// Gives the bindings for the engines that may run from the game folder.
using GameConfigSource = std::function<GameConfigBindings(const QList<game::EngineFolders>& engines)>;
// Reads the config the game wrote last right away, on the calling thread.
GameConfigBindings readGameConfig(const QList<game::EngineFolders>& engines);

// Checks every box first and writes nothing when one holds a text the game
// could not read as a key name. keys[0] is the first box's text; without a
// game folder the script's folder is not found.
// The script goes into the game folder's main folder, and also replaces an
// older script of Talvane's that an engine would find first; with auto-load
// on, the exec line goes into the first autoexec.cfg of every engine that may
// run from the game folder (roots say where their homes are;
// save::placesFor). Nothing is ever deleted.
// Once the script is written, the message goes on to list the files written
// outside the game folder, scripts the game runs instead, the boxes that will
// not work as meant, and the voice chats the game kept on keys no box holds; a
// Save with nothing to tell says just "File Created".
Outcome writeScript(const std::optional<QString>& gameFolder, bool autoLoad, const QStringList& keys,
                    const platform::Clock& clock = platform::clock(),
                    const game::SearchRoots& roots = game::searchRoots(),
                    const GameConfigSource& gameConfig = readGameConfig);

} // namespace talvane::save
