#pragma once

#include <QRect>

namespace talvane {

// Positions and sizes are laid out in twips: 15 twips are one pixel at 96 DPI.
// Qt's high-DPI scaling takes it from there.
constexpr int tw(int twips) {
    return (twips * 2 + 15) / 30;
}

constexpr QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

} // namespace talvane
