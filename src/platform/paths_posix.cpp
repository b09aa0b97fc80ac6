// Paths on POSIX: the program joins paths with '\', which names a folder separator here.
#include "Files.h"

namespace talvane::platform {

QString nativePath(const QString& designPath) {
    QString path = designPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace talvane::platform
