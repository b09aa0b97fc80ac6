#include "Installations.h"

#include "GameFiles.h"
#include "SteamFiles.h"
#include "platform/Files.h"
#include "platform/RegistryText.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace talvane::installations {

using namespace platform;

namespace {

constexpr Engine kAllEngines[] = {Engine::OriginalWindows, Engine::OriginalLinux, Engine::IortcwWindows,
                                  Engine::IortcwLinux};

// Steam's records are a few kilobytes; a larger file is not one.
constexpr qint64 kMaxRecordBytes = 1024 * 1024;
// The installers' records: text only, and longer than any Windows path is no
// folder; the text ends at its first NUL.
constexpr TextReadOptions kRecordReading{.maxBytes = 32 * 1024, .textEnd = TextEnd::FirstNul};

// Homes: iortcw's under Documents on Windows, both engines' under the home folder on Linux,
// and the folder the Flatpak's launcher makes iortcw's home.
constexpr char kIortcwWindowsHome[] = "RTCW";
constexpr char kLinuxHome[] = ".wolf";
constexpr char kFlatpakId[] = "com.github.iortcw.iortcw";
constexpr char kDebianFolder[] = "usr/lib/rtcw";
// Where the original game's Linux installer and iortcw's own install rule put the game.
constexpr const char* kLinuxInstallFolders[] = {"usr/local/games/wolf", "usr/local/games/wolfenstein"};
// Folders inside a Wine prefix that Windows installers offer by default.
constexpr const char* kWineFolders[] = {
    "drive_c/Program Files (x86)/Return to Castle Wolfenstein",
    "drive_c/Program Files/Return to Castle Wolfenstein",
    "drive_c/GOG Games/Return to Castle Wolfenstein",
    "drive_c/Program Files (x86)/Steam/steamapps/common/Return to Castle Wolfenstein",
    "drive_c/Program Files/Steam/steamapps/common/Return to Castle Wolfenstein",
};
// Proton keeps a game's Wine prefix in its library, for a user of this name.
constexpr char kProtonUser[] = "steamuser";

// Registry places the installers write (under SOFTWARE, in the 32-bit view).
constexpr char kGogKey[] = "GOG.com\\Games\\1441704976";
constexpr char kGogValue[] = "PATH";
constexpr char kSteamUninstallKey[] = "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010";
constexpr char kSteamUninstallValue[] = "InstallLocation";
constexpr char kSteamKey[] = "Valve\\Steam";
constexpr char kRetailKey[] = "Activision\\Return to Castle Wolfenstein";
constexpr char kRetailValue[] = "InstallPath";
constexpr char kRetailUninstallKey[] =
    "Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein";
constexpr char kRetailUninstallValue[] = "DisplayIcon";
// iortcw on Windows adds this folder of the Steam client when the uninstall key names none.
constexpr char kIortcwSteamSuffix[] = "/SteamApps/common/Return To Castle Wolfenstein";

QString join(const QString& folder, const QString& name) {
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The first of the names that a folder holds as a subfolder, spelled as on
// disk: the listing gives the spelling even where letter case does not matter;
// the lookups serve a folder that may be entered but not listed. Empty when none.
QString spellingOnDisk(const QString& folder, const QStringList& names) {
    const QStringList listed = gamefiles::subfolders(folder);
    for (const QString& name : names)
        if (listed.contains(name))
            return name;
    for (const QString& name : names)
        if (isFolder(join(folder, name)))
            return name;
    return {};
}

// The real path of an existing folder (links resolved), else the path tidied up.
QString folderKey(const QString& path, Platform platform) {
    const QFileInfo info(path);
    QString key = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(path);
    if (key.isEmpty()) // a loop of links
        key = QDir::cleanPath(path);
    return platform == Platform::Windows ? key.toLower() : key;
}

Engines programsIn(const QString& folder) {
    Engines engines;
    // Names compared here rather than by the listing's name filters: see gamefiles::subfolders().
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        const QString name = file.toLower();
        if (name == QLatin1String("wolfmp.exe"))
            engines |= Engine::OriginalWindows;
        else if (name == QLatin1String("wolf.x86"))
            engines |= Engine::OriginalLinux;
        else if (!name.startsWith(QLatin1String("iowolfmp.")))
            continue;
        else if (name.endsWith(QLatin1String(".exe")))
            engines |= Engine::IortcwWindows;
        else
            engines |= Engine::IortcwLinux;
    }
    return engines;
}

bool holdsGame(const QString& folder) {
    if (folder.isEmpty()) // a root the caller left unset, never the file system's root
        return false;
    return isFolder(join(folder, QStringLiteral("main"))) || isFolder(join(folder, QStringLiteral("Main"))) ||
           programsIn(folder) != Engines();
}

QString linuxHome(const SearchRoots& roots) {
    return roots.home.isEmpty() ? QString() : join(roots.home, QLatin1String(kLinuxHome));
}

QString flatpakHome(const SearchRoots& roots) {
    return roots.home.isEmpty() ? QString() : join(roots.home, QStringLiteral(".var/app/") + kFlatpakId);
}

// The Flatpak's program folder (/app/bin inside it), per user and system-wide.
QStringList flatpakProgramFolders(const SearchRoots& roots) {
    const QString app =
        QStringLiteral("flatpak/app/%1/current/active/files/bin").arg(QLatin1String(kFlatpakId));
    QStringList folders;
    if (!roots.home.isEmpty())
        folders << join(roots.home, QStringLiteral(".local/share/") + app);
    if (!roots.systemRoot.isEmpty())
        folders << join(roots.systemRoot, QStringLiteral("var/lib/") + app);
    return folders;
}

QString debianFolder(const SearchRoots& roots) {
    return roots.systemRoot.isEmpty() ? QString() : join(roots.systemRoot, QLatin1String(kDebianFolder));
}

QString iortcwWindowsHome(const SearchRoots& roots) {
    return roots.documents.isEmpty() ? QString() : join(roots.documents, QLatin1String(kIortcwWindowsHome));
}

// A Windows game seen from Linux: inside a Wine prefix (drive_c) or a Steam library.
bool isWindowsPlace(const QString& folder) {
    for (const QString& part : QDir::cleanPath(folder).split(QLatin1Char('/')))
        if (part.compare(QLatin1String("drive_c"), Qt::CaseInsensitive) == 0 ||
            part.compare(QLatin1String("steamapps"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// iortcw for Windows under Wine or Proton keeps its home in the prefix's Documents.
QString wineIortcwHome(const QString& gameFolder, const SearchRoots& roots) {
    const QStringList parts = QDir::cleanPath(gameFolder).split(QLatin1Char('/'));
    QString users;
    QString user;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].compare(QLatin1String("drive_c"), Qt::CaseInsensitive) == 0) {
            users = parts.mid(0, i + 1).join(QLatin1Char('/')) + QStringLiteral("/users");
            user = roots.userName;
            break;
        }
        if (parts[i].compare(QLatin1String("steamapps"), Qt::CaseInsensitive) == 0) {
            users = parts.mid(0, i + 1).join(QLatin1Char('/')) +
                    QStringLiteral("/compatdata/%1/pfx/drive_c/users").arg(QLatin1String(steam::kGameAppId));
            user = QLatin1String(kProtonUser);
            break;
        }
    }
    if (users.isEmpty() || user.isEmpty())
        return {};
    // Older Wine names the folder "My Documents".
    const QString documents = join(users, user + QStringLiteral("/Documents"));
    const QString older = join(users, user + QStringLiteral("/My Documents"));
    return join(!isFolder(documents) && isFolder(older) ? older : documents,
                QLatin1String(kIortcwWindowsHome));
}

bool isLinuxEngine(Engine engine) {
    return engine == Engine::OriginalLinux || engine == Engine::IortcwLinux;
}

// Reads a text value, under HKEY_LOCAL_MACHINE in the 32-bit installers' view;
// empty when the key or value is missing, not text, empty or too long.
QString registryText(const SearchRoots& roots, RegKey root, const char* subKey, const char* valueName) {
    TextReadOptions options = kRecordReading;
    options.view = root == roots.machineKey ? RegistryView::Programs32Bit : RegistryView::Native;
    const RegistryText read = readRegistryText(root, roots.registryPrefix + subKey, valueName, options);
    return read.status == TextStatus::Read ? read.text : QString();
}

// A folder path as the registry or Steam writes it; empty unless absolute.
QString recordedFolder(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(nativePath(text)));
    return QDir::isAbsolutePath(path) ? path : QString();
}

// The uninstall record's icon: "<folder>\WolfMP.exe,-0", perhaps quoted.
QString folderOfIcon(QString icon) {
    icon = icon.trimmed();
    const qsizetype comma = icon.lastIndexOf(QLatin1Char(','));
    if (comma > 0) {
        bool number = false;
        icon.mid(comma + 1).trimmed().toInt(&number);
        if (number)
            icon.truncate(comma);
    }
    icon = icon.trimmed();
    if (icon.size() >= 2 && icon.startsWith(QLatin1Char('"')) && icon.endsWith(QLatin1Char('"')))
        icon = icon.mid(1, icon.size() - 2);
    const QString program = recordedFolder(icon);
    return program.isEmpty() ? QString() : QFileInfo(program).path();
}

// iortcw on Windows also searches the Steam and GOG installs it finds in the registry.
QStringList iortcwWindowsExtraFolders(const SearchRoots& roots) {
    QStringList folders;
    QString steamGame =
        recordedFolder(registryText(roots, roots.machineKey, kSteamUninstallKey, kSteamUninstallValue));
    if (steamGame.isEmpty()) {
        QString client = registryText(roots, roots.userKey, kSteamKey, "SteamPath");
        if (client.isEmpty())
            client = registryText(roots, roots.userKey, kSteamKey, "InstallPath");
        if (const QString folder = recordedFolder(client); !folder.isEmpty())
            steamGame = folder + QLatin1String(kIortcwSteamSuffix);
    }
    if (!steamGame.isEmpty())
        folders << steamGame;
    if (const QString gog = recordedFolder(registryText(roots, roots.machineKey, kGogKey, kGogValue));
        !gog.isEmpty())
        folders << gog;
    return folders;
}

QString homeOf(Engine engine, const QString& game, const SearchRoots& roots) {
    switch (engine) {
    case Engine::OriginalWindows:
        return game; // its home is the folder it runs from
    case Engine::IortcwWindows:
        return roots.platform == Platform::Windows ? iortcwWindowsHome(roots) : wineIortcwHome(game, roots);
    case Engine::IortcwLinux:
        if (sameFolder(game, flatpakHome(roots), roots.platform))
            return game;
        return linuxHome(roots);
    case Engine::OriginalLinux:
        return linuxHome(roots);
    }
    return {};
}

// The folders an engine runs from, for a game folder that may be its home:
// for the home a Linux package shares, the package's folder.
QStringList installFoldersFor(Engine engine, const QString& game, const SearchRoots& roots) {
    QStringList folders{game};
    if (engine == Engine::IortcwLinux && sameFolder(game, flatpakHome(roots), roots.platform)) {
        for (const QString& program : flatpakProgramFolders(roots))
            if (isFolder(program))
                folders << program;
    } else if (isLinuxEngine(engine) && sameFolder(game, linuxHome(roots), roots.platform)) {
        if (holdsGame(debianFolder(roots)))
            folders << debianFolder(roots);
    }
    if (engine == Engine::IortcwWindows && roots.platform == Platform::Windows)
        folders << iortcwWindowsExtraFolders(roots);
    return folders;
}

constinit Seam<SearchRoots> g_roots;

} // namespace

