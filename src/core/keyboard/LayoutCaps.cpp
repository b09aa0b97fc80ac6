#include "core/keyboard/LayoutCaps.h"

#include "core/keyboard/CapTable.h"

#include <array>

namespace talvane::keyboard {

namespace {

// The main block's caps are those a US key's character marks.
const std::array<int, layouts::kPlaceCount>& capsOfPlaces() {
    static const std::array<int, layouts::kPlaceCount> caps = [] {
        std::array<int, layouts::kPlaceCount> byPlace{};
        for (int place = 0; place < layouts::kPlaceCount; ++place) {
            const char16_t us = layouts::kKeyPlaces[place].us;
            byPlace[place] = us ? capOfExactName(QString(QChar(us))) : -1;
        }
        return byPlace;
    }();
    return caps;
}

bool showsLayoutLabels(const layouts::KeyMap& keys) {
    return keys.keyboard().speaks() && !layouts::typesAsUs(keys.keyboard().layout);
}

} // namespace

bool followsLayout(const layouts::KeyMap& keys) {
    return keys.keyboard().speaks() && keys.differsFromUs();
}

int placeOfCap(int cap) {
    const std::array<int, layouts::kPlaceCount>& caps = capsOfPlaces();
    for (int place = 0; place < layouts::kPlaceCount; ++place)
        if (caps[place] == cap && cap >= 0)
            return place;
    return -1;
}

QString layoutLabel(int cap, const layouts::KeyMap& keys) {
    const int place = placeOfCap(cap);
    if (place < 0 || !showsLayoutLabels(keys))
        return {};
    const QString label = layouts::placeLabel(keys.keyboard().layout, place);
    // A layout that labels the key as a US keyboard does leaves the cap as the table has it.
    return label == QLatin1String(kCaps[cap].caption) ? QString() : label;
}

CapWrite capWrite(int cap, const layouts::KeyMap& keys) {
    const int place = placeOfCap(cap);
    if (place < 0 || !followsLayout(keys))
        return capWrite(cap);
    const layouts::PlaceWrite write = layouts::placeWrite(place, keys.keyboard());
    if (write.name.isEmpty())
        return {{}, false, write.whyNothing};
    return {write.name, isIortcwOnly(write.name), {}};
}

int capOfName(const QString& name, const layouts::KeyMap& keys) {
    const int cap = capOfExactName(name);
    if (!followsLayout(keys))
        return cap;
    for (const layouts::EngineBuild build : keys.builds())
        if (const int place = keys.placeOfName(build, name); place >= 0)
            return capsOfPlaces()[place];
    // A name of the main block that lands on no key of this keyboard marks nothing.
    return placeOfCap(cap) >= 0 ? -1 : cap;
}

} // namespace talvane::keyboard
