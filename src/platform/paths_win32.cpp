// Paths on Windows: as the program builds them.
#include "Files.h"
#include "HomeFolder.h"

#include <QDir>

namespace talvane::platform {

QString nativePath(const QString& designPath) {
    return designPath;
}

QString homeFolder() {
    return QDir::homePath(); // the profile folder Windows gives, always absolute
}

} // namespace talvane::platform
