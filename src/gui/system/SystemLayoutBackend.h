#pragma once

#include "gui/system/SystemLayoutReader.h"

#include <functional>
#include <memory>

// What each platform's backend gives SystemLayoutReader (system_layout_*.cpp,
// chosen in CMake).
namespace talvane {

struct SystemLayoutReader::System {
    virtual ~System() = default;
    // The layout now; layouts::usLayout() when it cannot be told.
    virtual layouts::PlayerLayout read() = 0;
};

// The backend for the platform the program runs on, which calls changed()
// whenever the system reports that the layout may have changed (a switch of
// layout or group, a new keymap).
std::unique_ptr<SystemLayoutReader::System> systemLayoutBackend(std::function<void()> changed);

// The place of a native scan code as this platform's Qt reports it, or -1.
int placeOfNativeScanCode(quint32 nativeScanCode);

} // namespace talvane
