// Paths on Windows: as the program builds them.
#include "Files.h"

namespace talvane::platform {

QString nativePath(const QString& designPath) {
    return designPath;
}

} // namespace talvane::platform
