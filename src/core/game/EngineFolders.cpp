/*
 * Works out which main folders each engine build reads for a given game folder. buildsIn names the
 * builds the folder may belong to, judging by the programs in it and, failing those, by the
 * platform and the place. foldersSearched takes such a set of builds and lists for each its home
 * first, then the folders it may be installed in, each place once. engineHomeOf and isEngineHome
 * answer whether a folder is itself an engine's home on Linux. SearchRoots carries the platform
 * and the starting places for all of them.
 */
#include "core/game/EngineFolders.h"

#include "core/game/GameFiles.h"
#include "core/game/KnownPlaces.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::game {

namespace {

// foldersSearched gives its entries in this order.
constexpr EngineBuild kAllBuilds[] = {EngineBuild::OriginalWindows, EngineBuild::OriginalLinux,
                                      EngineBuild::IortcwWindows, EngineBuild::IortcwLinux};

bool isLinuxBuild(EngineBuild engine) {
    return engine == EngineBuild::OriginalLinux || engine == EngineBuild::IortcwLinux;
}

// iortcw on Windows also searches the Steam and GOG installs it finds in the registry.
QStringList iortcwWindowsExtraFolders(const SearchRoots& roots) {
    QStringList folders;
    QString steamGame =
        recordedFolder(registryText(roots, roots.machineKey, steamUninstallKey(), kSteamUninstallValue));
    // The Steam client's own folder is only the second choice, used when the game's uninstall
    // entry gives no folder. SteamPath is asked before InstallPath.
    if (steamGame.isEmpty()) {
        QString client = registryText(roots, roots.userKey, kSteamKey, "SteamPath");
        if (client.isEmpty())
            client = registryText(roots, roots.userKey, kSteamKey, "InstallPath");
        if (const QString folder = recordedFolder(client); !folder.isEmpty())
            steamGame = folder + QLatin1String(kIortcwSteamSuffix);
    }
    if (!steamGame.isEmpty())
        folders << steamGame;
    // Added beside a Steam install, not in place of it, and after it in the search order.
    if (const QString gog = recordedFolder(registryText(roots, roots.machineKey, kGogKey, kGogValue));
        !gog.isEmpty())
        folders << gog;
    return folders;
}

QString homeOf(EngineBuild engine, const QString& game, const SearchRoots& roots) {
    switch (engine) {
    case EngineBuild::OriginalWindows:
        return game; // its home is the folder it runs from
    case EngineBuild::IortcwWindows:
        // On another platform this build runs under Wine, where the home depends on the game
        // folder too.
        return roots.platform == Platform::Windows ? iortcwWindowsHome(roots) : wineIortcwHome(game, roots);
    case EngineBuild::IortcwLinux:
        // A game folder that is the Flatpak's home is its own home; any other uses the home shared
        // by the Linux builds.
        if (sameFolder(game, flatpakHome(roots), roots.platform))
            return game;
        return linuxHome(roots);
    case EngineBuild::OriginalLinux:
        return linuxHome(roots);
    }
    // Reached only by a value outside the four builds; foldersSearched takes the empty text as
    // having no home.
    return {};
}

// The folders an engine runs from, for a game folder that may be its home:
// for the home a Linux package shares, the package's folder.
QStringList installFoldersFor(EngineBuild engine, const QString& game, const SearchRoots& roots) {
    QStringList folders{game};
    if (engine == EngineBuild::IortcwLinux && sameFolder(game, flatpakHome(roots), roots.platform)) {
        // The Flatpak's home is not where its program lies, so the program folders that exist are
        // added.
        for (const QString& program : flatpakProgramFolders(roots))
            if (isFolder(program))
                folders << program;
    } else if (isLinuxBuild(engine) && sameFolder(game, linuxHome(roots), roots.platform)) {
        // The package's folder counts only when it holds the game, and only when the game folder
        // is the shared home.
        if (holdsGame(debianFolder(roots)))
            folders << debianFolder(roots);
    }
    // The registry's installs are added only on Windows itself, not for the same build under Wine.
    if (engine == EngineBuild::IortcwWindows && roots.platform == Platform::Windows)
        folders << iortcwWindowsExtraFolders(roots);
    return folders;
}

// A path that may not exist yet, as its longest existing part's real path
// and the rest: two spellings of one place give one key.
QString pathKey(const QString& path) {
    QString existing = QDir::cleanPath(path);
    QString rest;
    // Walks up until a part exists, moving each missing part to the front of rest. With /a/link
    // leading to /data, the path /a/link/x/y leaves "/x/y" in rest and gives /data/x/y.
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        // Nothing above the root is left to try, or a relative name has no slash: the cleaned path
        // itself is the key.
        if (slash <= 0)
            return QDir::cleanPath(path);
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(path) : QDir::cleanPath(real + rest);
}

} // namespace

// Returns the home as the roots spell it, not as the caller did, so a link to the home gives the
// home's own path.
QString engineHomeOf(const QString& folder, const SearchRoots& roots) {
    if (roots.platform != Platform::Linux || folder.isEmpty())
        return {};
    const QString key = pathKey(folder);
    // A home that is not known is empty and must be passed over before its key is made.
    for (const QString& home : {linuxHome(roots), flatpakHome(roots)})
        if (!home.isEmpty() && pathKey(home) == key)
            return home;
    return {};
}

bool isEngineHome(const QString& folder, const SearchRoots& roots) {
    return !engineHomeOf(folder, roots).isEmpty();
}

EngineBuilds buildsIn(const QString& gameFolder, const SearchRoots& roots) {
    // Programs found in the folder outweigh any guess from its place.
    if (const EngineBuilds found = programsIn(gameFolder); found != EngineBuilds())
        return found;
    if (sameFolder(gameFolder, flatpakHome(roots), roots.platform))
        return EngineBuild::IortcwLinux;
    if (roots.platform == Platform::Windows) {
        if (sameFolder(gameFolder, iortcwWindowsHome(roots), roots.platform))
            return EngineBuild::IortcwWindows;
        // With no program to go by, both Windows builds stay possible.
        return EngineBuild::OriginalWindows | EngineBuild::IortcwWindows;
    }
    // On another platform, a folder in a Windows place still belongs to the Windows builds.
    if (isWindowsPlace(gameFolder))
        return EngineBuild::OriginalWindows | EngineBuild::IortcwWindows;
    return EngineBuild::OriginalLinux | EngineBuild::IortcwLinux;
}

QList<EngineFolders> foldersSearched(const QString& gameFolder, EngineBuilds builds,
                                     const SearchRoots& roots) {
    const QString game = QDir::cleanPath(gameFolder);
    QList<EngineFolders> result;
    for (EngineBuild engine : kAllBuilds) {
        if (!builds.testFlag(engine))
            continue;
        EngineFolders entry{engine, {}, {}};
        QStringList folders;
        const QString home = homeOf(engine, game, roots);
        // Without a home, homeMain stays empty and only the install folders are listed.
        if (!home.isEmpty()) {
            folders << home;
            entry.homeMain = join(home, game::mainFolderName(home));
        }
        QStringList keys;
        // The home goes first, so where it is also the game folder, as for the original on
        // Windows, the second mention is the one dropped.
        for (const QString& folder : folders + installFoldersFor(engine, game, roots)) {
            const QString key = folderKey(folder, roots.platform);
            if (keys.contains(key))
                continue;
            keys << key;
            entry.mainFolders << join(folder, game::mainFolderName(folder));
        }
        result << entry;
    }
    return result;
}

} // namespace talvane::game
