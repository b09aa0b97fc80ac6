// A network drive that never answers, made for real: a FUSE file system whose
// daemon never answers a request (this process opens the connection and never
// reads it), mounted in a private mount namespace so that nothing outside the
// test sees it. Needs root and /dev/fuse; skipped without them.
#include "GuiSupport.h"
#include "gui/FolderDialog.h"
#include "gui/MainWindow.h"
#include "gui/Program.h"
#include "platform/Drives.h"

#include <QComboBox>
#include <QCoreApplication>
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

class StaleMountTest : public talvane::test::GuiTest {};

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

TEST_F(StaleMountTest, AFirstStartWithADriveThatNeverAnswersShowsTheDialogAndQuits) {
    if (qEnvironmentVariableIsEmpty(kInsideVariable)) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (geteuid() != 0 || access("/dev/fuse", R_OK | W_OK) != 0 || unshare.isEmpty())
            GTEST_SKIP() << "needs root, /dev/fuse and unshare";
        // The test again, in a mount namespace of its own; it must end by itself.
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
        return;
    }

    QString why;
    if (!mountStaleDrive(&why))
        GTEST_SKIP() << why;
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

} // namespace
