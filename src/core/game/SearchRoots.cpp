#include "core/game/SearchRoots.h"

#include "core/game/KnownPlaces.h"

namespace talvane::game {

namespace {

std::optional<SearchRoots>& rootsForTests() {
    static std::optional<SearchRoots> roots;
    return roots;
}

} // namespace

bool sameFolder(const QString& a, const QString& b, Platform platform) {
    return folderKey(a, platform) == folderKey(b, platform);
}

SearchRoots searchRoots() {
    return rootsForTests() ? *rootsForTests() : defaultSearchRoots();
}

void useSearchRootsForTests(const std::optional<SearchRoots>& roots) {
    rootsForTests() = roots;
}

} // namespace talvane::game
