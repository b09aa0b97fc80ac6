// What tests need of Windows: a registry key of their own. There is no
// per-process file-size limit, so the full-disk cases are skipped here.
#include "TestSupport.h"

#include "core/stores/GameFolderStore.h"
#include "platform/Registry.h"

#include <QCoreApplication>

namespace talvane::test {

namespace {
QByteArray ownKey() {
    static int count = 0;
    return QByteArray("Software\\TalvaneTest-") + QByteArray::number(QCoreApplication::applicationPid()) +
           '-' + QByteArray::number(++count);
}
} // namespace

// Every test uses the real registry, so each gets a key of its own.
struct OwnRegistry::Held {
    stores::gamefolder::ScopedRegistryKey key{ownKey()};
};

OwnRegistry::OwnRegistry(const QString&) : m_held(std::make_unique<Held>()) {}

OwnRegistry::~OwnRegistry() {
    for (platform::RegKey root : {platform::kHkeyLocalMachine, platform::kHkeyCurrentUser})
        platform::regDeleteTree(root, stores::gamefolder::registryKey());
}

int runWithFileSizeLimit(qint64, const std::function<int()>&) {
    return kNoChildProcess;
}

int runAsOtherUser(const std::function<int()>& body) {
    return body();
}

} // namespace talvane::test
