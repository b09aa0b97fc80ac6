// Where to look on Linux: the user's home, the default Wine prefix and the system's folders.
#include "core/game/SearchRoots.h"

#include <QDir>

namespace talvane::game {

SearchRoots defaultSearchRoots() {
    SearchRoots roots;
    roots.platform = Platform::Linux;
    roots.home = QDir::homePath();
    roots.userName = qEnvironmentVariable("USER");
    if (roots.userName.isEmpty())
        roots.userName = QDir::home().dirName();
    // Wine's own rule: WINEPREFIX when set, else ~/.wine.
    roots.winePrefix = qEnvironmentVariable("WINEPREFIX");
    if (roots.winePrefix.isEmpty())
        roots.winePrefix = roots.home + QStringLiteral("/.wine");
    roots.systemRoot = QStringLiteral("/");
    return roots;
}

} // namespace talvane::game
