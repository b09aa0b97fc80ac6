#include "core/layouts/PlayerLayout.h"

namespace talvane::layouts {

namespace {
constexpr int kIsoKey = kPlaceCount - 1;
}

PlayerLayout usLayout() {
    PlayerLayout layout;
    for (int place = 0; place < kPlaceCount; ++place)
        layout.keys[place].character = kKeyPlaces[place].us;
    static constexpr char16_t kShifted[] = u"~!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"|ZXCVBNM<>?";
    for (int place = 0; place < kPlaceCount - 1; ++place)
        layout.keys[place].shifted = kShifted[place];
    // A US keyboard with the ISO key types < there.
    layout.keys[kIsoKey] = {U'<', false, U'>'};
    return layout;
}

bool typesAsUs(const PlayerLayout& layout) {
    const PlayerLayout us = usLayout();
    for (int place = 0; place < kIsoKey; ++place)
        if (layout.keys[place].character != us.keys[place].character || layout.keys[place].dead)
            return false;
    return true;
}

} // namespace talvane::layouts
