#include "core/layouts/PlayerLayout.h"

#include <QCoreApplication>

namespace talvane::layouts {

namespace {
constexpr int kIsoKey = kPlaceCount - 1;

// The layouts whose keys docs/keyboard-layouts.md describes, by the names
// XKB and Windows give them. Each stands in "With your %1 keyboard".
const char* const kKnownLayouts[] = {
    QT_TRANSLATE_NOOP("Layouts", "German"),  QT_TRANSLATE_NOOP("Layouts", "French"),
    QT_TRANSLATE_NOOP("Layouts", "Russian"), QT_TRANSLATE_NOOP("Layouts", "English (US)"),
    QT_TRANSLATE_NOOP("Layouts", "English"),
};
} // namespace

QString shownName(const PlayerLayout& layout) {
    for (const char* known : kKnownLayouts)
        if (layout.id == QLatin1String(known))
            return QCoreApplication::translate("Layouts", known);
    return layout.id;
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
