#include "gui/system/SystemLayoutBackend.h"

// Where the layout cannot be read: the US layout, claiming nothing.
namespace talvane {

std::unique_ptr<SystemLayoutReader::System> systemLayoutBackend(std::function<void()>) {
    return nullptr;
}

// Nor is it known how this platform numbers its keys.
int placeOfNativeScanCode(quint32) {
    return -1;
}

} // namespace talvane
