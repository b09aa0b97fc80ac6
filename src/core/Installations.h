#pragma once

#include "platform/Registry.h"
#include "platform/Seam.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The game's installations on this computer, and the main folders each engine
// reads, in its order. Looking only reads: it checks a fixed list of places
// (registry values, Steam's records, well-known folders), never scans a drive,
// and creates nothing. Paths come back with '/' separators.
namespace talvane::installations {

// Which system's places are looked at, and whose rules say where a game found
// there keeps its home.
enum class Platform { Windows, Linux };

// The programs that may run from a folder. A Windows program found on Linux
// runs under Wine or Proton and keeps Windows' rules for its folders.
enum class Engine : quint8 {
    OriginalWindows = 0x1, // WolfMP.exe
    OriginalLinux = 0x2,   // wolf.x86
    IortcwWindows = 0x4,   // ioWolfMP*.exe
    IortcwLinux = 0x8,     // iowolfmp.*
};
Q_DECLARE_FLAGS(Engines, Engine)

enum class Kind { Steam, Gog, Retail, Iortcw, DebianPackage, Flatpak, WinePrefix, HomeFolder };

// What the folder dialog shows beside the folder: "Steam", "GOG", "Debian package", ...
QString kindName(Kind kind);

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

// The main folders one engine reads, in the order it searches them.
struct EngineFolders {
    Engine engine;
    QStringList mainFolders; // its home's main first; none listed twice
    QString homeMain;        // where it writes wolfconfig_mp.cfg; empty when not known
};

// The engines that may run from a game folder: those whose programs it holds;
// when it holds none, both, as built for the system the folder belongs to
// (Windows ones inside a Wine prefix or a Steam library).
Engines enginesIn(const QString& gameFolder, const SearchRoots& roots);

// For a game folder (found, or chosen by hand) and the engines that may run
// from it: per engine, the main folders it reads autoexec.cfg and Kestrune.cfg
// from, home first; the first autoexec.cfg in each list is the one that engine
// runs. A main folder that does not exist yet is listed under the name it would
// be created with.
QList<EngineFolders> readFolders(const QString& gameFolder, Engines engines, const SearchRoots& roots);

struct Installation {
    Kind kind = Kind::HomeFolder;
    QString folder; // where it was found (the real path, links resolved)
    // The game folder to offer: folder, or the game's home where folder is the system's.
    QString offeredFolder;
    Engines engines;
    bool writable = false;            // whether this user may write folder
    QList<EngineFolders> readFolders; // readFolders(offeredFolder, engines, roots)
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

} // namespace talvane::installations

Q_DECLARE_OPERATORS_FOR_FLAGS(talvane::installations::Engines)
