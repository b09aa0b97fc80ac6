#include "core/game/KnownPlaces.h"

#include "core/game/GameFiles.h"
#include "core/game/SteamFiles.h"
#include "platform/Files.h"
#include "platform/RegistryText.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::game {

using namespace platform;

namespace {

// The installers' records: text only, and longer than any Windows path is no
// folder; the text ends at its first NUL.
constexpr TextReadOptions kRecordReading{.maxBytes = 32 * 1024, .textEnd = TextEnd::FirstNul};

} // namespace

QByteArray steamUninstallKey() {
    return QByteArrayLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App ") +
           game::steam::kGameAppId;
}

QString join(const QString& folder, const QString& name) {
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The real path of an existing folder (links resolved), else the path tidied up.
QString folderKey(const QString& path, Platform platform) {
    const QFileInfo info(path);
    QString key = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(path);
    if (key.isEmpty()) // a loop of links
        key = QDir::cleanPath(path);
    return platform == Platform::Windows ? key.toLower() : key;
}

EngineBuilds programsIn(const QString& folder) {
    EngineBuilds engines;
    // Names compared here rather than by the listing's name filters: see game::subfolders().
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        const QString name = file.toLower();
        if (name == QLatin1String("wolfmp.exe"))
            engines |= EngineBuild::OriginalWindows;
        else if (name == QLatin1String("wolf.x86"))
            engines |= EngineBuild::OriginalLinux;
        else if (!name.startsWith(QLatin1String("iowolfmp.")))
            continue;
        else if (name.endsWith(QLatin1String(".exe")))
            engines |= EngineBuild::IortcwWindows;
        else
            engines |= EngineBuild::IortcwLinux;
    }
    return engines;
}

bool holdsGame(const QString& folder) {
    if (folder.isEmpty()) // a root the caller left unset, never the file system's root
        return false;
    return !spellingOnDisk(folder, mainFolderNames()).isEmpty() || programsIn(folder) != EngineBuilds();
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
                    QStringLiteral("/compatdata/%1/pfx/drive_c/users")
                        .arg(QLatin1String(game::steam::kGameAppId));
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

// Reads a text value; empty when the key or value is missing, not text, empty or too long.
QString registryText(const SearchRoots& roots, RegKey root, const QByteArray& subKey, const char* valueName) {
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

} // namespace talvane::game
