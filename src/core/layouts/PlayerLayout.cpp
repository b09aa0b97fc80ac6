#include "core/layouts/PlayerLayout.h"

namespace talvane::layouts {

namespace {
constexpr int kIsoKey = kPlaceCount - 1;
}

PlayerLayout usLayout() {
    PlayerLayout layout;
    for (int place = 0; place < kPlaceCount; ++place)
        layout.keys[place].character = kKeyPlaces[place].us;
    // A US keyboard with the ISO key types < there.
    layout.keys[kIsoKey].character = U'<';
    return layout;
}

bool typesAsUs(const PlayerLayout& layout) {
    const PlayerLayout us = usLayout();
    for (int place = 0; place < kIsoKey; ++place)
        if (layout.keys[place] != us.keys[place])
            return false;
    return true;
}

} // namespace talvane::layouts
