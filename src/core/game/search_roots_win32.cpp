// Where to look on Windows: the registry and the user's Documents folder,
// wherever the user has moved it.
#include "core/game/SearchRoots.h"

#include <QDir>
#include <QStandardPaths>

namespace talvane::game {

SearchRoots defaultSearchRoots() {
    SearchRoots roots;
    roots.platform = Platform::Windows;
    roots.home = QDir::homePath();
    roots.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return roots;
}

} // namespace talvane::game
