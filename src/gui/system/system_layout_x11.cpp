#include "gui/system/SystemLayoutBackend.h"
#include "gui/system/XkbLayout.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <cstring>
#include <memory>

// On X11 the layout is the XKB keymap of the core keyboard at its active
// group, read over Qt's own connection to the server. Qt already asks the
// server for XKB's keyboard events, so they reach the application's native
// event filters too. Elsewhere (Wayland, offscreen) nothing is read.
namespace talvane {

namespace {

// XKB's events as the X protocol lays them out (xcb's own header for them
// does not compile as C++): all share one event number, their kind is the
// second byte; a state notification says what changed in the bytes 26-27.
enum XkbEventKind : quint8 { NewKeyboardNotify = 0, MapNotify = 1, StateNotify = 2 };
constexpr int kXkbKindOffset = 1;
constexpr int kStateChangedOffset = 26;
// The state's parts that are the group: effective, base, latched, locked.
constexpr quint16 kGroupParts = 0x10 | 0x20 | 0x40 | 0x80;

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

template <typename T, void (*unref)(T*)> struct Unref {
    void operator()(T* p) const { unref(p); }
};
using Context = std::unique_ptr<xkb_context, Unref<xkb_context, xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, Unref<xkb_keymap, xkb_keymap_unref>>;
using State = std::unique_ptr<xkb_state, Unref<xkb_state, xkb_state_unref>>;

class X11Keyboard : public SystemLayoutReader::System, public QAbstractNativeEventFilter {
public:
    X11Keyboard(xcb_connection_t* connection, quint8 xkbEvent, std::function<void()> changed)
        : m_connection(connection), m_xkbEvent(xkbEvent), m_context(xkb_context_new(XKB_CONTEXT_NO_FLAGS)),
          m_changed(std::move(changed)) {
        if (m_context)
            xkb_context_set_log_level(m_context.get(), XKB_LOG_LEVEL_CRITICAL);
        // A switch of layout comes with several events in a row (the keymap,
        // then the group): the layout is read once after the burst.
        m_settle.setSingleShot(true);
        m_settle.setInterval(0);
        QObject::connect(&m_settle, &QTimer::timeout, [this] { m_changed(); });
        qGuiApp->installNativeEventFilter(this);
    }

    layouts::PlayerLayout read() override {
        if (!m_context)
            return layouts::usLayout();
        if (!m_keymap) {
            // The core keyboard can be another device after a new-keyboard event.
            m_device = xkb_x11_get_core_keyboard_device_id(m_connection);
            if (m_device < 0)
                return layouts::usLayout();
            m_keymap.reset(xkb_x11_keymap_new_from_device(m_context.get(), m_connection, m_device,
                                                          XKB_KEYMAP_COMPILE_NO_FLAGS));
            if (!m_keymap)
                return layouts::usLayout();
        }
        const State state(xkb_x11_state_new_from_device(m_keymap.get(), m_connection, m_device));
        if (!state)
            return layouts::usLayout();
        return layoutFromXkb(m_keymap.get(),
                             xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE));
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent.
        if ((event->response_type & 0x7f) != m_xkbEvent)
            return false;
        const auto* bytes = static_cast<const quint8*>(message);
        switch (bytes[kXkbKindOffset]) {
        case NewKeyboardNotify:
        case MapNotify:
            m_keymap.reset();
            m_settle.start();
            break;
        case StateNotify: {
            // Most state changes are modifiers pressed and released: only a group concerns the layout.
            quint16 changed = 0;
            std::memcpy(&changed, bytes + kStateChangedOffset, sizeof changed);
            if (changed & kGroupParts)
                m_settle.start();
            break;
        }
        default:
            break;
        }
        return false; // Qt follows the keymap too
    }

private:
    xcb_connection_t* m_connection;
    quint8 m_xkbEvent;
    Context m_context;
    Keymap m_keymap; // until the server reports another
    int32_t m_device = -1;
    std::function<void()> m_changed;
    QTimer m_settle;
};

} // namespace

std::unique_ptr<SystemLayoutReader::System> systemLayoutBackend(std::function<void()> changed) {
    if (!qGuiApp || !onX11())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    quint8 xkbEvent = 0;
    // A server without XKB: the layout cannot be told.
    if (!connection || !xkb_x11_setup_xkb_extension(
                           connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                           XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbEvent, nullptr))
        return nullptr;
    return std::make_unique<X11Keyboard>(connection, xkbEvent, std::move(changed));
}

int placeOfNativeScanCode(quint32 nativeScanCode) {
    // Qt on Linux numbers keys as XKB does, the evdev code plus 8, on X11 and
    // Wayland alike: the place is known even where the layout is not.
    return layouts::placeOfCode(int(nativeScanCode) - 8);
}

} // namespace talvane
