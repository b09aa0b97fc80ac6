// Drives on systems with one tree of folders: mounted volumes a player may keep a game on.
#include "Drives.h"

#include <QDir>
#include <QStorageInfo>

namespace talvane::platform {

QString driveOf(const QString& path) {
    return QStorageInfo(path).rootPath();
}

QStringList drives() {
    QStringList roots{QStringLiteral("/")};
    const QString current = driveOf(QDir::currentPath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        const bool wanted = root == current || root.startsWith(QLatin1String("/home")) ||
                            root.startsWith(QLatin1String("/media/")) ||
                            root.startsWith(QLatin1String("/mnt/")) ||
                            root.startsWith(QLatin1String("/run/media/"));
        if (volume.isValid() && wanted && !roots.contains(root))
            roots << root;
    }
    return roots;
}

} // namespace talvane::platform