bool sameFolder(const QString& a, const QString& b, Platform platform) {
    return folderKey(a, platform) == folderKey(b, platform);
}

SearchRoots searchRoots() {
    const SearchRoots* replacement = g_roots.replacement();
    return replacement ? *replacement : defaultSearchRoots();
}

ScopedSearchRoots::ScopedSearchRoots(SearchRoots roots) : Override(g_roots, std::move(roots)) {}

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Steam:
        return QStringLiteral("Steam");
    case Kind::Gog:
        return QStringLiteral("GOG");
    case Kind::Retail:
        return QStringLiteral("Retail");
    case Kind::Iortcw:
        return QStringLiteral("iortcw");
    case Kind::DebianPackage:
        return QStringLiteral("Debian package");
    case Kind::Flatpak:
        return QStringLiteral("Flatpak");
    case Kind::WinePrefix:
        return QStringLiteral("Wine prefix");
    case Kind::HomeFolder:
        return QStringLiteral("Home folder");
    }
    return {};
}

Engines enginesIn(const QString& gameFolder, const SearchRoots& roots) {
    if (const Engines found = programsIn(gameFolder); found != Engines())
        return found;
    if (sameFolder(gameFolder, flatpakHome(roots), roots.platform))
        return Engine::IortcwLinux;
    if (roots.platform == Platform::Windows) {
        if (sameFolder(gameFolder, iortcwWindowsHome(roots), roots.platform))
            return Engine::IortcwWindows;
        return Engine::OriginalWindows | Engine::IortcwWindows;
    }
    if (isWindowsPlace(gameFolder))
        return Engine::OriginalWindows | Engine::IortcwWindows;
    return Engine::OriginalLinux | Engine::IortcwLinux;
}

