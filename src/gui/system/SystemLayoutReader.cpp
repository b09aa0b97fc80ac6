#include "gui/system/SystemLayoutReader.h"

#include "gui/system/SystemLayoutBackend.h"

#include <QKeyEvent>
#include <QList>

namespace talvane {

namespace {

platform::Seam<layouts::PlayerLayout> g_layout;
// Every SystemLayoutReader alive, told when a test puts a layout in place.
QList<SystemLayoutReader*> g_keyboards;

} // namespace

SystemLayoutReader::SystemLayoutReader(QObject* parent) : QObject(parent), m_layout(layouts::usLayout()) {
    g_keyboards.append(this);
    m_system = systemLayoutBackend([this] { refresh(); });
    refresh();
}

SystemLayoutReader::~SystemLayoutReader() {
    g_keyboards.removeOne(this);
}

void SystemLayoutReader::refresh() {
    layouts::PlayerLayout now = g_layout.replacement() ? *g_layout.replacement()
                                : m_system             ? m_system->read()
                                                       : layouts::usLayout();
    if (now == m_layout)
        return;
    m_layout = std::move(now);
    emit changed();
}

SystemLayoutReader::ScopedLayout::ScopedLayout(layouts::PlayerLayout layout)
    : Override(g_layout, std::move(layout)) {
    for (SystemLayoutReader* keyboard : std::as_const(g_keyboards))
        keyboard->refresh();
}

SystemLayoutReader::ScopedLayout::~ScopedLayout() {
    // The seam gets its earlier layout back only after this body, so the
    // keyboards look again once the event loop runs.
    for (SystemLayoutReader* keyboard : std::as_const(g_keyboards))
        QMetaObject::invokeMethod(keyboard, &SystemLayoutReader::refresh, Qt::QueuedConnection);
}

int placeOfKeyEvent(const QKeyEvent& event) {
    return event.nativeScanCode() ? placeOfNativeScanCode(event.nativeScanCode()) : -1;
}

} // namespace talvane
