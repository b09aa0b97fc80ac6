// What tests need of Windows: a registry key of their own. There is no
// per-process file-size limit, so the full-disk cases are skipped here.
#include "TestSupport.h"

#include "core/stores/GameFolderStore.h"
#include "platform/Registry.h"

#include <QCoreApplication>

namespace talvane::test {

void useOwnRegistry(const QString&) {
    static int count = 0;
    stores::gamefolder::useRegistryKeyForTests(QByteArray("Software\\TalvaneTest-") +
                                               QByteArray::number(QCoreApplication::applicationPid()) + '-' +
                                               QByteArray::number(++count));
}

void dropOwnRegistry() {
    for (platform::RegKey root : {platform::kHkeyLocalMachine, platform::kHkeyCurrentUser})
        platform::regDeleteTree(root, stores::gamefolder::registryKey());
    stores::gamefolder::useRegistryKeyForTests({});
}

int runWithFileSizeLimit(qint64, const std::function<int()>&) {
    return kNoChildProcess;
}

int runAsOtherUser(const std::function<int()>& body) {
    return body();
}

} // namespace talvane::test
