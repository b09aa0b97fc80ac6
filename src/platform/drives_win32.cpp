// Drives on Windows: every drive letter, from the system's list of them, which
// asks no drive anything (a network drive may never answer).
#include "Drives.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::platform {

QString driveOf(const QString& path) {
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (absolute.size() >= 2 && absolute[1] == QLatin1Char(':'))
        return absolute.left(2).toUpper() + QLatin1Char('\\');
    return {}; // a share's path: no drive letter
}

QStringList drives() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << QDir::toNativeSeparators(drive.absolutePath());
    return roots;
}

} // namespace talvane::platform
