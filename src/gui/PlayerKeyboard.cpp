#include "PlayerKeyboard.h"

#include "PlayerKeyboardSystem.h"

#include <QKeyEvent>
#include <QList>

namespace talvane {

namespace {

platform::Seam<layouts::PlayerLayout> g_layout;
// Every PlayerKeyboard alive, told when a test puts a layout in place.
QList<PlayerKeyboard*> g_keyboards;

} // namespace

PlayerKeyboard::PlayerKeyboard(QObject* parent) : QObject(parent), m_layout(layouts::usLayout()) {
    g_keyboards.append(this);
    m_system = systemKeyboard([this] { refresh(); });
    refresh();
}

PlayerKeyboard::~PlayerKeyboard() {
    g_keyboards.removeOne(this);
}

void PlayerKeyboard::refresh() {
    layouts::PlayerLayout now = g_layout.replacement() ? *g_layout.replacement()
                                : m_system             ? m_system->read()
                                                       : layouts::usLayout();
    if (now == m_layout)
        return;
    m_layout = std::move(now);
    emit changed();
}

PlayerKeyboard::ScopedLayout::ScopedLayout(layouts::PlayerLayout layout)
    : Override(g_layout, std::move(layout)) {
    for (PlayerKeyboard* keyboard : std::as_const(g_keyboards))
        keyboard->refresh();
}

PlayerKeyboard::ScopedLayout::~ScopedLayout() {
    // The seam gets its earlier layout back only after this body, so the
    // keyboards look again once the event loop runs.
    for (PlayerKeyboard* keyboard : std::as_const(g_keyboards))
        QMetaObject::invokeMethod(keyboard, &PlayerKeyboard::refresh, Qt::QueuedConnection);
}

int placeOfKeyEvent(const QKeyEvent& event) {
    return event.nativeScanCode() ? placeOfNativeScanCode(event.nativeScanCode()) : -1;
}

} // namespace talvane