QList<EngineFolders> readFolders(const QString& gameFolder, Engines engines, const SearchRoots& roots) {
    const QString game = QDir::cleanPath(gameFolder);
    QList<EngineFolders> result;
    for (Engine engine : kAllEngines) {
        if (!engines.testFlag(engine))
            continue;
        EngineFolders entry{engine, {}, {}};
        QStringList folders;
        const QString home = homeOf(engine, game, roots);
        if (!home.isEmpty()) {
            folders << home;
            entry.homeMain = join(home, gamefiles::mainFolderName(home));
        }
        QStringList keys;
        for (const QString& folder : folders + installFoldersFor(engine, game, roots)) {
            const QString key = folderKey(folder, roots.platform);
            if (keys.contains(key))
                continue;
            keys << key;
            entry.mainFolders << join(folder, gamefiles::mainFolderName(folder));
        }
        result << entry;
    }
    return result;
}

namespace {

class Finder {
public:
    Finder(const SearchRoots& roots, const FoundCallback& found, const std::atomic_bool* stop)
        : m_roots(roots), m_found(found), m_stop(stop) {}

    bool stopped() const { return m_stop && m_stop->load(); }

    // Lists a folder that holds the game, unless it or the folder it offers is listed already.
    void consider(Kind kind, const QString& candidate, const QString& offered = {}) {
        if (stopped() || candidate.isEmpty())
            return;
        const QString folder = QFileInfo(candidate).canonicalFilePath();
        if (folder.isEmpty() || !isFolder(folder) || !holdsGame(folder))
            return;
        QString offer = offered.isEmpty() ? folder : QFileInfo(offered).canonicalFilePath();
        if (offer.isEmpty())
            offer = QDir::cleanPath(offered);
        const QString folderSeen = folderKey(folder, m_roots.platform);
        const QString offerSeen = folderKey(offer, m_roots.platform);
        if (m_seen.contains(folderSeen) || m_seen.contains(offerSeen))
            return;
        m_seen << folderSeen << offerSeen;
        Installation found{kind, folder, offer, enginesIn(folder, m_roots), QFileInfo(folder).isWritable(),
                           {}};
        found.readFolders = readFolders(offer, found.engines, m_roots);
        m_list << found;
        if (m_found)
            m_found(found);
    }

