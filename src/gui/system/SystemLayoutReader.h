#pragma once

#include "core/layouts/PlayerLayout.h"
#include "platform/Seam.h"

#include <QObject>

#include <memory>

class QKeyEvent;

namespace talvane {

// The player's keyboard layout, read from the system and followed while the
// program runs: on X11 the XKB keymap and its active group, over Qt's own
// connection; on Windows the layout of the window's thread. Where the layout
// cannot be told (Wayland, the offscreen platform, a layout the system does
// not name) it is the US layout, unnamed, which claims nothing.
class SystemLayoutReader : public QObject {
    Q_OBJECT
public:
    explicit SystemLayoutReader(QObject* parent = nullptr);
    ~SystemLayoutReader() override;

    const layouts::PlayerLayout& layout() const { return m_layout; }
    // Reads the layout again; emits changed() when it differs.
    void refresh();

    // A layout in place of the system's while it lives (tests). Every
    // SystemLayoutReader takes it at once and reports the change.
    class ScopedLayout : public platform::Override<layouts::PlayerLayout> {
    public:
        explicit ScopedLayout(layouts::PlayerLayout layout);
        ~ScopedLayout();
    };

    struct System; // the platform's part (SystemLayoutBackend.h)

signals:
    void changed();

private:
    std::unique_ptr<System> m_system;
    layouts::PlayerLayout m_layout;
};

// The place (layouts::kKeyPlaces) of the key a key event comes from, from the
// event's native scan code; -1 for other keys and events without one.
int placeOfKeyEvent(const QKeyEvent& event);

} // namespace talvane
