#pragma once

#include "platform/Registry.h"
#include "platform/Seam.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Where Talvane looks for the game and its engines' homes: this computer's
// folders and registry, or a test's scratch ones. Paths use '/' separators.
namespace talvane::game {

// Which system's places are looked at, and whose rules say where a game found
// there keeps its home.
enum class Platform { Windows, Linux };

// Where looking starts. defaultSearchRoots() gives this computer's; tests
// point them at scratch folders and registry keys of their own.
struct SearchRoots {
    Platform platform = Platform::Linux;
    QString home;       // Linux: the user's home (~/.wolf, ~/.steam, ~/.local/share, ~/.var/app)
    QString userName;   // Linux: the user's name in a Wine prefix (drive_c/users/<name>)
    QString winePrefix; // Linux: the Wine prefix whose drive_c is looked at
    // Linux: the folder standing for "/" (/usr/lib/rtcw, /usr/local/games, /var/lib/flatpak).
    QString systemRoot;
    QString documents; // Windows: the user's Documents folder, where iortcw keeps its RTCW folder
    // Windows: the registry. Every key read lies under registryPrefix (normally
    // "SOFTWARE\"), below machineKey or userKey.
    platform::RegKey machineKey = platform::kHkeyLocalMachine;
    platform::RegKey userKey = platform::kHkeyCurrentUser;
    QByteArray registryPrefix = "SOFTWARE\\";
};

// This computer's roots, for the system Talvane was built for.
SearchRoots defaultSearchRoots();

// The roots Save and the folder dialog look from: this computer's, unless a
// test chose others, so that no test reads or writes the real game's folders.
SearchRoots searchRoots();

// Makes searchRoots() give roots while it lives.
class ScopedSearchRoots : public platform::Override<SearchRoots> {
public:
    explicit ScopedSearchRoots(SearchRoots roots);
};

// Whether two paths name one folder or file: links resolved, and on Windows
// letter case aside.
bool sameFolder(const QString& a, const QString& b, Platform platform);

} // namespace talvane::game
