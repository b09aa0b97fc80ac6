/*
 * Searches the places where the game may be installed and lists each folder that holds it once.
 * findInstallations() picks the search for the platform; that search feeds candidate folders to
 * one Finder, either straight to consider() or by way of a Steam client and its libraries.
 * consider() is the only gate to the list: it checks, removes duplicates, fills in the entry and
 * reports it. Since the first candidate for a folder wins, the order of the calls in the two
 * searches decides which kind an installation is shown as.
 */
#include "core/game/Installations.h"

#include "core/game/GameFiles.h"
#include "core/game/KnownPlaces.h"
#include "core/game/SteamFiles.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace talvane::game {

using namespace platform;

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Steam:
        //: A store's name, as the folder dialog shows it beside an installation.
        return QCoreApplication::translate("Game", "Steam");
    case Kind::Gog:
        //: A store's name, as the folder dialog shows it beside an installation.
        return QCoreApplication::translate("Game", "GOG");
    case Kind::Retail:
        //: An installation from the game's disc.
        return QCoreApplication::translate("Game", "Retail");
    case Kind::Iortcw:
        //: The name of the game's open-source engine.
        return QCoreApplication::translate("Game", "iortcw");
    case Kind::DebianPackage:
        return QCoreApplication::translate("Game", "Debian package");
    case Kind::Flatpak:
        //: A name: the packaging system.
        return QCoreApplication::translate("Game", "Flatpak");
    case Kind::WinePrefix:
        return QCoreApplication::translate("Game", "Wine prefix");
    case Kind::HomeFolder:
        //: The folder where the game keeps its own files in the player's home.
        return QCoreApplication::translate("Game", "Home folder");
    }
    // Reached only by a value that is none of the enumerators; without a default label, compilers
    // can still warn of a kind that has no case.
    return {};
}

namespace {

// Steam's records are a few kilobytes; a larger file is not one.
constexpr qint64 kMaxRecordBytes = 1024 * 1024;

// The uninstall record's icon: "<folder>\WolfMP.exe,-0", perhaps quoted.
QString folderOfIcon(QString icon) {
    // For "C:\Games\Wolf\WolfMP.exe",-0 the text after the last comma reads as a number, so it is
    // cut off, then the quotes go and path() leaves the program's folder.
    icon = icon.trimmed();
    const qsizetype comma = icon.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        bool number = false;
        icon.mid(comma + 1).trimmed().toInt(&number);
        // A comma that belongs to a folder's name is kept: in C:\Games, old\WolfMP.exe the rest is
        // no number.
        if (number)
            icon.truncate(comma);
    }
    icon = icon.trimmed();
    if (icon.size() >= 2 && icon.startsWith(QLatin1Char('"')) && icon.endsWith(QLatin1Char('"')))
        icon = icon.mid(1, icon.size() - 2);
    const QString program = recordedFolder(icon);
    return program.isEmpty() ? QString() : QFileInfo(program).path();
}

// Collects the installations of one search. It keeps references to the roots and the callback, so
// both must outlive it; the stop flag may be null, which means the search cannot be stopped.
class Finder {
public:
    Finder(const SearchRoots& roots, const FoundCallback& found, const std::atomic_bool* stop)
        : m_roots(roots), m_found(found), m_stop(stop) {}

    // Asked at the start of each step, so a step already under way still finishes and may add its
    // entry.
    bool stopped() const { return m_stop && m_stop->load(); }

    // Lists a folder that holds the game, unless it or the folder it offers is listed already.
    void consider(Kind kind, const QString& candidate, const QString& offered = {}) {
        if (stopped() || candidate.isEmpty())
            return;
        // canonicalFilePath() resolves links and is empty for a path that does not exist, so two
        // links to one folder count as the same folder.
        const QString folder = QFileInfo(candidate).canonicalFilePath();
        if (folder.isEmpty() || !isFolder(folder) || !holdsGame(folder))
            return;
        QString offer = offered.isEmpty() ? folder : QFileInfo(offered).canonicalFilePath();
        // The offered folder may not exist yet, as with a home the engine makes at its first
        // start; it is then kept as a cleaned path instead of being dropped.
        if (offer.isEmpty())
            offer = QDir::cleanPath(offered);
        const QString folderSeen = folderKey(folder, m_roots.platform);
        const QString offerSeen = folderKey(offer, m_roots.platform);
        // One match is enough. Two program folders that offer the same home give one entry, the
        // first.
        if (m_seen.contains(folderSeen) || m_seen.contains(offerSeen))
            return;
        m_seen << folderSeen << offerSeen;
        // The builds come from the folder that holds the programs, but the main folders searched
        // are worked out from the offered one, which may be a different folder.
        Installation found{kind, folder, offer, buildsIn(folder, m_roots), QFileInfo(folder).isWritable(),
                           {}};
        found.foldersSearched = foldersSearched(offer, found.builds, m_roots);
        m_list << found;
        // Called in the middle of the search, once the entry is complete and in the list.
        if (m_found)
            m_found(found);
    }

