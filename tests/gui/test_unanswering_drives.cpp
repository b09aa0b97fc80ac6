// Drives that stop answering, where a player meets them: the game folder at
// start-up and at Save, and a link in the folder the folder dialog starts in.
// A test holds up the work on the game folder's thread (ScopedFolderStall)
// or the question where a link leads (ScopedLinkProbe), as a network share
// gone stale would; tests/gui/test_stale_mount_linux.cpp does it with a real
// file system that never answers.
#include "Boxes.h"
#include "Gate.h"
#include "GuiSupport.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/model/MainWindowModel.h"
#include "gui/widgets/FolderList.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/MainWindow.h"
#include "platform/FolderListing.h"
#include "platform/FolderWorker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kThanks;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

constexpr int kSorry = boxOf("Talk", "Sorry");

using talvane::test::Gate;

class UnansweringDriveTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
        writeBytes(iniPath(), "[Talk]\r\nThanks=t\r\n");
    }
    void TearDown() override {
        m_gate->release();
        GuiTest::TearDown();
    }
    QString noAnswer() const {
        return "The folder " + QDir::toNativeSeparators(game()) +
               " does not answer. Talvane writes nothing more there until it is started again.";
    }

    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    std::shared_ptr<std::atomic_bool> m_hang = std::make_shared<std::atomic_bool>(false);
    // While m_hang is on, the game folder's drive does not answer until the gate opens.
    platform::ScopedFolderStall m_stall{[gate = m_gate, hang = m_hang](const QString&) {
        if (*hang)
            gate->wait();
    }};
};

// The drive of the stored game folder answers only after five seconds: the
// window is there at once with the boxes and Save disabled, says why, and
// the stored keys arrive into boxes the player could not type into meanwhile.
TEST_F(UnansweringDriveTest, AGameFolderThatAnswersLateFillsTheBoxesAndLosesNothingTyped) {
    *m_hang = true;
    QTimer::singleShot(5000, [gate = m_gate] { gate->release(); });
    MainWindow* main = startWithoutWaiting();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->keysLoaded());
    EXPECT_FALSE(box(kSorry)->isEnabled());
    EXPECT_FALSE(main->saveButton()->isEnabled());
    typeInBox(kSorry, "x");
    QTest::mouseClick(main->saveButton(), Qt::LeftButton);
    EXPECT_EQ(box(kSorry)->text(), "");
    ASSERT_TRUE(QTest::qWaitFor([main] { return !main->notice().isEmpty(); }, 10000));
    EXPECT_EQ(main->notice(), "Your keys are still being read: the folder " +
                                  QDir::toNativeSeparators(game()) + " does not answer yet.");

    ASSERT_TRUE(QTest::qWaitFor([main] { return main->keysLoaded(); }, 15000));
    EXPECT_EQ(box(kThanks)->text(), "t");
    EXPECT_TRUE(box(kSorry)->isEnabled());
    EXPECT_TRUE(main->saveButton()->isEnabled());
    EXPECT_EQ(main->notice(), "") << "the keys are in";
    *m_hang = false;
    typeInBox(kSorry, "y");
    clickSave();
    EXPECT_EQ(messages, QStringList{"File Created"});
    EXPECT_EQ(stores::settings::read("Talk", "Thanks", "", iniPath()), "t");
    EXPECT_EQ(stores::settings::read("Talk", "Sorry", "", iniPath()), "y");
    EXPECT_EQ(messages.size(), 1);
}

// The drive stops answering while Save writes: Save gives up after its wait
// and says so; the work given up writes nothing when the drive answers again,
// later Saves write nothing at once, the editing flag reads as off, and
// quitting does not wait.
TEST_F(UnansweringDriveTest, ASaveThatGetsNoAnswerWritesNothingThenOrLater) {
    start();
    typeInBox(kSorry, "y");
    *m_hang = true;
    clickSave();
    EXPECT_EQ(messages, QStringList{noAnswer()});
    EXPECT_TRUE(platform::FolderWorker::givenUp(game()));
    m_gate->release(); // the drive answers again: Save's work runs on, and must change nothing
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(mainFolder() + "/Kestrune.cfg"));
    EXPECT_EQ(readBytes(iniPath()), "[Talk]\r\nThanks=t\r\n[Options]\r\nini=1\r\n");

    clickSave();
    EXPECT_EQ(messages, QStringList{noAnswer()}) << "a later Save does not wait again";
    typeInBox(kSorry, "1");
    EXPECT_EQ(box(kSorry)->text(), "1") << "the editing flag reads as off: no keypad name";
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(mainFolder() + "/Kestrune.cfg"));
    unloadAll();
    EXPECT_EQ(readBytes(iniPath()), "[Talk]\r\nThanks=t\r\n[Options]\r\nini=1\r\n")
        << "shutdown writes nothing there either";
}

// The folder dialog's first folder holds a link whose drive never answers:
// the dialog opens, lists the other folders and leaves the link out.
TEST_F(UnansweringDriveTest, ALinkThatNeverAnswersInTheStartingFolderIsLeftOut) {
    const QString start = root() + "/start";
    ASSERT_TRUE(QDir().mkpath(start + "/games"));
    ASSERT_TRUE(QDir().mkpath(root() + "/share"));
    ASSERT_TRUE(QFile::link(root() + "/share", start + "/share"));
    platform::ScopedLinkProbe never([gate = m_gate](const QString&) {
        gate->wait();
        return true;
    });
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start));
    FolderDialog dialog;
    QDir::setCurrent(before);
    QStringList listed;
    for (int i = 0; i < dialog.folderList()->count(); ++i)
        listed << dialog.folderList()->item(i)->text();
    EXPECT_TRUE(listed.contains("games")) << listed.join(' ').toStdString();
    EXPECT_FALSE(listed.contains("share")) << listed.join(' ').toStdString();
    EXPECT_FALSE(listed.contains("share.lnk")) << listed.join(' ').toStdString();
}

} // namespace
