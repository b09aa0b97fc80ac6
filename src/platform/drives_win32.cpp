// Drives on Windows: every drive letter.
#include "Drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace talvane::platform {

QString driveOf(const QString& path) {
    return QDir::toNativeSeparators(QStorageInfo(path).rootPath());
}

QStringList drives() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << QDir::toNativeSeparators(drive.absolutePath());
    return roots;
}

} // namespace talvane::platform
