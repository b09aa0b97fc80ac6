#pragma once

#include "core/game/EngineFolders.h"
#include "core/game/SearchRoots.h"
#include "platform/Registry.h"

#include <QString>
#include <QStringList>

// The places the game is known to live and the rules to read them, shared
// by the search for installations and the folders each engine searches.
// Only this folder's sources use them.
namespace talvane::game {

// Homes: iortcw's under Documents on Windows, both engines' under the home folder on Linux,
// and the folder the Flatpak's launcher makes iortcw's home.
inline constexpr char kIortcwWindowsHome[] = "RTCW";
inline constexpr char kLinuxHome[] = ".wolf";
inline constexpr char kFlatpakId[] = "com.github.iortcw.iortcw";
inline constexpr char kDebianFolder[] = "usr/lib/rtcw";
// Where the original game's Linux installer and iortcw's own install rule put the game.
inline constexpr const char* kLinuxInstallFolders[] = {"usr/local/games/wolf", "usr/local/games/wolfenstein"};
// Folders inside a Wine prefix that Windows installers offer by default.
inline constexpr const char* kWineFolders[] = {
    "drive_c/Program Files (x86)/Return to Castle Wolfenstein",
    "drive_c/Program Files/Return to Castle Wolfenstein",
    "drive_c/GOG Games/Return to Castle Wolfenstein",
    "drive_c/Program Files (x86)/Steam/steamapps/common/Return to Castle Wolfenstein",
    "drive_c/Program Files/Steam/steamapps/common/Return to Castle Wolfenstein",
};
// Proton keeps a game's Wine prefix in its library, for a user of this name.
inline constexpr char kProtonUser[] = "steamuser";

// Registry places the installers write (under SOFTWARE, in the 32-bit view).
inline constexpr char kGogKey[] = "GOG.com\\Games\\1441704976";
inline constexpr char kGogValue[] = "PATH";
inline constexpr char kSteamKey[] = "Valve\\Steam";
inline constexpr char kRetailKey[] = "Activision\\Return to Castle Wolfenstein";
inline constexpr char kRetailValue[] = "InstallPath";
inline constexpr char kRetailUninstallKey[] =
    "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein";
inline constexpr char kRetailUninstallValue[] = "DisplayIcon";
// iortcw on Windows adds this folder of the Steam client when the uninstall key names none.
inline constexpr char kIortcwSteamSuffix[] = "/SteamApps/common/Return To Castle Wolfenstein";

// The Steam client's uninstall record of the game, under SOFTWARE.
QByteArray steamUninstallKey();
inline constexpr char kSteamUninstallValue[] = "InstallLocation";

// The folder and the name joined by '/', tidied up.
QString join(const QString& folder, const QString& name);

// An existing folder (or a link to one); never the empty path.
bool isFolder(const QString& path);

// The real path of an existing folder (links resolved), else the path tidied up.
QString folderKey(const QString& path, Platform platform);

// The engine builds whose programs the folder holds.
EngineBuilds programsIn(const QString& folder);

// A main folder in either spelling, or a program of the game.
bool holdsGame(const QString& folder);

// The engines' homes, and the Debian package's folder; empty where the root is not set.
QString linuxHome(const SearchRoots& roots);

QString flatpakHome(const SearchRoots& roots);

// The Flatpak's program folder (/app/bin inside it), per user and system-wide.
QStringList flatpakProgramFolders(const SearchRoots& roots);

QString debianFolder(const SearchRoots& roots);

QString iortcwWindowsHome(const SearchRoots& roots);

// A Windows game seen from Linux: inside a Wine prefix (drive_c) or a Steam library.
bool isWindowsPlace(const QString& folder);

// iortcw for Windows under Wine or Proton keeps its home in the prefix's Documents.
QString wineIortcwHome(const QString& gameFolder, const SearchRoots& roots);

// Reads a text value, under HKEY_LOCAL_MACHINE in the 32-bit installers' view;
// empty when the key or value is missing, not text, empty or too long.
QString registryText(const SearchRoots& roots, platform::RegKey root, const QByteArray& subKey,
                     const char* valueName);

// A folder path as the registry or Steam writes it; empty unless absolute.
QString recordedFolder(const QString& text);

} // namespace talvane::game
