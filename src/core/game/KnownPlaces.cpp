#include "core/game/KnownPlaces.h"

#include "core/game/GameFiles.h"
#include "core/game/SteamFiles.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::game {

using namespace platform;

namespace {

// Longer than any Windows path: such a value is not a folder.
constexpr quint32 kMaxRegistryTextBytes = 32 * 1024;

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
    RegKey key = 0;
    const quint32 view = root == roots.machineKey ? kKeyWow64_32Key : 0;
    if (regOpenKeyEx(root, roots.registryPrefix + subKey, 0, kKeyQueryValue | view, &key) != kErrorSuccess)
        return {};
    QByteArray text;
    quint32 type = 0;
    quint32 size = 0;
    if (regQueryValueEx(key, valueName, &type, nullptr, &size) == kErrorSuccess && type == kRegSz &&
        size > 0 && size <= kMaxRegistryTextBytes) {
        text.resize(qsizetype(size));
        if (regQueryValueEx(key, valueName, &type, reinterpret_cast<quint8*>(text.data()), &size) !=
                kErrorSuccess ||
            type != kRegSz)
            text.clear();
        text.truncate(qsizetype(size));
    }
    regCloseKey(key);
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return QString::fromLocal8Bit(text);
}

// A folder path as the registry or Steam writes it; empty unless absolute.
QString recordedFolder(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(nativePath(text)));
    return QDir::isAbsolutePath(path) ? path : QString();
}

} // namespace talvane::game