    // Every library of a Steam client folder, and the game's folder in each.
    void considerSteamClient(const QString& client) {
        if (stopped() || !isFolder(client))
            return;
        // Several of the client paths tried can be links to one client; the resolved path lets it
        // be read once.
        const QString root = QFileInfo(client).canonicalFilePath();
        if (root.isEmpty() || m_steamClients.contains(root))
            return;
        m_steamClients << root;
        // The client's own folder counts as a library even when no list can be read. Repeats in
        // the lists are dropped in considerSteamLibrary().
        QStringList libraries{root};
        for (const char* list : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"}) {
            QByteArray text;
            if (!readFile(join(root, QLatin1String(list)), kMaxRecordBytes, &text).ok())
                continue;
            for (const QString& library : game::steam::libraryFolders(text))
                if (const QString folder = recordedFolder(library); !folder.isEmpty())
                    libraries << folder;
        }
        for (const QString& library : libraries)
            considerSteamLibrary(library);
    }

    QList<Installation> installations() const { return m_list; }

private:
    void considerSteamLibrary(const QString& library) {
        if (stopped())
            return;
        const QString real = QFileInfo(library).canonicalFilePath();
        if (real.isEmpty() || m_steamLibraries.contains(real))
            return;
        m_steamLibraries << real;
        // Both spellings are tried because letter case may matter on the disk.
        const QString appsName =
            spellingOnDisk(real, {QStringLiteral("steamapps"), QStringLiteral("SteamApps")});
        if (appsName.isEmpty())
            return;
        const QString apps = join(real, appsName);
        QByteArray manifest;
        // The folder named by the manifest goes first, then the usual name, which also serves when
        // the manifest is missing or unreadable. If both name one folder, consider() drops the
        // second.
        if (readFile(join(apps, steam::gameManifestFile()), kMaxRecordBytes, &manifest).ok())
            if (const QString name = game::steam::installFolderName(manifest); !name.isEmpty())
                consider(Kind::Steam, join(apps, QStringLiteral("common/") + name));
        consider(Kind::Steam, join(apps, QStringLiteral("common/") + game::steam::kGameFolderName));
    }

    const SearchRoots& m_roots;
    const FoundCallback& m_found;
    const std::atomic_bool* m_stop;
    QList<Installation> m_list;
    // Keys of both the found and the offered folders, in one set, so a folder listed in either
    // role is not listed again in the other.
    QSet<QString> m_seen;
    QSet<QString> m_steamClients;
    QSet<QString> m_steamLibraries;
};

// A folder named by several records takes the kind of the first: one that both the GOG and the
// retail record name is listed as GOG.
void findOnWindows(Finder& finder, const SearchRoots& roots) {
    const auto machine = [&roots](const QByteArray& key, const char* value) {
        return recordedFolder(registryText(roots, roots.machineKey, key, value));
    };
    finder.consider(Kind::Gog, machine(kGogKey, kGogValue));
    finder.consider(Kind::Steam, machine(steamUninstallKey(), kSteamUninstallValue));
    for (const char* value : {"SteamPath", "InstallPath"})
        finder.considerSteamClient(recordedFolder(registryText(roots, roots.userKey, kSteamKey, value)));
    finder.considerSteamClient(machine(kSteamKey, "InstallPath"));
    finder.consider(Kind::Retail, machine(kRetailKey, kRetailValue));
    // The uninstall record names a program's icon rather than a folder, so the folder is taken
    // from that path.
    finder.consider(Kind::Retail, folderOfIcon(registryText(roots, roots.machineKey, kRetailUninstallKey,
                                                            kRetailUninstallValue)));
    finder.consider(Kind::HomeFolder, iortcwWindowsHome(roots));
}

void findOnLinux(Finder& finder, const SearchRoots& roots) {
    // Packages first: they offer the home folder, which then is not listed again on its own.
    finder.consider(Kind::DebianPackage, debianFolder(roots), linuxHome(roots));
    for (const QString& program : flatpakProgramFolders(roots))
        finder.consider(Kind::Flatpak, program, flatpakHome(roots));
    // Has an effect only when no program folder above has already offered this home, and the home
    // itself holds the game.
    finder.consider(Kind::Flatpak, flatpakHome(roots));
    finder.consider(Kind::HomeFolder, linuxHome(roots));
    if (!roots.systemRoot.isEmpty())
        for (const char* folder : kLinuxInstallFolders) {
            const QString path = join(roots.systemRoot, QLatin1String(folder));
            // These folders are not tied to one engine, so the programs inside choose the kind:
            // with an iortcw Linux program it is Iortcw, otherwise Retail.
            finder.consider(programsIn(path).testFlag(EngineBuild::IortcwLinux) ? Kind::Iortcw : Kind::Retail,
                            path);
        }
    if (!roots.home.isEmpty())
        for (const char* client : {".steam/steam", ".steam/root", ".local/share/Steam"})
            finder.considerSteamClient(join(roots.home, QLatin1String(client)));
    if (!roots.winePrefix.isEmpty())
        for (const char* folder : kWineFolders)
            finder.consider(Kind::WinePrefix, join(roots.winePrefix, QLatin1String(folder)));
}

} // namespace

// Runs on the caller's thread until the search is done. After a stop it returns what was found up
// to then. Any platform other than Windows is searched the Linux way.
QList<Installation> findInstallations(const SearchRoots& roots, const FoundCallback& found,
                                      const std::atomic_bool* stop) {
    Finder finder(roots, found, stop);
    if (roots.platform == Platform::Windows)
        findOnWindows(finder, roots);
    else
        findOnLinux(finder, roots);
    return finder.installations();
}

} // namespace talvane::game
