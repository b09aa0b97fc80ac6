#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvane::test {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

void TempFolders::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    QDir().mkpath(mainFolder());
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
}

void TempFolders::TearDown() {
    // Leave nothing read-only behind, or the folder cannot be removed.
    QFile::setPermissions(mainFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

void TempFolders::writeStore(const QByteArray& text) const {
    writeBytes(storePath(), text);
}

} // namespace talvane::test
