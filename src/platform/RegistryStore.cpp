#include "RegistryStore.h"

#include "Files.h"
#include "HomeFolder.h"

#include <QDir>
#include <QFileInfo>

namespace talvane::platform {

namespace {

constexpr qint64 kMaxStoreBytes = 1024 * 1024;
// A damaged store larger than this is not copied, and so never written over.
constexpr qint64 kMaxDamagedCopyBytes = 64 * 1024 * 1024;

// Keeps the damaged file's bytes under a name no earlier copy has.
bool keepDamagedCopy(const QString& path) {
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = path + QStringLiteral(".damaged-%1").arg(n);
    return copyFile(path, target, kMaxDamagedCopyBytes).ok();
}

} // namespace

QString registryStorePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {}; // no store: nothing is kept, and nothing lands in the current folder
        base = home + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/Talvane/registry.reg");
}

LoadedStore loadRegistryStore() {
    LoadedStore store;
    QByteArray bytes;
    bool exists = false;
    const FileResult read = readFile(registryStorePath(), kMaxStoreBytes, &bytes, &exists);
    store.readable = read.ok() || read.error == FileError::TooLarge;
    store.damaged = read.error == FileError::TooLarge;
    if (!read.ok() || !exists)
        return store;
    if (auto doc = RegDocument::parse(bytes))
        store.doc = std::move(*doc);
    else
        store.damaged = true;
    return store;
}

bool saveRegistryStore(const LoadedStore& store) {
    const QString path = registryStorePath();
    if (path.isEmpty() || !store.readable || (store.damaged && !keepDamagedCopy(path)))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return replaceFile(path, store.doc.format()).ok();
}

} // namespace talvane::platform
