// A network drive that never answers, made for real: a FUSE file system whose
// daemon never answers a request (this process opens the connection and never
// reads it), mounted in a private mount namespace so that nothing outside the
// test sees it. Needs root and /dev/fuse; skipped without them.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/game/SearchRoots.h"
#include "gui/Program.h"
#include "gui/widgets/FolderList.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/MainWindow.h"
#include "platform/Drives.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace talvane;

namespace {

constexpr char kInsideVariable[] = "TALVANE_INSIDE_PRIVATE_MOUNTS";
constexpr char kStale[] = "/mnt/stale";

// Mounts a file system at kStale that never answers, under an empty /mnt of the namespace's own.
bool mountStaleDrive(QString* why) {
    if (mount("none", "/mnt", "tmpfs", 0, "size=64k") != 0 || mkdir(kStale, 0755) != 0) {
        *why = QStringLiteral("no tmpfs on /mnt: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    const int fuse = open("/dev/fuse", O_RDWR | O_CLOEXEC); // held, never read, until the process ends
    const QByteArray options = "fd=" + QByteArray::number(fuse) + ",rootmode=40000,user_id=0,group_id=0";
    if (fuse < 0 || mount("stale", kStale, "fuse", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        *why = QStringLiteral("no FUSE mount: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

class StaleMountTest : public talvane::test::GuiTest {
protected:
    // Outside: runs this test again in a mount namespace of its own, which
    // must end by itself, and gives false. Inside: mounts the drive that never
    // answers and gives true (false when it cannot, the test then skipped).
    bool insidePrivateMounts() {
        if (qEnvironmentVariableIsEmpty(kInsideVariable)) {
            runInside();
            return false;
        }
        QString why;
        if (!mountStaleDrive(&why)) {
            [&why] { GTEST_SKIP() << why.toStdString(); }();
            return false;
        }
        return true;
    }

private:
    static void runInside() {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (geteuid() != 0 || access("/dev/fuse", R_OK | W_OK) != 0 || unshare.isEmpty())
            GTEST_SKIP() << "needs root, /dev/fuse and unshare";
        QProcess inside;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kInsideVariable), QStringLiteral("1"));
        // The leak checker stops every thread at exit, and a thread inside the
        // mount that never answers cannot be stopped: under AddressSanitizer the
        // process would wait for it for ever. The program itself does not.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty()
                                                               ? QStringLiteral("detect_leaks=0")
                                                               : asan + QStringLiteral(":detect_leaks=0"));
        inside.setProcessEnvironment(environment);
        inside.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        inside.start(unshare,
                     {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                      QCoreApplication::applicationFilePath(),
                      QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        const bool ended = inside.waitForFinished(90000);
        if (!ended)
            inside.kill();
        const QString output = QString::fromLocal8Bit(inside.readAll());
        ASSERT_TRUE(ended) << "the program did not quit\n" << output;
        if (output.contains(QLatin1String("[  SKIPPED ]")))
            GTEST_SKIP() << output;
        EXPECT_EQ(inside.exitCode(), 0) << output;
    }
};

TEST_F(StaleMountTest, AFirstStartWithADriveThatNeverAnswersShowsTheDialogAndQuits) {
    if (!insidePrivateMounts())
        return;
    const QStringList drives = platform::drives();
    EXPECT_TRUE(drives.contains(QLatin1String(kStale))) << drives.join(' ') << ": listed without asking it";
    EXPECT_EQ(platform::driveOf(QString::fromLatin1(kStale) + "/games/rtcw"), kStale);

    start(); // no game folder stored: the dialog comes first
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QComboBox* list = dialog->driveList();
    const int stale = list->findData(QString::fromLatin1(kStale));
    ASSERT_GE(stale, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->driveReady(stale); }, 20000));
    EXPECT_EQ(list->itemText(stale), QString::fromLatin1(kStale) + " (not ready)");
    EXPECT_TRUE(dialog->driveReady(list->findData(QStringLiteral("/")))) << "the root answered";

    ASSERT_TRUE(dialog->openAt(game()).ok());
    QTest::mouseClick(dialog->setDirButton(), Qt::LeftButton);
    ASSERT_NE(program().mainWindow(), nullptr);
    EXPECT_TRUE(program().mainWindow()->isVisible());
    unloadAll(); // and the process ends with a thread still waiting for the drive
}

// The stored game folder lies on the drive: the window comes up at once, with
// the boxes and Save disabled while the keys cannot be read, and quits.
TEST_F(StaleMountTest, AStoredGameFolderThatNeverAnswersShowsTheWindowAndQuits) {
    if (!insidePrivateMounts())
        return;
    storeGamePath(QString::fromLatin1(kStale) + "/rtcw");
    MainWindow* main = startWithoutWaiting();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->keysLoaded());
    EXPECT_FALSE(main->box(0)->isEnabled());
    EXPECT_FALSE(main->saveButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([main] { return !main->notice().isEmpty(); }, 10000));
    EXPECT_EQ(main->notice(),
              "Your keys are still being read: the folder /mnt/stale/rtcw does not answer yet.");
    unloadAll();
}

// The game's home (~/.wolf) is a link onto the drive, as a player's home on a
// network share: the keys come from the game folder at once, and Save, which
// reads the game's config and memory there, gives up and says so.
TEST_F(StaleMountTest, AGameHomeThatNeverAnswersLeavesTheKeysAndSaveSaysSo) {
    if (!insidePrivateMounts())
        return;
    const game::SearchRoots roots = scratchRoots();
    ASSERT_TRUE(QDir().mkpath(roots.home));
    ASSERT_TRUE(QFile::link(QString::fromLatin1(kStale) + "/wolf", roots.home + "/.wolf"));
    storeGamePath(game());
    talvane::test::writeBytes(iniPath(), "[Talk]\r\nThanks=t\r\n");
    MainWindow* main = start();
    EXPECT_TRUE(main->keysLoaded()) << "the settings file is in the game folder";
    EXPECT_EQ(main->box(talvane::test::boxOf("Talk", "Thanks"))->text(), "t");
    QTest::mouseClick(main->saveButton(), Qt::LeftButton);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(),
              "The folder " + game() +
                  " does not answer. Talvane writes nothing more there until it is started again.");
    EXPECT_FALSE(QFile::exists(mainFolder() + "/Kestrune.cfg"));
    unloadAll();
    QFile::remove(roots.home + "/.wolf"); // removing the test's folder would follow it
}

// The folder dialog starts in a folder holding a link onto the drive (a
// mount point in the home): it opens, lists the rest, and leaves the link out.
TEST_F(StaleMountTest, ALinkToTheDriveInTheStartingFolderIsLeftOut) {
    if (!insidePrivateMounts())
        return;
    const QString start = root() + "/start";
    ASSERT_TRUE(QDir().mkpath(start + "/games"));
    ASSERT_TRUE(QFile::link(QString::fromLatin1(kStale), start + "/share"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start));
    startWithoutWaiting(); // no game folder stored: the dialog first
    QDir::setCurrent(before);
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QStringList listed;
    for (int i = 0; i < dialog->folderList()->count(); ++i)
        listed << dialog->folderList()->item(i)->text();
    EXPECT_TRUE(listed.contains("games")) << listed.join(' ');
    EXPECT_FALSE(listed.contains("share")) << listed.join(' ');
    EXPECT_FALSE(dialog->folderList()->setPath(start + "/share").ok())
        << "opening it is refused, not waited for";
    unloadAll();
    QFile::remove(start + "/share"); // removing the test's folder would follow it
}

} // namespace
