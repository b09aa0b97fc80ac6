#pragma once

#include "core/game/EngineFolders.h"
#include "core/game/SearchRoots.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// The game's installations on this computer. Looking only reads: it checks a
// fixed list of places (registry values, Steam's records, well-known folders),
// never scans a drive, and creates nothing. Paths come back with '/' separators.
namespace talvane::game {

enum class Kind { Steam, Gog, Retail, Iortcw, DebianPackage, Flatpak, WinePrefix, HomeFolder };

// What the folder dialog shows beside the folder: "Steam", "GOG", "Debian package", ...
QString kindName(Kind kind);

struct Installation {
    Kind kind = Kind::HomeFolder;
    QString folder; // where it was found (the real path, links resolved)
    // The game folder to offer: folder, or the game's home where folder is the system's.
    QString offeredFolder;
    EngineBuilds builds;
    bool writable = false;                // whether this user may write folder
    QList<EngineFolders> foldersSearched; // foldersSearched(offeredFolder, builds, roots)
};

using FoundCallback = std::function<void(const Installation&)>;

// Looks at every known place of roots.platform and returns the installations
// found, each once (two paths to one folder, or two installations offering one
// folder, count once). found, when given, is called with each as soon as it is
// found, on the calling thread. stop, when given and set, ends the looking at
// the next place. Meant for a thread of its own: it touches no window and no
// shared state. Only Windows' places read the registry; on other systems the
// registry's file-backed stand-in is not for two threads at once, so there
// only tests look at Windows' places.
QList<Installation> findInstallations(const SearchRoots& roots, const FoundCallback& found = {},
                                      const std::atomic_bool* stop = nullptr);

} // namespace talvane::game
