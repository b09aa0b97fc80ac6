// What only POSIX systems have for settings files: folder permissions, mode 000
// and symbolic links. A file Talvane may not read is never written over.
#include "TestSupport.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>

using namespace talvane::platform;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Checks that writes to a settings file are refused, and the old content kept, when a folder's
// mode, a dangling link or the file's own mode stands in the way. Files are laid out as the
// current user, folders are opened to others as needed, and calls that depend on permissions run
// through runAsOtherUser, whose callback returns 0 for the expected outcome. Modes are widened
// again before the owner reads or cleans up.
class ProfilePosixTest : public talvane::test::TempFolders {
protected:
    QString file() const { return iniPath(); }
    // "DEF" coming back means that nothing was read.
    QString get(const QString& section, const QString& key) {
        QString out;
        getProfileString(section, key, QStringLiteral("DEF"), &out, 256, file());
        return out;
    }
};

TEST_F(ProfilePosixTest, AReadOnlyFolderTakesNoNewFileAndKeepsTheOld) {
    const QByteArray old = "[S]\r\nk=v\r\n";
    writeBytes(file(), old);
    // A read-only folder: no new file, and the old one is kept.
    QFile::setPermissions(root(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Another user needs the execute bit to pass through a folder. Without it the calls below
    // could fail for that reason and say nothing about the write bit.
    QFile::setPermissions(game(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(mainFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                      QFileDevice::WriteOther); // the folder alone says no
    EXPECT_EQ(talvane::test::runAsOtherUser([this] {
                  // Both results are taken before they are combined, so the second write is tried
                  // even if the first one succeeds.
                  const bool changed = writeProfileString("S", "k", "new", file()).ok();
                  const bool created = writeProfileString("S", "k", "v", mainFolder() + "/new.ini").ok();
                  return changed || created ? 1 : 0;
              }),
              0);
    EXPECT_EQ(readBytes(file()), old);
    EXPECT_FALSE(QFile::exists(mainFolder() + "/new.ini"));
    // Removing a folder's entries needs write permission on the folder, so the owner gets it back
    // for the cleanup.
    QFile::setPermissions(mainFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ProfilePosixTest, ALinkToNothingAndAnUnreadableFileAreNeverWrittenOver) {
    QFile::link(root() + "/gone.ini", file());
    EXPECT_EQ(get("S", "k"), "DEF");
    EXPECT_FALSE(writeProfileString("S", "k", "v", file()).ok());
    EXPECT_FALSE(QFile::exists(root() + "/gone.ini"));
    // Removes the link itself. Otherwise the write below would go through it and create gone.ini.
    QFile::remove(file());

    // Mode 000: read as absent, never replaced (root reads anything, so an unprivileged user tries).
    writeBytes(file(), "[S]\r\nk=v\r\n");
    QFile::setPermissions(file(), {});
    QFile::setPermissions(root(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(game(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Others may write in this folder, unlike in the test above, so only the file's own mode is
    // left to cause the refusal.
    QFile::setPermissions(mainFolder(), QFileDevice::ReadUser | QFileDevice::WriteUser |
                                            QFileDevice::ExeUser | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther);
    EXPECT_EQ(talvane::test::runAsOtherUser([this] {
                  QString out;
                  getProfileString("S", "k", "DEF", &out, 256, file());
                  return out == "DEF" && !writeProfileString("S", "k", "new", file()).ok() ? 0 : 1;
              }),
              0);
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(file()), "[S]\r\nk=v\r\n");
    QFile::remove(file());
}

} // namespace