    // Every library of a Steam client folder, and the game's folder in each.
    void considerSteamClient(const QString& client) {
        if (stopped() || !isFolder(client))
            return;
        const QString root = QFileInfo(client).canonicalFilePath();
        if (root.isEmpty() || m_steamClients.contains(root))
            return;
        m_steamClients << root;
        QStringList libraries{root};
        for (const char* list : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"}) {
            QByteArray text;
            if (!readFile(join(root, QLatin1String(list)), kMaxRecordBytes, &text).ok())
                continue;
            for (const QString& library : steam::libraryFolders(text))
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
        const QString appsName =
            spellingOnDisk(real, {QStringLiteral("steamapps"), QStringLiteral("SteamApps")});
        if (appsName.isEmpty())
            return;
        const QString apps = join(real, appsName);
        QByteArray manifest;
        if (readFile(join(apps, QLatin1String(steam::kGameManifestFile)), kMaxRecordBytes, &manifest).ok())
            if (const QString name = steam::installFolderName(manifest); !name.isEmpty())
                consider(Kind::Steam, join(apps, QStringLiteral("common/") + name));
        consider(Kind::Steam, join(apps, QStringLiteral("common/") + steam::kGameFolderName));
    }

    const SearchRoots& m_roots;
    const FoundCallback& m_found;
    const std::atomic_bool* m_stop;
    QList<Installation> m_list;
    QSet<QString> m_seen;
    QSet<QString> m_steamClients;
    QSet<QString> m_steamLibraries;
};

void findOnWindows(Finder& finder, const SearchRoots& roots) {
    const auto machine = [&roots](const char* key, const char* value) {
        return recordedFolder(registryText(roots, roots.machineKey, key, value));
    };
    finder.consider(Kind::Gog, machine(kGogKey, kGogValue));
    finder.consider(Kind::Steam, machine(kSteamUninstallKey, kSteamUninstallValue));
    for (const char* value : {"SteamPath", "InstallPath"})
        finder.considerSteamClient(recordedFolder(registryText(roots, roots.userKey, kSteamKey, value)));
    finder.considerSteamClient(machine(kSteamKey, "InstallPath"));
    finder.consider(Kind::Retail, machine(kRetailKey, kRetailValue));
    finder.consider(Kind::Retail, folderOfIcon(registryText(roots, roots.machineKey, kRetailUninstallKey,
                                                            kRetailUninstallValue)));
    finder.consider(Kind::HomeFolder, iortcwWindowsHome(roots));
}

void findOnLinux(Finder& finder, const SearchRoots& roots) {
    // Packages first: they offer the home folder, which then is not listed again on its own.
    finder.consider(Kind::DebianPackage, debianFolder(roots), linuxHome(roots));
    for (const QString& program : flatpakProgramFolders(roots))
        finder.consider(Kind::Flatpak, program, flatpakHome(roots));
    finder.consider(Kind::Flatpak, flatpakHome(roots));
    finder.consider(Kind::HomeFolder, linuxHome(roots));
    if (!roots.systemRoot.isEmpty())
        for (const char* folder : kLinuxInstallFolders) {
            const QString path = join(roots.systemRoot, QLatin1String(folder));
            finder.consider(programsIn(path).testFlag(Engine::IortcwLinux) ? Kind::Iortcw : Kind::Retail,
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

QList<Installation> findInstallations(const SearchRoots& roots, const FoundCallback& found,
                                      const std::atomic_bool* stop) {
    Finder finder(roots, found, stop);
    if (roots.platform == Platform::Windows)
        findOnWindows(finder, roots);
    else
        findOnLinux(finder, roots);
    return finder.installations();
}

} // namespace talvane::installations
