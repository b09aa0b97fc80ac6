// Where to look on Linux: the user's home, the default Wine prefix and the system's folders.
#include "core/game/SearchRoots.h"
#include "platform/HomeFolder.h"

#include <QDir>

namespace talvane::game {

SearchRoots defaultSearchRoots() {
    SearchRoots roots;
    roots.platform = Platform::Linux;
    // No usable home (HOME unset or relative): no home places at all.
    roots.home = platform::homeFolder();
    roots.userName = qEnvironmentVariable("USER");
    if (roots.userName.isEmpty() && !roots.home.isEmpty())
        roots.userName = QDir(roots.home).dirName();
    // Wine's own rule: WINEPREFIX when set, else ~/.wine; a relative one names no place.
    roots.winePrefix = qEnvironmentVariable("WINEPREFIX");
    if (roots.winePrefix.isEmpty() && !roots.home.isEmpty())
        roots.winePrefix = roots.home + QStringLiteral("/.wine");
    if (QDir::isRelativePath(roots.winePrefix))
        roots.winePrefix.clear();
    roots.systemRoot = QStringLiteral("/");
    return roots;
}

} // namespace talvane::game
