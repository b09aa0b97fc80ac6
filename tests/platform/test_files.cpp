// Creating, replacing and appending files without ever leaving half a file.
#include "TestSupport.h"
#include "platform/Drives.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>

using namespace talvane::platform;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Runs the file functions on real files in a temporary game folder and checks both the result they
// report and the bytes left on disk. Paths are built from the fixture's folders, some with
// backslashes. Failures are provoked with missing folders, a read-only file and a file-size limit,
// and after the last two the old content must still be there byte for byte.
class FilesTest : public talvane::test::TempFolders {};

TEST_F(FilesTest, BackslashesAreFolderSeparators) {
    const QString designPath = game() + "\\main\\Kestrune.cfg";
    ASSERT_TRUE(replaceFile(designPath, "x").ok());
    // Read back through a path with a forward slash: this shows the file landed in the main folder
    // and not under a name that contains backslashes.
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"), "x");
    EXPECT_TRUE(isOrdinaryFile(designPath));
    EXPECT_FALSE(isOrdinaryFile(game() + "\\main"));
    writeBytes(mainFolder() + "/.hidden", "x");
    EXPECT_FALSE(isOrdinaryFile(game() + "\\main\\.hidden"));
}

// The folder dialog's drive list holds the drive of every folder a player can be in.
TEST_F(FilesTest, TheDrivesOfTheseFoldersAreListed) {
    const QStringList roots = drives();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_TRUE(roots.contains(driveOf(QDir::currentPath()))) << roots.join(' ');
    EXPECT_TRUE(roots.contains(driveOf(root()))) << driveOf(root()) << " not in " << roots.join(' ');
    for (const QString& drive : roots)
        EXPECT_TRUE(QDir(drive).exists()) << drive;
}

TEST_F(FilesTest, MissingFolderIsToldApart) {
    EXPECT_EQ(replaceFile(root() + "\\nowhere\\main\\Kestrune.cfg", "x").error, FileError::PathNotFound);
    EXPECT_EQ(appendToFile(root() + "\\nowhere\\main\\autoexec.cfg", "x").error, FileError::PathNotFound);
    QFile::setPermissions(mainFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    writeBytes(root() + "/ro", "old");
    // A rename over a read-only file can succeed where its folder is writable, so the refusal has
    // to come from the file's own permission.
    QFile::setPermissions(root() + "/ro", QFileDevice::ReadOwner);
    const FileResult readOnly = replaceFile(root() + "/ro", "new");
    EXPECT_EQ(readOnly.error, FileError::AccessDenied);
    EXPECT_FALSE(readOnly.reason.isEmpty());
    EXPECT_EQ(appendToFile(root() + "/ro", "new").error, FileError::AccessDenied);
    EXPECT_EQ(readBytes(root() + "/ro"), "old");
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileWhole) {
    const QString script = mainFolder() + "/Kestrune.cfg";
    writeBytes(script, "old script\r\n");
    const int replaced = talvane::test::runWithFileSizeLimit(64, [&] {
        return replaceFile(script, QByteArray(1000, 'x')).error == FileError::WriteFailed ? 0 : 1;
    });
    if (replaced == talvane::test::kNoChildProcess)
        GTEST_SKIP() << "no file-size limit on this platform";
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(readBytes(script), "old script\r\n");

    const QString autoexec = mainFolder() + "/autoexec.cfg";
    writeBytes(autoexec, "bind x y\r\n");
    // The file holds 10 bytes and the new text 21, so 31 cannot fit in 16. A plain append could
    // still write the first 6, a line break and "exec", before it failed.
    const int appended = talvane::test::runWithFileSizeLimit(
        16, [&] { return appendToFile(autoexec, "\r\nexec Kestrune.cfg\r\n").ok() ? 1 : 0; });
    EXPECT_EQ(appended, 0);
    EXPECT_EQ(readBytes(autoexec), "bind x y\r\n") << "no half line appended";
    EXPECT_EQ(QDir(mainFolder()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

} // namespace
