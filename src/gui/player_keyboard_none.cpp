#include "PlayerKeyboardSystem.h"

#include "core/layouts/KeyPlaces.h"

// Where the layout cannot be read: the US layout, claiming nothing.
namespace talvane {

std::unique_ptr<PlayerKeyboard::System> systemKeyboard(std::function<void()>) {
    return nullptr;
}

// X11 numbers keys by the evdev code plus 8.
int placeOfNativeScanCode(quint32 nativeScanCode) {
    return layouts::placeOfCode(int(nativeScanCode) - 8);
}

} // namespace talvane
