#include "RegistryStore.h"

#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvane::platform {

namespace {

constexpr qint64 kMaxStoreBytes = 1024 * 1024;

// Keeps the damaged file's bytes under a name no earlier copy has.
bool keepDamagedCopy(const QString& path) {
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".damaged-%1").arg(n);
    return QFile::copy(path, target);
}

} // namespace

QString registryStorePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Talvane/registry.reg");
}

static RegDocument load(bool* readable, bool* damaged) {
    QByteArray bytes;
    bool exists = false;
    const FileResult read = readFile(registryStorePath(), kMaxStoreBytes, &bytes, &exists);
    *readable = read.ok() || read.error == FileError::TooLarge;
    *damaged = read.error == FileError::TooLarge;
    if (!read.ok() || !exists)
        return {};
    if (auto doc = RegDocument::parse(bytes))
        return std::move(*doc);
    *damaged = true;
    return {};
}

RegDocument loadRegistryStore(bool* readable) {
    bool canRead = true, damaged = false;
    RegDocument doc = load(&canRead, &damaged);
    if (readable)
        *readable = canRead;
    return doc;
}

bool saveRegistryStore(const RegDocument& doc, QString* reason) {
    const QString path = registryStorePath();
    bool readable = true, damaged = false;
    load(&readable, &damaged);
    if (!readable) {
        if (reason)
            *reason = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    if (damaged && !keepDamagedCopy(path)) {
        if (reason)
            *reason = QStringLiteral("cannot keep a copy of the damaged %1").arg(path);
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const FileResult written = replaceFile(path, doc.format());
    if (!written.ok() && reason)
        *reason = written.reason;
    return written.ok();
}

} // namespace talvane::platform
