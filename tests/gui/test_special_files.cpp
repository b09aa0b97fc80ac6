// What stands where Save writes may be no ordinary file: a pipe, a device, or a
// link. Nothing blocks, nothing is replaced, and the player is told which file.
#include "Boxes.h"
#include "FixedClock.h"
#include "GuiSupport.h"
#include "core/stores/Settings.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kPathCleared;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Lays a pipe, a device link or an ordinary link at the paths Save writes to, drives the real
// windows, then checks the messages shown and what stands at each path afterwards. SetUp only
// stores the game folder; each test calls start() itself, so that it can lay its special file
// before or after the program comes up. The fixed clock is held as long as the fixture, while
// scripts are compared byte for byte with kScriptHeader.
class SpecialFilesTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
    }
    static void makeFifo(const QString& path) {
        // mkfifo fails when anything already stands at the path, so this must come before any file
        // is written there. A failed ASSERT_ leaves only this helper; the calling test runs on.
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }
    static bool isFifo(const QString& path) {
        struct stat st {};
        // lstat does not follow links: a link to a pipe gives false, as does a path where nothing
        // stands. A test with such a link therefore has to ask about the pipe itself.
        return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    QString script() const { return mainFolder() + "/Kestrune.cfg"; }
    QString autoexec() const { return mainFolder() + "/autoexec.cfg"; }
    static QString named(const QString& path) { return QDir::toNativeSeparators(path); }

private:
    talvane::test::ScopedFixedClock m_fixedClock;
};

TEST_F(SpecialFilesTest, APipeForTheHookIsRefusedAndTheKeysKept) {
    makeFifo(autoexec());
    start();
    // With true, auto load is on, and that is what makes Save touch autoexec.cfg at all.
    chooseGameFolder(game(), true);
    box(kPathCleared)->assign("q");
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "autoexec.cfg not updated\n\n" + named(autoexec()) +
                               " could not be read: it is a pipe (FIFO), not an ordinary file.");
    EXPECT_TRUE(isFifo(autoexec()));
    // The refused hook must not stop the rest of Save: the script holds the one binding, and the
    // settings file remembers q.
    EXPECT_EQ(readBytes(script()), kScriptHeader + "Bind q \"vsay_team PathCleared\"\r\n");
    EXPECT_EQ(stores::settings::read("Statements", "Path Cleared", "", iniPath()), "q");
}

TEST_F(SpecialFilesTest, APipeOrDeviceForTheScriptIsRefusedAndLeftThere) {
    start();
    makeFifo(script());
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "File not Created\n\n" + named(script()) +
                               " could not be written: it is a pipe (FIFO), not an ordinary file.");
    EXPECT_TRUE(isFifo(script())) << "never replaced by the new script";

    // The pipe has to go first, since a link cannot be made at a name already taken.
    QFile::remove(script());
    ASSERT_TRUE(QFile::link("/dev/null", script()));
    clickSave();
    // One message again, not two: only those of this second Save are expected in the list.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].endsWith(" could not be written: it is a link to /dev/null, which is a device, not an "
                             "ordinary file."))
        << messages[0];
    EXPECT_EQ(QFileInfo(script()).symLinkTarget(), "/dev/null");
}

TEST_F(SpecialFilesTest, ALinkToAnOrdinaryFileIsWrittenThrough) {
    const QString synced = root() + "/synced/Kestrune.cfg";
    writeBytes(synced, "old\r\n");
    ASSERT_TRUE(QFile::link(synced, script()));
    const QString pipe = root() + "/pipe";
    makeFifo(pipe);
    ASSERT_TRUE(QFile::link(pipe, autoexec()));
    start();
    chooseGameFolder(game(), true);
    clickSave();
    // Had Save put a new file in place of the link, the target would still read "old".
    EXPECT_EQ(readBytes(synced), kScriptHeader);
    EXPECT_TRUE(QFileInfo(script()).isSymLink());
    ASSERT_EQ(messages.size(), 1) << "a link to a pipe is refused like the pipe";
    EXPECT_TRUE(messages[0].startsWith("autoexec.cfg not updated")) << messages[0];
    EXPECT_TRUE(isFifo(pipe));
}

TEST_F(SpecialFilesTest, APipeForTheSettingsIsNamedOnceAtStartAndNeverRead) {
    // Opening a pipe for reading waits for a writer, and there is none: a start that simply opened
    // the settings would hang here.
    makeFifo(iniPath());
    MainWindow* main = start();
    EXPECT_EQ(
        messages,
        QStringList{
            "Keys not loaded\n\n" + named(iniPath()) +
            " could not be read: it is a pipe (FIFO), not an ordinary file. Talvane leaves it as it is."});
    messages.clear();
    box(kPathCleared)->setFocus();
    QTest::keyClicks(box(kPathCleared), "1");
    EXPECT_EQ(box(kPathCleared)->text(), "1") << "the editing flag cannot be read, so nothing is translated";
    EXPECT_TRUE(messages.isEmpty()) << "keystrokes stay silent";
    clickSave();
    // The script is still created; only remembering the keys fails, and that is told second.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "File Created");
    EXPECT_TRUE(messages[1].startsWith("Keys not remembered\n\n" + named(iniPath()))) << messages[1];
    main->close();
    EXPECT_TRUE(isFifo(iniPath()));
}

} // namespace
