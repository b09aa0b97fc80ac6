/*
 * Supplies the roots to look from: the replacement held in g_roots if there is one, else the
 * defaults, asked for at each call.
 */
#include "core/game/SearchRoots.h"

#include "core/game/KnownPlaces.h"

namespace talvane::game {

namespace {

constinit platform::Seam<SearchRoots> g_roots;

} // namespace

// Paths that don't exist are compared as tidied text.
bool sameFolder(const QString& a, const QString& b, Platform platform) {
    return folderKey(a, platform) == folderKey(b, platform);
}

SearchRoots searchRoots() {
    const SearchRoots* replacement = g_roots.replacement();
    return replacement ? *replacement : defaultSearchRoots();
}

ScopedSearchRoots::ScopedSearchRoots(SearchRoots roots) : Override(g_roots, std::move(roots)) {}

} // namespace talvane::game
