// Paths on POSIX: the program joins paths with '\', which names a folder separator here.
#include "Files.h"
#include "HomeFolder.h"

#include <QDir>

namespace talvane::platform {

QString nativePath(const QString& designPath) {
    QString path = designPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString homeFolder() {
    // Not QDir::homePath(): it gives a relative HOME as it is, and "/" for none.
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home) : QString();
}

} // namespace talvane::platform
